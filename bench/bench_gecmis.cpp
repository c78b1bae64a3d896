// SPDX-License-Identifier: GPL-3.0-or-later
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

// A history filled with steps that change every shape: shifts (the texts stay shared with the
// live diagram) or new texts for all (the history alone holds the old ones). The counted bytes
// stay under the bound and above what the allocator really gave out for the history.
void DoluGecmisBellegi(benchmark::State &durum) {
    const bool metinler = durum.range(1) == 1;
    for (auto _ : durum) {
        Durum d;
        d.Nesneler = BuyukDiyagram(int(durum.range(0)));
        Gecmis g;
        for (int i = 0; i < 250; ++i) {
            g.Baslat(d.Nesneler);
            if (metinler)
                for (int k = 0; k < SekilSayisi(d.Nesneler); ++k)
                    d.Nesneler[size_t(k)].Icerik = QStringLiteral("x%1=%2").arg(k).arg(i);
            else
                SekilleriTasi(d.Nesneler, i % 2 ? -110 : 110, 0);
            g.Bitir(d);
        }
        durum.counters["adim"] = double(g.GeriAlinabilir());
        durum.counters["sayilan_MiB"] = double(g.Bayt()) / (1 << 20);
        // What emptying the history gives back is what it really held.
        const size_t dolu = ayrilan();
        g.Sifirla();
        durum.counters["gercek_MiB"] = double(dolu - ayrilan()) / (1 << 20);
    }
}
BENCHMARK(DoluGecmisBellegi)
    ->Args({32767, 0})
    ->Args({32767, 1})
    ->ArgNames({"sekil", "metinler"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char **argv) { return BenchAna<QCoreApplication>(argc, argv); }
