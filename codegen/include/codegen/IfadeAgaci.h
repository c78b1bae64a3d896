// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace orvanta {

struct SekilFormu;

// The shape of an expression as the evaluator will compute it, made from its parsed form
// without running it. The evaluator works on text, so a group's value is written back into
// the text before the operators are looked for; the form's reading assumes every group's
// value is a plain number, and the tree records, per group, which characters its written
// value must not contain for that assumption to hold (see IfadeDugumu::yasak), and where a
// negative value makes the evaluator read otherwise (Secim).
enum class DugumTuru {
    Sayi,      // a numeric literal, already rounded as the evaluator rounds it
    Degisken,  // a plain name
    Eleman,    // name(index): an element of an array
    Islem,     // a binary operation
    Grup,      // a parenthesised group
    // Two readings: a negative group before the "-" the text splits at hides that "-" (it
    // reads as a sign), and the evaluator then splits at a tighter operator. sol is the
    // reading for plain values, sag the other; gruplar are the groups that decide.
    Secim,
    Bos,   // an empty text: no value, not a failure where an empty value is allowed
    Hata,  // always fails, whatever the variables hold
};

struct IfadeDugumu {
    explicit IfadeDugumu(DugumTuru t = DugumTuru::Hata) : tur(t) {}

    DugumTuru tur;
    double sayi = 0;
    QString ad;    // Degisken: the name; Eleman: the array's name
    QChar islec;   // Islem
    int sol = -1;  // Islem: the left operand; Eleman: the index; Grup: the inner expression
    int sag = -1;  // Islem: the right operand
    // Grup: '+' when a "+" in the value's text (1E+20) would be split at, 'e' the same for the
    // "-" of a small value's exponent (1E-05). The evaluation then fails.
    QString yasak;
    std::vector<int> gruplar;  // Secim
};

struct IfadeAgaci {
    std::vector<IfadeDugumu> dugumler;
    int kok = -1;
    int derinlik = 0;         // the deepest nesting of operations and groups
    bool cevrilemez = false;  // too many readings to write out: kok is Hata, whatever the evaluator does

    const IfadeDugumu &operator[](int i) const { return dugumler[size_t(i)]; }
};

// The tree of the expression whose call is node dugum of the form.
IfadeAgaci IfadeyiCozumle(const SekilFormu &form, int32_t dugum, const QLocale &yerel);
// The same for an expression as written, read into a form of its own first: whoever holds
// the shape's form passes its node instead, and nothing is read twice.
IfadeAgaci IfadeyiCozumle(const QString &ifade, const QLocale &yerel);

// Whether the working text of an Eleman call (name, then a group) names an element whose key
// does not depend on how the index's value is written: nothing after the group, no ")" in the
// name. Any other element is looked up by a key made at run time, which generated code does
// not follow.
bool ElemanOkunur(QStringView metin);

// The rounding every intermediate value goes through: number to text and back.
double Yuvarla15(double deger, const QLocale &yerel);

// How an expression's grouping in the language differs from the usual one (standard
// precedence, left to right), for the generator's comments and for lint.
struct GruplamaFarki {
    QString dilde;                     // the language's reading, with parentheses
    QString olagan;                    // the usual reading, with parentheses
    QString kural;                     // why: "işlemler sağdan gruplanır" and/or the "%" and "\" rule
    std::optional<double> dildeDeger;  // both values when the expression has no variables
    std::optional<double> olaganDeger;
};

// For the expression at node dugum of the form (the usual reading takes its text from the
// shape's), or for an expression as written.
std::optional<GruplamaFarki> GruplamaFarkiBul(const SekilFormu &form, int32_t dugum, const QLocale &yerel);
std::optional<GruplamaFarki> GruplamaFarkiBul(const QString &ifade, const QLocale &yerel);

}  // namespace orvanta
