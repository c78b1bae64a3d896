// SPDX-License-Identifier: GPL-3.0-or-later
// How C spells the constructs of the walk.
#include "Onsoz.h"
#include "Yazici.h"

#include <QSet>
#include <algorithm>
#include <set>
#include <utility>

namespace orvanta {
namespace {

// clang nests at most 256 brackets: blocks and an expression's own.
constexpr int kEnDerinBlok = 200;
// The states of a state machine, a function for each this many.
constexpr int kKumeBoyu = 64;

// Names that a variable of a diagram cannot have in C. A macro such as NAN or EOF would be
// expanded even inside a declaration, and a local double called printf would hide the function
// that main calls.
const QStringList kAyrilmis = {
    u"auto"_qs,         u"break"_qs,
    u"case"_qs,         u"char"_qs,
    u"const"_qs,        u"continue"_qs,
    u"default"_qs,      u"do"_qs,
    u"double"_qs,       u"else"_qs,
    u"enum"_qs,         u"extern"_qs,
    u"float"_qs,        u"for"_qs,
    u"goto"_qs,         u"if"_qs,
    u"inline"_qs,       u"int"_qs,
    u"long"_qs,         u"register"_qs,
    u"restrict"_qs,     u"return"_qs,
    u"short"_qs,        u"signed"_qs,
    u"sizeof"_qs,       u"static"_qs,
    u"struct"_qs,       u"switch"_qs,
    u"typedef"_qs,      u"union"_qs,
    u"unsigned"_qs,     u"void"_qs,
    u"volatile"_qs,     u"while"_qs,
    u"main"_qs,         u"NAN"_qs,
    u"INFINITY"_qs,     u"NULL"_qs,
    u"EOF"_qs,          u"BUFSIZ"_qs,
    u"FILENAME_MAX"_qs, u"FOPEN_MAX"_qs,
    u"L_tmpnam"_qs,     u"TMP_MAX"_qs,
    u"SEEK_CUR"_qs,     u"SEEK_END"_qs,
    u"SEEK_SET"_qs,     u"stdin"_qs,
    u"stdout"_qs,       u"stderr"_qs,
    u"EXIT_FAILURE"_qs, u"EXIT_SUCCESS"_qs,
    u"RAND_MAX"_qs,     u"MB_CUR_MAX"_qs,
    u"HUGE_VAL"_qs,     u"HUGE_VALF"_qs,
    u"HUGE_VALL"_qs,    u"math_errhandling"_qs,
    u"MATH_ERRNO"_qs,   u"MATH_ERREXCEPT"_qs,
    u"OV_AYRAC"_qs,     u"OV_DIZI"_qs,
    u"OV_SORU"_qs,      u"printf"_qs,
    u"fprintf"_qs,      u"fputs"_qs,
    u"putchar"_qs,
};

// Builds the C text in two forms. For structured code the methods append lines to satirlar,
// YapiliBitir closes them, and DosyaYaz wraps them in a main whose variables are locals. For a
// state machine MakineYaz puts the states' functions in islevler_ and only the driving loop in
// satirlar, and the variables move into the structure ov_v. DosyaYaz reads both lists, so it has
// to come after everything else has been written.
class CYazici final : public Yazici {
public:
    CYazici() : Yazici(CYazimi()) {}

    const QStringList &Ayrilmis() const override { return kAyrilmis; }

    // Gathers the parts of one output into a single printf: literal text goes into the format, an
    // expression becomes %s and an argument. The text "%5 = " followed by the expression e gives
    // the format "%%5 = %s\n" with the argument e. When that is not possible, each part gets a
    // call of its own.
    void CiktiYaz(int g, const std::vector<CiktiParcasi> &parcalar, const QString &yorum) override {
        QString bicim;
        QStringList argumanlar;
        for (const CiktiParcasi &p : parcalar) {
            bicim += p.yazi ? QString(p.metin).replace(QStringLiteral("%"), QStringLiteral("%%")) : u"%s"_qs;
            // The comma is part of the argument, so the joined list can follow the format directly
            // and an empty list leaves nothing behind.
            if (!p.yazi)
                argumanlar << QStringLiteral(", ") + p.metin;
        }
        // The pool of ov_metin holds 64 texts: one call of printf never needs more. A NUL
        // character cannot be part of a format, nor of what fputs writes.
        if (argumanlar.size() <= 32 && !bicim.contains(QChar(0))) {
            // Both markers are filled by one call of arg, in one pass. With two chained calls, a
            // "%2" in the diagram's text would be taken for the second marker.
            Satir(g, QStringLiteral("printf(%1%2);").arg(Dizgi(bicim + u'\n'), argumanlar.join(QString())) + yorum);
            return;
        }
        for (const CiktiParcasi &p : parcalar) {
            const QString k = p.yazi ? Dizgi(p.metin) : p.metin;
            // fputs stops at the first NUL, so a literal holding one goes through fwrite, whose
            // length comes from sizeof less the closing NUL. The search relies on Kacis writing
            // NUL as exactly \000.
            Satir(g, p.yazi && k.contains(QStringLiteral("\\000"))
                         ? QStringLiteral("fwrite(%1, 1, sizeof %1 - 1, stdout);").arg(k)
                         : QStringLiteral("fputs(%1, stdout);").arg(k));
        }
        Satir(g, QStringLiteral("putchar('\\n');") + yorum);
    }

    // Writes a counting loop as a C for around the ov_dongu helpers. From 1 to 10 by 4 the
    // variable takes 1, 5 and 9; the next step would give 13, so ov_dongu_ilerle marks the loop as
    // finished and the variable keeps 9.
    void DonguYaz(int g, const DonguKodu &d, const Govde &govde) override {
        // The outer block confines the ov_dongu variable to this loop. It also means that each
        // loop with a body costs two levels of the depth CokDerin measures.
        Satir(g, QStringLiteral("{"));
        Satir(g + 1, QStringLiteral("ov_dongu %1 = %2;").arg(d.ad, d.kur) + d.yorumu);
        if (!d.govdeVar) {
            // Without a body there are no rounds: the bounds are still evaluated by d.kur above,
            // and the variable only receives its starting value.
            Satir(g + 1, Son(d.ata(d.ad + QStringLiteral(".bas"))) + QStringLiteral("  ") +
                             Yorum(QStringLiteral("döngünün gövdesi yok")));
        } else {
            const QString ilerle = QStringLiteral("ov_dongu_ilerle(%1, &%2, %3)").arg(d.sekil).arg(d.ad, d.oku);
            // The step stands in the for's third clause, so a continue in the body still reaches
            // it. The test reads the variable anew each round, so an assignment in the body
            // counts.
            Satir(g + 1, QStringLiteral("for (%1; ov_dongu_suruyor(%2, &%3, %4); %5) {")
                             .arg(d.ata(d.ad + QStringLiteral(".bas")))
                             .arg(d.sekil)
                             .arg(d.ad, d.oku, d.ata(ilerle)));
            govde(g + 2);
            Satir(g + 1, QStringLiteral("}"));
        }
        Satir(g, QStringLiteral("}"));
    }

    // The condition arrives ready as the text k, and do-while can hold it in place, so the Kosul
    // parameter is not needed here.
    void SondaYaz(int g, const QString &k, const QString &yorum, const Kosul &, const Govde &govde) override {
        Satir(g, QStringLiteral("do {"));
        govde(g + 1);
        Satir(g, QStringLiteral("} while (%1);  ").arg(k) + yorum);
    }

    // ov_bag_yok prints its message and returns 0, so main ends normally with that value.
    void BagYok(int g) override { Satir(g, QStringLiteral("return ov_bag_yok();")); }

    // Labels and goto: the part's nodes as blocks in order, each reached by falling through
    // from the one before or by a jump to its label.
    void ParcaYaz(int g, const Parca &p) override {
        const std::vector<Uc> &uclar = p.bolge.uclar;
        std::map<int, QString> etiket;
        for (int u : p.sira) {
            // A label is named after its shape, and a repeated one gets a suffix: s12, then s12_2,
            // s12_3. One shape can be a node in several regions, while a C label must be unique in
            // its whole function.
            const QString e = QStringLiteral("s%1").arg(uclar[size_t(u)].sekil);
            QString aday = e;
            for (int i = 2; etiketler_.contains(aday); ++i)
                aday = e + u'_' + QString::number(i);
            etiketler_.insert(aday);
            etiket[u] = aday;
        }
        // Only labels that are jumped to are written, so that none is unused.
        std::set<int> hedefler;
        bool cikisaGider = false;
        // sonraki: what the code reaches by falling through (cikis after the last block).
        const auto git = [&](int sonraki, int hedef, int girinti) {
            // Nothing is written when the target comes next anyway. The exit is tested before the
            // other cases because it has no entry in etiket: its code is written by p.devami after
            // the blocks.
            if (hedef == sonraki)
                return;
            if (hedef == p.cikis) {
                cikisaGider = true;
                Satir(girinti, QStringLiteral("goto s%1_sonra;").arg(uclar[size_t(p.cikis)].sekil));
            } else if (UcSonMu(uclar[size_t(hedef)].tur)) {
                // An ending is written out at each place that leads to it, so it needs no label.
                p.son(uclar[size_t(hedef)], girinti);
            } else {
                hedefler.insert(hedef);
                // The target has to be one of p.sira's nodes; for another one the map would give
                // an empty label.
                Satir(girinti, QStringLiteral("goto %1;").arg(etiket[hedef]));
            }
        };
        // All blocks are written before any is put out, because a later block may jump back to an
        // earlier one and only then is it known that the earlier one needs its label.
        std::vector<QStringList> bloklar(p.sira.size());
        for (size_t i = 0; i < p.sira.size(); ++i) {
            const Uc &x = uclar[size_t(p.sira[i])];
            // Satir and the callbacks write to satirlar, so it is emptied for the length of one
            // block; the exchange at the end of the round takes the block out and puts the earlier
            // lines back.
            const QStringList onceki = std::exchange(satirlar, {});
            const int sonraki = i + 1 < p.sira.size() ? p.sira[i + 1] : p.cikis;
            if (x.tur == UcTuru::Karar) {
                const SahipKapsami sahip(*this, x.sekil);
                QString y;
                const QString k = p.kosul(x.sekil, y);
                Satir(g, EgerBasi(k, y));
                // A jump is written here even if the true branch is the next block, so the code
                // after the brace belongs to the false branch and needs no else. With s5 next and
                // s9 as the false branch this gives: if (...) { goto s5; } goto s9; s5:;
                git(-4, x.dogru, g + 1);  // the if's block falls through to nothing
                Satir(g, QStringLiteral("}"));
                git(sonraki, x.yanlis, g);
            } else {
                p.eylem(x, g);
                git(sonraki, x.dogru, g);
            }
            bloklar[i] = std::exchange(satirlar, onceki);
        }
        for (size_t i = 0; i < p.sira.size(); ++i) {
            // The semicolon after the colon is an empty statement: before C23 a label could not
            // stand directly in front of a declaration or a closing brace.
            if (hedefler.count(p.sira[i]))
                satirlar << etiket[p.sira[i]] + QStringLiteral(":;");
            satirlar << bloklar[i];
        }
        // The exit label must come after the last block and before p.devami, since the last block
        // reaches the code that follows by falling through.
        if (cikisaGider)
            satirlar << QStringLiteral("s%1_sonra:;").arg(uclar[size_t(p.cikis)].sekil);
        if (p.cikis >= 0)
            p.devami(g);
    }

    // Adds the normal exit unless the last line already returns, as the one from BagYok does. Only
    // that line is looked at, so a program ending in a closing brace also gets it.
    void YapiliBitir() override {
        if (satirlar.isEmpty() || !satirlar.back().trimmed().startsWith(QStringLiteral("return")))
            Satir(1, QStringLiteral("return 0;"));
    }

    // Takes the depth from the indentation, four spaces a level: a line with 804 spaces is at
    // level 201 and too deep. The limit of 200 leaves 56 of clang's 256 brackets to the
    // expressions, so lines must be indented by their true nesting.
    bool CokDerin() const override {
        int enDerin = 0;
        for (const QString &s : satirlar)
            enDerin = std::max(enDerin, Girinti(s) / 4);
        return enDerin > kEnDerinBlok;
    }

    // The temporaries of deeply nested expressions, ten a line.
    QStringList AraBildirimi(int sayi, int g) const override {
        QStringList bildirim;
        // The names count from 1: for 23 temporaries the lines hold 1 to 10, 11 to 20 and 21 to
        // 23, and for 0 there is no line.
        for (int i = 1; i <= sayi; i += 10) {
            QStringList adlar;
            for (int k = i; k < i + 10 && k <= sayi; ++k)
                adlar << QStringLiteral("ov_t%1").arg(k);
            bildirim << QString(g * 4, u' ') + QStringLiteral("double %1;").arg(adlar.join(QStringLiteral(", ")));
        }
        return bildirim;
    }

    // Writes the test before a round as a choice of the next state: with first state 7 and end
    // state 9 it returns "... ? 7 : 9". ust must already be a pointer to the ov_dongu, whereas
    // DonguYaz adds the & itself.
    QString TurBasi(int s, const QString &ust, const QString &oku, const QString &ilk, int bitis) const override {
        return QStringLiteral("return ov_dongu_suruyor(%1, %2, %3) ? %4 : %5;").arg(s).arg(ust, oku, ilk).arg(bitis);
    }
    // Gives only the expression for the next value; the caller has to assign it to the loop
    // variable. It is the same helper as in DonguYaz, so both forms end a loop alike.
    QString TurIlerle(int s, const QString &ust, const QString &oku) const override {
        return QStringLiteral("ov_dongu_ilerle(%1, %2, %3)").arg(s).arg(ust, oku);
    }

    // A function for each group of states keeps gcc fast: neither one huge function nor tens
    // of thousands of small ones. main runs one state after the other.
    void MakineYaz(const std::vector<MakineDurumu> &durumlar, const QString &ilk, const QString &aciklama,
                   int sekilSayisi) override {
        islevler_ << Yorum(aciklama);
        std::set<int> kumeler;
        for (size_t i = 0; i < durumlar.size();) {
            // State 130 goes to group 130 / 64 = 2, the function ov_k2. The states must arrive
            // with each group together, as in ascending order; otherwise the same function would
            // be defined twice.
            const int kume = durumlar[i].no / kKumeBoyu;
            kumeler.insert(kume);
            islevler_ << QString() << QStringLiteral("static int ov_k%1(int ov_i) {").arg(kume)
                      << QStringLiteral("    switch (ov_i) {");
            for (; i < durumlar.size() && durumlar[i].no / kKumeBoyu == kume; ++i)
                islevler_ << QStringLiteral("    case %1: ").arg(durumlar[i].no) +
                                 durumSatiri(durumlar[i], sekilSayisi);
            islevler_ << QStringLiteral("    }") << QStringLiteral("    return -1;") << QStringLiteral("}");
        }
        Satir(1, QStringLiteral("static int (*const kumeler[])(int) = {"));
        // The index is written out because groups can be absent, which leaves a null pointer in
        // the table. A state number that is returned must therefore lie in a group that has a
        // function.
        for (int k : kumeler)
            Satir(2, QStringLiteral("[%1] = ov_k%1,").arg(k));
        Satir(1, QStringLiteral("};"));
        Satir(1, QStringLiteral("int ov_i = %1;").arg(ilk));
        // A negative state ends the run, and main then returns 0. Failures do not come this way:
        // ov_hata exits with 1 by itself.
        Satir(1, QStringLiteral("while (ov_i >= 0)"));
        Satir(2, QStringLiteral("ov_i = kumeler[ov_i / %1](ov_i);").arg(kKumeBoyu));
        Satir(1, QStringLiteral("return 0;"));
    }

    QString DosyaYaz(const Program &p) override {
        QStringList cikti = Bas(p, COnsozu());
        cikti << Yorum(ProgramBasligi()) << QString();
        if (p.makine) {
            cikti << makineDosyasi(p);
            return cikti.join(u'\n') + u'\n';
        }
        cikti << QStringLiteral("int main(void) {");
        // OV_DIZI makes the table static: 65536 doubles take 512 KiB, a lot for the stack. It also
        // fills the table with NAN, so an element not yet written has no value.
        for (const auto &[ad, k] : p.diziler)
            cikti << QStringLiteral("    OV_DIZI(%1);  ").arg(k) + Yorum(ad + QStringLiteral("(...)"));
        for (const auto &[ad, k] : p.skalerler)
            cikti << QStringLiteral("    double %1 = NAN;").arg(k) + AdYorumu(ad, k);
        cikti << AraBildirimi(p.araSayisi, 1);
        QStringList kullan;
        // A variable that is assigned but not read would bring a warning from gcc's -Wall. Only
        // this form needs the casts, as the state machine's variables are members of a structure.
        for (const auto &[ad, k] : p.skalerler)
            kullan << QStringLiteral("(void)%1;").arg(k);
        if (!kullan.isEmpty())
            cikti << QStringLiteral("    ") + kullan.join(u' ') +
                         QStringLiteral("  /* yalnız yazılanlar da kullanılmış sayılsın */");
        cikti << satirlar << QStringLiteral("}");
        return cikti.join(u'\n') + u'\n';
    }

protected:
    // Gives the escape for one UTF-16 unit of a string literal; an empty result means that no
    // escape is called for here.
    QString Kacis(QChar ch) const override {
        const char16_t c = ch.unicode();
        if (c == u'?')
            return QStringLiteral("\\?");  // never part of a trigraph
        // Three octal digits are the most an escape takes, so a digit after it stays separate:
        // character 7 followed by "1" becomes \0071 and is read as those two characters.
        if (c < 0x20 || c == 0x7f)
            return QStringLiteral("\\%1").arg(int(c), 3, 8, QChar(u'0'));
        if (ch.isSurrogate() || c == 0x2028 || c == 0x2029)
            return QStringLiteral("?");
        return {};
    }
    void YorumuKoru(QString &s) const override {
        s.replace(QStringLiteral("*/"), QStringLiteral("* /"));
        s.replace(QStringLiteral("/*"), QStringLiteral("/ *"));
        s.replace(QStringLiteral("??"), QStringLiteral("? ?"));
        // A backslash at the end of a line joins the next line to it. The loop is needed because
        // removing one can uncover another.
        while (s.endsWith(u'\\'))
            s.chop(1);
    }

private:
    // A state on one line: gcc's -Wmisleading-indentation (in -Wall) slows down with the
    // square of a file's lines. A declaration needs a block after a label.
    QString durumSatiri(const MakineDurumu &d, int sekilSayisi) const {
        bool blok = false;
        QStringList deyimler;
        for (const QString &x : d.satirlar) {
            // The block also keeps names apart: two cases of one switch could not both declare the
            // same temporary without it. The line is tested before trimming, so only a declaration
            // without indentation is noticed.
            blok = blok || x.startsWith(QStringLiteral("double ")) || x.startsWith(QStringLiteral("ov_dongu *"));
            deyimler << x.trimmed();
        }
        // Without a return at its end a state would run on into the next case; -1 ends the run
        // instead.
        if (deyimler.isEmpty() || !deyimler.back().startsWith(QStringLiteral("return")))
            deyimler << QStringLiteral("return -1;");
        // Everything ends up on one line, so a state's lines must not hold a // comment, which
        // would swallow the statements after it.
        QString m = deyimler.join(u' ');
        if (blok)
            m = QStringLiteral("{ ") + m + QStringLiteral(" }");
        // Numbers below sekilSayisi are shapes, since ov_git hands back a shape's number as the
        // next state. Only the additional states get their name as a comment.
        if (d.no >= sekilSayisi)
            m += QStringLiteral("  ") + Yorum(d.ad);
        return m;
    }

    // The variables as one structure's members, shared by the states' functions.
    QStringList makineDosyasi(const Program &p) const {
        QStringList cikti;
        // Standard C does not allow a structure without members, so a program without variables
        // gets none.
        if (!p.diziler.empty() || !p.skalerler.empty()) {
            cikti << QStringLiteral("static struct {");
            for (const auto &[ad, k] : p.diziler)
                cikti << QStringLiteral("    double *%1;  ").arg(k) + Yorum(ad + QStringLiteral("(...)"));
            for (const auto &[ad, k] : p.skalerler)
                cikti << QStringLiteral("    double %1;").arg(k) + AdYorumu(ad, k);
            cikti << QStringLiteral("} ov_v;");
        }
        cikti << islevler_ << QString() << QStringLiteral("int main(void) {");
        for (const auto &[ad, k] : p.diziler) {
            cikti << QStringLiteral("    {");
            // Each table has a block of its own so that the name can be repeated. Being static, it
            // outlives the block, and the pointer kept in ov_v stays valid.
            cikti << QStringLiteral("        static double tablo[65536];");
            cikti << QStringLiteral("        ov_v.%1 = ov_dizi_hazirla(tablo);").arg(k);
            cikti << QStringLiteral("    }");
        }
        // A static structure starts out as zeros, and 0 is a proper value; NAN has to be set
        // before the first state runs so that an unassigned variable is noticed.
        for (const auto &[ad, k] : p.skalerler)
            cikti << QStringLiteral("    ov_v.%1 = NAN;").arg(k);
        cikti << satirlar << QStringLiteral("}");
        return cikti;
    }

    // Labels handed out so far, kept across calls of ParcaYaz because the parts share one main.
    // Neither this set nor islevler_ is ever emptied, so an object should write a single program.
    QSet<QString> etiketler_;
    QStringList islevler_;  // the state machine's functions, before main
};

}  // namespace

// The class is local to this file, so other code gets the writer here and uses it through the
// Yazici interface; the caller owns it.
std::unique_ptr<Yazici> CYaziciYap() { return std::make_unique<CYazici>(); }

}  // namespace orvanta
