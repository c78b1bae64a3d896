// SPDX-License-Identifier: GPL-3.0-or-later
// One watch refresh as a run makes it before every shape: sort the table, then bring the
// grid up to date, for tables of 10 to 10,000 variables (an array A(1)..A(n) and a few
// scalars), already sorted as they are from the second refresh of a run on, with one value
// written between refreshes as a shape writes it.
#include "BenchAna.h"
#include "watch/Izleme.h"
#include "watch/frmWatch.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace orvanta;

DegiskenTablosu tablo(int n, SiraBilgisi &sira) {
    DegiskenTablosu t;
    t.Sifirla();
    for (int i = 1; i <= n - 3; ++i)
        t.Ekle(QStringLiteral("A(%1)").arg(i), QString::number(i * 7 % 101));
    t.Ekle(QStringLiteral("toplam"), QStringLiteral("1234,5"));
    t.Ekle(QStringLiteral("i"), QStringLiteral("17"));
    t.Ekle(QStringLiteral("enBüyük"), QStringLiteral("99"));
    DegiskenleriSirala(t, sira);
    return t;
}

// The value a shape writes between two refreshes.
void birDegerYaz(DegiskenTablosu &t, int64_t kez) {
    t.DegerYaz(qsizetype(kez % int64_t(t.size() - 1)), QString::number(kez));
}

void Sirala(benchmark::State &durum) {
    SiraBilgisi sira;
    auto t = tablo(int(durum.range(0)), sira);
    for (auto _ : durum) {
        DegiskenleriSirala(t, sira);
        benchmark::DoNotOptimize(t.Satirlar().data());
    }
}
BENCHMARK(Sirala)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void SiralaVeDoldur(benchmark::State &durum) {
    SiraBilgisi sira;
    auto t = tablo(int(durum.range(0)), sira);
    IzlemeIzgarasi izgara;
    izgara.Doldur(t);
    int64_t kez = 0;
    for (auto _ : durum) {
        birDegerYaz(t, ++kez);
        DegiskenleriSirala(t, sira);
        izgara.Doldur(t);
        benchmark::DoNotOptimize(izgara.SatirSayisi());
    }
}
BENCHMARK(SiralaVeDoldur)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The window's grid as step mode shows it at every shape.
void PencereIzgarasi(benchmark::State &durum) {
    SiraBilgisi sira;
    auto t = tablo(int(durum.range(0)), sira);
    frmWatch pencere(nullptr);
    pencere.TabloyuBagla(&t);
    pencere.show();
    int64_t kez = 0;
    for (auto _ : durum) {
        DegiskenleriSirala(t, sira);
        birDegerYaz(t, ++kez);
        pencere.IzlemeDoldur(true);
    }
}
BENCHMARK(PencereIzgarasi)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) { return BenchAna<QApplication>(argc, argv); }
