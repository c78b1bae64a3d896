// The message log after one failing assignment of "x=" followed by 32,000 "-" and "1": the
// evaluator logs its 1,002 working lines of up to 31 KB, each at the top of the log, and
// the window then shows them. Counters: the lines, their characters, and the process's
// peak resident memory.
#include "BenchAna.h"
#include "interpreter/Degiskenler.h"
#include "interpreter/Ifade.h"
#include "shell/frmEnvironment.h"

#include <QApplication>
#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

using namespace orvanta;

std::vector<QString> degerlendiricininSatirlari() {
    Durum durum;
    DegiskenleriSifirla(durum);
    std::vector<QString> satirlar;
    DilBaglami baglam{durum, [&satirlar](const QString &s) { satirlar.push_back(s); }};
    IfadeHesapla(baglam, QString(32000, u'-') + u'1');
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
    rusage kullanim{};
    getrusage(RUSAGE_SELF, &kullanim);
    durum.counters["satir"] = double(satirlar.size());
    durum.counters["karakter"] = double(karakterler);
    durum.counters["tepe_MiB"] = double(kullanim.ru_maxrss) / 1024.0;
}
BENCHMARK(GunlukUzunSatirlar)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) { return BenchAna<QApplication>(argc, argv); }
