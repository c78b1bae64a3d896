// SPDX-License-Identifier: GPL-3.0-or-later
// How Python spells the constructs of the walk.
#include "Onsoz.h"
#include "Yazici.h"

#include <algorithm>

namespace orvanta {
namespace {

// What the compiler takes: 100 levels of indentation and 20 nested loops. It nests each
// elif in the one before and stops near 3,000 of them.
constexpr int kEnDerinGirinti = 90;
// CokDerin compares with a strict greater-than, so exactly 20 nested loops still pass and 21 do
// not.
constexpr int kEnDerinDongu = 20;
// Counts elif lines only, without the opening if: a part of 1001 shapes has 1000 of them and still
// passes.
constexpr int kEnUzunElif = 1000;

// Besides the keywords, the last row holds names the generated file itself uses: the two modules
// the prelude imports, the main function and two prelude constants. A new prelude name without the
// ov_ prefix belongs here too.
const QStringList kAyrilmis = {
    u"False"_qs,  u"None"_qs,   u"True"_qs,    u"and"_qs,      u"as"_qs,       u"assert"_qs, u"async"_qs,
    u"await"_qs,  u"break"_qs,  u"class"_qs,   u"continue"_qs, u"def"_qs,      u"del"_qs,    u"elif"_qs,
    u"else"_qs,   u"except"_qs, u"finally"_qs, u"for"_qs,      u"from"_qs,     u"global"_qs, u"if"_qs,
    u"import"_qs, u"in"_qs,     u"is"_qs,      u"lambda"_qs,   u"nonlocal"_qs, u"not"_qs,    u"or"_qs,
    u"pass"_qs,   u"raise"_qs,  u"return"_qs,  u"try"_qs,      u"while"_qs,    u"with"_qs,   u"yield"_qs,
    u"math"_qs,   u"sys"_qs,    u"main"_qs,    u"OV_AYRAC"_qs, u"OV_SORU"_qs,
};

// Turns the walk's loops, conditions and output into Python lines. Satir collects them in
// satirlar, CokDerin measures them against Python's limits, and DosyaYaz finally puts them inside
// main() below the prelude. Since all of it is the body of one function, a plain return ends the
// program. ParcaYaz writes one part of the diagram as a state machine on ov_durum; MakineYaz does
// so for the whole diagram on ov_i.
class PythonYazici final : public Yazici {
public:
    PythonYazici() : Yazici(PythonYazimi()) {}

    const QStringList &Ayrilmis() const override { return kAyrilmis; }
    // Python has no empty block, so a body without statements needs a pass.
    void BosDeyim(int g) override { Satir(g, QStringLiteral("pass")); }

    void CiktiYaz(int g, const std::vector<CiktiParcasi> &parcalar, const QString &yorum) override {
        QStringList kodlar;
        // Literal text is quoted here; the other pieces are already code and must yield a str,
        // because they are joined with +.
        for (const CiktiParcasi &p : parcalar)
            kodlar << (p.yazi ? Dizgi(p.metin) : p.metin);
        // With no pieces an empty string is passed, so ov_yaz still prints its newline.
        Satir(g, QStringLiteral("ov_yaz(%1)").arg(kodlar.isEmpty() ? QStringLiteral("\"\"") : kodlar.join(u" + ")) +
                     yorum);
    }

    void DonguYaz(int g, const DonguKodu &d, const Govde &govde) override {
        Satir(g, QStringLiteral("%1 = %2").arg(d.ad, d.kur) + d.yorumu);
        // Assigned before the body check, so a loop without a body still leaves its start value in
        // the variable.
        Satir(g, d.ata(d.ad + QStringLiteral(".bas")));
        if (!d.govdeVar) {
            Satir(g, Yorum(QStringLiteral("döngünün gövdesi yok")));
            return;
        }
        Satir(g, QStringLiteral("while %1.suruyor(%2):").arg(d.ad, d.oku));
        Blok(g + 1, govde);
        // Must stay last in the body. For 1 to 3 step 1 the body sees 1, 2 and 3; then ilerle
        // finds 4 outside, sets bitti and returns 3, so suruyor fails and the variable stays 3.
        Satir(g + 1, d.ata(QStringLiteral("%1.ilerle(%2)").arg(d.ad, d.oku)));
    }

    // No loop tests its condition at the end: the round ends with the test that leaves.
    void SondaYaz(int g, const QString &, const QString &, const Kosul &bitis, const Govde &govde) override {
        Satir(g, QStringLiteral("while True:"));
        // No pass is needed for an empty body, as the if below always follows it.
        govde(g + 1);
        QString yorum;
        // The call also fills yorum, so it has to come before the line that uses both.
        const QString k = bitis(yorum);
        Satir(g + 1, QStringLiteral("if %1:  ").arg(k) + yorum);
        Satir(g + 2, QStringLiteral("break"));
    }

    void BagYok(int g) override {
        Satir(g, QStringLiteral("ov_bag_yok()"));
        // Leaves main(), the last statement of the file, so the run ends normally after the
        // message.
        Satir(g, QStringLiteral("return"));
    }

    // A state machine of the part: ov_durum is the shape to run next; -1 the loop's next
    // round, -2 the loop finishes, -3 on to what follows the part.
    void ParcaYaz(int g, const Parca &p) override {
        const std::vector<Uc> &uclar = p.bolge.uclar;
        // Both flags are set by gec while it writes the jumps, so the tests after the loop appear
        // only for exits that were really written.
        bool cikVar = false;
        bool sonrayaVar = false;
        const auto gec = [&](int hedef, int girinti) {
            const Uc &x = uclar[size_t(hedef)];
            // Checked before the kinds below, so the part's way out is -3 whatever its kind.
            if (hedef == p.cikis) {
                sonrayaVar = true;
                Satir(girinti, QStringLiteral("ov_durum = -3"));
            } else if (x.tur == UcTuru::Devam) {
                Satir(girinti, QStringLiteral("ov_durum = -1  ") + Yorum(QStringLiteral("döngünün sonraki turu")));
            } else if (x.tur == UcTuru::Cik) {
                cikVar = true;
                Satir(girinti, QStringLiteral("ov_durum = -2  ") + Yorum(QStringLiteral("bu döngü biter")));
            } else if (UcSonMu(x.tur)) {
                // No ov_durum is set on this path: the code from p.son has to leave by itself, or
                // the same state would run again.
                p.son(x, girinti);
            } else {
                Satir(girinti, QStringLiteral("ov_durum = %1").arg(x.sekil));
            }
        };
        // The first entry of sira is where the part starts, so sira must not be empty.
        Satir(g, QStringLiteral("ov_durum = %1").arg(uclar[size_t(p.sira[0])].sekil));
        Satir(g, QStringLiteral("while ov_durum >= 0:"));
        for (size_t i = 0; i < p.sira.size(); ++i) {
            const Uc &x = uclar[size_t(p.sira[i])];
            Satir(g + 1, QStringLiteral("%1 ov_durum == %2:").arg(i == 0 ? u"if"_qs : u"elif"_qs).arg(x.sekil));
            if (x.tur == UcTuru::Karar) {
                const SahipKapsami sahip(*this, x.sekil);
                QString y;
                const QString k = p.kosul(x.sekil, y);
                Satir(g + 2, EgerBasi(k, y));
                gec(x.dogru, g + 3);
                Satir(g + 2, QStringLiteral("else:"));
                gec(x.yanlis, g + 3);
                continue;
            }
            // A shape that is not a decision has a single way on, kept in dogru.
            p.eylem(x, g + 2);
            gec(x.dogru, g + 2);
        }
        // A break inside the while above would leave only that while, so the jump is tested after
        // it, where break reaches the enclosing loop. -1 needs no test: it falls through to the
        // end of the body.
        if (cikVar) {
            Satir(g, QStringLiteral("if ov_durum == -2:"));
            Satir(g + 1, QStringLiteral("break"));
        }
        if (!sonrayaVar || p.cikis < 0)
            return;
        // Outside loops every other way out ends the program.
        if (p.bolge.dongu < 0) {
            p.devami(g);
            return;
        }
        // Only a way on to the rest goes on; a next round or a finished loop skips it.
        Satir(g, QStringLiteral("if ov_durum == -3:"));
        Blok(g + 1, p.devami);
    }

    // Reads the finished lines rather than the diagram, so it is meaningful only once they have
    // been written.
    bool CokDerin() const override {
        int enDerin = 0, dongu = 0, enUzunElif = 0;
        std::vector<int> donguler;   // the indentation of each enclosing loop
        std::map<int, int> elifler;  // the elifs in a row at an indentation
        for (const QString &s : satirlar) {
            const int bosluk = Girinti(s);
            if (bosluk < 0)
                continue;
            const int g = bosluk / 4;
            enDerin = std::max(enDerin, g);
            // A line at or left of a loop's indentation closes it: after whiles at levels 1 and 2,
            // a line at level 1 drops both.
            while (!donguler.empty() && donguler.back() >= g)
                donguler.pop_back();
            const QStringView deyim = QStringView(s).sliced(bosluk);
            if (deyim.startsWith(u"while ")) {
                donguler.push_back(g);
                dongu = std::max(dongu, int(donguler.size()));
            }
            int &elif = elifler[g];
            // Another statement at the same indentation restarts the count; deeper lines, such as
            // the branch bodies, leave it alone.
            elif = deyim.startsWith(u"elif ") ? elif + 1 : 0;
            enUzunElif = std::max(enUzunElif, elif);
        }
        return enDerin > kEnDerinGirinti || dongu > kEnDerinDongu || enUzunElif > kEnUzunElif;
    }

    QString TurBasi(int, const QString &ust, const QString &oku, const QString &ilk, int bitis) const override {
        // Once suruyor fails, the next state is bitis, where the loop is finished.
        return QStringLiteral("ov_i = %1 if %2.suruyor(%3) else %4").arg(ilk, ust, oku).arg(bitis);
    }
    QString TurIlerle(int, const QString &ust, const QString &oku) const override {
        // The call both gives the next value and marks the loop as finished, so the value has to
        // be stored before the round-begin state asks suruyor.
        return QStringLiteral("%1.ilerle(%2)").arg(ust, oku);
    }

    // The states must be sorted by number, as agacYaz halves them by it, and there must be at
    // least one. A negative ov_i ends the loop.
    void MakineYaz(const std::vector<MakineDurumu> &durumlar, const QString &ilk, const QString &aciklama,
                   int) override {
        Satir(1, Yorum(aciklama));
        Satir(1, QStringLiteral("ov_i = %1").arg(ilk));
        Satir(1, QStringLiteral("while ov_i >= 0:"));
        agacYaz(durumlar, 0, int(durumlar.size()), 2);
    }

    QString DosyaYaz(const Program &p) override {
        // The prelude goes first because main() is called at the very end, when the helpers must
        // already exist.
        QStringList cikti = Bas(p, PythonOnsozu());
        cikti << QString() << Yorum(ProgramBasligi()) << QString() << QStringLiteral("def main():");
        for (const auto &[ad, k] : p.diziler)
            cikti << QStringLiteral("    %1 = {}  ").arg(k) + Yorum(ad + QStringLiteral("(...)"));
        // Every scalar starts as NaN, so a read before any assignment gives "no value" instead of
        // a Python error.
        for (const auto &[ad, k] : p.skalerler)
            cikti << QStringLiteral("    %1 = ov_bos").arg(k) + AdYorumu(ad, k);
        cikti << satirlar << QString() << QString() << QStringLiteral("main()");
        return cikti.join(u'\n') + u'\n';
    }

protected:
    QString Kacis(QChar ch) const override {
        const char16_t c = ch.unicode();
        if (c < 0x20 || c == 0x7f)
            return QStringLiteral("\\x%1").arg(int(c), 2, 16, QChar(u'0'));
        if (ch.isSurrogate() || c == 0x2028 || c == 0x2029)
            return QStringLiteral("\\u%1").arg(int(c), 4, 16, QChar(u'0'));
        return {};
    }

private:
    // The states found by halving, so that a step compares a few times only.
    void agacYaz(const std::vector<MakineDurumu> &durumlar, int bas, int son, int g) {
        // A leaf makes no equality test, so ov_i must hold the number of an existing state.
        if (son - bas == 1) {
            Satir(g, Yorum(durumlar[size_t(bas)].ad));
            for (const QString &s : durumlar[size_t(bas)].satirlar)
                Satir(g, s);
            return;
        }
        // With two or more states both halves are non-empty, so the recursion ends. States 2, 5
        // and 9 give "ov_i < 5", then "ov_i < 9" in the else; 1000 states need at most ten
        // comparisons.
        const int orta = (bas + son) / 2;
        Satir(g, QStringLiteral("if ov_i < %1:").arg(durumlar[size_t(orta)].no));
        agacYaz(durumlar, bas, orta, g + 1);
        Satir(g, QStringLiteral("else:"));
        agacYaz(durumlar, orta, son, g + 1);
    }
};

}  // namespace

// The class is local to this source file, so other code gets one only through the Yazici
// interface.
std::unique_ptr<Yazici> PythonYaziciYap() { return std::make_unique<PythonYazici>(); }

}  // namespace orvanta
