// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The parsed form of a shape's text: what the interpreter runs and lint reads. A shape's text
// is read once per text and decimal separator (FormDeposu keeps the forms); nothing reads the
// text again while a run goes on.
//
// The language evaluates on text: each call of the evaluator replaces every group by its
// value written as text, then splits what stands at one operator and evaluates both halves.
// The form keeps that walk as a tree of calls (FormDugumu), one node per call the evaluator
// makes on a text known when the shape is read, with the decisions it takes from the text
// alone already taken. Three rules depend on values, and the form says where:
//
// - A group's value is read back as text. A group stands in its call's working text as
//   "(" value ")"; the form keeps the working text as a template (Sablon) in which each group
//   is "(0)", and the positions of those zeros. A name whose index is a group (A(i+1)) is
//   looked up as the template with the value's text in place (Eleman); a failing call's log
//   line quotes the template with the values written in.
// - A value that prints with an exponent splits at its own sign: 1E+20 holds a "+", 1E-05 a
//   "-", and when that is the first "+" (or "-") of the working text the evaluator splits
//   there, which fails. The groups of a call before its first "+" are [grupBas, artiSon),
//   those before its first "-" [grupBas, eksiSon); a value of such a group whose text holds
//   that sign makes the reading of the call's template wrong.
// - A negative group before "-" becomes a sign: (0-3)-2 stands as (-3)-2, whose first "-" is
//   a sign, so the evaluator does not split at "-" at all (eksiSecildi: the call splits at
//   "-" when its groups are not negative; EksiIsaretliOku reads it as it stands when one is).
// Where a value breaks the reading, the run reads the working text with the values written
// in, as the evaluator would, and goes on from there (a code generator may treat each of
// these cases as a failure where the generated program cannot fail alike).
//
// Every node keeps its place in the shape's text, for errors and for the generated code.

#include <QString>
#include <cstdint>
#include <vector>

namespace orvanta {

// Where a piece stands in its shape's text: offset and length in UTF-16 units. A piece made
// while running (a working text read anew) has the place of the call it comes from.
struct Yer {
    int32_t bas = 0;
    int32_t uzunluk = 0;
};

enum class OkumaTuru : uint8_t {
    Bos,         // an empty or blank text: no value, no log line, not a failure
    Derin,       // fails at once: past the nesting bound or longer than kEnUzunIfade
    Sabit,       // the working text is a number
    Grup,        // the working text is one group: its value
    Islem,       // split at an operator: sol and sag are the operands
    Degisken,    // a name without parentheses, or with a numeric index: the key is the text
    Eleman,      // a name whose first "(" is a group: the key is the text with the value in it
    AdMetni,     // any other name with "(" before ")": the naming rule on the text as it stands
    Reddedilen,  // a name with a stray parenthesis: "Değişken adı hatalı: " and no value
};

// One call of the evaluator. Its working text is sablon's text from metinBas to metinSon
// (already trimmed), holding the template's groups grupBas to grupSon.
struct FormDugumu {
    OkumaTuru tur = OkumaTuru::Bos;
    // An operand: a piece of a working text after its group pass. Its groups hold values and
    // are not evaluated again, except by the call at the nesting bound (which fails).
    bool degerli = false;
    bool kapanmayan = false;     // a "(" that nothing closes: the call fails after all its steps
    bool grupVar = false;        // degerli: a closed group, which the call at the nesting bound evaluates
    bool uzunlukHassas = false;  // with the values written in, the text may pass kEnUzunIfade
    bool eksiSecildi = false;    // Islem at "-"
    // The call and every call below it are numbers, names without parentheses and operators
    // on them: nothing in it depends on values but the arithmetic.
    bool sade = false;
    uint8_t islec = 0;     // Islem: the row of kIslecler
    bool okunmaz = false;  // Sabit: the number's text does not read back as a number
    int32_t derinlik = 1;  // the call's nesting within the expression, 1 for the whole
    int32_t enDerin = 1;   // sade: the deepest nesting below it
    int32_t sablon = -1;   // -1 only for an empty text as written
    int32_t metinBas = 0;
    int32_t metinSon = 0;
    int32_t grupBas = 0;
    int32_t grupSon = 0;
    int32_t artiSon = 0;
    int32_t eksiSon = 0;
    int32_t sol = -1;  // Islem
    int32_t sag = -1;
    int32_t ad = -1;  // Degisken: the key, by its number in the depot's list of names
    double sayi = 0;  // Sabit: the number as its text reads back (rounded to 15 digits)
    Yer yer;
};

// The working text of a call that evaluates its groups (an expression as written, not an
// operand): each group as "(0)", delikler the positions of those zeros, gruplar the calls
// that evaluate them, left to right.
struct Sablon {
    QString metin;
    std::vector<int32_t> delikler;
    std::vector<int32_t> gruplar;
    // For places: where metin starts in the shape's text, and how long each group's inside is
    // there (the "0" stands for all of it).
    int32_t kaynakBas = 0;
    std::vector<int32_t> icUzunluklari;
};

// A variable name as an input, an assignment or a loop writes it (and a condition reads it).
struct AdFormu {
    enum class Tur : uint8_t {
        Basit,       // no parentheses: the key is the name trimmed
        Sayisal,     // A(3): the index is numeric and kept as written, the key is the name trimmed
        Ifadeli,     // A(i+1): the index is evaluated; the key is onek + "(" + value + ")", trimmed
        Reddedilen,  // a stray or misplaced parenthesis: "Değişken adı hatalı: " + metin, key ""
    };
    Tur tur = Tur::Basit;
    QString metin;       // the name as written
    int32_t ad = -1;     // Basit, Sayisal: the key's number in the depot's list of names
    QString onek;        // Sayisal, Ifadeli: the text before "("; whatever follows ")" is dropped
    int32_t index = -1;  // Ifadeli: the index expression's root node
    Yer indexYeri;       // Sayisal, Ifadeli: the text between "(" and ")"
    Yer yer;
};

struct AtamaSatiri {
    bool gecersiz = false;  // empty or without "=": the shape fails there, lines after it never run
    AdFormu hedef;          // the text before the first "="
    int32_t ifade = -1;     // between the first "=" and a second one (or the end of the line)
    Yer yer;                // the whole line
};

struct CiktiOgesi {
    bool yazi = false;   // starts with "'": the item with every "'" removed is shown as it is
    QString metin;       // yazi: the text shown
    int32_t ifade = -1;  // otherwise the expression
    Yer yer;
};

// The form of one shape's text, by its kind; the parts of the other kinds stay empty.
struct SekilFormu {
    int32_t tip = 0;
    QString metin;  // the text it was read from
    std::vector<FormDugumu> dugumler;
    std::vector<Sablon> sablonlar;

    // Islem: every line; a run stops at the first that cannot run.
    std::vector<AtamaSatiri> satirlar;

    // Dongu: name "=" start "," limit "," step. esitYok: no "=" at all; ucParcaYok: fewer than
    // three parts after it (the loop fails before anything is evaluated).
    bool esitYok = false;
    bool ucParcaYok = false;
    AdFormu donguAdi;
    int32_t baslangic = -1, sinir = -1, adim = -1;

    // Karar: the comparison of kKarsilastirmalar (-1: none) and its two sides; without one,
    // a number or a name is tested against 0 (kosulSayisal and kosulSayi, or kosulAdi).
    int32_t karsilastirma = -1;
    int32_t kosulSol = -1, kosulSag = -1;
    bool kosulSayisal = false;
    double kosulSayi = 0;
    AdFormu kosulAdi;

    // Cikti
    std::vector<CiktiOgesi> ogeler;

    // VeriGirisi: the names asked for (none for an empty text).
    std::vector<AdFormu> adlar;

    const FormDugumu &operator[](int32_t i) const { return dugumler[size_t(i)]; }
};

}  // namespace orvanta
