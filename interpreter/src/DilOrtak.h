#pragma once

#include "interpreter/Ifade.h"
#include "model/HizliYollar.h"
#include "model/Metin.h"
#include "model/Sayilar.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvanta {

inline void GunlugeYaz(const DilBaglami &baglam, const QString &satir) {
    if (baglam.mesajYaz)
        baglam.mesajYaz(satir);
}

// One step of an expression without groups, worked out from its text alone: what each call
// of the evaluator would do with its piece of the text, short of the values it reads.
struct PlanDugumu {
    enum class Tur : uint8_t { Sabit, Degisken, Islem, Hata };
    Tur tur = Tur::Hata;
    std::optional<double> (*hesapla)(double sol, double sag) = nullptr;  // Islem
    int32_t sol = -1;
    int32_t sag = -1;
    double sabit = 0;              // Sabit: the number the text reads as
    mutable QString anahtar;       // Degisken: the key the table holds it under
    mutable qsizetype ipucu = -1;  // Degisken: the row it was found in last
};

struct IfadePlani {
    std::vector<PlanDugumu> dugumler;  // the whole text last
    int derinlik = 0;                  // how deep the evaluator's calls would nest for it
    bool bos = false;                  // a blank text: no value and no log line
};

// The plan of an expression text: without nodes (and not blank) the text cannot be planned.
IfadePlani IfadePlaniKur(QStringView ifade, const QLocale &yerel);

struct PlanSonucu {
    bool bos = false;
    double deger = 0;  // the number the value text is written from
};

// An expression through its plan; nullopt whenever the plain path has to run instead. The
// cache is the context's (Onbellek), fetched once by a caller that evaluates many.
std::optional<PlanSonucu> PlanHesapla(DilBaglami &baglam, const IfadeOnbellegi &o, const IfadePlani &plan);

// One line of an assignment shape, split once.
struct AtamaSatiri {
    bool gecersiz = false;  // empty or without "=": the shape fails there
    QString ad;             // the text before the first "="
    QString ifade;          // between the first and the second "="
    bool basitAd = false;   // ad has no parentheses: its key is anahtar
    mutable QString anahtar;
    mutable qsizetype ipucu = -1;
    IfadePlani plan;  // of ifade
};

struct AtamaPlani {
    std::vector<AtamaSatiri> satirlar;
};

// What the evaluator keeps for one context: the plans by text, for the decimal separator of
// its locale. Plans are used only where the separator is one character that no other part of
// a number uses (a comma or a point).
struct IfadeOnbellegi {
    bool kuruldu = false;
    QLocale yerel;
    QChar ayrac;
    QHash<QString, IfadePlani> planlar;
    QHash<QString, std::shared_ptr<const AtamaPlani>> atamalar;
    // The assignment plan used last, by its text: the shape's text is shared, not copied, so a
    // run that executes the same shape again finds it by one pointer. The text is held here,
    // so it cannot change or go while it is kept.
    QString sonAtamaMetni;
    const AtamaPlani *sonAtama = nullptr;
};

// The context's cache, made on first use and emptied when the context's locale has changed.
IfadeOnbellegi &Onbellek(DilBaglami &baglam);

// IfadeHesapla that also gives the number its value text was written from, when the plan had
// it: a store can keep it beside the text.
IfadeSonucu IfadeHesapla(DilBaglami &baglam, const QString &ifade, std::optional<double> &sayi);

// DegiskenYaz of a value written from a number (SayiyiMetneCevir in the context's locale).
[[nodiscard]] bool DegiskenYaz(DilBaglami &baglam, const QString &ad, const QString &deger, std::optional<double> sayi);

// DegiskenOku followed by reading the value as a number: nullopt when either fails.
std::optional<double> DegiskenSayisi(DilBaglami &baglam, const QString &ad);

// A name without parentheses needs nothing evaluated or logged: its key is itself, trimmed.
bool BasitAd(QStringView ad);
QString Kirpilmis(const QString &metin);

// The row of a key, trying the row of its hint first; the key then shares the row's text, so
// the next try compares a pointer.
inline qsizetype IpucuylaBul(const DegiskenTablosu &tablo, QString &anahtar, qsizetype &ipucu) {
    const qsizetype satir = tablo.Bul(anahtar, ipucu);
    if (satir >= 0 && anahtar.constData() != tablo[size_t(satir)].Ad.constData())
        anahtar = tablo[size_t(satir)].Ad;
    return satir;
}

// A row's value as a number: the number it was written from, read back as its text would be
// (only with the fast paths on); otherwise its text read. False when it is no number.
inline bool SatirSayisiAl(const DegiskenTablosu &tablo, qsizetype satir, const IfadeOnbellegi &o, double &sayi) {
    if (HizliYollarAcik())
        if (double yazilan = 0; tablo.YazildigiSayiAl(satir, o.ayrac, yazilan))
            return GidisDonusAl(yazilan, sayi);
    const std::optional<double> okunan = MetniSayiyaCevir(tablo[size_t(satir)].Deger, o.yerel);
    if (!okunan)
        return false;
    sayi = *okunan;
    return true;
}

// DegiskenYaz and DegiskenSayisi for a key already made; the hint follows the key's row.
[[nodiscard]] bool AnahtaraYaz(DilBaglami &baglam, const IfadeOnbellegi &o, QString &anahtar, qsizetype &ipucu,
                               const QString &deger, std::optional<double> sayi);
std::optional<double> AnahtarSayisi(DilBaglami &baglam, const IfadeOnbellegi &o, QString &anahtar, qsizetype &ipucu);
// The same into sayi, false where it fails (see GidisDonusAl for why).
bool AnahtarSayisiAl(DilBaglami &baglam, const IfadeOnbellegi &o, QString &anahtar, qsizetype &ipucu, double &sayi);
// AnahtaraYaz of a number's text (SayiyiMetneCevir in the context's locale); an existing row
// takes the text into its own buffer, so a value written every round allocates nothing.
[[nodiscard]] bool AnahtaraSayiYaz(DilBaglami &baglam, const IfadeOnbellegi &o, QString &anahtar, qsizetype &ipucu,
                                   double sayi);

}  // namespace orvanta
