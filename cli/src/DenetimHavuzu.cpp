// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <functional>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sched.h>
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
    // Takes standard error in pieces of any size; a line cut by a piece's end waits in simdiki_.
    // "ab\ncd" and then "e\n" give the lines "ab" and "cde".
    void Ekle(const QByteArray &parca) {
        qsizetype bas = 0;
        while (bas < parca.size()) {
            const qsizetype son = parca.indexOf('\n', bas);
            const qsizetype bitis = son < 0 ? parca.size() : son;
            // Once simdiki_ holds kHataSatiriSiniri bytes the minimum is 0, so the rest of a long
            // line is dropped while the search for its end goes on.
            simdiki_.append(parca.constData() + bas, std::min(bitis - bas, kHataSatiriSiniri - simdiki_.size()));
            if (son < 0)
                break;
            satirBitti();
            bas = son + 1;
        }
    }
    // Call once after the last piece: a final line without a line end would otherwise never reach
    // son_.
    void Bitir() {
        if (!simdiki_.isEmpty())
            satirBitti();
    }

    const QByteArray &SonSatir() const { return son_; }
    long long Adimlar() const { return adimlar_; }
    bool DosyaAcilamadi() const { return dosyaAcilamadi_; }

private:
    // Run writes its step count before its reason, so the reason is what remains in son_. The
    // unreadable-file message must match the whole line, the step count just its beginning.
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

// A signal that would end the check (a grader's timeout, Ctrl+C, a closed terminal, a
// processor-time limit) is only noted by the handler, and a byte through a pipe wakes the
// event loop. The loop then kills the running children and reaps every one of them, and
// only then does the check end as the signal would have ended it, so that no child is left
// behind, running or as a zombie. Each child also dies with its parent (PR_SET_PDEATHSIG),
// for a check killed outright.
std::atomic<int> sinyalBorusu{-1};  // the pipe's write end

void sinyalGeldi(int sinyal) {
    DurdurmaIste(sinyal);
    const int hata = errno;
    const char bayt = 0;
    [[maybe_unused]] const ssize_t yazilan = ::write(sinyalBorusu.load(), &bayt, 1);
    errno = hata;
}

// The stop signals' handler and the pipe it writes to, while the pool runs.
class SinyalBorusu {
public:
    // geldi runs once, in the event loop, after the first of the signals came.
    explicit SinyalBorusu(std::function<void()> geldi) {
        if (::pipe2(boru_, O_CLOEXEC | O_NONBLOCK) != 0)
            return;  // without the pipe the signals keep their default action
        DurdurmaNotunuSil();
        sinyalBorusu.store(boru_[1]);
        bildirici_ = std::make_unique<QSocketNotifier>(boru_[0], QSocketNotifier::Read);
        QObject::connect(bildirici_.get(), &QSocketNotifier::activated, bildirici_.get(),
                         [this, geldi = std::move(geldi)] {
                             char bos[16];
                             while (::read(boru_[0], bos, sizeof bos) > 0) {
                             }
                             if (!geldiMi_) {
                                 geldiMi_ = true;
                                 geldi();
                             }
                         });
        koruma_.emplace(sinyalGeldi);
    }
    ~SinyalBorusu() {
        // The old handlers come back before the pipe goes.
        koruma_.reset();
        bildirici_.reset();
        sinyalBorusu.store(-1);
        for (const int u : boru_)
            if (u >= 0)
                ::close(u);
    }
    SinyalBorusu(const SinyalBorusu &) = delete;
    SinyalBorusu &operator=(const SinyalBorusu &) = delete;

    // Called once every child is reaped: a signal that came ends the process now, as it
    // would have ended it at once without the handler.
    static void GelenleBitir() {
        if (const int sinyal = DurdurmaSinyali()) {
            ::signal(sinyal, SIG_DFL);
            ::raise(sinyal);
        }
    }

private:
    int boru_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> bildirici_;
    bool geldiMi_ = false;
    std::optional<SinyalKorumasi> koruma_;
};

// The status of a child whose exec failed, as a shell gives it.
constexpr int kCalistirilamadi = 127;
// At most this many cases at a time, however many cores.
constexpr int kEnCokCocuk = 256;

// Indices into the lists of diagrams and cases, and at the same time the place of the result in
// the table.
struct Is {
    int diyagram;
    int durum;
};

// A case's own limits where durumlar.json gives them, the command's otherwise.
long long adimSiniri(const DenetimDurumu &d, const DenetimAyarlari &a) {
    return d.ayar.adimSiniri.value_or(a.adimSiniri);
}
double zamanSiniri(const DenetimDurumu &d, const DenetimAyarlari &a) {
    return d.ayar.zamanSiniri.value_or(a.zamanSiniri);
}

// One running case.
struct Cocuk {
    Is is;
    HamKomutSatiri komut;
    QProcess surec;
    QTimer zaman;
    QElapsedTimer sure;
    CiktiKarsilastirici karsilastirici;
    HataIzleyici hatalar;
    const DenetimDurumu &durum;
    // The whole output, for a comparison that needs it; the line by line one keeps none. The
    // comparator still bounds it: a case is stopped far past the expected output.
    QByteArray tumCikti;
    bool zamanAsimi = false;
    bool cokUzun = false;

    Cocuk(Is i, HamKomutSatiri k, const DenetimDurumu &d)
        : is(i), komut(std::move(k)), karsilastirici(d.beklenen), durum(d) {}

    void CiktiEkle(const QByteArray &parca) {
        if (durum.ayar.karsilastirma != Karsilastirma::Tam)
            tumCikti += parca;
        if (!karsilastirici.Ekle(parca)) {
            cokUzun = true;
            surec.kill();
        }
    }
};

DenetimSonucu degerlendir(Cocuk &c, bool basladi, const DenetimAyarlari &ayarlar) {
    DenetimSonucu s;
    s.saniye = double(c.sure.nsecsElapsed()) / 1e9;
    s.adimlar = c.hatalar.Adimlar();
    if (!basladi || (c.surec.exitStatus() == QProcess::NormalExit && c.surec.exitCode() == kCalistirilamadi)) {
        s.neden = QStringLiteral("çalıştırılamadı");
    } else if (c.zamanAsimi) {
        s.neden = QStringLiteral("zaman sınırı aşıldı (%1 sn)").arg(QLocale().toString(zamanSiniri(c.durum, ayarlar)));
    } else if (c.cokUzun) {
        s.neden = QStringLiteral("çıktı beklenenden çok uzun");
    } else if (c.surec.exitStatus() != QProcess::NormalExit) {
        s.neden = QStringLiteral("çalışma çöktü");
    } else {
        switch (c.surec.exitCode()) {
        case kCikisTamam:
            if (c.durum.ayar.karsilastirma != Karsilastirma::Tam) {
                CiktiyiDegerlendir(c.durum, c.tumCikti, s);
                break;
            }
            c.karsilastirici.Bitir();
            s.gecti = c.karsilastirici.Esit();
            s.neden = c.karsilastirici.Neden();
            s.farkliSatir = c.karsilastirici.FarkliSatir();
            s.fark = c.karsilastirici.Fark();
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

int KullanilabilirCekirdek() {
    cpu_set_t kume;
    CPU_ZERO(&kume);
    if (::sched_getaffinity(0, sizeof kume, &kume) == 0)
        return std::max(1, CPU_COUNT(&kume));
    return std::max(1, QThread::idealThreadCount());
}

DenetimSonuclari DurumlariCalistir(const QStringList &diyagramlar, const std::vector<DenetimDurumu> &durumlar,
                                   const DenetimAyarlari &ayarlar) {
    std::vector<Is> isler;
    for (int d = 0; d < int(diyagramlar.size()); ++d)
        for (int k = 0; k < int(durumlar.size()); ++k)
            isler.push_back({d, k});
    DenetimSonuclari sonuclar(size_t(diyagramlar.size()), std::vector<DenetimSonucu>(durumlar.size()));
    const QString program = QCoreApplication::applicationFilePath();
    const int esZamanli =
        std::clamp(ayarlar.esZamanli > 0 ? ayarlar.esZamanli : KullanilabilirCekirdek(), 1, kEnCokCocuk);
    // The cases still running or waiting, per diagram; the diagrams reported so far.
    std::vector<size_t> kalan(size_t(diyagramlar.size()), durumlar.size());
    size_t bildirilen = 0;
    size_t biten = 0;
    const pid_t ebeveyn = ::getpid();
    size_t siradaki = 0;
    QList<Cocuk *> surenler;
    bool bitiyor = false;  // a signal came: no case starts any more
    QEventLoop dongu;
    const SinyalBorusu koruma([&] {
        bitiyor = true;
        for (Cocuk *c : surenler)
            c->surec.kill();
        if (surenler.isEmpty())
            dongu.quit();
    });

    std::function<void()> baslat = [&] {
        while (!bitiyor && int(surenler.size()) < esZamanli && siradaki < isler.size()) {
            const Is is = isler[siradaki++];
            const DenetimDurumu &durum = durumlar[size_t(is.durum)];
            QStringList argumanlar = {QStringLiteral("run"), QStringLiteral("--max-steps"),
                                      QString::number(adimSiniri(durum, ayarlar)), QStringLiteral("--report-steps")};
            if (!ayarlar.ondalik.isEmpty())
                argumanlar << QStringLiteral("--decimal") << ayarlar.ondalik;
            argumanlar << QStringLiteral("--") << diyagramlar[is.diyagram];
            auto *c = new Cocuk(is, HamKomutSatiri(program, argumanlar), durum);
            surenler << c;
            c->zaman.setSingleShot(true);
            QObject::connect(&c->zaman, &QTimer::timeout, &c->surec, [c] {
                c->zamanAsimi = true;
                c->surec.kill();
            });
            QObject::connect(&c->surec, &QProcess::readyReadStandardOutput, &c->surec, [c] {
                const QByteArray parca = c->surec.readAllStandardOutput();
                if (c->cokUzun || c->zamanAsimi)
                    return;
                c->CiktiEkle(parca);
            });
            QObject::connect(&c->surec, &QProcess::readyReadStandardError, &c->surec,
                             [c] { c->hatalar.Ekle(c->surec.readAllStandardError()); });
            const auto bitti = [&, c](bool basladi) {
                surenler.removeOne(c);
                if (basladi) {
                    if (!c->cokUzun && !c->zamanAsimi)
                        c->CiktiEkle(c->surec.readAllStandardOutput());
                    c->hatalar.Ekle(c->surec.readAllStandardError());
                    c->hatalar.Bitir();
                }
                sonuclar[size_t(c->is.diyagram)][size_t(c->is.durum)] = degerlendir(*c, basladi, ayarlar);
                c->zaman.stop();
                --kalan[size_t(c->is.diyagram)];
                ++biten;
                if (ayarlar.ilerleme && !bitiyor)
                    ayarlar.ilerleme(biten, isler.size());
                // The rows in the order given: a diagram's once every one before it is done.
                while (!bitiyor && bildirilen < kalan.size() && kalan[bildirilen] == 0) {
                    if (ayarlar.diyagramBitti)
                        ayarlar.diyagramBitti(bildirilen, sonuclar[bildirilen]);
                    ++bildirilen;
                }
                // Deleted once its own signal handler has returned.
                QTimer::singleShot(0, &dongu, [c] { delete c; });
                if (!bitiyor && siradaki < isler.size())
                    baslat();
                else if (surenler.isEmpty())
                    dongu.quit();
            };
            QObject::connect(&c->surec, &QProcess::finished, &c->surec, [bitti] { bitti(true); });
            QObject::connect(&c->surec, &QProcess::errorOccurred, &c->surec, [bitti](QProcess::ProcessError hata) {
                if (hata == QProcess::FailedToStart)
                    bitti(false);
            });
            // The child runs the command line as bytes: QProcess would pass a diagram's name
            // through Qt's encoding, which names another file for one that is not UTF-8.
            c->surec.setChildProcessModifier([ebeveyn, c] {
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                if (::getppid() == ebeveyn)
                    c->komut.Calistir();
                ::_exit(kCalistirilamadi);
            });
            c->sure.start();
            c->surec.start(program, argumanlar);
            c->surec.write(durum.girdi);
            c->surec.closeWriteChannel();
            c->zaman.start(int(zamanSiniri(durum, ayarlar) * 1000));
        }
    };
    baslat();
    if (!surenler.isEmpty())
        dongu.exec();
    // The last children's deletions are still queued on the loop.
    QCoreApplication::sendPostedEvents(&dongu);
    koruma.GelenleBitir();
    return sonuclar;
}

}  // namespace orvanta
