// SPDX-License-Identifier: GPL-3.0-or-later
// The message log after one failing assignment of "x=" followed by 32,000 "-" and "1": the
// evaluator logs its working lines of up to 31 KB, each at the top of the log, and the
// window then shows them. Once in the window program itself (the run included, 1,002
// lines), once in the log window alone (the evaluator's lines made beforehand). Counters:
// the lines, and the process's peak resident memory.
#include "BenchAna.h"
#include "SessizDiyaloglar.h"
#include "interpreter/Degiskenler.h"
#include "interpreter/Ifade.h"
#include "model/Diyagram.h"
#include "shell/frmEnvironment.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <tuple>

namespace {

using namespace orvanta;

const QString kIfade = QString(32000, u'-') + u'1';

double tepeMiB() {
    rusage kullanim{};
    getrusage(RUSAGE_SELF, &kullanim);
    return double(kullanim.ru_maxrss) / 1024.0;
}

void PenceredeUzunSatirlar(benchmark::State &durum) {
    int satirlar = 0;
    for (auto _ : durum) {
        durum.PauseTiming();
        Durum ortak;
        SessizDiyaloglar diyaloglar;
        frmMain pencere(ortak, diyaloglar);
        pencere.Form_Load();
        pencere.show();
        QCoreApplication::processEvents();
        DiyagramiBosalt(ortak.Nesneler);
        for (const auto &[tip, metin, y] :
             {std::tuple{BaslaDur, QStringLiteral("BAŞLA"), 10}, std::tuple{Islem, QStringLiteral("x=") + kIfade, 40},
              std::tuple{BaslaDur, QStringLiteral("DUR"), 70}}) {
            Nesne n;
            n.Tip = tip;
            n.Icerik = metin;
            n.Sonraki = int16_t(y < 70 ? SekilSayisi(ortak.Nesneler) + 1 : -1);
            n.Dal = -1;
            n.X = 10;
            n.Y = int16_t(y);
            SekilEkle(ortak.Nesneler, n);
        }
        pencere.DebugTool_ButtonClick(9);  // continuous mode
        const int once = pencere.Gunluk()->MetinKutusu()->model()->rowCount();
        durum.ResumeTiming();

        pencere.DebugToolDugmesi(6)->trigger();
        QCoreApplication::processEvents();
        pencere.Gunluk()->repaint();
        satirlar = pencere.Gunluk()->MetinKutusu()->model()->rowCount() - once;
    }
    durum.counters["satir"] = satirlar;
    durum.counters["tepe_MiB"] = tepeMiB();
}
BENCHMARK(PenceredeUzunSatirlar)->Unit(benchmark::kMillisecond)->Iterations(1);

std::vector<QString> degerlendiricininSatirlari() {
    Durum durum;
    DegiskenleriSifirla(durum);
    std::vector<QString> satirlar;
    DilBaglami baglam{durum, [&satirlar](const QString &s) { satirlar.push_back(s); }};
    IfadeHesapla(baglam, kIfade);
    return satirlar;
}

void GunlukUzunSatirlar(benchmark::State &durum) {
    const std::vector<QString> satirlar = degerlendiricininSatirlari();
    qsizetype karakterler = 0;
    for (const QString &s : satirlar)
        karakterler += s.size();
    for (auto _ : durum) {
        frmEnvironment gunluk(nullptr);
        gunluk.resize(1000, 120);
        gunluk.show();
        for (const QString &s : satirlar)
            gunluk.MesajYaz(s);
        // Shown: laid out and painted.
        QCoreApplication::processEvents();
        gunluk.repaint();
        benchmark::DoNotOptimize(gunluk.MetinKutusu()->model()->rowCount());
    }
    durum.counters["satir"] = double(satirlar.size());
    durum.counters["karakter"] = double(karakterler);
    durum.counters["tepe_MiB"] = tepeMiB();
}
BENCHMARK(GunlukUzunSatirlar)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) { return BenchAna<QApplication>(argc, argv); }
