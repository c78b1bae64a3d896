// SPDX-License-Identifier: GPL-3.0-or-later
// The code of a diagram as the code box makes it at every change: KodUret's text, and the
// same text with each shape's lines (IzliKodUret), for the examples and the largest diagram.
#include "BuyukDiyagram.h"
#include "codegen/KodUretici.h"
#include "model/Dosya.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <cstdlib>

namespace {

using namespace orvanta;

Nesneler ornek(const char *ad) {
    Nesneler n;
    DiyagramiBosalt(n);
    if (!DosyaYukle(n, QStringLiteral(ORVANTA_ORNEKLER "/") + QString::fromUtf8(ad), {}))
        std::abort();
    return n;
}

void Kodu(benchmark::State &state, const Nesneler &n) {
    for (auto _ : state)
        benchmark::DoNotOptimize(KodUret(n, KodDili::C));
}
void IzliKodu(benchmark::State &state, const Nesneler &n) {
    for (auto _ : state)
        benchmark::DoNotOptimize(IzliKodUret(n, KodDili::C).metin);
}

// The largest diagram as one program: a start, assignments and outputs in turn, an end.
Nesneler buyukProgram() {
    Nesneler n = BuyukDiyagram(32767);
    const int son = SekilSayisi(n) - 1;
    for (int i = 1; i < son; ++i)
        n[size_t(i)].Tip = i % 2 ? Islem : Cikti;
    n[0].Tip = n[size_t(son)].Tip = BaslaDur;
    return n;
}

const Nesneler kKabarcik = ornek("08_kabarcik_siralama.zev");
const Nesneler kBuyuk = buyukProgram();

}  // namespace

BENCHMARK_CAPTURE(Kodu, kabarcik, kKabarcik)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(IzliKodu, kabarcik, kKabarcik)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kodu, buyuk, kBuyuk)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IzliKodu, buyuk, kBuyuk)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
