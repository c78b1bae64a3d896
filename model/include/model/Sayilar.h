// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace orvanta {

// The one place where text and numbers meet; the file reader and the language both use it.
//
// A numeric text is exactly: optional spaces, an optional sign, digits with at most one
// locale decimal separator (",5" and "5," count), an optional exponent (E or e, optional
// sign, digits), optional spaces. No grouping, no inf or nan, no hexadecimal, nothing
// beyond the range of a double.
bool SayisalMi(const QString &metin, const QLocale &yerel = QLocale());
std::optional<double> MetniSayiyaCevir(const QString &metin, const QLocale &yerel = QLocale());
// The same with the decimal separator itself: the locale counts only through it.
std::optional<double> MetniSayiyaCevir(QStringView metin, QStringView ayrac);

// 15 significant digits, correctly rounded, the locale's decimal separator, no grouping,
// no trailing zeros, zero as "0". Exponent form (1E+15, 1,5E-05) when the decimal exponent
// after rounding is at least 15 or below -4. A value that is not finite gives empty text.
//
// This is the one function that makes the text of a number anyone sees: an output, a log line,
// a watch cell, a variable's value, a name's index. The locale counts only through its decimal
// separator, which the second form takes itself.
QString SayiyiMetneCevir(double deger, const QLocale &yerel = QLocale());
QString SayiyiMetneCevir(double deger, QStringView ayrac);
// The same text written into hedef, reusing its buffer when no other text shares it.
void SayiyiMetneYaz(double deger, const QLocale &yerel, QString &hedef);
void SayiyiMetneYaz(double deger, QStringView ayrac, QString &hedef);

// What a value comes back as when SayiyiMetneCevir writes it and MetniSayiyaCevir reads it
// again, whatever the locale, without making either text: its 15 significant digits.
// nullopt when that reading fails (a value that is not finite, or so close to the largest
// double that its rounded digits lie beyond it). KesirliGidisDonus is the part for values
// that are not whole numbers below 10^15.
std::optional<double> KesirliGidisDonus(double deger);
inline std::optional<double> MetinGidisDonus(double deger) {
    // A whole number below 10^15, the usual case, is written with all its digits; minus zero
    // is written as 0.
    if (std::fabs(deger) < 1e15 && double(static_cast<long long>(deger)) == deger)
        return deger == 0 ? 0.0 : deger;
    return KesirliGidisDonus(deger);
}
// The same into sonuc, false where the reading fails: an optional returned through the hot
// loops is written in parts and read back whole, which stalls the processor.
inline bool GidisDonusAl(double deger, double &sonuc) {
    if (std::fabs(deger) < 1e15 && double(static_cast<long long>(deger)) == deger) {
        sonuc = deger == 0 ? 0.0 : deger;
        return true;
    }
    const std::optional<double> kesirli = KesirliGidisDonus(deger);
    if (!kesirli)
        return false;
    sonuc = *kesirli;
    return true;
}

// The locale's decimal separator (the reference holds until the next call on this thread).
const QString &OndalikAyraci(const QLocale &yerel = QLocale());

// The 15 significant digits of a finite value, correctly rounded, and its decimal exponent:
// the value is (eksi ? -1 : 1) × d.dddddddddddddd × 10^us, the digits d as text.
struct OnBesBasamak {
    std::string rakamlar;
    int us = 0;
    bool eksi = false;
};
OnBesBasamak OnBesBasamagaAyir(double deger);

// Nearest integer, halves to the even neighbour, then the range check of the type.
double CiftYuvarla(double deger);
template <typename Tamsayi> std::optional<Tamsayi> TamsayiyaYuvarla(double deger) {
    if (!std::isfinite(deger))
        return std::nullopt;
    const double r = CiftYuvarla(deger);
    if (r < double(std::numeric_limits<Tamsayi>::min()) || r > double(std::numeric_limits<Tamsayi>::max()))
        return std::nullopt;
    return static_cast<Tamsayi>(r);
}
inline std::optional<int16_t> Tamsayi16(double deger) { return TamsayiyaYuvarla<int16_t>(deger); }
inline std::optional<int32_t> Tamsayi32(double deger) { return TamsayiyaYuvarla<int32_t>(deger); }

}  // namespace orvanta
