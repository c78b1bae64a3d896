// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dil/Form.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

namespace orvanta {

// One assignment line cut at its "=": the name before the first one, the expression up to a
// second one (or the end). The one place where the language cuts at "=".
struct EsitParcalari {
    bool var = false;        // the text has a "="
    qsizetype esit = -1;     // where the first one stands
    QStringView ad;          // before it
    QStringView ifade;       // after it, up to a second one
    qsizetype ifadeBas = 0;  // where ifade starts in the text
};
EsitParcalari EsittenBol(QStringView metin);

// Kinds of text besides the shape kinds, for Oku and FormDeposu::Form.
inline constexpr int32_t kYalnizIfade = -1;   // an expression as written, its root node 0
inline constexpr int32_t kSonrasiIfade = -2;  // a working text after its group pass, root node 0
inline constexpr int32_t kYalnizAd = -3;      // a name as the naming rule reads it: adlar[0]

class FormDeposu;

// Reads a text of the kind into its form; names get their numbers from the depot.
SekilFormu Oku(int32_t tip, const QString &metin, QStringView ayrac, FormDeposu &depo);
// The same into f, a form as made by default (the depot reads into the block it keeps).
void OkuIcine(SekilFormu &f, int32_t tip, const QString &metin, QStringView ayrac, FormDeposu &depo);

// Call cagri of f, an Islem at "-" (eksiSecildi), as the evaluator reads it when a group
// before that "-" is negative: the "-" then directly follows the "(" of "(-3)" and is a sign,
// so the call splits at the next operator of kIslecler that may split it, or names. Node 0 is
// that call, an operand whose template is the call's working text with its groups as holes:
// hole k is group grupBas + k of the call's template, and no call of this form evaluates it.
// The calls below node 0 read as every call does, each with its own rules on its groups'
// values (one of them negative here).
SekilFormu EksiIsaretliOku(const SekilFormu &f, int32_t cagri, QStringView ayrac, FormDeposu &depo);

// The forms of the shapes of a diagram, kept beside it: one per text, kind and decimal
// separator, so a text that comes back (an undo, a copy) is not read again and no form goes
// stale. Also the list of every name the forms read or write, so that a run can resolve each
// name to its variable once; a name keeps its number for the depot's life.
class FormDeposu {
public:
    // The form of a text of the kind. The depot keeps at most kEnCokForm forms and lets go
    // of them all when it would hold more; whoever holds a form keeps it alive.
    std::shared_ptr<const SekilFormu> Form(int32_t tip, const QString &metin, QStringView ayrac);

    const QString &Ad(int32_t kimlik) const { return adlar_[size_t(kimlik)]; }
    int32_t AdSayisi() const { return int32_t(adlar_.size()); }
    int32_t AdKimligi(QStringView ad);

    static constexpr qsizetype kEnCokForm = 4096;

private:
    // A diagram's depot holds a handful of forms and names: below kDogrusal they are found by
    // a walk along the list, which costs less to build and to free than a hash table; past it
    // a table indexes them.
    static constexpr size_t kDogrusal = 16;

    struct Kayit {
        int32_t tip;
        int32_t ayrac;                           // in ayraclar_
        std::shared_ptr<const SekilFormu> form;  // keyed by its text, which it owns
    };
    struct Anahtar {
        int32_t tip;
        int32_t ayrac;
        QStringView metin;
        friend bool operator==(const Anahtar &a, const Anahtar &b) {
            return a.tip == b.tip && a.ayrac == b.ayrac && a.metin == b.metin;
        }
        friend size_t qHash(const Anahtar &a, size_t tohum) { return qHashMulti(tohum, a.tip, a.ayrac, a.metin); }
    };
    std::vector<QString> ayraclar_;
    std::vector<Kayit> formlar_;
    QHash<Anahtar, int32_t> formDizini_;  // empty while formlar_ is short
    // Keyed by views into adlar_: a name is looked up without a copy, and a QString's
    // characters stay where they are when the vector moves it.
    QHash<QStringView, int32_t> adKimlikleri_;  // empty while adlar_ is short
    std::vector<QString> adlar_;
};

}  // namespace orvanta
