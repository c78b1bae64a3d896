// SPDX-License-Identifier: GPL-3.0-or-later
// The two recursive-descent readers: exactly the teaching subset, every refusal with its place.
#include "Agac.h"

#include <QHash>

#include <algorithm>
#include <cstdlib>

namespace orvanta::iceaktar {

// The number stays as its source text, and a point in that text is what marks it decimal: "2.0" is
// decimal, "2" is whole. SinirKaydir and the range and index checks rely on this flag.
Ifade SayiIfadesi(const QString &metin, Konum k) {
    Ifade e;
    e.tur = Ifade::Sayi;
    e.metin = metin;
    e.ondalik = metin.contains(u'.');
    e.konum = k;
    return e;
}

// Works bottom up: the children must already carry their own depth, so one pass over the direct
// children is enough. It also catches chains such as 1+1+1+…, which ifade() builds in a loop, so
// the Derinlik counter never sees them grow.
void DerinlikDenetle(Ifade &e) {
    e.derinlik = 1;
    for (const Ifade &a : e.alt)
        e.derinlik = std::max(e.derinlik, a.derinlik + 1);
    if (e.derinlik > kEnDerinIfade)
        Reddet(e.konum, QStringLiteral("%1 düzeyden derin ifade desteklenmiyor").arg(kEnDerinIfade));
}

// The node is decimal when either side is, or when the operator is '/', even for 6 / 2. The
// whole-number operators '\' and '%' stay whole because their callers have refused decimal
// operands beforehand.
Ifade IkiliIfade(QChar islec, Ifade sol, Ifade sag) {
    Ifade e;
    e.tur = Ifade::Ikili;
    e.islec = islec;
    e.ondalik = sol.ondalik || sag.ondalik || islec == u'/';
    // Must be read before sol is moved into the child list.
    e.konum = sol.konum;
    e.alt.push_back(std::move(sol));
    e.alt.push_back(std::move(sag));
    DerinlikDenetle(e);
    return e;
}

// Turns an exclusive loop bound into an inclusive one by adding fark, which the callers give as 1
// or -1, and folds it into a constant where it can. A fark of 0 would reach the last line as a
// needless "- 0".
Ifade SinirKaydir(Ifade sinir, int fark, Konum k) {
    // range(1, n + 1) reads as i=1,n,1 rather than i=1,(n+1)-1,1.
    if (sinir.tur == Ifade::Sayi && !sinir.ondalik && sinir.metin.size() < 15) {
        // Fewer than 15 digits keeps both the conversion and the added step well within long long.
        // A bound of 10 with fark -1 becomes 9.
        const long long v = sinir.metin.toLongLong() + fark;
        if (v >= 0)
            return SayiIfadesi(QString::number(v), k);
        // A negative result is written as a sign node over a positive number, the same tree that
        // tekli() builds for "-1". So range(0) gets the limit -1 as Eksi over "1".
        Ifade eksi;
        eksi.tur = Ifade::Eksi;
        eksi.konum = k;
        eksi.alt.push_back(SayiIfadesi(QString::number(-v), k));
        return eksi;
    }
    // 4 - i - 1 as 3-i: the constant on the left takes the step.
    if (sinir.tur == Ifade::Ikili && (sinir.islec == u'+' || sinir.islec == u'-') && sinir.alt[0].tur == Ifade::Sayi &&
        !sinir.alt[0].ondalik && sinir.alt[0].metin.size() < 15 && sinir.alt[0].metin.toLongLong() + fark >= 0)
        return IkiliIfade(sinir.islec, SayiIfadesi(QString::number(sinir.alt[0].metin.toLongLong() + fark), k),
                          sinir.alt[1]);
    // A constant on the right is taken with its sign and then shifted. With fark -1, n + 1 gives 1
    // - 1 = 0 and leaves plain n, while n - 1 gives -1 - 1 = -2 and becomes n - 2.
    if (sinir.tur == Ifade::Ikili && (sinir.islec == u'+' || sinir.islec == u'-') && sinir.alt[1].tur == Ifade::Sayi &&
        !sinir.alt[1].ondalik && sinir.alt[1].metin.size() < 15) {
        const long long v = sinir.alt[1].metin.toLongLong() * (sinir.islec == u'+' ? 1 : -1) + fark;
        if (v == 0)
            return sinir.alt[0];
        // The sign of v moves into the operator, so the number on the right is written without
        // one.
        return IkiliIfade(v > 0 ? u'+' : u'-', sinir.alt[0], SayiIfadesi(QString::number(std::abs(v)), k));
    }
    // Nothing could be folded, so the step is added as an operation of its own: n with fark -1
    // becomes n - 1, and n * 2 becomes n * 2 - 1.
    return IkiliIfade(fark > 0 ? u'+' : u'-', std::move(sinir), SayiIfadesi(QString::number(std::abs(fark)), k));
}

// Gives the comparison that holds exactly when the given one fails, not the one with its sides
// swapped: "<" becomes ">=", not ">". Applied twice it returns the original; an operator outside
// the table gives an empty string.
QString TersKarsilastirma(const QString &islec) {
    static const QHash<QString, QString> ters = {
        {QStringLiteral("<"), QStringLiteral(">=")}, {QStringLiteral(">="), QStringLiteral("<")},
        {QStringLiteral(">"), QStringLiteral("<=")}, {QStringLiteral("<="), QStringLiteral(">")},
        {QStringLiteral("="), QStringLiteral("<>")}, {QStringLiteral("<>"), QStringLiteral("=")},
    };
    return ters.value(islec);
}

namespace {

QString desteklenmiyor(const QString &ne) { return ne + QStringLiteral(" desteklenmiyor"); }

// Token walking and the expressions, common to both languages.
class Ayristirici {
public:
    Ayristirici(const std::vector<Sozcuk> &s, KaynakDili dil) : s_(s), dil_(dil) {}

protected:
    // Held by reference, so the token list must outlive the reader. It must also have at least one
    // token, because su() and al() compute size() - 1 on an unsigned value.
    const std::vector<Sozcuk> &s_;
    // Decides the points where the languages differ inside shared code: how "/" divides whole
    // numbers, and whether "**", True and False are read.
    KaynakDili dil_;
    // Index of the next unread token. It mostly moves forward through al(), but girdiMi and
    // basitDeyim also set it back to read tokens a second time.
    size_t i_ = 0;
    // Whether a name holds a value that need not be whole; C: by its declaration.
    QHash<QString, bool> ondalik_;
    // Names that stand for a list or array. Python assignments consult it so that storing a whole
    // number in one element does not turn a decimal list back into a whole one.
    QHash<QString, bool> dizi_;

    // The index is clamped to the last token, so looking ahead past the end repeats that token
    // instead of reading outside the list. Checks such as isaretMi("(", 2) therefore need no
    // length test of their own.
    const Sozcuk &su(size_t ileri = 0) const { return s_[std::min(i_ + ileri, s_.size() - 1)]; }
    // Compares the kind as well as the text, so a string literal "(" is not mistaken for a
    // bracket.
    bool isaretMi(const char *m, size_t ileri = 0) const {
        return su(ileri).tur == Sozcuk::Isaret && su(ileri).metin == QLatin1String(m);
    }
    bool adMi(const char *m, size_t ileri = 0) const {
        return su(ileri).tur == Sozcuk::Ad && su(ileri).metin == QLatin1String(m);
    }
    // Stops at the last token, so calling it again at the end is harmless and keeps returning that
    // token. The reference points into the token list, which lets callers go on using it after
    // they have read further.
    const Sozcuk &al() {
        const Sozcuk &t = su();
        if (i_ < s_.size() - 1)
            ++i_;
        return t;
    }
    // The cases have no break and birincil() ends with this call instead of a return, so both
    // depend on Reddet not coming back.
    [[noreturn]] void beklenmedik() const {
        const Sozcuk &t = su();
        switch (t.tur) {
        case Sozcuk::Son: Reddet(t.konum, QStringLiteral("program beklenmedik yerde bitiyor"));
        case Sozcuk::SatirSonu: Reddet(t.konum, QStringLiteral("satır beklenmedik yerde bitiyor"));
        case Sozcuk::Girinti:
        case Sozcuk::Cikinti: Reddet(t.konum, QStringLiteral("beklenmedik girinti"));
        case Sozcuk::Metin:
        case Sozcuk::FMetin: Reddet(t.konum, desteklenmiyor(QStringLiteral("burada metin")));
        default: Reddet(t.konum, desteklenmiyor(QStringLiteral("burada «") + t.metin + QStringLiteral("»")));
        }
    }
    void bekle(const char *m) {
        if (!isaretMi(m))
            beklenmedik();
        al();
    }
    // Keywords arrive as name tokens too and pass here. A caller that has to refuse them asks
    // anahtarSozcuk itself, as sayacli and bildirim do.
    QString adAl() {
        if (su().tur != Sozcuk::Ad)
            beklenmedik();
        return al().metin;
    }

    // How deep the reader is in groups, signs and blocks, which it reads by recursion.
    int derinlik_ = 0;
    // Counts one level up when built and down again when its scope ends, on every way out. It has
    // to be a named local: a temporary would give the level back before the nested part is read.
    struct Derinlik {
        Derinlik(Ayristirici &a, Konum k, int sinir = kEnDerinIfade) : a_(a) {
            // Expressions and statements share one counter but pass different limits, so a bracket
            // inside nested blocks starts from the depth those blocks have already used.
            if (++a_.derinlik_ > sinir)
                Reddet(k, QStringLiteral("bu kadar derin iç içe yapı desteklenmiyor"));
        }
        ~Derinlik() { --a_.derinlik_; }
        Ayristirici &a_;
    };

    // Names the subset does not have, told apart from ordinary names.
    virtual bool anahtarSozcuk(const QString &ad) const = 0;
    // Asked by hedef() for a name that is read or stored to. Both readers answer from ondalik_, so
    // an entry there is what makes a name known, whatever its value.
    virtual bool bilinenAd(const QString &ad, Konum k) const = 0;

    // The loop makes the operators group to the left: 8 - 3 - 2 becomes (8 - 3) - 2. Precedence
    // comes from the call chain, since carpim() has already gathered the products and tekli() the
    // signs below it.
    Ifade ifade() {
        Ifade sol = carpim();
        while (isaretMi("+") || isaretMi("-")) {
            const QChar islec = al().metin[0];
            sol = IkiliIfade(islec, std::move(sol), carpim());
        }
        return sol;
    }
    Ifade carpim() {
        Ifade sol = tekli();
        for (;;) {
            // Taken before the operator is consumed, so a refusal points at the operator and not
            // at its right side.
            const Konum k = su().konum;
            if (isaretMi("*") || isaretMi("/")) {
                const QString isaret = al().metin;
                Ifade sag = tekli();
                sol = bolme(k, std::move(sol), std::move(sag), isaret);
                continue;
            }
            // Both operators are kept to whole operands, and with those the result node stays
            // whole too. So range(n // 2) passes the whole-number check in sayacli, while range(n
            // / 2) is refused.
            if (isaretMi("//") || isaretMi("%")) {
                const QString isaret = al().metin;
                Ifade sag = tekli();
                if (sol.ondalik || sag.ondalik)
                    Reddet(k, QStringLiteral("tamsayı olmayan işlenenlerle «%1»").arg(isaret) +
                                  QStringLiteral(" desteklenmiyor"));
                sol = IkiliIfade(isaret == u'%' ? u'%' : u'\\', std::move(sol), std::move(sag));
                continue;
            }
            return sol;
        }
    }
    Ifade bolme(Konum, Ifade sol, Ifade sag, const QString &isaret) {
        if (isaret == u'*')
            return IkiliIfade(u'*', std::move(sol), std::move(sag));
        // C divides two whole numbers as the diagram's "\" does; Python's "/" never does.
        if (dil_ == KaynakDili::C && !sol.ondalik && !sag.ondalik)
            return IkiliIfade(u'\\', std::move(sol), std::move(sag));
        return IkiliIfade(u'/', std::move(sol), std::move(sag));
    }
    // The sign is read outside the power, as Python does: -2 ** 2 is the sign over 2 ^ 2, that is
    // -4. A run of signs recurses once per sign, which is why both branches hold a Derinlik.
    Ifade tekli() {
        if (isaretMi("-")) {
            const Konum k = al().konum;
            const Derinlik d(*this, k);
            Ifade e;
            e.tur = Ifade::Eksi;
            e.konum = k;
            e.alt.push_back(tekli());
            e.ondalik = e.alt[0].ondalik;
            DerinlikDenetle(e);
            return e;
        }
        if (isaretMi("+")) {
            // A plus sign leaves no node in the tree; its operand is returned as it is.
            const Derinlik d(*this, al().konum);
            return tekli();
        }
        Ifade e = birincil();
        if (dil_ == KaynakDili::Python && isaretMi("**")) {
            al();
            // Reading the exponent with tekli() allows 2 ** -1 and groups to the right: 2 ** 3 **
            // 2 becomes 2 ^ (3 ^ 2).
            Ifade us = tekli();
            Ifade sonuc = IkiliIfade(u'^', std::move(e), std::move(us));
            // A power counts as decimal even with whole operands, because 2 ** -1 is 0.5. As a
            // result range(2 ** 3) and A[2 ** 1] are refused.
            sonuc.ondalik = true;
            return sonuc;
        }
        return e;
    }
    Ifade birincil() {
        const Sozcuk &t = su();
        if (t.tur == Sozcuk::Sayi) {
            al();
            return SayiIfadesi(t.metin, t.konum);
        }
        // Brackets leave no node of their own, since the grouping is already in the shape of the
        // tree. The content is read by ifade(), which knows no comparison, so (a < b) is refused
        // at the "<".
        if (isaretMi("(")) {
            const Konum k = al().konum;
            const Derinlik d(*this, k);
            Ifade e = ifade();
            bekle(")");
            return e;
        }
        if (t.tur == Sozcuk::Ad) {
            // while True: … break, as C's while (1).
            if (dil_ == KaynakDili::Python && (t.metin == QLatin1String("True") || t.metin == QLatin1String("False"))) {
                // True and False are also in Python's keyword list, so this has to come before the
                // keyword test below, which would refuse them.
                al();
                return SayiIfadesi(t.metin == QLatin1String("True") ? QStringLiteral("1") : QStringLiteral("0"),
                                   t.konum);
            }
            if (anahtarSozcuk(t.metin))
                Reddet(t.konum, desteklenmiyor(QStringLiteral("ifadede «") + t.metin + QStringLiteral("»")));
            if (isaretMi("(", 1))
                Reddet(t.konum, desteklenmiyor(QStringLiteral("işlev çağrısı «") + t.metin + QStringLiteral("(…)»")));
            return hedef();
        }
        if (isaretMi("&&") || isaretMi("||") || isaretMi("!"))
            Reddet(t.konum, desteklenmiyor(QStringLiteral("mantıksal işleç «") + t.metin + QStringLiteral("»")));
        beklenmedik();
    }
    // A name or an element A[i], where a value can be stored.
    Ifade hedef() {
        // Serves both for reading a value and for naming a place to store one. The name must
        // already be in ondalik_, so a caller that introduces a name enters it first and then
        // calls this.
        const Sozcuk &t = su();
        if (t.tur != Sozcuk::Ad || anahtarSozcuk(t.metin))
            beklenmedik();
        al();
        Ifade e;
        e.konum = t.konum;
        e.metin = t.metin;
        if (isaretMi("[")) {
            al();
            e.tur = Ifade::Eleman;
            e.alt.push_back(ifade());
            // The index may be any whole expression, so A[i + 1] and A[n // 2] pass and A[n / 2]
            // does not in Python.
            if (e.alt[0].ondalik)
                Reddet(e.alt[0].konum, desteklenmiyor(QStringLiteral("tamsayı olmayan dizi indeksi")));
            bekle("]");
            if (isaretMi("["))
                Reddet(su().konum, desteklenmiyor(QStringLiteral("çok boyutlu dizi")));
        } else {
            e.tur = Ifade::Ad;
        }
        // Checked after the index has been read, so when both names in A[x] are unknown, the
        // refusal names x.
        if (!bilinenAd(e.metin, t.konum))
            Reddet(t.konum, QStringLiteral("«") + t.metin + QStringLiteral("» bildirilmemiş"));
        // Elements take the type recorded for their list's name; there is no record per element.
        e.ondalik = ondalik_.value(e.metin);
        return e;
    }

    // Reads exactly one comparison and translates the operator to the diagram's spelling: "=="
    // becomes "=" and "!=" becomes "<>". Whatever could join a second condition is looked for
    // afterwards and refused by name.
    Kosul kosul() {
        Kosul k;
        k.sol = ifade();
        static const QHash<QString, QString> karsilastirmalar = {
            {QStringLiteral("<"), QStringLiteral("<")},   {QStringLiteral(">"), QStringLiteral(">")},
            {QStringLiteral("<="), QStringLiteral("<=")}, {QStringLiteral(">="), QStringLiteral(">=")},
            {QStringLiteral("=="), QStringLiteral("=")},  {QStringLiteral("!="), QStringLiteral("<>")},
        };
        const Sozcuk &t = su();
        if (t.tur == Sozcuk::Isaret && karsilastirmalar.contains(t.metin)) {
            al();
            k.islec = karsilastirmalar.value(t.metin);
            k.sag = ifade();
        } else {
            // A bare value is true when it is not zero, as in both languages.
            k.islec = QStringLiteral("<>");
            k.sag = SayiIfadesi(QStringLiteral("0"), t.konum);
        }
        const Sozcuk &sonra = su();
        if ((sonra.tur == Sozcuk::Isaret && karsilastirmalar.contains(sonra.metin)))
            Reddet(sonra.konum, desteklenmiyor(QStringLiteral("zincirleme karşılaştırma")));
        // Python's operators are words and so arrive as name tokens; C's are signs and are checked
        // below. Without these tests the caller would refuse the same token with a more general
        // message.
        if (sonra.tur == Sozcuk::Ad && (sonra.metin == QLatin1String("and") || sonra.metin == QLatin1String("or")))
            Reddet(sonra.konum,
                   desteklenmiyor(QStringLiteral("mantıksal işleç «") + sonra.metin + QStringLiteral("»")));
        if (isaretMi("&&") || isaretMi("||"))
            Reddet(sonra.konum,
                   desteklenmiyor(QStringLiteral("mantıksal işleç «") + sonra.metin + QStringLiteral("»")));
        return k;
    }

    // Text pieces and values of an output line: a piece ", " between two values is the
    // separator the output shape writes between its items.
    static void ogeleriBirlestir(std::vector<CiktiOgesi> &ogeler, std::vector<CiktiOgesi> parcalar, Konum k) {
        // Traced for "x = %d, y = %d": the pieces are "x = ", a value, ", y = ", a value. The
        // third follows a value and loses its leading ", ", leaving the items "x = ", x, "y = ",
        // y, which the shape joins with ", " into the original line.
        const QString ayrac = QStringLiteral(", ");
        for (size_t n = 0; n < parcalar.size(); ++n) {
            CiktiOgesi p = std::move(parcalar[n]);
            if (p.metinMi) {
                // The neighbours are examined for their flag alone. The previous piece has been
                // moved from by now, but moving copies a plain flag, so it can still be read.
                if (n > 0 && !parcalar[n - 1].metinMi && p.metin.startsWith(ayrac))
                    p.metin.remove(0, 2);
                if (n + 1 < parcalar.size() && !parcalar[n + 1].metinMi && p.metin.endsWith(ayrac))
                    p.metin.chop(2);
                // A piece that was just ", " between two values is empty by now and disappears. An
                // empty first piece stays, so print("") still gives one empty text item instead of
                // being refused as an empty line.
                if (p.metin.isEmpty() && n > 0)
                    continue;
                if (p.metin.contains(u'\n') || p.metin.contains(u'\t'))
                    Reddet(k, desteklenmiyor(QStringLiteral("çıktı metninin ortasında satır sonu ya da sekme")));
                // The shape writes ", " between its items: a text "a, b" is two items.
                for (const QString &parca : p.metin.split(ayrac)) {
                    if (parca.contains(u',') || parca.contains(u'\''))
                        Reddet(k, desteklenmiyor(QStringLiteral("çıktı metninde ardından boşluk gelmeyen virgül ya da "
                                                                "tek tırnak")));
                    ogeler.push_back({true, parca, {}});
                }
                continue;
            }
            ogeler.push_back(std::move(p));
        }
        // Reached when there were no pieces at all, as with printf("\n") once its line end has
        // been taken off.
        if (ogeler.empty())
            Reddet(k, desteklenmiyor(QStringLiteral("boş çıktı satırı")));
    }
};

// ---------------------------------------------------------------------------------------
class PythonAyristirici : public Ayristirici {
public:
    explicit PythonAyristirici(const std::vector<Sozcuk> &s) : Ayristirici(s, KaynakDili::Python) {}

    // Program is passed on as the statement list itself. The loop ends because deyim either
    // consumes at least one token or refuses.
    Program Oku() {
        Program p;
        while (su().tur != Sozcuk::Son)
            deyim(p);
        return p;
    }

private:
    int donguler_ = 0;
    // A stack with one entry per open loop: true for a counted for, false for while. The top entry
    // decides whether break is accepted, and an empty stack means there is no loop to leave.
    std::vector<bool> sayacli_;

    // print and input are listed so that they cannot serve as values or variables. int, float,
    // range and map are not, and are recognised where their special forms are read.
    bool anahtarSozcuk(const QString &ad) const override {
        static const QStringList anahtarlar = {
            QStringLiteral("and"),    QStringLiteral("or"),     QStringLiteral("not"),      QStringLiteral("if"),
            QStringLiteral("elif"),   QStringLiteral("else"),   QStringLiteral("while"),    QStringLiteral("for"),
            QStringLiteral("in"),     QStringLiteral("def"),    QStringLiteral("return"),   QStringLiteral("import"),
            QStringLiteral("from"),   QStringLiteral("class"),  QStringLiteral("break"),    QStringLiteral("continue"),
            QStringLiteral("pass"),   QStringLiteral("lambda"), QStringLiteral("True"),     QStringLiteral("False"),
            QStringLiteral("None"),   QStringLiteral("try"),    QStringLiteral("except"),   QStringLiteral("with"),
            QStringLiteral("global"), QStringLiteral("del"),    QStringLiteral("is"),       QStringLiteral("yield"),
            QStringLiteral("print"),  QStringLiteral("input"),  QStringLiteral("nonlocal"), QStringLiteral("assert"),
        };
        return anahtarlar.contains(ad);
    }
    // A name becomes known with its first store in reading order, regardless of branches: one
    // assigned inside an if is known after that if.
    bool bilinenAd(const QString &ad, Konum) const override { return ondalik_.contains(ad); }

    void satirSonu() {
        if (su().tur != Sozcuk::SatirSonu)
            beklenmedik();
        al();
    }
    // Takes both forms of a block: one simple statement on the same line after the colon, or a new
    // line with an indented list of statements.
    std::vector<Deyim> blok() {
        bekle(":");
        std::vector<Deyim> d;
        if (su().tur != Sozcuk::SatirSonu) {
            basitDeyim(d);
            satirSonu();
            return d;
        }
        al();
        if (su().tur != Sozcuk::Girinti)
            Reddet(su().konum, QStringLiteral("girintili bir blok bekleniyordu"));
        al();
        // The end of the program closes a block as well as the dedent does. In that case the al()
        // below has nothing further to move to.
        while (su().tur != Sozcuk::Cikinti && su().tur != Sozcuk::Son)
            deyim(d);
        al();
        return d;
    }

    void deyim(std::vector<Deyim> &d) {
        const Sozcuk &t = su();
        // One level per nested statement, measured against the statement limit instead of the
        // smaller-scoped default for expressions.
        const Derinlik derin(*this, t.konum, kEnDerinDeyim);
        if (t.tur == Sozcuk::Girinti)
            beklenmedik();
        if (adMi("if")) {
            al();
            d.push_back(eger(t.konum));
        } else if (adMi("while")) {
            al();
            Deyim w;
            w.tur = Deyim::Surece;
            w.konum = t.konum;
            w.kosul = kosul();
            // Pushed only around the body, so a break in it sees this loop, and one after the loop
            // sees the enclosing loop again.
            sayacli_.push_back(false);
            w.govde = blok();
            sayacli_.pop_back();
            if (adMi("else"))
                Reddet(su().konum, desteklenmiyor(QStringLiteral("döngüden sonra «else»")));
            d.push_back(std::move(w));
        } else if (adMi("for")) {
            al();
            d.push_back(sayacli(t.konum));
        } else if (adMi("elif") || adMi("else")) {
            beklenmedik();
        } else {
            basitDeyim(d);
            satirSonu();
        }
    }

    // The caller has already consumed "if" or "elif". An elif becomes a single nested Eger in
    // degilse: if a, elif b, else c is read as a with an else part holding b, whose own else part
    // holds c.
    Deyim eger(Konum k) {
        Deyim e;
        e.tur = Deyim::Eger;
        e.konum = k;
        e.kosul = kosul();
        e.govde = blok();
        if (adMi("elif")) {
            const Konum ek = al().konum;
            e.degilse.push_back(eger(ek));
        } else if (adMi("else")) {
            al();
            e.degilse = blok();
        }
        return e;
    }

    // Reads "for name in range(…)" after the "for". range takes one to three values and is
    // rewritten as start, inclusive limit and step: range(10) becomes i=0,9,1.
    Deyim sayacli(Konum k) {
        Deyim f;
        f.tur = Deyim::Sayacli;
        f.konum = k;
        const Konum ak = su().konum;
        const QString ad = adAl();
        if (anahtarSozcuk(ad) || isaretMi(","))
            Reddet(ak, desteklenmiyor(QStringLiteral("bu «for» biçimi")));
        if (!adMi("in"))
            beklenmedik();
        al();
        if (!adMi("range"))
            Reddet(su().konum, desteklenmiyor(QStringLiteral("range(…) dışında bir şey üzerinde «for»")));
        al();
        bekle("(");
        std::vector<Ifade> a;
        a.push_back(ifade());
        while (isaretMi(",")) {
            al();
            a.push_back(ifade());
        }
        bekle(")");
        if (a.size() > 3)
            Reddet(k, desteklenmiyor(QStringLiteral("üçten çok değerli range")));
        for (const Ifade &e : a)
            if (e.ondalik)
                Reddet(e.konum, desteklenmiyor(QStringLiteral("tamsayı olmayan range değeri")));
        f.baslangic = a.size() == 1 ? SayiIfadesi(QStringLiteral("0"), k) : a[0];
        const Ifade son = a.size() == 1 ? a[0] : a[1];
        int yon = 1;
        f.adim = SayiIfadesi(QStringLiteral("1"), k);
        if (a.size() == 3) {
            f.adim = a[2];
            // The step must be a literal, with at most one minus sign before it, because its
            // direction decides below how the limit is shifted. Zero is refused, as it would never
            // reach a limit.
            const Ifade *sayi = &a[2];
            if (sayi->tur == Ifade::Eksi) {
                yon = -1;
                sayi = &sayi->alt[0];
            }
            if (sayi->tur != Ifade::Sayi || sayi->metin.toLongLong() == 0)
                Reddet(a[2].konum, desteklenmiyor(QStringLiteral("sabit olmayan ya da sıfır range adımı")));
        }
        // The limit moves one back against the direction of counting. range(10, 0, -1) has yon -1,
        // so 0 becomes 1 and the loop runs 10,1,-1. With range(0, 10, 2) the limit is 9, and 8 is
        // still the last value.
        f.sinir = SinirKaydir(son, -yon, k);
        // Entered after the range values and before the body: the body may use the counter, while
        // range(i) cannot refer to a counter i that did not exist yet.
        ondalik_[ad] = false;
        f.hedef.tur = Ifade::Ad;
        f.hedef.metin = ad;
        f.hedef.konum = ak;
        sayacli_.push_back(true);
        f.govde = blok();
        sayacli_.pop_back();
        // A body can be read correctly and still produce no statements: A = [] makes none.
        if (f.govde.empty())
            Reddet(k, desteklenmiyor(QStringLiteral("gövdesi boş döngü")));
        return f;
    }

    // Reads int(input()), float(input()) or input(); false when the value is not one.
    bool girdiMi(bool &ondalik) {
        // Kept so that a value which merely begins like an input, such as int(x), can be handed
        // back untouched for ifade() to judge. Once "input(" has been seen there is no going back,
        // and a mismatch is refused.
        const size_t bas = i_;
        ondalik = false;
        bool sarili = false;
        if ((adMi("int") || adMi("float")) && isaretMi("(", 1) && adMi("input", 2)) {
            ondalik = adMi("float");
            sarili = true;
            al();
            al();
        }
        // Bare input() is accepted too and counts as whole, like int(input()). Only the float form
        // sets ondalik for a value that is an input.
        if (!adMi("input") || !isaretMi("(", 1)) {
            i_ = bas;
            return false;
        }
        al();
        al();
        if (su().tur == Sozcuk::Metin)
            Reddet(su().konum, desteklenmiyor(QStringLiteral("input() içinde soru metni")));
        bekle(")");
        if (sarili)
            bekle(")");
        return true;
    }

    // The order of the tests matters: break and print are keywords and must be handled before the
    // general keyword refusal. input passes that refusal so that a lone input() is reported as a
    // function call.
    void basitDeyim(std::vector<Deyim> &d) {
        const Sozcuk &t = su();
        if (t.tur != Sozcuk::Ad)
            beklenmedik();
        if (t.metin == QLatin1String("break")) {
            if (sayacli_.empty())
                Reddet(t.konum, QStringLiteral("döngü dışında «break»"));
            if (sayacli_.back())
                Reddet(t.konum, desteklenmiyor(QStringLiteral("sayaçlı döngüden «break» ile çıkmak")));
            al();
            Deyim k;
            k.tur = Deyim::Kir;
            k.konum = t.konum;
            d.push_back(k);
            return;
        }
        if (t.metin == QLatin1String("print")) {
            d.push_back(yazdir());
            return;
        }
        if (anahtarSozcuk(t.metin) && t.metin != QLatin1String("input"))
            Reddet(t.konum, desteklenmiyor(QStringLiteral("«") + t.metin + QStringLiteral("»")));
        if (isaretMi("(", 1))
            Reddet(t.konum, desteklenmiyor(QStringLiteral("işlev çağrısı «") + t.metin + QStringLiteral("(…)»")));
        if (isaretMi(",", 1))
            return cokluGirdi(d);
        // The target is read after the value, so that a name is known from its first store.
        const size_t hedefBasi = i_;
        // For "A[i] = x + 1" the steps are: skip to the "=", read the value, record the type of A,
        // go back and read A[i], then jump forward to the end of the value.
        const Konum hk = t.konum;
        const QString ad = al().metin;
        int derinlik = 0;
        // Looks for the assignment sign outside square brackets. Signs ending in "=" count, apart
        // from "==", so a statement "a <= b" stops at "<=" and is refused in birlesikAtama as an
        // unknown operator. Reaching the line end means there was no assignment.
        while (derinlik > 0 ||
               !(su().tur == Sozcuk::Isaret && (su().metin.endsWith(u'=') && su().metin != QLatin1String("==")))) {
            if (su().tur == Sozcuk::SatirSonu || su().tur == Sozcuk::Son)
                Reddet(hk, desteklenmiyor(QStringLiteral("tek başına ifade")));
            if (isaretMi("["))
                ++derinlik;
            if (isaretMi("]"))
                --derinlik;
            al();
        }
        const Sozcuk &islec = al();
        Deyim a;
        a.konum = hk;
        bool girdiOndalik = false;
        // An input counts only with plain "="; after "+=" the word input reaches ifade() and is
        // refused there as a keyword.
        if (islec.metin == u'=' && girdiMi(girdiOndalik)) {
            a.tur = Deyim::Girdi;
            // A list's elements share one type: a decimal one makes them all decimal.
            if (!dizi_.value(ad) || girdiOndalik)
                ondalik_[ad] = girdiOndalik;
            // Saves the place after the value, since reading the target moves i_ back to the start
            // of the line. Without restoring it the line would be read again.
            const size_t son = i_;
            i_ = hedefBasi;
            a.hedefler.push_back(hedef());
            i_ = son;
            d.push_back(std::move(a));
            return;
        }
        if (islec.metin == u'=' && isaretMi("[")) {
            listeKur(d, ad, hk, hedefBasi);
            return;
        }
        // Read while the name still has its former state, so x = x + 1 is refused if x has never
        // been stored.
        Ifade deger = ifade();
        const size_t son = i_;
        // The old value is read through hedef() before the name is entered, so x += 1 also needs
        // an x that exists already.
        if (islec.metin != u'=') {
            i_ = hedefBasi;
            Ifade eski = hedef();
            deger = birlesikAtama(islec, std::move(eski), std::move(deger));
        }
        // A plain name takes the type of its latest value: x = 1 and then x = 1.5 makes it decimal
        // from there on. A list can only change from whole to decimal: after A[0] = 1.5, A[1] = 2
        // leaves A decimal.
        if (!dizi_.value(ad))
            ondalik_[ad] = deger.ondalik;
        else if (deger.ondalik)
            ondalik_[ad] = true;
        i_ = hedefBasi;
        a.hedef = hedef();
        i_ = son;
        a.tur = Deyim::Atama;
        a.deger = std::move(deger);
        d.push_back(std::move(a));
    }

    // Dropping the final "=" leaves the operator: "//=" gives "//". The right side is already a
    // complete tree, so x *= a + b becomes x * (a + b) without needing brackets.
    Ifade birlesikAtama(const Sozcuk &islec, Ifade eski, Ifade deger) {
        const QString m = islec.metin.chopped(1);
        if (m == u'+' || m == u'-' || m == u'*')
            return IkiliIfade(m[0], std::move(eski), std::move(deger));
        if (m == u'/')
            return IkiliIfade(u'/', std::move(eski), std::move(deger));
        if (m == QLatin1String("//") || m == u'%') {
            if (eski.ondalik || deger.ondalik)
                Reddet(islec.konum, QStringLiteral("tamsayı olmayan işlenenlerle «%1»").arg(islec.metin) +
                                        QStringLiteral(" desteklenmiyor"));
            return IkiliIfade(m == u'%' ? u'%' : u'\\', std::move(eski), std::move(deger));
        }
        if (m == QLatin1String("**")) {
            Ifade e = IkiliIfade(u'^', std::move(eski), std::move(deger));
            e.ondalik = true;
            return e;
        }
        Reddet(islec.konum, desteklenmiyor(QStringLiteral("«") + islec.metin + QStringLiteral("» işleci")));
    }

    // A = [0] * 5 or A = [1, 2, 3]: the elements one by one, as the diagram has no lists.
    void listeKur(std::vector<Deyim> &d, const QString &ad, Konum k, size_t hedefBasi) {
        // For a plain name the tokens are name, "=", "[", so i_ stands exactly two past hedefBasi.
        // Anything further means the target had an index, as in A[0] = [1, 2].
        if (i_ > hedefBasi + 2)
            Reddet(k, desteklenmiyor(QStringLiteral("liste elemanına liste atamak")));
        al();
        std::vector<Ifade> degerler;
        // Testing for "]" at the top accepts both an empty list and a comma after the last value.
        while (!isaretMi("]")) {
            degerler.push_back(ifade());
            if (!isaretMi(","))
                break;
            al();
        }
        bekle("]");
        long long tekrar = 1;
        if (isaretMi("*")) {
            al();
            if (su().tur != Sozcuk::Sayi || su().metin.contains(u'.'))
                Reddet(su().konum, desteklenmiyor(QStringLiteral("sabit olmayan liste uzunluğu")));
            tekrar = al().metin.toLongLong();
        }
        const long long uzunluk = tekrar * (long long)degerler.size();
        if (uzunluk > 1000)
            Reddet(k, desteklenmiyor(QStringLiteral("1000 elemandan uzun liste")));
        // The name is entered after its values have been read, so a list cannot refer to itself in
        // its first assignment.
        dizi_[ad] = true;
        bool ondalik = false;
        for (const Ifade &e : degerler)
            ondalik = ondalik || e.ondalik;
        ondalik_[ad] = ondalik;
        // The values repeat by the remainder: [1, 2] * 2 stores 1, 2, 1, 2 at 0 to 3. An empty
        // list has length 0, so the loop is skipped and the remainder by zero is never computed;
        // the name is still known afterwards.
        for (long long n = 0; n < uzunluk; ++n) {
            Deyim a;
            a.tur = Deyim::Atama;
            a.konum = k;
            a.hedef.tur = Ifade::Eleman;
            a.hedef.metin = ad;
            a.hedef.konum = k;
            a.hedef.alt.push_back(SayiIfadesi(QString::number(n), k));
            a.deger = degerler[size_t(n % (long long)degerler.size())];
            d.push_back(std::move(a));
        }
    }

    // a, b = map(int, input().split(","))
    void cokluGirdi(std::vector<Deyim> &d) {
        // Matches one fixed pattern token by token, optionally wrapped in list(…). The names are
        // collected first and entered in ondalik_ only when the whole right side has matched.
        const Konum k = su().konum;
        std::vector<Konum> yerler;
        QStringList adlar;
        for (;;) {
            yerler.push_back(su().konum);
            adlar.push_back(adAl());
            if (!isaretMi(","))
                break;
            al();
        }
        bekle("=");
        const bool liste = adMi("list");
        if (liste) {
            al();
            bekle("(");
        }
        if (!adMi("map"))
            Reddet(su().konum, desteklenmiyor(QStringLiteral("map(int, input().split(\",\")) dışında çoklu atama")));
        al();
        bekle("(");
        if (!adMi("int") && !adMi("float"))
            beklenmedik();
        // The same type applies to all the names, as one map call converts them all.
        const bool ondalik = al().metin == QLatin1String("float");
        bekle(",");
        if (!adMi("input"))
            beklenmedik();
        al();
        bekle("(");
        bekle(")");
        bekle(".");
        if (!adMi("split"))
            beklenmedik();
        al();
        bekle("(");
        if (su().tur != Sozcuk::Metin || su().metin != QLatin1String(","))
            Reddet(su().konum, desteklenmiyor(QStringLiteral("virgülden başka ayraçla split")));
        al();
        bekle(")");
        bekle(")");
        if (liste)
            bekle(")");
        // One statement holds all the targets in source order, each with its own place, so the
        // values are read together from one line.
        Deyim g;
        g.tur = Deyim::Girdi;
        g.konum = k;
        for (qsizetype n = 0; n < adlar.size(); ++n) {
            ondalik_[adlar[n]] = ondalik;
            Ifade e;
            e.tur = Ifade::Ad;
            e.metin = adlar[n];
            e.konum = yerler[size_t(n)];
            e.ondalik = ondalik;
            g.hedefler.push_back(e);
        }
        d.push_back(std::move(g));
    }

    Deyim yazdir() {
        // The "print" token is still unread when this is called, and consuming it gives the
        // statement its place.
        const Konum k = al().konum;
        bekle("(");
        std::vector<CiktiOgesi> parcalar;
        std::vector<CiktiOgesi> ogeler;
        while (!isaretMi(")")) {
            // A name followed by "=" is a keyword argument and has to be caught before ifade(),
            // which would report it as an undeclared name. Just sep=", " is accepted, since the
            // shape writes that separator itself.
            if (su().tur == Sozcuk::Ad && isaretMi("=", 1)) {
                const Sozcuk &anahtar = al();
                al();
                if (anahtar.metin != QLatin1String("sep") || su().tur != Sozcuk::Metin)
                    Reddet(anahtar.konum,
                           desteklenmiyor(QStringLiteral("print(…) içinde «") + anahtar.metin + QStringLiteral("=»")));
                if (su().metin != QLatin1String(", "))
                    Reddet(su().konum, desteklenmiyor(QStringLiteral("\", \" dışında bir sep")));
                al();
            } else if (su().tur == Sozcuk::Metin) {
                parcalar.push_back({true, al().metin, {}});
            } else if (su().tur == Sozcuk::FMetin) {
                fMetin(al(), parcalar);
            } else {
                parcalar.push_back({false, QString(), ifade()});
            }
            if (!isaretMi(","))
                break;
            al();
        }
        bekle(")");
        if (parcalar.empty())
            Reddet(k, desteklenmiyor(QStringLiteral("boş print()")));
        // Each argument is an item of its own; an f-string's pieces are items too.
        Deyim c;
        c.tur = Deyim::Cikti;
        c.konum = k;
        // Handed over one at a time, so no piece has a neighbour and no ", " is trimmed. print("a,
        // ", x, sep=", ") gives the items "a", "" and x, which join to "a, , x", just as Python
        // prints it.
        for (CiktiOgesi &p : parcalar) {
            std::vector<CiktiOgesi> tek;
            tek.push_back(std::move(p));
            ogeleriBirlestir(ogeler, std::move(tek), k);
        }
        c.ogeler = std::move(ogeler);
        return c;
    }

    // Splits f"x = {x}, y = {y}" into text and values, then lets ogeleriBirlestir trim the
    // separators. That has to happen here, where the pieces are still side by side, because yazdir
    // later passes them on singly.
    void fMetin(const Sozcuk &t, std::vector<CiktiOgesi> &ogeler) {
        std::vector<CiktiOgesi> parcalar;
        QString metin;
        const QString &m = t.metin;
        for (qsizetype n = 0; n < m.size(); ++n) {
            // Doubled braces stand for one literal brace and must be tested before the single "{",
            // which would open a value.
            if (m[n] == u'{' && n + 1 < m.size() && m[n + 1] == u'{') {
                metin += u'{';
                ++n;
            } else if (m[n] == u'}' && n + 1 < m.size() && m[n + 1] == u'}') {
                metin += u'}';
                ++n;
            } else if (m[n] == u'{') {
                const qsizetype son = m.indexOf(u'}', n);
                if (son < 0)
                    Reddet(t.konum, QStringLiteral("f-metinde kapanmayan «{»"));
                const QString ic = m.mid(n + 1, son - n - 1);
                if (ic.contains(u':') || ic.contains(u'!') || ic.contains(u'='))
                    Reddet(t.konum, desteklenmiyor(QStringLiteral("f-metinde biçim belirtimi")));
                if (!metin.isEmpty())
                    parcalar.push_back({true, metin, {}});
                metin.clear();
                // The inner text gets its own tokens and its own reader. The reader refers to the
                // stored list, and it is gone before the next emplace_back could move that list.
                PythonAyristirici ic_(icSozcukler_.emplace_back(Sozcukle(ic, KaynakDili::Python)));
                // The names known so far are copied in, so the inner expression sees them with
                // their types. Only ifade() is called on the inner reader, so there are no new
                // names to bring back.
                ic_.ondalik_ = ondalik_;
                ic_.dizi_ = dizi_;
                Ifade e = ic_.ifade();
                // The expression must use up the inner text: {a b} stops after a and is refused
                // here.
                if (ic_.su().tur != Sozcuk::SatirSonu && ic_.su().tur != Sozcuk::Son)
                    Reddet(t.konum, desteklenmiyor(QStringLiteral("f-metinde bu ifade")));
                parcalar.push_back({false, QString(), std::move(e)});
                // Leaves n on the closing brace; the loop's own step then moves past it.
                n = son;
            } else {
                metin += m[n];
            }
        }
        if (!metin.isEmpty() || parcalar.empty())
            parcalar.push_back({true, metin, {}});
        // The inner reader was given just the text between the braces, so its places do not fit
        // the program. The value takes the place of the f-string instead.
        for (CiktiOgesi &p : parcalar)
            if (!p.metinMi)
                p.ifade.konum = t.konum;
        std::vector<CiktiOgesi> birlesik;
        ogeleriBirlestir(birlesik, std::move(parcalar), t.konum);
        for (CiktiOgesi &o : birlesik)
            ogeler.push_back(std::move(o));
    }

    // Owns the token lists that the inner readers of fMetin refer to while they run.
    std::vector<std::vector<Sozcuk>> icSozcukler_;
};

// ---------------------------------------------------------------------------------------
class CAyristirici : public Ayristirici {
public:
    explicit CAyristirici(const std::vector<Sozcuk> &s) : Ayristirici(s, KaynakDili::C) {}

    // The whole program must be one int main with empty or void parameters. Names must be declared
    // before use, so a single pass in reading order is enough.
    Program Oku() {
        if (!(adMi("int") && adMi("main", 1) && isaretMi("(", 2)))
            Reddet(su().konum, desteklenmiyor(QStringLiteral("«int main(…)» dışında bir bildirim")));
        i_ += 3;
        if (adMi("void"))
            al();
        bekle(")");
        bekle("{");
        Program p;
        while (!isaretMi("}")) {
            if (adMi("return")) {
                const Konum k = al().konum;
                // return 0; is optional and accepted only right before main's closing brace, which
                // is why three tokens are examined. A return inside a nested block is refused in
                // deyim as a keyword.
                if (!(su().tur == Sozcuk::Sayi && su().metin == u'0' && isaretMi(";", 1) && isaretMi("}", 2)))
                    Reddet(k, desteklenmiyor(QStringLiteral("main'in sonundaki «return 0;» dışında return")));
                // Skips "0" and ";" and leaves the "}" for the bekle below.
                i_ += 2;
                break;
            }
            oge(p);
        }
        bekle("}");
        if (su().tur != Sozcuk::Son)
            Reddet(su().konum, desteklenmiyor(QStringLiteral("main'den sonra bir bildirim")));
        return p;
    }

private:
    // Works as in the Python reader: one entry per open loop, true for a counted for, which break
    // may not leave. do … while pushes false like while.
    std::vector<bool> sayacli_;

    bool anahtarSozcuk(const QString &ad) const override {
        static const QStringList anahtarlar = {
            QStringLiteral("int"),    QStringLiteral("double"), QStringLiteral("float"),    QStringLiteral("char"),
            QStringLiteral("long"),   QStringLiteral("short"),  QStringLiteral("unsigned"), QStringLiteral("signed"),
            QStringLiteral("if"),     QStringLiteral("else"),   QStringLiteral("while"),    QStringLiteral("do"),
            QStringLiteral("for"),    QStringLiteral("break"),  QStringLiteral("continue"), QStringLiteral("return"),
            QStringLiteral("switch"), QStringLiteral("case"),   QStringLiteral("goto"),     QStringLiteral("struct"),
            QStringLiteral("void"),   QStringLiteral("const"),  QStringLiteral("static"),   QStringLiteral("sizeof"),
            QStringLiteral("printf"), QStringLiteral("scanf"),  QStringLiteral("default"),  QStringLiteral("typedef"),
        };
        return anahtarlar.contains(ad);
    }
    // A name is known from its declaration on. There is one table for all of main, which is why
    // declarations inside inner blocks are refused.
    bool bilinenAd(const QString &ad, Konum) const override { return ondalik_.contains(ad); }

    // Reads one declaration or statement. The other type words are caught here so that the refusal
    // speaks of the type; deyim would refuse them merely as keywords.
    void oge(std::vector<Deyim> &d) {
        if (adMi("int") || adMi("double")) {
            bildirim(d);
            return;
        }
        static const QStringList turler = {
            QStringLiteral("float"),    QStringLiteral("char"),   QStringLiteral("long"),  QStringLiteral("short"),
            QStringLiteral("unsigned"), QStringLiteral("signed"), QStringLiteral("const"), QStringLiteral("static")};
        if (su().tur == Sozcuk::Ad && turler.contains(su().metin))
            Reddet(su().konum, desteklenmiyor(QStringLiteral("«") + su().metin + QStringLiteral("» türü")));
        deyim(d);
    }

    // A declaration without a value makes no statement and just records the name and type. With
    // values, int a = 1, b[2] = {3}; gives a = 1, b[0] = 3, b[1] = 0.
    void bildirim(std::vector<Deyim> &d) {
        const bool ondalik = al().metin == QLatin1String("double");
        for (;;) {
            const Konum k = su().konum;
            const QString ad = adAl();
            if (anahtarSozcuk(ad))
                Reddet(k, desteklenmiyor(QStringLiteral("«") + ad + QStringLiteral("» burada")));
            if (ondalik_.contains(ad))
                Reddet(k, QStringLiteral("«") + ad + QStringLiteral("» ikinci kez bildiriliyor"));
            // -1 marks a plain variable, so that a written length of 0 can still be told apart
            // from it.
            long long uzunluk = -1;
            if (isaretMi("[")) {
                al();
                if (su().tur != Sozcuk::Sayi || su().metin.contains(u'.'))
                    Reddet(su().konum, desteklenmiyor(QStringLiteral("sabit olmayan dizi uzunluğu")));
                uzunluk = al().metin.toLongLong();
                bekle("]");
                dizi_[ad] = true;
            }
            // Entered before the initialiser is read, as in C, where the name is already in scope
            // there.
            ondalik_[ad] = ondalik;
            if (isaretMi("=")) {
                al();
                if (uzunluk >= 0) {
                    diziKur(d, ad, k, uzunluk, ondalik);
                } else {
                    Deyim a;
                    a.tur = Deyim::Atama;
                    a.konum = k;
                    a.hedef.tur = Ifade::Ad;
                    a.hedef.metin = ad;
                    a.hedef.konum = k;
                    a.hedef.ondalik = ondalik;
                    a.deger = deger(ondalik, k);
                    d.push_back(std::move(a));
                }
            }
            if (!isaretMi(","))
                break;
            al();
        }
        bekle(";");
    }

    // Refuses a decimal value for a whole target: C would silently cut int x = 2.5 to 2. The
    // opposite direction, a whole value for a double, is allowed.
    Ifade deger(bool hedefOndalik, Konum k) {
        Ifade e = ifade();
        if (e.ondalik && !hedefOndalik)
            Reddet(k, desteklenmiyor(QStringLiteral("ondalık değerin tamsayı değişkene atanması")));
        return e;
    }

    // Writes the initialiser as one assignment per element. The length limit is checked here, so
    // it applies to arrays with initial values, which are the ones that turn into statements.
    void diziKur(std::vector<Deyim> &d, const QString &ad, Konum k, long long uzunluk, bool ondalik) {
        bekle("{");
        std::vector<Ifade> degerler;
        while (!isaretMi("}")) {
            degerler.push_back(deger(ondalik, k));
            if (!isaretMi(","))
                break;
            al();
        }
        bekle("}");
        if (uzunluk > 1000)
            Reddet(k, desteklenmiyor(QStringLiteral("1000 elemandan uzun dizi")));
        if ((long long)degerler.size() > uzunluk)
            Reddet(k, QStringLiteral("dizide yerinden çok değer var"));
        for (long long n = 0; n < uzunluk; ++n) {
            Deyim a;
            a.tur = Deyim::Atama;
            a.konum = k;
            a.hedef.tur = Ifade::Eleman;
            a.hedef.metin = ad;
            a.hedef.konum = k;
            a.hedef.alt.push_back(SayiIfadesi(QString::number(n), k));
            // Places without a value get 0, as in C: int a[4] = {1, 2} stores 1, 2, 0, 0.
            a.deger = n < (long long)degerler.size() ? degerler[size_t(n)] : SayiIfadesi(QStringLiteral("0"), k);
            d.push_back(std::move(a));
        }
    }

    // Reads a body with or without braces. An empty pair of braces gives an empty list, and
    // callers that need a body, such as for and do … while, test for that themselves.
    std::vector<Deyim> govde() {
        std::vector<Deyim> d;
        if (isaretMi("{")) {
            al();
            while (!isaretMi("}")) {
                // Stops at the end of the program when the closing brace is absent, with the
                // refusal for a program that ends too early.
                if (su().tur == Sozcuk::Son)
                    beklenmedik();
                if (adMi("int") || adMi("double"))
                    Reddet(su().konum, desteklenmiyor(QStringLiteral("iç blokta bildirim")));
                oge(d);
            }
            al();
        } else {
            deyim(d);
        }
        return d;
    }

    void deyim(std::vector<Deyim> &d) {
        const Sozcuk &t = su();
        const Konum k = t.konum;
        const Derinlik derin(*this, k, kEnDerinDeyim);
        if (isaretMi("{")) {
            // A bare block is dissolved into the surrounding list. No scope is lost by that, as
            // inner blocks cannot declare anything. The temporary list lives until the loop is
            // over, so moving out of it is fine.
            for (Deyim &x : govde())
                d.push_back(std::move(x));
        } else if (adMi("if")) {
            al();
            Deyim e;
            e.tur = Deyim::Eger;
            e.konum = k;
            bekle("(");
            e.kosul = kosul();
            bekle(")");
            e.govde = govde();
            // An else goes to the nearest if: an inner if without braces is read completely by
            // govde() above, and takes the else before this test sees it.
            if (adMi("else")) {
                al();
                e.degilse = govde();
            }
            d.push_back(std::move(e));
        } else if (adMi("while")) {
            al();
            Deyim w;
            w.tur = Deyim::Surece;
            w.konum = k;
            bekle("(");
            w.kosul = kosul();
            bekle(")");
            sayacli_.push_back(false);
            w.govde = govde();
            sayacli_.pop_back();
            d.push_back(std::move(w));
        } else if (adMi("do")) {
            al();
            Deyim w;
            w.tur = Deyim::YapSurece;
            w.konum = k;
            // Popped before the condition is read, so the entry covers the body alone, as with
            // while.
            sayacli_.push_back(false);
            w.govde = govde();
            sayacli_.pop_back();
            if (!adMi("while"))
                beklenmedik();
            al();
            bekle("(");
            w.kosul = kosul();
            bekle(")");
            bekle(";");
            if (w.govde.empty())
                Reddet(k, desteklenmiyor(QStringLiteral("gövdesi boş do … while")));
            d.push_back(std::move(w));
        } else if (adMi("for")) {
            al();
            d.push_back(sayacli(k));
        } else if (adMi("break")) {
            // An empty stack and a counted loop are refused with different messages: the first is
            // an error in C too, the second is valid C outside the subset.
            if (sayacli_.empty())
                Reddet(k, QStringLiteral("döngü dışında «break»"));
            if (sayacli_.back())
                Reddet(k, desteklenmiyor(QStringLiteral("sayaçlı döngüden «break» ile çıkmak")));
            al();
            bekle(";");
            Deyim b;
            b.tur = Deyim::Kir;
            b.konum = k;
            d.push_back(b);
        } else if (adMi("printf")) {
            d.push_back(yazdir());
            bekle(";");
        } else if (adMi("scanf")) {
            d.push_back(oku());
            bekle(";");
        } else if (isaretMi(";")) {
            // This also refuses while (x); because the lone semicolon would be read as the body.
            Reddet(k, desteklenmiyor(QStringLiteral("boş deyim")));
        } else if (t.tur == Sozcuk::Ad && anahtarSozcuk(t.metin)) {
            // Comes after the keywords that are handled above, so it catches the rest: continue,
            // switch, return in a nested block, or an else without its if.
            Reddet(k, desteklenmiyor(QStringLiteral("«") + t.metin + QStringLiteral("»")));
        } else {
            d.push_back(atama());
            bekle(";");
        }
    }

    // x = e, x += e, x++, ++x, x--, --x
    Deyim atama() {
        // As statements x++ and ++x do the same thing, since nobody uses their value, so both
        // become x = x + 1. The semicolon is left to the caller.
        const Konum k = su().konum;
        Deyim a;
        a.tur = Deyim::Atama;
        a.konum = k;
        if (isaretMi("++") || isaretMi("--")) {
            const QChar islec = al().metin[0];
            a.hedef = hedef();
            a.deger = IkiliIfade(islec, a.hedef, SayiIfadesi(QStringLiteral("1"), k));
            return a;
        }
        if (su().tur == Sozcuk::Ad && isaretMi("(", 1))
            Reddet(k, desteklenmiyor(QStringLiteral("işlev çağrısı «") + su().metin + QStringLiteral("(…)»")));
        a.hedef = hedef();
        if (isaretMi("++") || isaretMi("--")) {
            const QChar islec = al().metin[0];
            a.deger = IkiliIfade(islec, a.hedef, SayiIfadesi(QStringLiteral("1"), k));
            return a;
        }
        const Sozcuk &islec = su();
        // Comparisons also end in "=" and have to be excluded one by one; what remains is "=" or
        // an operator with "=" attached.
        if (islec.tur != Sozcuk::Isaret || !islec.metin.endsWith(u'=') || islec.metin == QLatin1String("==") ||
            islec.metin == QLatin1String("!=") || islec.metin == QLatin1String("<=") ||
            islec.metin == QLatin1String(">="))
            beklenmedik();
        al();
        Ifade e = ifade();
        // Plain "=" leaves an empty text here, which matches no operator and keeps the value as it
        // was read.
        const QString m = islec.metin.chopped(1);
        if (m == u'+' || m == u'-' || m == u'*')
            e = IkiliIfade(m[0], a.hedef, std::move(e));
        else if (m == u'/')
            e = bolme(k, a.hedef, std::move(e), QStringLiteral("/"));
        else if (m == u'%') {
            if (a.hedef.ondalik || e.ondalik)
                Reddet(islec.konum, desteklenmiyor(QStringLiteral("tamsayı olmayan işlenenlerle «%»")));
            e = IkiliIfade(u'%', a.hedef, std::move(e));
        } else if (!m.isEmpty())
            Reddet(islec.konum, desteklenmiyor(QStringLiteral("«") + islec.metin + QStringLiteral("» işleci")));
        // Tested on the finished value: for an int x, x /= 2 is whole division and passes, while x
        // *= 0.5 is decimal and is refused.
        if (e.ondalik && !a.hedef.ondalik)
            Reddet(k, desteklenmiyor(QStringLiteral("ondalık değerin tamsayı değişkene atanması")));
        a.deger = std::move(e);
        return a;
    }

    // Accepts the for loops that amount to counting: a start, one comparison with the counter on
    // the left, and a constant step. for (i = 0; i < n; i++) becomes i=0,n - 1,1.
    Deyim sayacli(Konum k) {
        Deyim f;
        f.tur = Deyim::Sayacli;
        f.konum = k;
        bekle("(");
        if (adMi("int")) {
            al();
            const QString ad = su().metin;
            // The counter goes into the same table as the other names, so it stays known after the
            // loop, and declaring the same name again is refused.
            if (ondalik_.contains(ad))
                Reddet(su().konum, QStringLiteral("«") + ad + QStringLiteral("» ikinci kez bildiriliyor"));
            ondalik_[ad] = false;
        }
        const Konum sk = su().konum;
        if (su().tur != Sozcuk::Ad || !isaretMi("=", 1))
            Reddet(sk, desteklenmiyor(QStringLiteral("«sayaç = başlangıç» ile başlamayan for")));
        f.hedef = hedef();
        if (f.hedef.tur != Ifade::Ad || f.hedef.ondalik)
            Reddet(sk, desteklenmiyor(QStringLiteral("tamsayı değişken olmayan for sayacı")));
        // Consumes the "=", which the test above found directly after the name; that also rules
        // out an array element as the counter.
        al();
        f.baslangic = ifade();
        bekle(";");
        const Konum kk = su().konum;
        if (!(su().tur == Sozcuk::Ad && su().metin == f.hedef.metin))
            Reddet(kk, desteklenmiyor(QStringLiteral("sayacı solda karşılaştırmayan for koşulu")));
        al();
        const QString karsilastirma = su().metin;
        if (su().tur != Sozcuk::Isaret ||
            !QStringList{QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">=")}.contains(
                karsilastirma))
            Reddet(su().konum, desteklenmiyor(QStringLiteral("bu for koşulu")));
        al();
        Ifade son = ifade();
        if (son.ondalik)
            Reddet(kk, desteklenmiyor(QStringLiteral("tamsayı olmayan for sınırı")));
        bekle(";");
        const Konum ak = su().konum;
        // Stays 0 when none of the three forms below matches, so one test refuses both an unknown
        // form and a written step of 0.
        long long adim = 0;
        // The temporary byte array lives until the whole condition has been evaluated, so its
        // pointer is valid during the calls.
        if (adMi(f.hedef.metin.toUtf8().constData()) && (isaretMi("++", 1) || isaretMi("--", 1))) {
            al();
            adim = al().metin == QLatin1String("++") ? 1 : -1;
        } else if ((isaretMi("++") || isaretMi("--")) && adMi(f.hedef.metin.toUtf8().constData(), 1)) {
            adim = al().metin == QLatin1String("++") ? 1 : -1;
            al();
        } else if (adMi(f.hedef.metin.toUtf8().constData()) && (isaretMi("+=", 1) || isaretMi("-=", 1)) &&
                   su(2).tur == Sozcuk::Sayi && !su(2).metin.contains(u'.')) {
            al();
            // The sign must be consumed before the number behind it, hence the separate statement.
            // i -= 2 gives 2 * -1 = -2.
            const bool arti = al().metin == QLatin1String("+=");
            adim = al().metin.toLongLong() * (arti ? 1 : -1);
        }
        if (adim == 0)
            Reddet(ak, desteklenmiyor(QStringLiteral("sabit olmayan ya da sıfır for adımı")));
        bekle(")");
        const bool artan = karsilastirma.startsWith(u'<');
        // "<" and "<=" need a step upwards, ">" and ">=" one downwards. i < 10 with i-- is
        // refused.
        if (artan != (adim > 0))
            Reddet(kk, desteklenmiyor(QStringLiteral("adımla ters yönde for koşulu")));
        // The limit becomes inclusive: i < 10 gives 9 and i > 0 gives 1, while "<=" and ">="
        // already include theirs and stay unchanged.
        if (karsilastirma == u'<')
            f.sinir = SinirKaydir(son, -1, kk);
        else if (karsilastirma == u'>')
            f.sinir = SinirKaydir(son, 1, kk);
        else
            f.sinir = son;
        f.adim = SayiIfadesi(QString::number(std::abs(adim)), ak);
        // Written as a sign over a positive number, the same tree the Python reader gets from a
        // step such as -2.
        if (adim < 0) {
            Ifade eksi;
            eksi.tur = Ifade::Eksi;
            eksi.konum = ak;
            eksi.alt.push_back(f.adim);
            f.adim = eksi;
        }
        sayacli_.push_back(true);
        f.govde = govde();
        sayacli_.pop_back();
        if (f.govde.empty())
            Reddet(k, desteklenmiyor(QStringLiteral("gövdesi boş döngü")));
        return f;
    }

    // The conversions of a format, in order; literal text between them kept for printf.
    struct Bicim {
        // Value pieces are placeholders here: their expression stays empty until yazdir fills it
        // from the arguments.
        std::vector<CiktiOgesi> parcalar;
        // Entry n belongs to the n-th value piece, so both lists must be walked in step.
        std::vector<QString> donusumler;
    };
    // Shared by printf and scanf, with okuma true for scanf. A conversion is read as an optional
    // "l" and one character, so widths and precisions fail the list: "%.2f" yields "." and is
    // refused. So is a "%" at the very end, which yields an empty text.
    Bicim bicimOku(const Sozcuk &t, bool okuma) {
        Bicim b;
        QString metin;
        const QString &m = t.metin;
        for (qsizetype n = 0; n < m.size(); ++n) {
            if (m[n] != u'%') {
                metin += m[n];
                continue;
            }
            // "%%" is a literal percent sign for printf alone; in a scanf format it is refused as
            // a conversion.
            if (n + 1 < m.size() && m[n + 1] == u'%' && !okuma) {
                metin += u'%';
                ++n;
                continue;
            }
            QString d;
            ++n;
            if (n < m.size() && m[n] == u'l') {
                d += u'l';
                ++n;
            }
            if (n < m.size())
                d += m[n];
            static const QStringList yazma = {QStringLiteral("d"), QStringLiteral("i"), QStringLiteral("f"),
                                              QStringLiteral("g"), QStringLiteral("s"), QStringLiteral("lf"),
                                              QStringLiteral("lg")};
            static const QStringList okumaBicimleri = {QStringLiteral("d"), QStringLiteral("lf"), QStringLiteral("s")};
            if (!(okuma ? okumaBicimleri : yazma).contains(d))
                Reddet(t.konum, desteklenmiyor(QStringLiteral("«%") + d + QStringLiteral("» dönüşümü")));
            if (!metin.isEmpty() || b.parcalar.empty())
                b.parcalar.push_back({true, metin, {}});
            metin.clear();
            b.parcalar.push_back({false, QString(), {}});
            b.donusumler.push_back(d);
        }
        if (!metin.isEmpty())
            b.parcalar.push_back({true, metin, {}});
        // Removes the empty text that was put before a conversion at the very start, so "%d" ends
        // up as a single value piece.
        if (!b.parcalar.empty() && b.parcalar.front().metinMi && b.parcalar.front().metin.isEmpty())
            b.parcalar.erase(b.parcalar.begin());
        return b;
    }

    Deyim yazdir() {
        const Konum k = al().konum;
        bekle("(");
        if (su().tur != Sozcuk::Metin)
            Reddet(su().konum, desteklenmiyor(QStringLiteral("metin sabiti olmayan printf biçimi")));
        const Sozcuk &bicimSozcugu = al();
        // An output statement stands for a complete line, so the format must end its line itself.
        if (!bicimSozcugu.metin.endsWith(u'\n'))
            Reddet(bicimSozcugu.konum, desteklenmiyor(QStringLiteral("satır sonuyla («\\n») bitmeyen printf")));
        // A copy without the final line end. Any line end still left is in the middle of the text,
        // which ogeleriBirlestir refuses.
        Sozcuk kisa = bicimSozcugu;
        kisa.metin.chop(1);
        Bicim b = bicimOku(kisa, false);
        size_t d = 0;
        for (CiktiOgesi &p : b.parcalar) {
            if (p.metinMi)
                continue;
            bekle(",");
            const QString &donusum = b.donusumler[d++];
            // %s takes a string literal only, which is put in place at once. The piece turns into
            // text and needs no type check.
            if (donusum == u's') {
                if (su().tur != Sozcuk::Metin)
                    Reddet(su().konum, desteklenmiyor(QStringLiteral("metin sabiti olmayan «%s» değeri")));
                p.metinMi = true;
                p.metin = al().metin;
                continue;
            }
            p.ifade = ifade();
            // The type must match the conversion: %d and %i take whole values, and the remaining
            // ones here take decimal values. C does not convert printf arguments to fit the
            // format, so printing an int with %f has no defined result.
            if ((donusum == u'd' || donusum == u'i') && p.ifade.ondalik)
                Reddet(p.ifade.konum, QStringLiteral("«%d» ondalık bir değer yazdırıyor"));
            if (donusum != u'd' && donusum != u'i' && !p.ifade.ondalik)
                Reddet(p.ifade.konum,
                       QStringLiteral("«%") + donusum + QStringLiteral("» tamsayı bir değer yazdırıyor"));
        }
        if (isaretMi(","))
            Reddet(su().konum, QStringLiteral("printf'te dönüşümden çok değer var"));
        bekle(")");
        // A text piece next to a text piece reads as one.
        std::vector<CiktiOgesi> birlesik;
        // printf("%s: %d\n", "n", n) has the pieces "n", ": " and a value; the first two become
        // "n: ". Left apart, they would be two items with a ", " written between them.
        for (CiktiOgesi &p : b.parcalar) {
            if (p.metinMi && !birlesik.empty() && birlesik.back().metinMi)
                birlesik.back().metin += p.metin;
            else
                birlesik.push_back(std::move(p));
        }
        Deyim c;
        c.tur = Deyim::Cikti;
        c.konum = k;
        ogeleriBirlestir(c.ogeler, std::move(birlesik), k);
        return c;
    }

    // The format is checked completely before any target is read. Values must be separated by a
    // comma: "%d,%d" and "%d, %d" pass, "%d%d" and "%d %d" do not.
    Deyim oku() {
        const Konum k = al().konum;
        bekle("(");
        if (su().tur != Sozcuk::Metin)
            Reddet(su().konum, desteklenmiyor(QStringLiteral("metin sabiti olmayan scanf biçimi")));
        const Sozcuk &bicimSozcugu = al();
        const Bicim b = bicimOku(bicimSozcugu, true);
        for (const CiktiOgesi &p : b.parcalar)
            if (p.metinMi && p.metin.trimmed() != u',' && !p.metin.trimmed().isEmpty())
                Reddet(bicimSozcugu.konum, desteklenmiyor(QStringLiteral("scanf biçiminde virgülden başka metin")));
        for (size_t n = 1; n < b.parcalar.size(); ++n)
            if (!b.parcalar[n].metinMi && !b.parcalar[n - 1].metinMi)
                Reddet(bicimSozcugu.konum, desteklenmiyor(QStringLiteral("virgülle ayrılmayan scanf değerleri")));
        // Blank text is tolerated around a single conversion, as in " %d", but not when there are
        // several.
        for (const CiktiOgesi &p : b.parcalar)
            if (p.metinMi && p.metin.trimmed().isEmpty() && b.donusumler.size() > 1)
                Reddet(bicimSozcugu.konum, desteklenmiyor(QStringLiteral("virgülle ayrılmayan scanf değerleri")));
        Deyim g;
        g.tur = Deyim::Girdi;
        g.konum = k;
        for (const QString &d : b.donusumler) {
            bekle(",");
            if (d == u's')
                Reddet(su().konum, desteklenmiyor(QStringLiteral("«%s» ile metin okumak")));
            if (!isaretMi("&"))
                Reddet(su().konum, desteklenmiyor(QStringLiteral("«&» olmadan scanf değeri")));
            al();
            Ifade h = hedef();
            // %d needs an int and %lf a double. "s" has been refused above, so these two are the
            // only conversions left to compare.
            if (h.ondalik != (d == QLatin1String("lf")))
                Reddet(h.konum, QStringLiteral("scanf dönüşümü değişkenin türüne uymuyor"));
            g.hedefler.push_back(std::move(h));
        }
        if (isaretMi(","))
            Reddet(su().konum, QStringLiteral("scanf'te dönüşümden çok değer var"));
        bekle(")");
        // A format without conversions passes the checks above, so it is caught here.
        if (g.hedefler.empty())
            Reddet(k, desteklenmiyor(QStringLiteral("değer okumayan scanf")));
        return g;
    }
};

}  // namespace

// Builds a new reader for the call, so no names or types carry over from one program to the next.
// The token list must not be empty.
Program PythonOku(const std::vector<Sozcuk> &sozcukler) { return PythonAyristirici(sozcukler).Oku(); }
Program COku(const std::vector<Sozcuk> &sozcukler) { return CAyristirici(sozcukler).Oku(); }

}  // namespace orvanta::iceaktar
