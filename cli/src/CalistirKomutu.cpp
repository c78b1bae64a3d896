#include "CalistirKomutu.h"

#include "interpreter/Calistirma.h"
#include "model/Diyagram.h"
#include "model/Dosya.h"
#include "watch/Izleme.h"

#include <limits>

namespace orvanta {
namespace {

constexpr int kNormal = 0;
constexpr int kNesneHatasi = 1;
constexpr int kKullanimYaDaDosya = 2;
constexpr int kAdimlarBitti = 3;
constexpr int kGirdiBitti = 4;

// The headless host: answers from the input stream, output boxes as lines, log lines on
// standard error; it sorts and fills its grid at every refresh exactly as the window does,
// and never waits.
class BasliksizSunucu final : public CalismaSunucusu {
public:
    BasliksizSunucu(Durum &durum, QTextStream &girdi, QTextStream &cikti, QTextStream &hata, long long adimSiniri)
        : durum_(durum), girdi_(girdi), cikti_(cikti), hata_(hata), kalanAdim_(adimSiniri) {}

    void MesajYaz(const QString &metin) override {
        hata_ << ">> " << metin << '\n';
        hata_.flush();
    }
    void IzlemeGuncelle(int16_t indeks) override {
        if (indeks > 0)
            durum_.SeciliNesne = indeks;
        DegiskenleriSirala(durum_.Degiskenler);
        izgara_.Doldur(durum_.Degiskenler);
    }
    Girdi GirdiIste(const QString &, const QString &) override {
        QString satir;
        if (!girdi_.readLineInto(&satir)) {
            girdiBitti_ = true;
            return {Girdi::Tur::Bitti, {}};
        }
        if (satir.endsWith(u'\r'))
            satir.chop(1);
        return {Girdi::Tur::Cevap, satir};
    }
    void CiktiGoster(const QString &metin, const QString &) override {
        cikti_ << metin << '\n';
        cikti_.flush();
    }
    void AdimDugmesiEtkin(bool) override {}
    void DugmeleriAyarla(bool) override {}
    bool AdimaIzinVar() override {
        if (kalanAdim_ < 0)
            return true;
        if (kalanAdim_ == 0) {
            adimlarBitti_ = true;
            return false;
        }
        --kalanAdim_;
        return true;
    }

    const IzlemeIzgarasi &Izgara() const { return izgara_; }
    bool GirdiBitti() const { return girdiBitti_; }
    bool AdimlarBitti() const { return adimlarBitti_; }

private:
    Durum &durum_;
    QTextStream &girdi_;
    QTextStream &cikti_;
    QTextStream &hata_;
    long long kalanAdim_;
    IzlemeIzgarasi izgara_;
    bool girdiBitti_ = false;
    bool adimlarBitti_ = false;
};

int kullanimHatasi(QTextStream &hata, const QString &neden) {
    hata << "orvanta-cli: " << neden << '\n'
         << "orvanta-cli: kullanım: orvanta-cli run DOSYA.zev [--watch] [--max-steps N]\n";
    hata.flush();
    return kKullanimYaDaDosya;
}

void izlemeyiYaz(QTextStream &cikti, const IzlemeIzgarasi &izgara) {
    cikti << "--watch--\n";
    for (int r = 0; r < izgara.SatirSayisi(); ++r)
        cikti << izgara.Hucre(r, 0) << '\t' << izgara.Hucre(r, 1) << '\n';
    cikti.flush();
}

}  // namespace

int CalistirKomutu(const QStringList &argumanlar, QTextStream &girdi, QTextStream &cikti, QTextStream &hata) {
    QString dosya;
    bool izleme = false;
    long long adimSiniri = -1;
    for (int i = 1; i < argumanlar.size(); ++i) {
        const QString &a = argumanlar[i];
        if (a == QStringLiteral("--watch")) {
            izleme = true;
        } else if (a == QStringLiteral("--max-steps")) {
            if (++i == argumanlar.size())
                return kullanimHatasi(hata, QStringLiteral("--max-steps bir sayı bekler"));
            bool sayi = false;
            adimSiniri = argumanlar[i].toLongLong(&sayi);
            if (!sayi || adimSiniri < 0)
                return kullanimHatasi(
                    hata, QStringLiteral("--max-steps 0 ya da daha büyük bir tamsayı olmalı: ") + argumanlar[i]);
        } else if (a.startsWith(QStringLiteral("--")) || !dosya.isEmpty()) {
            return kullanimHatasi(hata, QStringLiteral("beklenmeyen argüman: ") + a);
        } else {
            dosya = a;
        }
    }
    if (dosya.isEmpty())
        return kullanimHatasi(hata, QStringLiteral("run bir diyagram dosyası bekler"));

    Durum durum;
    durum.SurumMetni = SurumMetniOlustur();
    durum.Olcek = 1;
    durum.SeciliNesne = -1;
    durum.SurekliMod = true;
    durum.IfadeGoster = true;
    DiyagramiBosalt(durum.Nesneler);
    DegiskenleriSifirla(durum);

    BasliksizSunucu sunucu(durum, girdi, cikti, hata, adimSiniri);
    if (!DosyaYukle(durum.Nesneler, dosya, [&sunucu](const QString &m) { sunucu.MesajYaz(m); })) {
        if (izleme)
            izlemeyiYaz(cikti, sunucu.Izgara());
        return kKullanimYaDaDosya;
    }

    Calistirici calistirici(durum, sunucu);
    const AkisSonucu sonuc = AkisiCalistir(calistirici);
    if (izleme)
        izlemeyiYaz(cikti, sunucu.Izgara());

    switch (sonuc.bitis) {
    case AkisBitisi::Normal: return kNormal;
    case AkisBitisi::NesneHatasi: return kNesneHatasi;
    case AkisBitisi::BaslangicYok: return kKullanimYaDaDosya;
    case AkisBitisi::Durduruldu: break;
    }
    if (sunucu.AdimlarBitti())
        return kAdimlarBitti;
    if (sunucu.GirdiBitti())
        return kGirdiBitti;
    return kNesneHatasi;
}

}  // namespace orvanta
