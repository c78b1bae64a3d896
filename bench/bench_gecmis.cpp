// The edit history on the largest diagram (32,767 shapes): what one edit costs to record and
// to undo, and how much memory a full history really takes beside what it counts.
#include "BenchAna.h"
#include "BuyukDiyagram.h"
#include "editor/Gecmis.h"
#include "render/Gorunum.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

using namespace orvanta;

size_t ayrilan() { return mallinfo2().uordblks; }

// One shape moved: the copy before the edit, the comparison and the one-record step.
void BirSekilTasima(benchmark::State &durum) {
    Durum d;
    d.Nesneler = BuyukDiyagram(int(durum.range(0)));
    Gecmis g;
    int i = 0;
    for (auto _ : durum) {
        g.Baslat(d.Nesneler);
        d.Nesneler[size_t(i++ % 1000)].Y += 30;
        g.Bitir(d);
    }
}
BENCHMARK(BirSekilTasima)->Arg(32767)->Unit(benchmark::kMillisecond);

// Undo and redo of a shift of every shape.
void TumunuKaydirmaGeriAlYinele(benchmark::State &durum) {
    Durum d;
    d.Nesneler = BuyukDiyagram(int(durum.range(0)));
    Gecmis g;
    g.Baslat(d.Nesneler);
    SekilleriTasi(d.Nesneler, 110, 0);
    g.Bitir(d);
    for (auto _ : durum) {
        g.GeriAl(d.Nesneler);
        g.Yinele(d.Nesneler);
    }
}
BENCHMARK(TumunuKaydirmaGeriAlYinele)->Arg(32767)->Unit(benchmark::kMillisecond);

// A history filled with shifts of every shape, then with a clear of a diagram whose texts
// only the history still holds: the counted bytes stay under the bound and above what the
// allocator really gave out.
void DoluGecmisBellegi(benchmark::State &durum) {
    for (auto _ : durum) {
        Durum d;
        d.Nesneler = BuyukDiyagram(int(durum.range(0)));
        const size_t bas = ayrilan();
        Gecmis g;
        for (int i = 0; i < 250; ++i) {
            g.Baslat(d.Nesneler);
            SekilleriTasi(d.Nesneler, i % 2 ? -110 : 110, 0);
            g.Bitir(d);
        }
        durum.counters["kaydirma_adimi"] = double(g.GeriAlinabilir());
        durum.counters["kaydirma_sayilan_MiB"] = double(g.Bayt()) / (1 << 20);
        durum.counters["kaydirma_gercek_MiB"] = double(ayrilan() - bas) / (1 << 20);
        g.Baslat(d.Nesneler);
        DiyagramiBosalt(d.Nesneler);
        g.Bitir(d);
        durum.counters["temizleme_sonrasi_adim"] = double(g.GeriAlinabilir());
        durum.counters["temizleme_sonrasi_sayilan_MiB"] = double(g.Bayt()) / (1 << 20);
        durum.counters["temizleme_sonrasi_gercek_MiB"] = double(ayrilan() - bas) / (1 << 20);
    }
}
BENCHMARK(DoluGecmisBellegi)->Arg(32767)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv) { return BenchAna<QCoreApplication>(argc, argv); }
