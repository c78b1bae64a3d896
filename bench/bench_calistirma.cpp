// SPDX-License-Identifier: GPL-3.0-or-later
// The run: a counted loop of 1,000,000 rounds with a two-line body, headless and in the
// window program in continuous mode (offscreen, and as a user sees it on a display); and the
// processor a step-mode run uses while it waits; the pace of a run at a set speed; a step
// back at the end of a long run.
#include "BenchAna.h"
#include "SessizDiyaloglar.h"
#include "cli/Cli.h"
#include "editor/Tuslar.h"
#include "model/Diyagram.h"
#include "model/Dosya.h"
#include "shell/frmEnvironment.h"
#include "shell/frmMain.h"
#include "watch/frmWatch.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>

namespace {

using namespace orvanta;

// Builds five shapes: 0 start, 1 "t=0", 2 the loop, 3 its body, 4 stop. The links are these
// indices, so the order of the ekle calls is part of the diagram.
Nesneler donguDiyagrami(int turlar) {
    Nesneler d;
    DiyagramiBosalt(d);
    const auto ekle = [&d](int32_t tip, const QString &metin, int16_t sonraki, int16_t dal, int16_t y) {
        Nesne n;
        n.Tip = tip;
        n.Icerik = metin;
        n.Sonraki = sonraki;
        n.Dal = dal;
        n.X = 10;
        n.Y = y;
        SekilEkle(d, n);
    };
    ekle(BaslaDur, QStringLiteral("BAŞLA"), 1, -1, 10);
    ekle(Islem, QStringLiteral("t=0"), 2, -1, 40);
    // The loop goes to 3 for each round and to 4 when the count is used up; turlar = 10 gives the
    // text "i=1,10,1".
    ekle(Dongu, QStringLiteral("i=1,%1,1").arg(turlar), 4, 3, 70);
    // The body links back to 2, which is what starts the next round.
    ekle(Islem, QStringLiteral("t=t+i\r\nu=t*2"), 2, -1, 100);
    ekle(BaslaDur, QStringLiteral("DUR"), -1, -1, 130);
    return d;
}

// The headless run of the diagram in the file, as `orvanta-cli run` runs it, in the process.
bool basliksizCalistir(const QString &yol) {
    QString girdiMetni, cikti, hata;
    QTextStream g(&girdiMetni), c(&cikti), h(&hata);
    return CliCalistir({QStringLiteral("run"), yol}, g, c, h) == 0;
}

void BasliksizDongu(benchmark::State &durum) {
    QTemporaryDir gecici;
    const QString yol = gecici.filePath(QStringLiteral("dongu.zev"));
    DosyaKaydet(donguDiyagrami(int(durum.range(0))), SurumMetniOlustur(), yol, {});
    for (auto _ : durum)
        if (!basliksizCalistir(yol))
            durum.SkipWithError("run failed");
    durum.SetItemsProcessed(durum.iterations() * durum.range(0));
}
BENCHMARK(BasliksizDongu)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each example of examples/ run headless in the process with its answers, as `orvanta-cli run
// ORNEK.zev < ORNEK.in` runs it; the argument is the example's number.
void OrnekCalistirma(benchmark::State &durum) {
    const QDir ornekler(QStringLiteral(ORVANTA_ORNEKLER));
    const QStringList adlar = ornekler.entryList({QStringLiteral("%1_*.zev").arg(durum.range(0), 2, 10, QChar(u'0'))});
    if (adlar.size() != 1) {
        durum.SkipWithError("no such example");
        return;
    }
    const QString yol = ornekler.filePath(adlar[0]);
    QFile girdiDosyasi(yol.chopped(4) + QStringLiteral(".in"));
    const QString girdiler =
        girdiDosyasi.open(QIODevice::ReadOnly) ? QString::fromUtf8(girdiDosyasi.readAll()) : QString();
    for (auto _ : durum) {
        QString girdiMetni = girdiler, cikti, hata;
        QTextStream g(&girdiMetni), c(&cikti), h(&hata);
        if (CliCalistir({QStringLiteral("run"), yol}, g, c, h) != 0)
            durum.SkipWithError("run failed");
        benchmark::DoNotOptimize(cikti.size());
    }
}
BENCHMARK(OrnekCalistirma)->DenseRange(1, 10)->Unit(benchmark::kMicrosecond);

// The window program as it starts, shown.
struct AnaPencere {
    Durum ortak;
    SessizDiyaloglar diyaloglar;
    frmMain pencere{ortak, diyaloglar};
    AnaPencere() {
        pencere.Form_Load();
        pencere.show();
    }
};

void PencereSurekliDongu(benchmark::State &durum) {
    AnaPencere ana;
    Durum &ortak = ana.ortak;
    frmMain &pencere = ana.pencere;
    ortak.Nesneler = donguDiyagrami(int(durum.range(0)));
    pencere.DebugTool_ButtonClick(9);  // continuous mode
    for (auto _ : durum)
        pencere.DebugToolDugmesi(6)->trigger();
    durum.SetItemsProcessed(durum.iterations() * durum.range(0));
}
BENCHMARK(PencereSurekliDongu)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The continuous run as a user sees it: the main window, the watch and the log shown and
// on the screen (under Xvfb with QT_QPA_PLATFORM=xcb; offscreen where no display is chosen),
// the time taken until the paints the run left behind are done. Beside each run the headless
// run of the same diagram is timed in the same process: basliksiz_ms, and oran the window's
// time over it, both summed over the iterations.
void PencereSurekliGorunur(benchmark::State &durum) {
    AnaPencere ana;
    Durum &ortak = ana.ortak;
    frmMain &pencere = ana.pencere;
    const QList<QWidget *> pencereler = {&pencere, pencere.Izleme(), pencere.Gunluk()};
    const auto gorunuyor = [&pencereler] {
        return std::all_of(pencereler.cbegin(), pencereler.cend(), [](QWidget *p) {
            return p->isVisible() && p->windowHandle() && p->windowHandle()->isExposed();
        });
    };
    QElapsedTimer bekleme;
    bekleme.start();
    while (!gorunuyor() && bekleme.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!gorunuyor()) {
        durum.SkipWithError("the windows did not come on the screen");
        return;
    }
    const Nesneler diyagram = donguDiyagrami(int(durum.range(0)));
    QTemporaryDir gecici;
    const QString yol = gecici.filePath(QStringLiteral("dongu.zev"));
    DosyaKaydet(diyagram, SurumMetniOlustur(), yol, {});
    ortak.Nesneler = diyagram;
    pencere.HepsiniTekrarCiz();
    pencere.DebugTool_ButtonClick(9);  // continuous mode
    QCoreApplication::processEvents();

    double pencereMs = 0, basliksizMs = 0;
    QElapsedTimer saat;
    for (auto _ : durum) {
        saat.start();
        pencere.DebugToolDugmesi(6)->trigger();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        pencereMs += double(saat.nsecsElapsed()) / 1e6;
        durum.PauseTiming();
        saat.start();
        if (!basliksizCalistir(yol))
            durum.SkipWithError("run failed");
        basliksizMs += double(saat.nsecsElapsed()) / 1e6;
        durum.ResumeTiming();
    }
    durum.SetItemsProcessed(durum.iterations() * durum.range(0));
    durum.counters["basliksiz_ms"] = benchmark::Counter(basliksizMs, benchmark::Counter::kAvgIterations);
    durum.counters["oran"] = basliksizMs > 0 ? pencereMs / basliksizMs : 0;
    if (!pencere.Gunluk()->Metin().startsWith(QStringLiteral(">> Program akışı bitti...")))
        durum.SkipWithError("the run did not end");
}
BENCHMARK(PencereSurekliGorunur)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The pace of continuous mode at 5 shapes a second: the run of five shapes (the first
// assignment, the loop, its body, the loop's round and the stop terminal), which should take
// a second, each shape highlighted and the watch refreshed.
void PencereHizi(benchmark::State &durum) {
    QTemporaryDir ayarlar;  // the speed chosen here is not the user's
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ayarlar.path());
    AnaPencere ana;
    ana.ortak.Nesneler = donguDiyagrami(1);
    ana.pencere.HizDugmesi()->menu()->actions().at(5)->trigger();
    ana.pencere.DebugTool_ButtonClick(9);  // continuous mode
    for (auto _ : durum)
        ana.pencere.DebugToolDugmesi(6)->trigger();
    durum.SetItemsProcessed(durum.iterations() * 5);
}
BENCHMARK(PencereHizi)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// A step back (Shift+F8) at the end of a loop of that many rounds, reached in continuous mode
// (a breakpoint on the stop terminal): the time until the run, run again quietly from the
// start, waits at the step before. About two steps a round are run again.
void PencereGeriAdim(benchmark::State &durum) {
    AnaPencere ana;
    Durum &ortak = ana.ortak;
    frmMain &pencere = ana.pencere;
    ortak.Nesneler = donguDiyagrami(int(durum.range(0)));
    ortak.Nesneler[4].KesmeNoktasi = true;
    QElapsedTimer saat;
    for (auto _ : durum) {
        if (!ortak.SurekliMod)
            pencere.DebugTool_ButtonClick(9);  // continuous mode
        int duraklar = 0;
        std::function<void()> bekle = [&] {
            if (!pencere.CalismaSuruyor())
                return;
            if (pencere.AdimBekleniyor()) {
                if (++duraklar == 1) {
                    saat.start();
                    pencere.Form_KeyDown(kTusF8, kShift);
                } else {
                    durum.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
                    pencere.DebugToolDugmesi(8)->trigger();
                    return;
                }
            }
            QMetaObject::invokeMethod(&pencere, bekle, Qt::QueuedConnection);
        };
        QMetaObject::invokeMethod(&pencere, bekle, Qt::QueuedConnection);
        pencere.DebugToolDugmesi(6)->trigger();
        if (duraklar != 2)
            durum.SkipWithError("the run did not step back");
    }
    durum.SetItemsProcessed(durum.iterations() * 2 * durum.range(0));
}
BENCHMARK(PencereGeriAdim)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// A step-mode run that waits three seconds for a step that never comes, then is stopped:
// the processor time it used over the wall time it waited.
void AdimBeklemesiIslemci(benchmark::State &durum) {
    AnaPencere ana;
    Durum &ortak = ana.ortak;
    frmMain &pencere = ana.pencere;
    ortak.Nesneler = donguDiyagrami(10);
    double oran = 0;
    for (auto _ : durum) {
        QTimer::singleShot(3000, &pencere, [&pencere] { pencere.DebugToolDugmesi(8)->trigger(); });
        const std::clock_t bas = std::clock();
        pencere.DebugToolDugmesi(6)->trigger();
        oran = double(std::clock() - bas) / CLOCKS_PER_SEC / 3.0;
    }
    durum.counters["islemci_orani"] = oran;
}
BENCHMARK(AdimBeklemesiIslemci)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// The window benchmarks use widgets, so the whole program needs a QApplication, the headless case
// included.
int main(int argc, char **argv) { return BenchAna<QApplication>(argc, argv); }
