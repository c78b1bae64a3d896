// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interpreter/Ifade.h"

#include <QString>
#include <cstdint>

namespace orvanta {

inline const QString kIndexTamsayiOlmali = QStringLiteral("Index değeri tamsayı olmalıdır!");
inline const QString kDegiskenAdiHatali = QStringLiteral("Değişken adı hatalı: ");
// The key a name with a non-integral index stands under.
inline const QString kTamsayiOlmayanIndex = QStringLiteral("<?\?\?>");  // escaped: "??>" would read as a trigraph

// Row indices are 16-bit: a new variable beyond this many is refused.
inline constexpr qsizetype kEnCokDegisken = 32767;

enum class AdDurumu {
    Gecerli,     // the key names the variable
    Reddedildi,  // a message was logged; the key is "" or "<???>": a write stores there, a read finds nothing
    Basarisiz,   // the index has no 16-bit integer value: nothing is stored or read
};

struct DegiskenAnahtari {
    QString anahtar;
    AdDurumu durum = AdDurumu::Gecerli;
};

// The key under which the table keeps a name: an index written as an expression is evaluated and
// written into the name, so with i = 2 both A(i+1) and A(3) give A(3).
DegiskenAnahtari AdiAnahtaraCevir(DilBaglami &baglam, const QString &ad);

// Creates or updates one variable. False when the name has no key (its index failed) or the
// table is full; nothing is stored then.
[[nodiscard]] bool DegiskenYaz(DilBaglami &baglam, const QString &ad, const QString &deger);

struct OkunanDeger {
    QString deger;         // empty for an unknown variable as well
    bool basarili = true;  // false when the name has no key
};

OkunanDeger DegiskenOku(DilBaglami &baglam, const QString &ad);

inline constexpr int16_t kKosulYanlis = 0;
inline constexpr int16_t kKosulDogru = 1;
inline constexpr int16_t kKosulHatali = 2;

// The condition of a decision shape: kKosulDogru, kKosulYanlis, or kKosulHatali for any failure.
int16_t KosulHesapla(DilBaglami &baglam, const QString &kosul);

}  // namespace orvanta
