// SPDX-License-Identifier: GPL-3.0-or-later
// One text line recorded into an EMF picture, 2,000 to 1,000,000 characters long: the
// per-character advances must cost time in proportion to the length. Two kinds of text: an
// assignment with blanks, and one long run of "-" without any, as a failing expression
// leaves.
#include "BenchAna.h"
#include "render/EmfYazici.h"
#include "render/Yazitipleri.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

QString metin(qsizetype uzunluk, bool bosluklu) {
    const QString parca = bosluklu ? QStringLiteral("T = T + A(i) * 2 ") : QStringLiteral("-");
    return parca.repeated(uzunluk / parca.size() + 1).left(uzunluk);
}

void EmfMetni(benchmark::State &durum, bool bosluklu) {
    const QString satir = metin(durum.range(0), bosluklu);
    const QFont yazitipi = orvanta::TuvalYazitipi(0);
    for (auto _ : durum) {
        orvanta::EmfYazici resim({0, 0, 100, 20}, {0, 0, 2646, 529}, orvanta::kBasvuruEkrani);
        resim.YazitipiSec(yazitipi);
        resim.MetinYaz(satir, {0, 0, 100, 20});
        benchmark::DoNotOptimize(resim.Bitir());
    }
    durum.SetItemsProcessed(durum.iterations() * durum.range(0));
}

void EmfMetniBosluklu(benchmark::State &durum) { EmfMetni(durum, true); }
void EmfMetniBosluksuz(benchmark::State &durum) { EmfMetni(durum, false); }

}  // namespace

BENCHMARK(EmfMetniBosluklu)->Arg(2000)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(EmfMetniBosluksuz)->Arg(2000)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) { return BenchAna<QGuiApplication>(argc, argv); }
