// SPDX-License-Identifier: GPL-3.0-or-later
// A full redraw of the canvas (clear, every connector, every shape with its text) for
// diagrams of 100, 1,000 and 10,000 shapes on a 1600 × 1000 canvas (a maximised window) at
// zoom level 1.
#include "BenchAna.h"
#include "model/Diyagram.h"
#include "render/Cizim.h"
#include "render/QPainterYuzeyi.h"
#include "render/Yazitipleri.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QImage>

namespace {

// A diagram as students lay them out, only longer: columns of 30 shapes read top to bottom,
// every kind in turn. Each shape links to the next (straight down, and from a column's foot
// back up to the next column's head), each loop's body is the shape below it and each
// decision's false branch the shape beside it in the next column, so every connector case
// occurs. About 14 columns fit on the canvas.
orvanta::Durum diyagram(int n) {
    orvanta::Durum d;
    d.Olcek = 1;
    d.SeciliNesne = 3;
    d.IfadeGoster = true;
    orvanta::DiyagramiBosalt(d.Nesneler);
    for (int i = 0; i < n; ++i) {
        orvanta::Nesne s;
        s.X = int16_t(10 + 110 * (i / 30));
        s.Y = int16_t(10 + 30 * (i % 30));
        s.Tip = 1 + i % 6;
        s.Icerik =
            s.Tip == orvanta::Islem ? QStringLiteral("T=T+A(%1)\r\ni=i+1").arg(i) : QStringLiteral("X>%1").arg(i);
        s.Sonraki = int16_t(i + 1 < n ? i + 1 : -1);
        s.Dal = -1;
        if (s.Tip == orvanta::Dongu && i + 1 < n)
            s.Dal = int16_t(i + 1);
        if (s.Tip == orvanta::Karar && i + 30 < n)
            s.Dal = int16_t(i + 30);
        orvanta::SekilEkle(d.Nesneler, s);
    }
    return d;
}

void HepsiniTekrarCiz(benchmark::State &durum) {
    const orvanta::Durum d = diyagram(int(durum.range(0)));
    const orvanta::YazitipiDizisi yazitipleri = orvanta::YazitipleriOlustur();
    QImage tuval(1600, 1000, QImage::Format_RGB32);
    orvanta::MetinOnbellegi onbellek;  // kept beside the canvas, as the main window does
    for (auto _ : durum) {
        const orvanta::Kalemler kalemler = orvanta::KalemleriOlustur();
        orvanta::QPainterYuzeyi yuzey(tuval, {}, &onbellek);
        orvanta::CizimOrtami ortam{d, kalemler, yuzey};
        orvanta::HepsiniTekrarCiz(ortam, yazitipleri);
        benchmark::DoNotOptimize(tuval.constBits());
    }
    durum.SetItemsProcessed(durum.iterations() * durum.range(0));
}
BENCHMARK(HepsiniTekrarCiz)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) { return BenchAna<QGuiApplication>(argc, argv); }
