// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the largest diagram a file can hold (32,767 shapes).
#include "BenchAna.h"
#include "BuyukDiyagram.h"
#include "model/Diyagram.h"
#include "model/Dosya.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void DosyaKaydet32767(benchmark::State &durum) {
    const auto d = orvanta::BuyukDiyagram(int(durum.range(0)));
    // The directory and the file in it are deleted when this object goes out of scope, so it must
    // outlive the loop.
    QTemporaryDir gecici;
    const QString yol = gecici.filePath(QStringLiteral("b.zev"));
    for (auto _ : durum)
        benchmark::DoNotOptimize(orvanta::DosyaKaydet(d, QStringLiteral("v.9.3.1"), yol, {}));
}
BENCHMARK(DosyaKaydet32767)->Arg(32767)->Unit(benchmark::kMillisecond);

void DosyaYukle32767(benchmark::State &durum) {
    const auto d = orvanta::BuyukDiyagram(int(durum.range(0)));
    QTemporaryDir gecici;
    const QString yol = gecici.filePath(QStringLiteral("b.zev"));
    // Saved once ahead of the loop, so the timing covers reading alone.
    orvanta::DosyaKaydet(d, QStringLiteral("v.9.3.1"), yol, {});
    // Kept across iterations: from the second on, each load meets the shapes of the one before. A
    // load that appended would reach 65,534 shapes and fail the size check.
    orvanta::Nesneler okunan;
    for (auto _ : durum) {
        benchmark::DoNotOptimize(orvanta::DosyaYukle(okunan, yol, {}));
        // Compares the number of shapes only, not their contents.
        if (okunan.size() != d.size())
            durum.SkipWithError("okunan diyagram eksik");
    }
}
BENCHMARK(DosyaYukle32767)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) { return BenchAna<QCoreApplication>(argc, argv); }
