// SPDX-License-Identifier: GPL-3.0-or-later
// orvanta-cli as a process: the processor time of one `run` from exec to exit (the start-up
// every case of `check` pays), of `check` per case over a class, and of a run whose output
// boxes go to a file. Measured on the children with wait4, reported as manual time.
#include "BenchAna.h"
#include "SurecOlcumu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString kOrnekler = QStringLiteral(ORVANTA_ORNEKLER "/");

bool yaz(const QString &yol, const QByteArray &icerik) {
    QFile f(yol);
    return f.open(QIODevice::WriteOnly) && f.write(icerik) == icerik.size();
}

// One run of an example with its answers, the whole process.
void tekCalisma(benchmark::State &durum, const QString &ornek, const QByteArray &cevaplar) {
    QTemporaryDir gecici;
    const QString girdi = gecici.filePath(QStringLiteral("girdi"));
    yaz(girdi, cevaplar);
    for (auto _ : durum)
        durum.SetIterationTime(
            orvanta::SureciOlc({QStringLiteral(ORVANTA_CLI), QStringLiteral("run"), kOrnekler + ornek}, girdi)
                .islemciSaniyesi);
}

// A short run: almost all of it is the start of the process.
void CalistirBaslangici(benchmark::State &durum) { tekCalisma(durum, QStringLiteral("01_toplam.zev"), "3\n"); }
BENCHMARK(CalistirBaslangici)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// 90,000 output boxes (a 300 × 300 table) to a file: the headless host writes them through its buffer.
void CiktiKutulari(benchmark::State &durum) { tekCalisma(durum, QStringLiteral("06_carpim_tablosu.zev"), "300\n"); }
BENCHMARK(CiktiKutulari)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A class of N diagrams with five cases each; the time is per case, every case in its own
// process.
void DenetimDurumBasina(benchmark::State &durum) {
    QTemporaryDir gecici;
    const int diyagramSayisi = int(durum.range(0));
    QDir(gecici.path()).mkdir(QStringLiteral("durumlar"));
    for (int k = 1; k <= 5; ++k) {
        const int n = 3 * k;
        yaz(gecici.filePath(QStringLiteral("durumlar/d%1.in").arg(k)), QByteArray::number(n) + '\n');
        yaz(gecici.filePath(QStringLiteral("durumlar/d%1.out").arg(k)),
            "Toplam:, " + QByteArray::number(n * (n + 1) / 2) + '\n');
    }
    QStringList argumanlar{QStringLiteral(ORVANTA_CLI), QStringLiteral("check"), QStringLiteral("--cases"),
                           gecici.filePath("durumlar")};
    for (int d = 0; d < diyagramSayisi; ++d) {
        const QString yol = gecici.filePath(QStringLiteral("o%1.zev").arg(d));
        QFile::copy(kOrnekler + "01_toplam.zev", yol);
        argumanlar << yol;
    }
    for (auto _ : durum)
        durum.SetIterationTime(orvanta::SureciOlc(argumanlar).islemciSaniyesi / (5.0 * diyagramSayisi));
}
BENCHMARK(DenetimDurumBasina)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char **argv) { return BenchAna<QCoreApplication>(argc, argv); }
