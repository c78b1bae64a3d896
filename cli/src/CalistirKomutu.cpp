// orvanta-cli run: one continuous run without windows.
#include "Komut.h"

#include "interpreter/Calistirma.h"
#include "model/Durum.h"
#include "watch/Izleme.h"

#include <QFile>
#include <QHash>
#include <QLocale>

#include <memory>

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
// run ends the rows so far are there.
class IzTablosu {
public:
    explicit IzTablosu(const QString &yol) : dosya_(yol) {
        if (dosya_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            yaz(QStringLiteral("adım\tnesne\ttür\tmetin\tdeğişken\teski değer\tyeni değer\n"));
    }

    bool Acik() const { return dosya_.isOpen(); }
    bool Saglam() const { return saglam_; }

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
        const QByteArray b = satir.toUtf8();
        if (dosya_.write(b) != b.size())
            saglam_ = false;
    }

    QFile dosya_;
    QHash<QString, QString> onceki_;
    bool saglam_ = true;
};

// The headless host: answers from the input stream, output boxes as lines, log lines on
// standard error; it sorts the table at every refresh exactly as the window does, makes the
// grid's content only when it is looked at, and never waits. Output and log lines collect in
// the streams' buffers and go out before an answer is read and at the end.
class BasliksizSunucu final : public CalismaSunucusu {
public:
    BasliksizSunucu(Durum &durum, const KomutBaglami &b, long long adimSiniri, IzTablosu *iz)
        : durum_(durum), b_(b), kalanAdim_(adimSiniri), iz_(iz) {}

    void MesajYaz(const QString &metin) override { b_.hata << ">> " << metin << '\n'; }
    void IzlemeGuncelle(int16_t indeks) override {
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
    }
    Girdi GirdiIste(const QString &, const QString &) override {
        b_.cikti.flush();
        b_.hata.flush();
        QString satir;
        if (!b_.girdi.readLineInto(&satir)) {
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
        if (kalanAdim_ == 0) {
            adimlarBitti_ = true;
            return false;
        }
        if (kalanAdim_ > 0)
            --kalanAdim_;
        yeniAdim_ = true;
        return true;
    }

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
    long long Adimlar() const { return adim_; }
    int16_t Isaretli() const { return isaretli_; }
    int16_t Yanitsiz() const { return yanitsiz_; }

private:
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
};

void izlemeyiYaz(QTextStream &cikti, const IzlemeIzgarasi &izgara) {
    cikti << "--watch--\n";
    for (int r = 0; r < izgara.SatirSayisi(); ++r)
        cikti << izgara.Hucre(r, 0) << '\t' << izgara.Hucre(r, 1) << '\n';
}

}  // namespace

int CalistirKomutu(const KomutBaglami &b) {
    KomutSecenekleri secenekler(b);
    const QCommandLineOption izlemeSecenegi(QStringLiteral("watch"),
                                            QStringLiteral("sonda izleme penceresinin satırlarını yazar"));
    const QCommandLineOption adimSecenegi(
        QStringLiteral("max-steps"), QStringLiteral("en çok N şekil çalıştırır (çıkış durumu 3)"), QStringLiteral("N"));
    const QCommandLineOption izSecenegi(QStringLiteral("trace"),
                                        QStringLiteral("her adımı ve her değişken değişikliğini TSV tablosuna yazar"),
                                        QStringLiteral("DOSYA.tsv"));
    // For check: the number of shapes executed, on a line before the reason.
    QCommandLineOption adimBildirSecenegi(QStringLiteral("report-steps"), QString());
    adimBildirSecenegi.setFlags(QCommandLineOption::HiddenFromHelp);
    for (const QCommandLineOption &s : {izlemeSecenegi, adimSecenegi, izSecenegi, adimBildirSecenegi})
        secenekler.Ekle(s);
    if (const auto bitti = secenekler.Oku())
        return *bitti;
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
        iz = std::make_unique<IzTablosu>(secenekler.Deger(izSecenegi));
        if (!iz->Acik()) {
            HataSatiri(b.hata, QStringLiteral("iz dosyası açılmadı: ") + secenekler.Deger(izSecenegi));
            return kCikisKullanim;
        }
    }
    const bool izleme = secenekler.Var(izlemeSecenegi);

    Durum durum;
    durum.SurumMetni = SurumMetniOlustur();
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
    if (iz && !iz->Saglam())
        HataSatiri(b.hata, QStringLiteral("iz dosyası eksik yazıldı: ") + secenekler.Deger(izSecenegi));
    if (secenekler.Var(adimBildirSecenegi))
        HataSatiri(b.hata, QStringLiteral("adımlar: %1").arg(sunucu.Adimlar()));

    switch (sonuc.bitis) {
    case AkisBitisi::Normal: return kCikisTamam;
    case AkisBitisi::NesneHatasi:
        HataSatiri(b.hata, QStringLiteral("hata: ") + NesneTanimi(durum.Nesneler, sunucu.Isaretli()));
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

}  // namespace orvanta
