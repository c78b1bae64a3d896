// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Sayilar.h"

#include <QChar>
#include <QStringView>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace orvanta {

// Deep nesting fails with the ordinary message instead of exhausting the stack: the call that
// would be number kEnCokEtkinCagri + 1 fails at once.
inline constexpr int kEnCokEtkinCagri = 1000;

// Positions in an expression are 16-bit, so a longer one fails at once.
inline constexpr qsizetype kEnUzunIfade = 32767;

// The arithmetic of the binary operators. Each gives false where the operation fails.
namespace islem {
inline bool Sonlu(double deger, double &sonuc) {
    sonuc = deger;
    return std::isfinite(deger);
}
inline bool Kalan(double sol, double sag, double &sonuc) {
    const std::optional<int32_t> a = Tamsayi32(sol);
    const std::optional<int32_t> b = Tamsayi32(sag);
    if (!a || !b || *b == 0)
        return false;
    // INT32_MIN % -1 traps on the processor; every remainder by -1 is 0.
    sonuc = *b == -1 ? 0.0 : double(*a % *b);
    return true;
}
inline bool TamsayiBolum(double sol, double sag, double &sonuc) {
    const std::optional<int32_t> a = Tamsayi32(sol);
    const std::optional<int32_t> b = Tamsayi32(sag);
    if (!a || !b || *b == 0)
        return false;
    // The one quotient that leaves 32 bits (and traps on the processor).
    if (*a == std::numeric_limits<int32_t>::min() && *b == -1)
        return false;
    sonuc = double(*a / *b);
    return true;
}
inline bool Topla(double sol, double sag, double &sonuc) { return Sonlu(sol + sag, sonuc); }
inline bool Cikar(double sol, double sag, double &sonuc) { return Sonlu(sol - sag, sonuc); }
inline bool Carp(double sol, double sag, double &sonuc) { return Sonlu(sol * sag, sonuc); }
inline bool Bol(double sol, double sag, double &sonuc) { return sag != 0 && Sonlu(sol / sag, sonuc); }
// A negative base with a non-integral exponent gives NaN, 0^-1 infinity: both fail. 0^0 is 1.
inline bool UsAl(double sol, double sag, double &sonuc) { return Sonlu(std::pow(sol, sag), sonuc); }
}  // namespace islem

struct Islec {
    char16_t karakter;
    bool solOnce;  // which operand is evaluated first, so which one logs first when both fail
    bool (*hesapla)(double sol, double sag, double &sonuc);
};

// The binary operators in the order they are tried. The first one whose first occurrence may
// split the text wins, so the higher a row, the looser the operator binds. Because the split is
// always at the first occurrence, every operator groups to the right: 10-3-2 is 10-(3-2) = 9 and
// 8/2/2 is 8. "+" before "-" and "*" before "/" keep the usual results for 10-3+2 and 6/3*2.
// "%" and "\" bind looser than "+": 7+8\2 is (7+8)\2 = 7.
inline constexpr Islec kIslecler[] = {
    {u'%', true, islem::Kalan},          // remainder, both operands rounded to 32-bit integers
    {u'\\', true, islem::TamsayiBolum},  // quotient truncated toward zero, operands as for "%"
    {u'+', false, islem::Topla},         // addition; for this and the four below, the right operand first
    {u'-', false, islem::Cikar},         // subtraction
    {u'*', false, islem::Carp},          // multiplication
    {u'/', false, islem::Bol},           // division
    {u'^', false, islem::UsAl},          // power, binds tightest
};
inline constexpr int kIslecSayisi = int(std::size(kIslecler));
inline constexpr int kArtiSirasi = 2;  // the rows of "+" and "-": the value of a group can hold them
inline constexpr int kEksiSirasi = 3;

// Characters that may not directly follow an operator, and those that make an operator a sign
// when they directly precede it. "^" is in neither.
inline bool IslectenSonraGelemezMi(QChar c) { return c == u'*' || c == u'/' || c == u'\\' || c == u'%'; }
inline bool IsaretYapanMi(QChar c) {
    return c == u'*' || c == u'/' || c == u'-' || c == u'+' || c == u'\\' || c == u'%' || c == u'(';
}

// Whether the first occurrence of the operator in the text may split it into two operands
// (false when it is absent or, by its neighbours, a sign).
bool IslecGecerli(QStringView metin, QChar islec);
// The same with the first occurrence already known (yer, -1 when absent).
bool IslecGecerliYerde(QStringView metin, qsizetype yer);

// The first position of c in the text from bas on, or -1. Qt's own look-up for one character
// goes through its search for a text, which costs more than a plain scan on the short texts
// of a shape; on a long one its vector search wins.
inline constexpr qsizetype kKisaMetin = 48;
inline qsizetype KarakterYeri(QStringView metin, char16_t c, qsizetype bas = 0) {
    if (metin.size() - bas > kKisaMetin)
        return metin.indexOf(QChar(c), bas);
    const char16_t *const p = metin.utf16();
    for (qsizetype i = bas; i < metin.size(); ++i)
        if (p[i] == c)
            return i;
    return -1;
}

// The positions of the "(" that no ")" closes, ascending, and how many "(" there are; and the
// ")" that closes the "(" at acilis (-1 for none). A "(" that nothing closes never lies inside
// a closed group.
std::vector<qsizetype> KapanmayanParantezler(QStringView metin, qsizetype &acilisSayisi);
qsizetype KapatanParantez(QStringView metin, qsizetype acilis);

struct Karsilastirma {
    QStringView isaret;
    bool (*dogruMu)(double sol, double sag);
};

// The comparisons of a condition. The first of these that occurs anywhere in the condition is
// used, at its first occurrence. The two-character ones come first so that "<" or "=" never
// splits them; =< and => are not comparisons. The right side is evaluated first.
inline constexpr Karsilastirma kKarsilastirmalar[] = {
    {u"<=", [](double sol, double sag) { return sol <= sag; }},
    {u">=", [](double sol, double sag) { return sol >= sag; }},
    {u"<>", [](double sol, double sag) { return sol != sag; }},
    {u">", [](double sol, double sag) { return sol > sag; }},
    {u"<", [](double sol, double sag) { return sol < sag; }},
    {u"=", [](double sol, double sag) { return sol == sag; }},
};

}  // namespace orvanta
