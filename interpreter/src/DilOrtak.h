// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dil/Form.h"
#include "dil/FormDeposu.h"
#include "dil/Islecler.h"
#include "interpreter/Degiskenler.h"
#include "interpreter/Ifade.h"
#include "model/DegiskenTablosu.h"
#include "model/Sayilar.h"

#include <QLocale>
#include <QString>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvanta {

inline void GunlugeYaz(const DilBaglami &baglam, const QString &satir) {
    if (baglam.mesajYaz)
        baglam.mesajYaz(satir);
}

// What one call of the evaluator gives: a number kept as its text reads back (Sayi), a number
// whose text does not read back as one (Okunmaz, sayi then the number itself), nothing for an
// empty text (Bos), or a failure already logged (Hata).
enum class SonucTuru : uint8_t { Bos, Sayi, Okunmaz, Hata };
struct Sonuc {
    double sayi = 0;
    SonucTuru tur = SonucTuru::Bos;
};

// What a context keeps for the language routines: the decimal separator of its locale, the
// depot of forms, each name of the depot resolved to its variable's slot, and the form of each
// shape by its index.
struct Yurutucu {
    bool kuruldu = false;
    QLocale yerel;
    QString ayracMetni;
    QChar ayrac;  // null when the separator is not one character: numbers are then kept as text
    std::shared_ptr<FormDeposu> depo;
    std::vector<int32_t> yuvalar;  // by name number; -1: not resolved yet
    const DegiskenTablosu *tablo = nullptr;
    uint64_t tabloNesli = 0;
    struct SekilKaydi {
        QString metin;  // held, so that the text's buffer cannot be reused while it is compared
        int32_t tip = -1;
        std::shared_ptr<const SekilFormu> form;
    };
    std::vector<SekilKaydi> sekiller;
    // Elements found by their array's name and a whole index: the key is that name, "(", the
    // index's digits and ")", so the pair names one slot for the table's life.
    struct Eleman {
        QString onek;
        int64_t index = 0;
        int32_t yuva = -1;
        uint64_t nesil = 0;
    };
    std::vector<Eleman> elemanlar;  // a power of two of places
    size_t doluElemanYeri = 0;
    QString indexMetni;  // an index's text while its key is made, the buffer kept
    QString ciktiMetni;  // an output shape's line while it is made, likewise
    QString degerMetni;  // the text of one of its values
    // What a text value (an answer typed in) reads as, by slot, kept while the slot holds the
    // same text: the text held, so its buffer cannot be reused while it is compared.
    struct MetinSayisi {
        QString metin;
        bool dolu = false;
        bool okundu = false;  // the text reads as a number, sayi
        double sayi = 0;
        Sonuc sonuc;  // the value as an operand (YuvaSonucu)
    };
    std::vector<MetinSayisi> metinSayilari;
};

// The context's store, made on first use; emptied of what depends on the locale when that
// changed, and of resolved names when the table was replaced.
Yurutucu &Hazirla(DilBaglami &baglam);

// The text of a value, as SayiyiMetneCevir writes it; empty for nothing and for a failure.
QString SonucMetni(const Yurutucu &y, const Sonuc &s);
// The same written into hedef, its buffer reused.
void SonucMetniYaz(const Yurutucu &y, const Sonuc &s, QString &hedef);
inline QString SayiMetni(const Yurutucu &y, double sayi) { return SayiyiMetneCevir(sayi, QStringView(y.ayracMetni)); }

// The value of the expression whose call is node kok of the form, with taban calls active.
Sonuc IfadeDegeri(DilBaglami &baglam, Yurutucu &y, const SekilFormu &f, int32_t kok, int taban);

// A number as a value: its text read back, or Okunmaz (the number itself) where that fails.
inline Sonuc SayiSonucu(double v) {
    Sonuc s;
    if (GidisDonusAl(v, s.sayi)) {
        s.tur = SonucTuru::Sayi;
    } else {
        s.sayi = v;
        s.tur = SonucTuru::Okunmaz;
    }
    return s;
}

// A value as a number, or false (nothing, a failure, a text that does not read back).
inline bool SonucSayisi(const Sonuc &s, double &sayi) {
    sayi = s.sayi;
    return s.tur == SonucTuru::Sayi;
}

// A call that Degerlendirici computes straight (a sade call within the nesting bound) made
// into a program over name numbers, run without walking the form: numbers and names pushed,
// each operator taking the two values before it. It gives what the straight computation
// gives, and gives up wherever that does (the full walk then does it all again).
struct SadeAdim {
    enum class Tur : uint8_t { Sabit, Ad, Islec };
    Tur tur = Tur::Sabit;
    uint8_t islec = 0;
    int32_t ad = -1;
    double sayi = 0;
};
inline constexpr int kSadeYigin = 32;
// The program of node kok appended to adimlar; false (adimlar as it was) when the node is not
// sade or its program would need more than kSadeYigin values at once.
bool SadeDerle(const SekilFormu &f, int32_t kok, std::vector<SadeAdim> &adimlar);
// The program run on a stack of values (SadeCalistir below takes the short ones itself).
bool SadeYiginla(DilBaglami &baglam, Yurutucu &y, const SadeAdim *bas, const SadeAdim *son, double &sayi);

// The variable table's side. The key of a name, as the naming rule makes it.
struct Anahtar {
    QString metin;
    int32_t kimlik = -1;  // the key's name number, when the form knew it
    AdDurumu durum = AdDurumu::Gecerli;
};
Anahtar AnahtarBul(DilBaglami &baglam, Yurutucu &y, const SekilFormu &f, const AdFormu &ad, int taban);
// The naming rule on a text as it stands (a name made while running).
Anahtar MetinAnahtari(DilBaglami &baglam, Yurutucu &y, const QString &ad, int taban);

// The slot of a key, or -1.
qsizetype YuvaBul(DilBaglami &baglam, Yurutucu &y, const Anahtar &a);
// The slot of a key known by its name number: resolved once, then one look.
qsizetype KimlikYuvasiBul(DilBaglami &baglam, Yurutucu &y, int32_t kimlik);
inline qsizetype KimlikYuvasi(DilBaglami &baglam, Yurutucu &y, int32_t kimlik) {
    if (size_t(kimlik) < y.yuvalar.size())
        if (const int32_t yuva = y.yuvalar[size_t(kimlik)]; yuva >= 0 && !baglam.durum.Degiskenler.TekrarVar())
            return yuva;
    return KimlikYuvasiBul(baglam, y, kimlik);
}

// What the slot's text reads as, read once while the slot holds that text.
const Yurutucu::MetinSayisi &MetinSayisiBul(Yurutucu &y, qsizetype yuva, const QString &metin);
// The slot's text as a value of the straight computation: a text that reads as a number is
// that number to the full walk too. Out of line, so the usual number costs the loop nothing.
bool MetinSadeDegeri(Yurutucu &y, qsizetype yuva, const QString &metin, double &v);

// A name's value in the straight computation: a number in its slot, under the separator, or
// a text there that reads as one.
inline bool SadeAdDegeri(DilBaglami &baglam, Yurutucu &y, int32_t ad, double &v) {
    const qsizetype yuva = KimlikYuvasi(baglam, y, ad);
    if (yuva < 0)
        return false;
    const DegiskenDegeri &deger = baglam.durum.Degiskenler.YuvaDegeri(yuva);
    if (deger.tur == DegiskenDegeri::Tur::Sayi && deger.ayrac == y.ayrac) {
        v = deger.sayi;
        return true;
    }
    return deger.tur == DegiskenDegeri::Tur::Metin && MetinSadeDegeri(y, yuva, deger.metin, v);
}

// An operator on two values in the straight computation: finite, and as its text reads back.
inline bool SadeIslemi(uint8_t islec, double sol, double sag, double &sonuc) {
    double v;
    switch (kIslecler[islec].karakter) {
    case u'+': v = sol + sag; break;
    case u'-': v = sol - sag; break;
    case u'*': v = sol * sag; break;
    default: {
        double w = 0;
        if (!kIslecler[islec].hesapla(sol, sag, w))
            return false;
        v = w;
    }
    }
    return std::isfinite(v) && GidisDonusAl(v, sonuc);
}

// One step of a program that pushes a value.
inline bool SadeDegeri(DilBaglami &baglam, Yurutucu &y, const SadeAdim &a, double &v) {
    if (a.tur == SadeAdim::Tur::Sabit) {
        v = a.sayi;
        return true;
    }
    return SadeAdDegeri(baglam, y, a.ad, v);
}

// The program's value. The usual lines, a name or a number, or one operator on two of them,
// go without the stack.
inline bool SadeCalistir(DilBaglami &baglam, Yurutucu &y, const SadeAdim *bas, const SadeAdim *son, double &sayi) {
    if (son - bas == 1)
        return SadeDegeri(baglam, y, bas[0], sayi);
    if (son - bas == 3) {
        double sol = 0, sag = 0;
        return SadeDegeri(baglam, y, bas[0], sol) && SadeDegeri(baglam, y, bas[1], sag) &&
               SadeIslemi(bas[2].islec, sol, sag, sayi);
    }
    return SadeYiginla(baglam, y, bas, son, sayi);
}

// Stores a value under a key: false when the key failed or the table is full. A new variable
// takes a text trimmed.
[[nodiscard]] bool AnahtaraYaz(DilBaglami &baglam, Yurutucu &y, const Anahtar &a, DegiskenDegeri deger);
// The value of a computed result as the table keeps it (a text where the number would not
// read back, or where the separator is not one character).
DegiskenDegeri SonucDegeri(const Yurutucu &y, const Sonuc &s);
// A slot's value as an operand: Sayi, Okunmaz, or Hata when it is no number.
Sonuc YuvaSonucu(Yurutucu &y, const DegiskenTablosu &tablo, qsizetype yuva);
// A slot's value read as a number, as its text reads (no further rounding); false when it is none.
bool YuvaSayisi(Yurutucu &y, const DegiskenTablosu &tablo, qsizetype yuva, double &sayi);
// DegiskenOku on a key: the value as an operand.
Sonuc AnahtarSonucu(DilBaglami &baglam, Yurutucu &y, const Anahtar &a);

// The condition of a decision shape's form.
int16_t KosulFormuHesapla(DilBaglami &baglam, Yurutucu &y, const SekilFormu &f);

}  // namespace orvanta
