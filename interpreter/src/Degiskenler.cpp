// SPDX-License-Identifier: GPL-3.0-or-later
#include "interpreter/Degiskenler.h"

#include "DilOrtak.h"
#include "HataNedenleri.h"
#include "model/Metin.h"
#include "model/Sayilar.h"

#include <algorithm>

namespace orvanta {
namespace {

// When nothing was cut off, the sizes match and the original string is returned, which shares its
// buffer instead of allocating a new one.
QString kirpilmis(const QString &metin) {
    const QStringView kirpik = BosluklariKirp(metin);
    return kirpik.size() == metin.size() ? metin : kirpik.toString();
}

}  // namespace

// A fixed name takes its text from the depot and carries its name number, so later lookups can use
// the slot cache. A name with a computed index has number -1 and is looked up by text.
Anahtar AnahtarBul(DilBaglami &baglam, Yurutucu &y, const SekilFormu &f, const AdFormu &ad, int taban) {
    switch (ad.tur) {
    case AdFormu::Tur::Basit:
    case AdFormu::Tur::Sayisal: return {y.depo->Ad(ad.ad), ad.ad, AdDurumu::Gecerli};
    case AdFormu::Tur::Reddedilen:
        GunlugeYaz(baglam, kDegiskenAdiHatali + ad.metin);
        NedenYaz(baglam, [&] { return neden::AdHatali(ad.metin); });
        return {QString(), ad.ad, AdDurumu::Reddedildi};
    case AdFormu::Tur::Ifadeli: break;
    }
    // An index written as an expression is evaluated and written into the name, so with i = 2
    // both A(i+1) and A(3) give A(3); whatever followed the ")" is dropped.
    double sayi = 0;
    const Sonuc deger = IfadeDegeri(baglam, y, f, ad.index, taban);
    // SonucSayisi fills sayi even when it returns false, and Tamsayi16 runs only on a result that
    // is a number.
    const std::optional<int16_t> tamsayi = SonucSayisi(deger, sayi) ? Tamsayi16(sayi) : std::nullopt;
    // The element as it would be named, for a cause: the index's value in place.
    const auto eleman = [&] { return ad.onek + u'(' + SayiMetni(y, sayi) + u')'; };
    if (!tamsayi) {
        if (baglam.neden) {
            // Reaching here with a number means it had no 16-bit form, as with 40000, which is
            // above 32767.
            if (deger.tur == SonucTuru::Sayi)
                NedenYaz(baglam, [&] { return neden::DizinSiniri(eleman()); });
            else if (deger.tur == SonucTuru::Okunmaz)
                NedenYaz(baglam, [&] { return neden::Okunmaz(ParcaMetni(f, ad.indexYeri)); });
            else
                NedenYaz(baglam, [&] { return neden::Bos(ad.metin, QStringLiteral("dizin")); });
        }
        return {QString(), -1, AdDurumu::Basarisiz};
    }
    // A fractional index such as 2.5 differs from its 16-bit integer. Every such index shares one
    // fixed key, marked Reddedildi: AnahtarSonucu refuses it, while AnahtaraYaz stops only on
    // Basarisiz.
    if (*tamsayi != sayi) {
        NedenYaz(baglam, [&] { return neden::DizinTamSayi(eleman()); });
        GunlugeYaz(baglam, kIndexTamsayiOlmali);
        return {kTamsayiOlmayanIndex, -1, AdDurumu::Reddedildi};
    }
    SayiyiMetneYaz(deger.sayi, QStringView(y.ayracMetni), y.indexMetni);
    QString anahtar;
    // The 2 is for the brackets: prefix "A" and index 3 need 1 + 1 + 2 = 4 characters for "A(3)".
    anahtar.reserve(ad.onek.size() + y.indexMetni.size() + 2);
    anahtar += ad.onek;
    anahtar += u'(';
    anahtar += y.indexMetni;
    anahtar += u')';
    return {kirpilmis(anahtar), -1, AdDurumu::Gecerli};
}

Anahtar MetinAnahtari(DilBaglami &baglam, Yurutucu &y, const QString &ad, int taban) {
    // The shared pointer keeps the form alive while AnahtarBul evaluates an index from it.
    const std::shared_ptr<const SekilFormu> f = y.depo->Form(kYalnizAd, ad, QStringView(y.ayracMetni));
    return AnahtarBul(baglam, y, *f, f->adlar[0], taban);
}

qsizetype KimlikYuvasiBul(DilBaglami &baglam, Yurutucu &y, int32_t kimlik) {
    const DegiskenTablosu &tablo = baglam.durum.Degiskenler;
    // With repeated names in the table the cache is bypassed, and each lookup goes by text.
    if (tablo.TekrarVar())
        return tablo.YuvaBul(y.depo->Ad(kimlik));
    // Grows to the depot's name count or double the old size, whichever is larger: 80 entries and
    // 100 names give 160. The reference below must be taken after this, since resizing can move
    // the entries.
    if (size_t(kimlik) >= y.yuvalar.size())
        y.yuvalar.resize(std::max(size_t(y.depo->AdSayisi()), 2 * y.yuvalar.size()), -1);
    int32_t &yuva = y.yuvalar[size_t(kimlik)];
    // A name that isn't found stays at -1, so it is searched again next time and a variable added
    // later is still seen.
    if (yuva < 0)
        yuva = int32_t(tablo.YuvaBul(y.depo->Ad(kimlik)));
    return yuva;
}

qsizetype YuvaBul(DilBaglami &baglam, Yurutucu &y, const Anahtar &a) {
    if (a.kimlik < 0)
        return baglam.durum.Degiskenler.YuvaBul(a.metin);
    return KimlikYuvasi(baglam, y, a.kimlik);
}

bool AnahtaraYaz(DilBaglami &baglam, Yurutucu &y, const Anahtar &a, DegiskenDegeri deger) {
    if (a.durum == AdDurumu::Basarisiz)
        return false;
    DegiskenTablosu &tablo = baglam.durum.Degiskenler;
    // An existing slot is overwritten before the limit is checked, so a full table still accepts
    // new values for its variables.
    if (const qsizetype yuva = YuvaBul(baglam, y, a); yuva >= 0) {
        if (deger.tur == DegiskenDegeri::Tur::Sayi)
            tablo.YuvayaSayiYaz(yuva, deger.sayi, deger.ayrac);
        else
            tablo.YuvayaYaz(yuva, std::move(deger));
        return true;
    }
    // One entry is left out of the count. The signed cast comes first so that an empty table gives
    // -1 rather than a huge unsigned number.
    if (qsizetype(tablo.size()) - 1 >= kEnCokDegisken)
        return false;
    if (deger.tur == DegiskenDegeri::Tur::Metin)
        deger.metin = kirpilmis(deger.metin);
    const qsizetype yuva = tablo.YuvaEkle(a.metin, std::move(deger));
    // Records the new slot to spare the next search. A number beyond the cache's end is left for
    // KimlikYuvasiBul, which grows it.
    if (a.kimlik >= 0 && !tablo.TekrarVar() && size_t(a.kimlik) < y.yuvalar.size())
        y.yuvalar[size_t(a.kimlik)] = int32_t(yuva);
    return true;
}

DegiskenDegeri SonucDegeri(const Yurutucu &y, const Sonuc &s) {
    DegiskenDegeri d;
    // The separator is stored with the number because readers take the number directly only while
    // it equals the current one; otherwise they go through text.
    if (s.tur == SonucTuru::Sayi && !y.ayrac.isNull()) {
        d.tur = DegiskenDegeri::Tur::Sayi;
        d.sayi = s.sayi;
        d.ayrac = y.ayrac;
    } else {
        d.metin = SonucMetni(y, s);
    }
    return d;
}

const Yurutucu::MetinSayisi &MetinSayisiBul(Yurutucu &y, qsizetype yuva, const QString &metin) {
    if (size_t(yuva) >= y.metinSayilari.size())
        y.metinSayilari.resize(size_t(yuva) + 1);
    Yurutucu::MetinSayisi &m = y.metinSayilari[size_t(yuva)];
    // Compares buffer address and length, not characters. The held copy keeps its buffer alive, so
    // a match means the same text; an equal text in another buffer is merely parsed again. The
    // dolu flag stops a fresh entry's null string from matching an empty value.
    if (!m.dolu || m.metin.constData() != metin.constData() || m.metin.size() != metin.size()) {
        m.metin = metin;
        m.dolu = true;
        const std::optional<double> okunan = MetniSayiyaCevir(QStringView(metin), QStringView(y.ayracMetni));
        m.okundu = okunan.has_value();
        m.sayi = okunan.value_or(0);
        // Two readings are kept: sayi is the number as parsed, for YuvaSayisi, while sonuc has
        // gone through the round trip in SayiSonucu and may be Okunmaz.
        m.sonuc = m.okundu ? SayiSonucu(m.sayi) : Sonuc{0, SonucTuru::Hata};
    }
    return m;
}

bool MetinSadeDegeri(Yurutucu &y, qsizetype yuva, const QString &metin, double &v) {
    // The reference points into metinSayilari and holds only until that vector next grows, so it
    // is used at once.
    const Yurutucu::MetinSayisi &m = MetinSayisiBul(y, yuva, metin);
    v = m.sonuc.sayi;
    return m.sonuc.tur == SonucTuru::Sayi;
}

bool YuvaSayisi(Yurutucu &y, const DegiskenTablosu &tablo, qsizetype yuva, double &sayi) {
    const DegiskenDegeri &d = tablo.YuvaDegeri(yuva);
    if (d.tur == DegiskenDegeri::Tur::Sayi && d.ayrac == y.ayrac) {
        sayi = d.sayi;
        return true;
    }
    if (d.tur == DegiskenDegeri::Tur::Metin) {
        const Yurutucu::MetinSayisi &m = MetinSayisiBul(y, yuva, d.metin);
        sayi = m.sayi;
        return m.okundu;
    }
    // A number stored under another separator is turned into text and read again under the current
    // one, which may fail.
    const std::optional<double> okunan = MetniSayiyaCevir(QStringView(d.Metni()), QStringView(y.ayracMetni));
    if (!okunan)
        return false;
    sayi = *okunan;
    return true;
}

Sonuc YuvaSonucu(Yurutucu &y, const DegiskenTablosu &tablo, qsizetype yuva) {
    const DegiskenDegeri &d = tablo.YuvaDegeri(yuva);
    if (d.tur == DegiskenDegeri::Tur::Sayi && d.ayrac == y.ayrac)
        return {d.sayi, SonucTuru::Sayi};
    if (d.tur == DegiskenDegeri::Tur::Metin)
        return MetinSayisiBul(y, yuva, d.metin).sonuc;
    // Texts and numbers under the current separator have already returned, so YuvaSayisi takes its
    // last path here.
    double v = 0;
    if (!YuvaSayisi(y, tablo, yuva, v))
        return {0, SonucTuru::Hata};
    return SayiSonucu(v);
}

Sonuc AnahtarSonucu(DilBaglami &baglam, Yurutucu &y, const Anahtar &a) {
    // Rejected and failed keys both give Hata, as does a variable that doesn't exist.
    if (a.durum != AdDurumu::Gecerli)
        return {0, SonucTuru::Hata};
    const qsizetype yuva = YuvaBul(baglam, y, a);
    if (yuva < 0)
        return {0, SonucTuru::Hata};
    return YuvaSonucu(y, baglam.durum.Degiskenler, yuva);
}

// --- the text routines ---------------------------------------------------------------------

DegiskenAnahtari AdiAnahtaraCevir(DilBaglami &baglam, const QString &ad) {
    // Hazirla comes first because it empties cached slots and readings that a changed locale or
    // replaced table made stale.
    Yurutucu &y = Hazirla(baglam);
    const Anahtar a = MetinAnahtari(baglam, y, ad, baglam.etkinCagri);
    return {a.metin, a.durum};
}

bool DegiskenYaz(DilBaglami &baglam, const QString &ad, const QString &deger) {
    Yurutucu &y = Hazirla(baglam);
    DegiskenDegeri d;
    d.metin = deger;
    // An index in the name is evaluated before the store, so false can mean a failed index as well
    // as a full table.
    return AnahtaraYaz(baglam, y, MetinAnahtari(baglam, y, ad, baglam.etkinCagri), std::move(d));
}

OkunanDeger DegiskenOku(DilBaglami &baglam, const QString &ad) {
    Yurutucu &y = Hazirla(baglam);
    const Anahtar a = MetinAnahtari(baglam, y, ad, baglam.etkinCagri);
    switch (a.durum) {
    // Only a failed index sets the second field to false explicitly; a rejected name gives a
    // default result, and a missing variable gives an empty text.
    case AdDurumu::Basarisiz: return {QString(), false};
    case AdDurumu::Reddedildi: return {};
    case AdDurumu::Gecerli: break;
    }
    const qsizetype yuva = YuvaBul(baglam, y, a);
    return {yuva >= 0 ? baglam.durum.Degiskenler.YuvaDegeri(yuva).Metni() : QString()};
}

}  // namespace orvanta
