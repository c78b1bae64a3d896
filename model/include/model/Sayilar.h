#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

namespace orvanta {

// The one place where text and numbers meet; the file reader and the language both use it.
//
// A numeric text is exactly: optional spaces, an optional sign, digits with at most one
// locale decimal separator (",5" and "5," count), an optional exponent (E or e, optional
// sign, digits), optional spaces. No grouping, no inf or nan, no hexadecimal, nothing
// beyond the range of a double.
bool SayisalMi(const QString &metin, const QLocale &yerel = QLocale());
std::optional<double> MetniSayiyaCevir(const QString &metin, const QLocale &yerel = QLocale());

// 15 significant digits, correctly rounded, the locale's decimal separator, no grouping,
// no trailing zeros, zero as "0". Exponent form (1E+15, 1,5E-05) when the decimal exponent
// after rounding is at least 15 or below -4. A value that is not finite gives empty text.
QString SayiyiMetneCevir(double deger, const QLocale &yerel = QLocale());

// The locale's decimal separator.
QString OndalikAyraci(const QLocale &yerel = QLocale());

// Nearest integer, halves to the even neighbour, then the range check.
double CiftYuvarla(double deger);
std::optional<int16_t> Tamsayi16(double deger);
std::optional<int32_t> Tamsayi32(double deger);

}  // namespace orvanta
