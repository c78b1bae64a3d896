// SPDX-License-Identifier: GPL-3.0-or-later
#include "codegen/IfadeAgaci.h"

#include "dil/FormDeposu.h"
#include "interpreter/Calistirma.h"
#include "interpreter/Ifade.h"
#include "model/Durum.h"
#include "model/Metin.h"
#include "model/Sayilar.h"

#include <cmath>

namespace orvanta {
namespace {

// The usual reading of an expression (standard precedence, left to right), for comparison
// with the language's only.
struct OlaganDugum {
    QChar islec;  // 0 for a leaf, u'~' for a unary minus
    // The text of a leaf, or an element's name when islec is u'['; the index is then the node sol.
    QString yaprak;
    int sol = -1, sag = -1;
};

// Precedence climbing over the text: ifade reads an operand, then takes operators that bind at
// least as tightly as it was asked for. Nodes go into dugumler with children before parents and
// refer to each other by index, so growth of the vector breaks no link. A failure is -1 and
// travels up to Oku. A reader serves for one text, as i_ is not reset.
class OlaganOkuyucu {
public:
    OlaganOkuyucu(const QString &metin, const QLocale &yerel) : m_(metin), yerel_(yerel) {}

    std::optional<int> Oku() {
        const int k = ifade(0);
        // Text left over after an expression is a failure too: "2)" stops at the ")" and gives no
        // reading.
        bosluk();
        if (k < 0 || i_ != m_.size())
            return std::nullopt;
        return k;
    }
    std::vector<OlaganDugum> dugumler;

private:
    static int oncelik(QChar c) {
        switch (c.unicode()) {
        case u'+':
        case u'-': return 1;
        case u'*':
        case u'/':
        case u'%':
        case u'\\': return 2;
        // The gap at 3 is for a sign: tekli reads its operand with ifade(3), so "-2^2" is -(2^2)
        // while "-2*3" is (-2)*3.
        case u'^': return 4;
        default: return -1;
        }
    }
    void bosluk() {
        while (i_ < m_.size() && m_[i_] == u' ')
            ++i_;
    }
    int ekle(OlaganDugum d) {
        dugumler.push_back(std::move(d));
        return int(dugumler.size()) - 1;
    }
    int ifade(int enAz) {
        // Bounds the recursion that brackets, signs and right operands cause. The failing returns
        // leave derinlik_ raised, which has no effect because a -1 ends the whole reading.
        if (++derinlik_ > 200)
            return -1;
        int sol = tekli();
        for (;;) {
            bosluk();
            if (sol < 0 || i_ >= m_.size())
                break;
            const QChar c = m_[i_];
            const int o = oncelik(c);
            if (o < 0 || o < enAz)
                break;
            ++i_;
            // One level higher for the right side stops it at an operator of equal rank, so 8-3-2
            // is (8-3)-2; "^" keeps its own level and 2^3^2 is 2^(3^2).
            const int sag = ifade(c == u'^' ? o : o + 1);
            if (sag < 0)
                return -1;
            sol = ekle({c, {}, sol, sag});
        }
        --derinlik_;
        return sol;
    }
    int tekli() {
        bosluk();
        if (i_ < m_.size() && (m_[i_] == u'-' || m_[i_] == u'+')) {
            const bool eksi = m_[i_] == u'-';
            ++i_;
            const int k = ifade(3);
            if (k < 0)
                return -1;
            return eksi ? ekle({u'~', {}, k, -1}) : k;
        }
        return birincil();
    }
    // The expression between a "(" at the reading position and its ")".
    int parantezIci() {
        ++i_;
        const int k = ifade(0);
        bosluk();
        if (k < 0 || i_ >= m_.size() || m_[i_] != u')')
            return -1;
        ++i_;
        return k;
    }
    int birincil() {
        bosluk();
        if (i_ < m_.size() && m_[i_] == u'(')
            return parantezIci();
        // A leaf runs up to the next operator or bracket, so a space does not end a name. Finding
        // nothing there, as after the "+" of "2+", is a failure.
        const qsizetype bas = i_;
        while (i_ < m_.size() && oncelik(m_[i_]) < 0 && m_[i_] != u'(' && m_[i_] != u')')
            ++i_;
        const QString ad = BosluklariKirp(QStringView(m_).mid(bas, i_ - bas)).toString();
        if (ad.isEmpty())
            return -1;
        // A number before a "(" is no array name: "2(3)" gives the leaf 2, the "(" stays unread
        // and Oku then fails.
        if (i_ < m_.size() && m_[i_] == u'(' && !MetniSayiyaCevir(ad, yerel_)) {
            const int k = parantezIci();
            return k < 0 ? -1 : ekle({QChar(u'['), ad, k, -1});
        }
        return ekle({QChar(), ad, -1, -1});
    }

    const QString &m_;
    const QLocale &yerel_;
    qsizetype i_ = 0;
    int derinlik_ = 0;
};

// Leaves are compared by their text as the language keeps them: numbers as their value.
QString yaprakMetni(const QString &yaprak, const QLocale &yerel) {
    if (const std::optional<double> s = MetniSayiyaCevir(yaprak, yerel))
        return SayiyiMetneCevir(Yuvarla15(*s, yerel), yerel);
    return yaprak;
}

// Two readings compare equal exactly when they are the same computation: chains of "+" and
// "-" (and of "*" and "/") become signed lists.

struct Terim {
    // True for a term that is subtracted or divided by, once the brackets around it are worked
    // out.
    bool ters;
    QString metin;
    friend bool operator==(const Terim &, const Terim &) = default;
};

bool toplamsal(QChar c) { return c == u'+' || c == u'-'; }
bool carpimsal(QChar c) { return c == u'*' || c == u'/'; }

// The two trees, reduced to the same form.
struct Gorunum {
    QChar islec;  // 0: leaf
    QString yaprak;
    std::vector<Gorunum> cocuklar;
};

void terimler(const Gorunum &g, bool ters, bool (*aile)(QChar), QChar ana, std::vector<Terim> &cikti);

// (a-b)-c becomes "T[ a;!b;!c;]" and a-(b-c) becomes "T[ a;!b; c;]", so they differ, while both
// groupings of a+b+c give "T[ a; b; c;]". Terms keep their written order, which is enough because
// both trees come from one text.
QString anahtar(const Gorunum &g) {
    if (g.islec.isNull())
        return g.yaprak;
    if (toplamsal(g.islec) || carpimsal(g.islec)) {
        std::vector<Terim> t;
        const bool top = toplamsal(g.islec);
        terimler(g, false, top ? toplamsal : carpimsal, top ? u'-' : u'/', t);
        QString s = top ? QStringLiteral("T[") : QStringLiteral("C[");
        for (const Terim &x : t)
            s += (x.ters ? u'!' : u' ') + x.metin + u';';
        return s + u']';
    }
    if (g.islec == u'[')
        return g.yaprak + u'(' + anahtar(g.cocuklar[0]) + u')';
    QString s = g.islec + QStringLiteral("(");
    for (const Gorunum &c : g.cocuklar)
        s += anahtar(c) + u';';
    return s + u')';
}

// Descends while the operator belongs to aile and hands any other subtree to anahtar, which may
// start a list of its own. The right side of ana flips the sign, so two such steps cancel.
void terimler(const Gorunum &g, bool ters, bool (*aile)(QChar), QChar ana, std::vector<Terim> &cikti) {
    if (!g.islec.isNull() && aile(g.islec)) {
        terimler(g.cocuklar[0], ters, aile, ana, cikti);
        terimler(g.cocuklar[1], g.islec == ana ? !ters : ters, aile, ana, cikti);
        return;
    }
    cikti.push_back({ters, anahtar(g)});
}

// Nested operations get brackets even where the usual rules need none: 2+3*4 prints as 2+(3*4).
// kok drops the outermost pair, and an index counts as outermost since it has the element's own
// brackets.
QString goster(const Gorunum &g, bool kok) {
    if (g.islec.isNull())
        return g.yaprak;
    if (g.islec == u'[')
        return g.yaprak + u'(' + goster(g.cocuklar[0], true) + u')';
    if (g.islec == u'~')
        return u'-' + goster(g.cocuklar[0], false);
    const QString s = goster(g.cocuklar[0], false) + g.islec + goster(g.cocuklar[1], false);
    return kok ? s : u'(' + s + u')';
}

// hepsiSayi is cleared here and never set, so the caller starts it at true. A Grup adds no level,
// and a Secim stands for its sol, the reading in which the "-" is an operator.
Gorunum dilGorunumu(const IfadeAgaci &a, int k, const QLocale &yerel, bool &hepsiSayi) {
    const IfadeDugumu &d = a[k];
    switch (d.tur) {
    case DugumTuru::Sayi: return {QChar(), SayiyiMetneCevir(d.sayi, yerel), {}};
    case DugumTuru::Degisken: hepsiSayi = false; return {QChar(), d.ad, {}};
    case DugumTuru::Eleman: hepsiSayi = false; return {QChar(u'['), d.ad, {dilGorunumu(a, d.sol, yerel, hepsiSayi)}};
    case DugumTuru::Grup:
    case DugumTuru::Secim: return dilGorunumu(a, d.sol, yerel, hepsiSayi);
    case DugumTuru::Islem:
        return {d.islec, {}, {dilGorunumu(a, d.sol, yerel, hepsiSayi), dilGorunumu(a, d.sag, yerel, hepsiSayi)}};
    case DugumTuru::Bos:
    case DugumTuru::Hata: break;
    }
    return {};
}

Gorunum olaganGorunumu(const std::vector<OlaganDugum> &v, int k, const QLocale &yerel) {
    const OlaganDugum &d = v[size_t(k)];
    if (d.islec.isNull())
        return {QChar(), yaprakMetni(d.yaprak, yerel), {}};
    if (d.islec == u'[')
        return {QChar(u'['), d.yaprak, {olaganGorunumu(v, d.sol, yerel)}};
    if (d.islec == u'~') {
        // The operand is converted first, so a sign on a number folds into the leaf: -(5) is the
        // leaf -5. A sign on a name or an operation stays a u'~' node.
        Gorunum ic = olaganGorunumu(v, d.sol, yerel);
        if (ic.islec.isNull())
            if (const std::optional<double> s = MetniSayiyaCevir(ic.yaprak, yerel))
                return {QChar(), SayiyiMetneCevir(-*s, yerel), {}};
        return {QChar(u'~'), {}, {ic}};
    }
    return {d.islec, {}, {olaganGorunumu(v, d.sol, yerel), olaganGorunumu(v, d.sag, yerel)}};
}

std::optional<double> olaganDeger(const Gorunum &g, const QLocale &yerel) {
    if (g.islec.isNull())
        return MetniSayiyaCevir(g.yaprak, yerel);
    if (g.islec == u'[')
        return std::nullopt;
    const std::optional<double> a = olaganDeger(g.cocuklar[0], yerel);
    if (g.islec == u'~')
        return a ? std::optional<double>(-*a) : std::nullopt;
    const std::optional<double> b = olaganDeger(g.cocuklar[1], yerel);
    if (!a || !b)
        return std::nullopt;
    double r = 0;
    switch (g.islec.unicode()) {
    case u'+': r = *a + *b; break;
    case u'-': r = *a - *b; break;
    case u'*': r = *a * *b; break;
    case u'/': r = *a / *b; break;
    case u'^': r = std::pow(*a, *b); break;
    case u'%': r = std::fmod(CiftYuvarla(*a), CiftYuvarla(*b)); break;
    case u'\\': r = std::trunc(CiftYuvarla(*a) / CiftYuvarla(*b)); break;
    default: return std::nullopt;
    }
    // 1/0 gives an infinity and fmod by 0 a NaN; the reading then has no value.
    if (!std::isfinite(r))
        return std::nullopt;
    return Yuvarla15(r, yerel);
}

// Why the readings differ, named by the rules of the language that make them differ.
void kurallar(const Gorunum &g, bool &sagdan, bool &enSon) {
    if (g.islec.isNull())
        return;
    for (const Gorunum &c : g.cocuklar)
        kurallar(c, sagdan, enSon);
    if (g.cocuklar.size() != 2)
        return;
    const QChar sag = g.cocuklar[1].islec;
    if ((toplamsal(g.islec) && toplamsal(sag)) || (carpimsal(g.islec) && carpimsal(sag)))
        sagdan = true;
    if (g.islec == u'%' || g.islec == u'\\')
        for (const Gorunum &c : g.cocuklar)
            if (toplamsal(c.islec) || carpimsal(c.islec) || c.islec == u'^')
                enSon = true;
}

// The language's reading (dil, of the text ifade) against the usual one.
std::optional<GruplamaFarki> farkBul(const IfadeAgaci &dil, const QString &ifade, const QLocale &yerel) {
    const DugumTuru t = dil[dil.kok].tur;
    if (t != DugumTuru::Islem && t != DugumTuru::Grup)
        return std::nullopt;
    // The whole node list is searched, not just the root: a Secim can be built with one of its two
    // readings failed, and that failure would otherwise show up as an empty leaf.
    for (const IfadeDugumu &d : dil.dugumler)
        if (d.tur == DugumTuru::Hata)
            return std::nullopt;
    OlaganOkuyucu okuyucu(ifade, yerel);
    const std::optional<int> olaganKok = okuyucu.Oku();
    if (!olaganKok)
        return std::nullopt;

    bool hepsiSayi = true;
    const Gorunum dg = dilGorunumu(dil, dil.kok, yerel, hepsiSayi);
    const Gorunum og = olaganGorunumu(okuyucu.dugumler, *olaganKok, yerel);
    if (anahtar(dg) == anahtar(og))
        return std::nullopt;

    GruplamaFarki fark;
    fark.dilde = goster(dg, true);
    fark.olagan = goster(og, true);
    // Without variables both readings can be computed, the language's by the interpreter from the
    // text itself. 5-(0-0) and (5-0)-0 have different keys but the same value 5, so nothing is
    // reported. If either value is absent the difference stands.
    if (hepsiSayi) {
        Durum durum;
        DegiskenleriSifirla(durum);
        DilBaglami baglam{durum, {}, yerel, 0};
        fark.dildeDeger = IfadeyiSayiyaCevir(baglam, ifade);
        fark.olaganDeger = olaganDeger(og, yerel);
        if (fark.dildeDeger && fark.olaganDeger && *fark.dildeDeger == *fark.olaganDeger)
            return std::nullopt;
    }
    bool sagdan = false, enSon = false;
    kurallar(dg, sagdan, enSon);
    QStringList k;
    if (sagdan)
        k << QStringLiteral("işlemler sağdan gruplanır");
    if (enSon)
        k << QStringLiteral("% ve \\ işlemleri en son yapılır");
    // Keeps kural from being empty when the readings differ for a reason that kurallar does not
    // name.
    if (k.isEmpty())
        k << QStringLiteral("işlemler yazıldığı sırayla gruplanmaz");
    fark.kural = k.join(QStringLiteral("; "));
    return fark;
}

}  // namespace

// Rounds by writing the number as text and reading it back, so both steps must use the same
// locale. With 15 digits, 0.1+0.2 comes back as 0.3 and not 0.30000000000000004.
double Yuvarla15(double deger, const QLocale &yerel) {
    if (!std::isfinite(deger))
        return deger;
    return MetniSayiyaCevir(SayiyiMetneCevir(deger, yerel), yerel).value_or(std::nan(""));
}

std::optional<GruplamaFarki> GruplamaFarkiBul(const SekilFormu &form, int32_t dugum, const QLocale &yerel) {
    // dugum must be a node of form, and its yer must lie inside form.metin, since sliced does not
    // clamp its range. The tree and the text passed on then describe the same part.
    const Yer &yer = form[dugum].yer;
    return farkBul(IfadeyiCozumle(form, dugum, yerel), form.metin.sliced(yer.bas, yer.uzunluk), yerel);
}

std::optional<GruplamaFarki> GruplamaFarkiBul(const QString &ifade, const QLocale &yerel) {
    return farkBul(IfadeyiCozumle(ifade, yerel), ifade, yerel);
}

}  // namespace orvanta
