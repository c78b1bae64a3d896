// The process pool of `orvanta-cli check`: every case in a process of its own, as many at a
// time as there are cores, each with its step budget and time limit, its output compared as
// it comes so that no child's output piles up in the parent.
#include "Denetim.h"
#include "Durdurma.h"

#include "Komut.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

#include <sys/prctl.h>
#include <unistd.h>

namespace orvanta {
namespace {

// How much of a standard error line is kept: a reason line names a shape with its text.
constexpr qsizetype kHataSatiriSiniri = 256 * 1024;

// The last line of a child's standard error, its step count and whether the file could
// not be read, kept in bounded memory however much the child logs.
class HataIzleyici {
public:
    void Ekle(const QByteArray &parca) {
        qsizetype bas = 0;
        while (bas < parca.size()) {
            const qsizetype son = parca.indexOf('\n', bas);
            const qsizetype bitis = son < 0 ? parca.size() : son;
            simdiki_.append(parca.constData() + bas, std::min(bitis - bas, kHataSatiriSiniri - simdiki_.size()));
            if (son < 0)
                break;
            satirBitti();
            bas = son + 1;
        }
    }
    void Bitir() {
        if (!simdiki_.isEmpty())
            satirBitti();
    }

    const QByteArray &SonSatir() const { return son_; }
    long long Adimlar() const { return adimlar_; }
    bool DosyaAcilamadi() const { return dosyaAcilamadi_; }

private:
    void satirBitti() {
        static const QByteArray acilamadi = QByteArrayLiteral(">> ") + kDosyaAcilamadi.toUtf8();
        static const QByteArray adimlar = QByteArrayLiteral("orvanta-cli: adımlar: ");
        if (simdiki_ == acilamadi)
            dosyaAcilamadi_ = true;
        if (simdiki_.startsWith(adimlar))
            adimlar_ = simdiki_.mid(adimlar.size()).toLongLong();
        son_ = std::move(simdiki_);
        simdiki_.clear();
    }

    QByteArray simdiki_;
    QByteArray son_;
    long long adimlar_ = -1;
    bool dosyaAcilamadi_ = false;
};

// The children running now, for the signal handler: a signal that ends the check ends them
// first. Each child also dies with its parent (PR_SET_PDEATHSIG), which covers a child the
// table has not heard of yet and a parent that is killed outright.
constexpr int kEnCokCocuk = 256;
std::atomic<pid_t> cocuklar[kEnCokCocuk];

void sinyalGeldi(int sinyal) {
    for (std::atomic<pid_t> &c : cocuklar) {
        const pid_t p = c.load();
        if (p > 0)
            ::kill(p, SIGKILL);
    }
    ::signal(sinyal, SIG_DFL);
    ::raise(sinyal);
}

struct Is {
    int diyagram;
    int durum;
};

// One running case.
struct Cocuk {
    Is is;
    int yuva;  // its slot in `cocuklar`
    QProcess surec;
    QTimer zaman;
    QElapsedTimer sure;
    CiktiKarsilastirici karsilastirici;
    HataIzleyici hatalar;
    bool zamanAsimi = false;
    bool cokUzun = false;

    Cocuk(Is i, int y, const std::vector<QByteArray> &beklenen) : is(i), yuva(y), karsilastirici(beklenen) {}
};

DenetimSonucu degerlendir(Cocuk &c, bool basladi, const DenetimAyarlari &ayarlar) {
    DenetimSonucu s;
    s.saniye = double(c.sure.nsecsElapsed()) / 1e9;
    s.adimlar = c.hatalar.Adimlar();
    if (!basladi) {
        s.neden = QStringLiteral("çalıştırılamadı");
    } else if (c.zamanAsimi) {
        s.neden = QStringLiteral("zaman sınırı aşıldı (%1 sn)").arg(QLocale().toString(ayarlar.zamanSiniri));
    } else if (c.cokUzun) {
        s.neden = QStringLiteral("çıktı beklenenden çok uzun");
    } else if (c.surec.exitStatus() != QProcess::NormalExit) {
        s.neden = QStringLiteral("çalışma çöktü");
    } else {
        switch (c.surec.exitCode()) {
        case kCikisTamam:
            c.karsilastirici.Bitir();
            s.gecti = c.karsilastirici.Esit();
            s.neden = c.karsilastirici.Neden();
            s.farkliSatir = c.karsilastirici.FarkliSatir();
            break;
        case kCikisBasarisiz: {
            // The run's own reason line names the failing shape.
            static const QByteArray onEk = QByteArrayLiteral("orvanta-cli: ");
            const QByteArray &son = c.hatalar.SonSatir();
            s.neden = son.startsWith(onEk) ? QString::fromUtf8(son.mid(onEk.size()))
                                           : QStringLiteral("bir şekilde hata oluştu");
            break;
        }
        case kCikisAdimSiniri: s.neden = QStringLiteral("adım sınırı aşıldı (sonsuz döngü olabilir)"); break;
        case kCikisGirdiBitti: s.neden = QStringLiteral("verilen girdiden fazlası istendi"); break;
        case kCikisKullanim:
            s.neden =
                c.hatalar.DosyaAcilamadi() ? QStringLiteral("dosya okunamadı") : QStringLiteral("başlangıç şekli yok");
            break;
        default: s.neden = QStringLiteral("çalışma beklenmedik biçimde bitti (%1)").arg(c.surec.exitCode());
        }
    }
    return s;
}

}  // namespace

DenetimSonuclari DurumlariCalistir(const QStringList &diyagramlar, const std::vector<DenetimDurumu> &durumlar,
                                   const DenetimAyarlari &ayarlar) {
    std::vector<Is> isler;
    for (int d = 0; d < int(diyagramlar.size()); ++d)
        for (int k = 0; k < int(durumlar.size()); ++k)
            isler.push_back({d, k});
    DenetimSonuclari sonuclar(size_t(diyagramlar.size()), std::vector<DenetimSonucu>(durumlar.size()));
    const QString program = QCoreApplication::applicationFilePath();
    const int esZamanli = std::clamp(QThread::idealThreadCount(), 1, kEnCokCocuk);
    const pid_t ebeveyn = ::getpid();
    std::vector<bool> yuvaDolu(size_t(esZamanli), false);
    size_t siradaki = 0;
    int suren = 0;
    QEventLoop dongu;
    const SinyalKorumasi koruma(sinyalGeldi);

    std::function<void()> baslat = [&] {
        while (suren < esZamanli && siradaki < isler.size()) {
            const Is is = isler[siradaki++];
            const int yuva = int(std::find(yuvaDolu.begin(), yuvaDolu.end(), false) - yuvaDolu.begin());
            yuvaDolu[size_t(yuva)] = true;
            auto *c = new Cocuk(is, yuva, durumlar[size_t(is.durum)].beklenen);
            c->zaman.setSingleShot(true);
            QObject::connect(&c->zaman, &QTimer::timeout, &c->surec, [c] {
                c->zamanAsimi = true;
                c->surec.kill();
            });
            QObject::connect(&c->surec, &QProcess::readyReadStandardOutput, &c->surec, [c] {
                const QByteArray parca = c->surec.readAllStandardOutput();
                if (c->cokUzun || c->zamanAsimi)
                    return;
                if (!c->karsilastirici.Ekle(parca)) {
                    c->cokUzun = true;
                    c->surec.kill();
                }
            });
            QObject::connect(&c->surec, &QProcess::readyReadStandardError, &c->surec,
                             [c] { c->hatalar.Ekle(c->surec.readAllStandardError()); });
            const auto bitti = [&, c](bool basladi) {
                cocuklar[c->yuva].store(0);
                yuvaDolu[size_t(c->yuva)] = false;
                if (basladi) {
                    if (!c->cokUzun && !c->zamanAsimi)
                        c->karsilastirici.Ekle(c->surec.readAllStandardOutput());
                    c->hatalar.Ekle(c->surec.readAllStandardError());
                    c->hatalar.Bitir();
                }
                sonuclar[size_t(c->is.diyagram)][size_t(c->is.durum)] = degerlendir(*c, basladi, ayarlar);
                c->zaman.stop();
                // Deleted once its own signal handler has returned.
                QTimer::singleShot(0, &dongu, [c] { delete c; });
                --suren;
                if (siradaki < isler.size())
                    baslat();
                else if (suren == 0)
                    dongu.quit();
            };
            QObject::connect(&c->surec, &QProcess::finished, &c->surec, [bitti] { bitti(true); });
            QObject::connect(&c->surec, &QProcess::errorOccurred, &c->surec, [bitti](QProcess::ProcessError hata) {
                if (hata == QProcess::FailedToStart)
                    bitti(false);
            });
            c->surec.setChildProcessModifier([ebeveyn] {
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                if (::getppid() != ebeveyn)
                    ::_exit(127);
            });
            ++suren;
            c->sure.start();
            c->surec.start(program,
                           {QStringLiteral("run"), QStringLiteral("--max-steps"), QString::number(ayarlar.adimSiniri),
                            QStringLiteral("--report-steps"), QStringLiteral("--"), diyagramlar[is.diyagram]});
            if (c->surec.state() != QProcess::NotRunning)
                cocuklar[yuva].store(pid_t(c->surec.processId()));
            c->surec.write(durumlar[size_t(is.durum)].girdi);
            c->surec.closeWriteChannel();
            c->zaman.start(int(ayarlar.zamanSiniri * 1000));
        }
    };
    baslat();
    if (suren > 0)
        dongu.exec();
    // The last children's deletions are still queued on the loop.
    QCoreApplication::sendPostedEvents(&dongu);
    return sonuclar;
}

}  // namespace orvanta
