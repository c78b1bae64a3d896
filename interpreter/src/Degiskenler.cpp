/*
 * Turns variable names into table keys and reads or writes the rows of Durum's variable table
 * under them. The functions that take a name first call AdiAnahtaraCevir, which may evaluate an
 * index through IfadeHesapla; that evaluation can read further variables here, so the two call
 * each other. The functions that take a key skip this step and use a row hint the caller keeps
 * between calls. Where possible a number is stored beside its text, so that a later read need not
 * parse it.
 */
#include "interpreter/Degiskenler.h"

#include "DilOrtak.h"
#include "model/HizliYollar.h"
#include "model/Sayilar.h"

#include <cmath>

namespace orvanta {
namespace {

// The key for a name whose index lies between the "(" at acilis and the ")" at kapanis.
DegiskenAnahtari IndexliAnahtar(DilBaglami &baglam, const QString &ad, qsizetype acilis, qsizetype kapanis) {
    // For A(i+1) the parentheses are at 1 and 5, which gives the three characters "i+1".
    const QString index = ad.sliced(acilis + 1, kapanis - acilis - 1);
    // A numeric index is kept as written, so A(3), A( 3 ) and A(03) are three variables.
    if (SayisalMi(index, baglam.yerel))
        return {ad, AdDurumu::Gecerli};

    // A failed evaluation has already logged its lines, so nothing is added for it here.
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

// The text without blanks at either end; the text itself, not a copy, when it has none.
QString Kirpilmis(const QString &metin) {
    const QStringView kirpik = BosluklariKirp(metin);
    return kirpik.size() == metin.size() ? metin : kirpik.toString();
}

bool BasitAd(QStringView ad) { return !ad.contains(u'(') && !ad.contains(u')'); }

DegiskenAnahtari AdiAnahtaraCevir(DilBaglami &baglam, const QString &ad) {
    const qsizetype acilis = ad.indexOf(u'(');
    const qsizetype kapanis = ad.indexOf(u')');
    DegiskenAnahtari sonuc{ad, AdDurumu::Gecerli};
    // A lone parenthesis, or a ")" before the first "(", does not form an index: "A(3" is logged
    // and gets the empty key.
    if (acilis >= 0 && kapanis > acilis) {
        sonuc = IndexliAnahtar(baglam, ad, acilis, kapanis);
    } else if (acilis >= 0 || kapanis >= 0) {
        GunlugeYaz(baglam, kDegiskenAdiHatali + ad);
        sonuc = {QString(), AdDurumu::Reddedildi};
    }
    // Only the ends are trimmed, so " A(3)" and "A(3)" share a key while "A (3)" is a different
    // variable.
    sonuc.anahtar = Kirpilmis(sonuc.anahtar);
    return sonuc;
}

bool AnahtaraYaz(DilBaglami &baglam, const IfadeOnbellegi &o, QString &anahtar, qsizetype &ipucu, const QString &deger,
                 std::optional<double> sayi) {
    DegiskenTablosu &tablo = baglam.durum.Degiskenler;
    // A null separator here means "store the text alone": no number was given, the value is empty,
    // or the locale's separator is not one the cache supports.
    const QChar ayrac = sayi && !deger.isEmpty() ? o.ayrac : QChar();
    if (const qsizetype satir = IpucuylaBul(tablo, anahtar, ipucu); satir >= 0) {
        if (ayrac.isNull())
            tablo.DegerYaz(satir, deger);
        else
            tablo.DegerYaz(satir, deger, *sayi, ayrac);
        return true;
    }
    // Only new rows are limited; an existing one was updated above even in a full table. A row is
    // still added at size 32767 and refused from 32768 on. The cast comes before the subtraction,
    // so an empty table gives -1 and not a huge unsigned number.
    if (qsizetype(tablo.size()) - 1 >= kEnCokDegisken)
        return false;
    if (ayrac.isNull())
        tablo.Ekle(anahtar, Kirpilmis(deger));
    else
        tablo.Ekle(anahtar, Kirpilmis(deger), *sayi, ayrac);
    return true;
}

bool AnahtaraSayiYaz(DilBaglami &baglam, const IfadeOnbellegi &o, QString &anahtar, qsizetype &ipucu, double sayi) {
    DegiskenTablosu &tablo = baglam.durum.Degiskenler;
    // Only an existing row can take the number directly. A new variable, a non-finite number or an
    // unsupported separator goes through the text in AnahtaraYaz.
    if (!o.ayrac.isNull() && std::isfinite(sayi))
        if (const qsizetype satir = IpucuylaBul(tablo, anahtar, ipucu); satir >= 0) {
            tablo.SayiYaz(satir, sayi, o.ayrac, baglam.yerel);
            return true;
        }
    return AnahtaraYaz(baglam, o, anahtar, ipucu, SayiyiMetneCevir(sayi, baglam.yerel), sayi);
}

bool DegiskenYaz(DilBaglami &baglam, const QString &ad, const QString &deger, std::optional<double> sayi) {
    const DegiskenAnahtari anahtar = AdiAnahtaraCevir(baglam, ad);
    if (anahtar.durum == AdDurumu::Basarisiz)
        return false;
    // AnahtaraYaz updates both key and hint, so it gets local copies; a single write by name has
    // no later use for them.
    qsizetype ipucu = -1;
    QString anahtarMetni = anahtar.anahtar;
    return AnahtaraYaz(baglam, Onbellek(baglam), anahtarMetni, ipucu, deger, sayi);
}

bool DegiskenYaz(DilBaglami &baglam, const QString &ad, const QString &deger) {
    return DegiskenYaz(baglam, ad, deger, std::nullopt);
}

// An unknown variable is a failure here, whereas DegiskenOku gives an empty text and reports
// success.
bool AnahtarSayisiAl(DilBaglami &baglam, const IfadeOnbellegi &o, QString &anahtar, qsizetype &ipucu, double &sayi) {
    const DegiskenTablosu &tablo = baglam.durum.Degiskenler;
    const qsizetype satir = IpucuylaBul(tablo, anahtar, ipucu);
    return satir >= 0 && SatirSayisiAl(tablo, satir, o, sayi);
}

std::optional<double> AnahtarSayisi(DilBaglami &baglam, const IfadeOnbellegi &o, QString &anahtar, qsizetype &ipucu) {
    double sayi = 0;
    if (!AnahtarSayisiAl(baglam, o, anahtar, ipucu, sayi))
        return std::nullopt;
    return sayi;
}

std::optional<double> DegiskenSayisi(DilBaglami &baglam, const QString &ad) {
    const DegiskenAnahtari anahtar = AdiAnahtaraCevir(baglam, ad);
    if (anahtar.durum != AdDurumu::Gecerli)
        return std::nullopt;
    qsizetype ipucu = -1;
    QString anahtarMetni = anahtar.anahtar;
    return AnahtarSayisi(baglam, Onbellek(baglam), anahtarMetni, ipucu);
}

OkunanDeger DegiskenOku(DilBaglami &baglam, const QString &ad) {
    const DegiskenAnahtari anahtar = AdiAnahtaraCevir(baglam, ad);
    switch (anahtar.durum) {
    case AdDurumu::Basarisiz: return {QString(), false};
    // Success with an empty text, just like an unknown variable; callers that need a number find
    // out when they convert it.
    case AdDurumu::Reddedildi: return {};
    case AdDurumu::Gecerli: break;
    }
    const DegiskenTablosu &tablo = baglam.durum.Degiskenler;
    const qsizetype satir = tablo.Bul(anahtar.anahtar);
    return {satir >= 0 ? tablo[size_t(satir)].Deger : QString()};
}

}  // namespace orvanta
