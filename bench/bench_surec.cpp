// orvanta-cli as a process: the processor time of one `run` from exec to exit (the start-up
// every case of `check` pays), of `check` per case over a class, and of a run whose output
// boxes go to a file. Measured on the children with wait4, reported as manual time.
#include "BenchAna.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <vector>

namespace {

const QString kOrnekler = QStringLiteral(ORVANTA_ORNEKLER "/");

// The processor time a process and the children it waited for used, in seconds.
double islemciSuresi(QStringList argumanlar, const QString &girdi) {
    argumanlar.prepend(QStringLiteral(ORVANTA_CLI));
    std::vector<QByteArray> baytlar;
    for (const QString &a : argumanlar)
        baytlar.push_back(QFile::encodeName(a));
    std::vector<char *> argv;
    for (QByteArray &b : baytlar)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t dosyalar;
    posix_spawn_file_actions_init(&dosyalar);
    const QByteArray girdiYolu = QFile::encodeName(girdi);
    posix_spawn_file_actions_addopen(&dosyalar, 0, girdiYolu.constData(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&dosyalar, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&dosyalar, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &dosyalar, nullptr, argv.data(), environ) != 0)
        return -1;
    posix_spawn_file_actions_destroy(&dosyalar);
    int durum = 0;
    rusage r{};
    wait4(pid, &durum, 0, &r);
    const auto saniye = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return saniye(r.ru_utime) + saniye(r.ru_stime);
}

bool yaz(const QString &yol, const QByteArray &icerik) {
    QFile f(yol);
    return f.open(QIODevice::WriteOnly) && f.write(icerik) == icerik.size();
}

// One short run: almost all of it is the start of the process.
void CalistirBaslangici(benchmark::State &durum) {
    QTemporaryDir gecici;
    const QString girdi = gecici.filePath(QStringLiteral("girdi"));
    yaz(girdi, "3\n");
    for (auto _ : durum)
        durum.SetIterationTime(islemciSuresi({QStringLiteral("run"), kOrnekler + "01_toplam.zev"}, girdi));
}
BENCHMARK(CalistirBaslangici)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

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
    QStringList argumanlar{QStringLiteral("check"), QStringLiteral("--cases"), gecici.filePath("durumlar")};
    for (int d = 0; d < diyagramSayisi; ++d) {
        const QString yol = gecici.filePath(QStringLiteral("o%1.zev").arg(d));
        QFile::copy(kOrnekler + "01_toplam.zev", yol);
        argumanlar << yol;
    }
    const QString girdi = gecici.filePath(QStringLiteral("bos"));
    yaz(girdi, {});
    for (auto _ : durum)
        durum.SetIterationTime(islemciSuresi(argumanlar, girdi) / (5.0 * diyagramSayisi));
}
BENCHMARK(DenetimDurumBasina)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// 90,000 output boxes (a 300 × 300 table) to a file: the headless host writes them through its buffer.
void CiktiKutulari(benchmark::State &durum) {
    QTemporaryDir gecici;
    const QString girdi = gecici.filePath(QStringLiteral("girdi"));
    yaz(girdi, "300\n");
    for (auto _ : durum)
        durum.SetIterationTime(islemciSuresi({QStringLiteral("run"), kOrnekler + "06_carpim_tablosu.zev"}, girdi));
}
BENCHMARK(CiktiKutulari)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char **argv) { return BenchAna<QCoreApplication>(argc, argv); }
