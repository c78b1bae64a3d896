// SPDX-License-Identifier: GPL-3.0-or-later
// orvanta-cli run: one continuous run without windows.
#include "Komut.h"

#include "interpreter/Calistirma.h"
#include "model/Durum.h"
#include "watch/Izleme.h"

#include "Durdurma.h"

#include <QFile>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace orvanta {
namespace {

// A field of the desk-check table: line breaks as in the diagram file, no tab that would
// split the row.
QString izAlani(QString metin) {
    metin.replace(QStringLiteral("\r\n"), QStringLiteral(" ;- "));
    for (QChar &c : metin)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return metin;
}

// The desk-check table of a run, a row at a time straight to the file, so that however the
// run ends the rows so far are there. After a failed write it writes no more and the run
// goes on; the command then ends with its reason line and status 2.
class IzTablosu {
public:
    // A FIFO is opened without waiting: with no reader it is refused (ENXIO) rather than
    // holding the run before its first shape; with one it is written like a file.
    explicit IzTablosu(const QString &yol)
        : fd_(::open(QFile::encodeName(yol).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666)) {
        if (fd_ < 0)
            return;
        const int bayraklar = ::fcntl(fd_, F_GETFL);
        saglam_ = bayraklar >= 0 && ::fcntl(fd_, F_SETFL, bayraklar & ~O_NONBLOCK) == 0;
        yaz(QStringLiteral("adım\tnesne\ttür\tmetin\tdeğişken\teski değer\tyeni değer\n"));
    }
    ~IzTablosu() { Bitir(); }
    IzTablosu(const IzTablosu &) = delete;
    IzTablosu &operator=(const IzTablosu &) = delete;

    bool Acik() const { return fd_ >= 0; }

    // Closes the file; true when every row reached it.
    bool Bitir() {
        if (fd_ >= 0 && ::close(std::exchange(fd_, -1)) != 0)
            saglam_ = false;
        return saglam_;
    }

    void Sekil(long long adim, int indeks, const Nesneler &nesneler) {
        const Nesne bos;
        const Nesne &n = indeks >= 0 && size_t(indeks) < nesneler.size() ? nesneler[size_t(indeks)] : bos;
        yaz(QStringLiteral("%1\t%2\t%3\t%4\t\t\t\n").arg(adim).arg(indeks).arg(SekilTipiAdi(n.Tip), izAlani(n.Icerik)));
    }

    // The rows of the watch that differ from its previous content, read as the watch shows them.
    void Degisiklikler(long long adim, const IzlemeIzgarasi &izgara) {
        QHash<QString, QString> simdiki;
        for (int r = 0; r < izgara.SatirSayisi(); ++r) {
            const QString &ad = izgara.Hucre(r, 0);
            const QString &deger = izgara.Hucre(r, 1);
            const auto eski = onceki_.constFind(ad);
            if (eski == onceki_.cend() || *eski != deger)
                yaz(QStringLiteral("%1\t\t\t\t%2\t%3\t%4\n")
                        .arg(adim)
                        .arg(izAlani(ad), eski == onceki_.cend() ? QString() : izAlani(*eski), izAlani(deger)));
            simdiki.insert(ad, deger);
        }
        onceki_ = std::move(simdiki);
    }

private:
    void yaz(const QString &satir) {
        if (!saglam_ || fd_ < 0)
            return;
        const QByteArray b = satir.toUtf8();
        for (qsizetype yazilan = 0; yazilan < b.size();) {
            const ssize_t n = ::write(fd_, b.constData() + yazilan, size_t(b.size() - yazilan));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                saglam_ = false;
                return;
            }
            yazilan += n;
        }
    }

    int fd_;
    QHash<QString, QString> onceki_;
    bool saglam_ = false;
};

// The headless host: answers from the input stream, output boxes as lines, log lines on
// standard error; it sorts the table at every refresh exactly as the window does, makes the
// grid's content only when it is looked at, and never waits. Output and log lines collect
// in the streams' buffers and go out before an answer is read, about every 50 ms of running
// (so that a KILL loses less than 100 ms of them) and at the end, a stop by signal included.
class BasliksizSunucu final : public CalismaSunucusu {
public:
    BasliksizSunucu(Durum &durum, const KomutBaglami &b, long long adimSiniri, IzTablosu *iz)
        : durum_(durum), b_(b), kalanAdim_(adimSiniri), iz_(iz) {}

    void MesajYaz(const QString &metin) override { b_.hata << ">> " << metin << '\n'; }
    void IzlemeGuncelle(int16_t indeks) override {
        sessizleriSay();
        if (indeks > 0)
            durum_.SeciliNesne = indeks;
        izleme_.Yenile(durum_.Degiskenler);
        if (iz_)
            iz_->Degisiklikler(adim_, Izgara());
        if (yeniAdim_) {
            ++adim_;
            simdiki_ = indeks;
            if (iz_)
                iz_->Sekil(adim_, indeks, durum_.Nesneler);
            yeniAdim_ = false;
        }
        izinVer();
    }
    Girdi GirdiIste(const QString &, const QString &) override {
        sessizleriSay();
        b_.cikti.flush();
        b_.hata.flush();
        QString satir;
        const bool okundu = !sinyaleBak() && b_.girdi.readLineInto(&satir);
        // A signal during the wait ends the read; a line cut by it is no answer.
        if (sinyaleBak())
            return {Girdi::Tur::Bitti, {}};
        if (!okundu) {
            girdiBitti_ = true;
            yanitsiz_ = simdiki_;
            return {Girdi::Tur::Bitti, {}};
        }
        return {Girdi::Tur::Cevap, satir};
    }
    void CiktiGoster(const QString &metin, const QString &) override { b_.cikti << metin << '\n'; }
    void AdimDugmesiEtkin(bool) override {}
    void DugmeleriAyarla(bool) override {}
    void SekilIsaretle(int16_t indeks) override { isaretli_ = indeks; }
    // Asked right before a shape's refresh: the next refresh is that shape's step.
    bool AdimaIzinVar() override {
        sessizleriSay();
        // The signal note and the clock only every so many shapes: a shape takes well under a
        // microsecond, and the loop's fast path is a few of them.
        if (++sekilSayaci_ % kBakmaAraligi == 0 && !araliklaBak())
            return false;
        if (kalanAdim_ == 0) {
            adimlarBitti_ = true;
            return false;
        }
        if (kalanAdim_ > 0)
            --kalanAdim_;
        yeniAdim_ = true;
        return true;
    }

    // Without a trace a step is only counted and the watch's point marked, as long as the
    // watch's refresh is its usual one; the run takes such steps by itself up to the next look
    // at the signal note and within the step budget.
    SessizAdimlar *SessizAdimlari() override { return iz_ ? nullptr : &sessiz_; }

    // The last look at the variables for the desk-check table: the shape the run ended on
    // may have changed some after the last refresh. Copies, so the watch stays as it was.
    void IziBitir() {
        if (!iz_)
            return;
        std::vector<DegiskenSatiri> degiskenler = durum_.Degiskenler;
        IzlemeIzgarasi izgara = Izgara();
        DegiskenleriSirala(degiskenler);
        izgara.Doldur(degiskenler);
        iz_->Degisiklikler(adim_, izgara);
    }

    const IzlemeIzgarasi &Izgara() { return izleme_.Izgara(durum_.Degiskenler); }
    bool GirdiBitti() const { return girdiBitti_; }
    bool AdimlarBitti() const { return adimlarBitti_; }
    long long Adimlar() {
        sessizleriSay();
        return adim_;
    }
    int16_t Isaretli() const { return isaretli_; }
    int16_t Yanitsiz() const { return yanitsiz_; }
    // The signal that stopped the run; 0 when none did.
    int Sinyal() const { return sinyal_; }

private:
    static constexpr unsigned kBakmaAraligi = 64;
    static constexpr std::chrono::milliseconds kBosaltmaAraligi{50};

    // The steps the run took by itself, counted as AdimaIzinVar and IzlemeGuncelle count.
    void sessizleriSay() {
        const long long n = std::exchange(sessiz_.alinan, 0);
        if (n == 0)
            return;
        sekilSayaci_ += unsigned(n);
        if (kalanAdim_ > 0)
            kalanAdim_ -= n;
        adim_ += n;
        simdiki_ = sessiz_.son;
    }
    void izinVer() {
        if (iz_ || !izleme_.HizliYenilenir(durum_.Degiskenler)) {
            sessiz_.Geri();
            return;
        }
        long long hak = kBakmaAraligi - 1 - sekilSayaci_ % kBakmaAraligi;
        if (kalanAdim_ >= 0)
            hak = std::min(hak, kalanAdim_);
        sessiz_.Ver(durum_.Degiskenler, hak);
    }

    bool sinyaleBak() {
        sinyal_ = DurdurmaSinyali();
        return sinyal_ != 0;
    }

    // False when a signal asks the run to stop; otherwise writes the buffers out once their
    // time has come. Out of line, so the shapes in between pay for a count only.
    [[gnu::noinline]] bool araliklaBak() {
        if (sinyaleBak())
            return false;
        const auto simdi = std::chrono::steady_clock::now();
        if (simdi - sonBosaltma_ >= kBosaltmaAraligi) {
            b_.cikti.flush();
            b_.hata.flush();
            sonBosaltma_ = simdi;
        }
        return true;
    }

    Durum &durum_;
    const KomutBaglami &b_;
    long long kalanAdim_;
    IzTablosu *iz_;
    // Nothing changes the default locale while a run goes on, so the one it started with is
    // the one every refresh would make anew.
    ErtelenenIzleme izleme_{QLocale()};
    long long adim_ = 0;
    bool yeniAdim_ = false;
    int16_t simdiki_ = -1;
    int16_t isaretli_ = -1;
    int16_t yanitsiz_ = -1;
    bool girdiBitti_ = false;
    bool adimlarBitti_ = false;
    int sinyal_ = 0;
    unsigned sekilSayaci_ = 0;
    SessizAdimlar sessiz_;
    std::chrono::steady_clock::time_point sonBosaltma_ = std::chrono::steady_clock::now();
};

void izlemeyiYaz(QTextStream &cikti, const IzlemeIzgarasi &izgara) {
    cikti << "--watch--\n";
    for (int r = 0; r < izgara.SatirSayisi(); ++r)
        cikti << izgara.Hucre(r, 0) << '\t' << izgara.Hucre(r, 1) << '\n';
}

// The status of a run that ended by itself, with its reason line.
int bitisDurumu(const KomutBaglami &b, const AkisSonucu &sonuc, const Durum &durum, BasliksizSunucu &sunucu) {
    switch (sonuc.bitis) {
    case AkisBitisi::Normal: return kCikisTamam;
    case AkisBitisi::NesneHatasi:
        // The shape, then what went wrong in it.
        HataSatiri(b.hata, QStringLiteral("hata: ") + NesneTanimi(durum.Nesneler, sunucu.Isaretli()) +
                               QStringLiteral(": ") + sonuc.aciklama);
        return kCikisBasarisiz;
    case AkisBitisi::BaslangicYok: return kCikisKullanim;
    case AkisBitisi::Durduruldu: break;
    }
    if (sunucu.AdimlarBitti()) {
        HataSatiri(b.hata, QStringLiteral("adım sınırı aşıldı: %1 adım").arg(sunucu.Adimlar()));
        return kCikisAdimSiniri;
    }
    if (sunucu.GirdiBitti()) {
        HataSatiri(
            b.hata,
            QStringLiteral("girdi bitti: %1 yanıt bekliyordu").arg(NesneTanimi(durum.Nesneler, sunucu.Yanitsiz())));
        return kCikisGirdiBitti;
    }
    return kCikisBasarisiz;
}

}  // namespace

int CalistirKomutu(const KomutBaglami &b) {
    KomutSecenekleri secenekler(b);
    // Made once: the options are the same at every run, and making them costs more than a
    // short diagram's run.
    static const QCommandLineOption izlemeSecenegi(QStringLiteral("watch"),
                                                   QStringLiteral("sonda izleme penceresinin satırlarını yazar"));
    static const QCommandLineOption adimSecenegi(
        QStringLiteral("max-steps"), QStringLiteral("en çok N şekil çalıştırır (çıkış durumu 3)"), QStringLiteral("N"));
    static const QCommandLineOption izSecenegi(
        QStringLiteral("trace"), QStringLiteral("her adımı ve her değişken değişikliğini TSV tablosuna yazar"),
        QStringLiteral("DOSYA.tsv"));
    // For check: the number of shapes executed, on a line before the reason.
    static const QCommandLineOption adimBildirSecenegi = [] {
        QCommandLineOption s(QStringLiteral("report-steps"), QString());
        s.setFlags(QCommandLineOption::HiddenFromHelp);
        return s;
    }();
    for (const QCommandLineOption &s : {izlemeSecenegi, adimSecenegi, izSecenegi, adimBildirSecenegi})
        secenekler.Ekle(s);
    secenekler.OndalikEkle();
    if (const auto bitti = secenekler.Oku())
        return *bitti;
    if (const auto hata = secenekler.OndaligiSabitle())
        return *hata;
    long long adimSiniri = -1;
    if (secenekler.Var(adimSecenegi)) {
        const auto n = AdimSiniriOku(secenekler.Deger(adimSecenegi));
        if (!n)
            return secenekler.KullanimHatasi(QStringLiteral("--max-steps 0 ya da daha büyük bir tamsayı olmalı: ") +
                                             secenekler.Deger(adimSecenegi));
        adimSiniri = *n;
    }
    const QStringList dosyalar = secenekler.Dosyalar();
    if (dosyalar.isEmpty())
        return secenekler.KullanimHatasi(QStringLiteral("run bir diyagram dosyası bekler"));
    if (dosyalar.size() > 1)
        return secenekler.KullanimHatasi(QStringLiteral("beklenmeyen argüman: ") + dosyalar[1]);
    std::unique_ptr<IzTablosu> iz;
    if (secenekler.Var(izSecenegi)) {
        if (DosyalardanBiri(secenekler.Deger(izSecenegi), dosyalar))
            return secenekler.KullanimHatasi(QStringLiteral("iz dosyası diyagramın kendisi olamaz"));
        if (!YazilabilirAd(b.hata, secenekler.Deger(izSecenegi)))
            return kCikisKullanim;
        iz = std::make_unique<IzTablosu>(secenekler.Deger(izSecenegi));
        if (!iz->Acik()) {
            HataSatiri(b.hata, QStringLiteral("iz dosyası açılmadı: ") + secenekler.Deger(izSecenegi));
            return kCikisKullanim;
        }
    }
    const bool izleme = secenekler.Var(izlemeSecenegi);

    // From here on a stop signal ends the run between two shapes or in its wait for an
    // answer, and what it printed goes out.
    DurdurmaNotunuSil();
    const SinyalKorumasi koruma(DurdurmaIste);

    // No version text: a run never saves the diagram.
    Durum durum;
    durum.Olcek = 1;
    durum.SeciliNesne = -1;
    durum.SurekliMod = true;
    durum.IfadeGoster = true;
    DiyagramiBosalt(durum.Nesneler);
    DegiskenleriSifirla(durum);

    BasliksizSunucu sunucu(durum, b, adimSiniri, iz.get());
    if (!DosyaYukle(durum.Nesneler, dosyalar[0], [&sunucu](const QString &m) { sunucu.MesajYaz(m); })) {
        if (izleme)
            izlemeyiYaz(b.cikti, sunucu.Izgara());
        return kCikisKullanim;
    }

    Calistirici calistirici(durum, sunucu);
    const AkisSonucu sonuc = AkisiCalistir(calistirici);
    sunucu.IziBitir();
    if (izleme)
        izlemeyiYaz(b.cikti, sunucu.Izgara());
    const bool izTam = !iz || iz->Bitir();
    if (!izTam)
        HataSatiri(b.hata, QStringLiteral("iz dosyası eksik yazıldı: ") + secenekler.Deger(izSecenegi));
    if (secenekler.Var(adimBildirSecenegi))
        HataSatiri(b.hata, QStringLiteral("adımlar: %1").arg(sunucu.Adimlar()));
    if (const int sinyal = sunucu.Sinyal()) {
        HataSatiri(b.hata, QStringLiteral("SIG%1 sinyaliyle durduruldu").arg(QLatin1String(sigabbrev_np(sinyal))));
        return kCikisSinyal + sinyal;
    }
    const int bitis = bitisDurumu(b, sonuc, durum, sunucu);
    return izTam ? bitis : kCikisKullanim;
}

}  // namespace orvanta
