// One watch refresh as a run makes it before every shape: sort the table, then bring the
// grid up to date, for tables of 10 to 1,000 variables (an array A(1)..A(n) and a few
// scalars), already sorted as they are from the second refresh of a run on.
#include "BenchAna.h"
#include "watch/Izleme.h"
#include "watch/frmWatch.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace orvanta;

std::vector<DegiskenSatiri> tablo(int n) {
    std::vector<DegiskenSatiri> t;
    for (int i = 1; i <= n - 3; ++i)
        t.push_back({QStringLiteral("A(%1)").arg(i), QString::number(i * 7 % 101)});
    t.push_back({QStringLiteral("toplam"), QStringLiteral("1234,5")});
    t.push_back({QStringLiteral("i"), QStringLiteral("17")});
    t.push_back({QStringLiteral("enBüyük"), QStringLiteral("99")});
    t.push_back({});
    DegiskenleriSirala(t);
    return t;
}

void Sirala(benchmark::State &durum) {
    auto t = tablo(int(durum.range(0)));
    for (auto _ : durum) {
        DegiskenleriSirala(t);
        benchmark::DoNotOptimize(t.data());
    }
}
BENCHMARK(Sirala)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void SiralaVeDoldur(benchmark::State &durum) {
    auto t = tablo(int(durum.range(0)));
    IzlemeIzgarasi izgara;
    for (auto _ : durum) {
        DegiskenleriSirala(t);
        izgara.Doldur(t);
        benchmark::DoNotOptimize(izgara.SatirSayisi());
    }
}
BENCHMARK(SiralaVeDoldur)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The window's grid as step mode shows it at every shape.
void PencereIzgarasi(benchmark::State &durum) {
    auto t = tablo(int(durum.range(0)));
    frmWatch pencere(nullptr);
    pencere.TabloyuBagla(&t);
    pencere.show();
    for (auto _ : durum) {
        DegiskenleriSirala(t);
        t[size_t(durum.iterations() % (t.size() - 1))].Deger = QString::number(durum.iterations());
        pencere.IzlemeDoldur(true);
    }
}
BENCHMARK(PencereIzgarasi)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) { return BenchAna<QApplication>(argc, argv); }
