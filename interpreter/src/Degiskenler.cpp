#include "interpreter/Degiskenler.h"

#include "DilOrtak.h"
#include "model/Sayilar.h"

namespace orvanta {
namespace {

// The text without blanks at either end; the text itself, not a copy, when it has none.
QString kirpilmis(const QString &metin) {
    const QStringView kirpik = BosluklariKirp(metin);
    return kirpik.size() == metin.size() ? metin : kirpik.toString();
}

// The key for a name whose index lies between the "(" at acilis and the ")" at kapanis.
DegiskenAnahtari IndexliAnahtar(DilBaglami &baglam, const QString &ad, qsizetype acilis, qsizetype kapanis) {
    const QString index = ad.sliced(acilis + 1, kapanis - acilis - 1);
    // A numeric index is kept as written, so A(3), A( 3 ) and A(03) are three variables.
    if (SayisalMi(index, baglam.yerel))
        return {ad, AdDurumu::Gecerli};

    const IfadeSonucu deger = IfadeHesapla(baglam, index);
    const std::optional<double> sayi =
        deger.durum == IfadeDurumu::Deger ? MetniSayiyaCevir(deger.metin, baglam.yerel) : std::nullopt;
    const std::optional<int16_t> tamsayi = sayi ? Tamsayi16(*sayi) : std::nullopt;
    if (!tamsayi)
        return {QString(), AdDurumu::Basarisiz};
    if (*tamsayi != *sayi) {
        GunlugeYaz(baglam, kIndexTamsayiOlmali);
        return {kTamsayiOlmayanIndex, AdDurumu::Reddedildi};
    }
    // Whatever followed the ")" is dropped.
    return {ad.left(acilis) + u'(' + deger.metin + u')', AdDurumu::Gecerli};
}

}  // namespace

DegiskenAnahtari AdiAnahtaraCevir(DilBaglami &baglam, const QString &ad) {
    const qsizetype acilis = ad.indexOf(u'(');
    const qsizetype kapanis = ad.indexOf(u')');
    DegiskenAnahtari sonuc{ad, AdDurumu::Gecerli};
    if (acilis >= 0 && kapanis > acilis) {
        sonuc = IndexliAnahtar(baglam, ad, acilis, kapanis);
    } else if (acilis >= 0 || kapanis >= 0) {
        GunlugeYaz(baglam, kDegiskenAdiHatali + ad);
        sonuc = {QString(), AdDurumu::Reddedildi};
    }
    sonuc.anahtar = kirpilmis(sonuc.anahtar);
    return sonuc;
}

bool DegiskenYaz(DilBaglami &baglam, const QString &ad, const QString &deger) {
    const DegiskenAnahtari anahtar = AdiAnahtaraCevir(baglam, ad);
    if (anahtar.durum == AdDurumu::Basarisiz)
        return false;

    DegiskenTablosu &tablo = baglam.durum.Degiskenler;
    if (const qsizetype satir = tablo.Bul(anahtar.anahtar); satir >= 0) {
        tablo.DegerYaz(satir, deger);
        return true;
    }
    if (qsizetype(tablo.size()) - 1 >= kEnCokDegisken)
        return false;
    tablo.Ekle(anahtar.anahtar, kirpilmis(deger));
    return true;
}

OkunanDeger DegiskenOku(DilBaglami &baglam, const QString &ad) {
    const DegiskenAnahtari anahtar = AdiAnahtaraCevir(baglam, ad);
    switch (anahtar.durum) {
    case AdDurumu::Basarisiz: return {QString(), false};
    case AdDurumu::Reddedildi: return {};
    case AdDurumu::Gecerli: break;
    }
    const DegiskenTablosu &tablo = baglam.durum.Degiskenler;
    const qsizetype satir = tablo.Bul(anahtar.anahtar);
    return {satir >= 0 ? tablo[size_t(satir)].Deger : QString()};
}

}  // namespace orvanta
