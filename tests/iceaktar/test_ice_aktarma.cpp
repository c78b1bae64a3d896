// SPDX-License-Identifier: GPL-3.0-or-later
// Import of the Python and C subset: the texts the shapes get, the refusals with their
// places, and the layout of a drawn diagram by the structure of its links.
#include "iceaktar/IceAktarma.h"
#include "model/Dosya.h"
#include "model/Olculer.h"

#include <QDir>
#include <QLocale>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace orvanta;

namespace {

// Sets the process-wide default locale for one scope and puts the earlier one back. It has to be a
// named variable: an unnamed temporary would be destroyed at the end of its own statement, and the
// test would run in the machine's locale.
struct YerelKapsami {
    // A default-constructed QLocale is a copy of the current default. The member is initialised
    // before the body runs, so eski holds the earlier locale and not the new one.
    explicit YerelKapsami(const QLocale &y) : eski(QLocale()) { QLocale::setDefault(y); }
    // Also runs when a failed ASSERT returns early from a test, so one test's locale does not
    // reach the next.
    ~YerelKapsami() { QLocale::setDefault(eski); }
    QLocale eski;
};

// The shapes' texts in index order, so a position in the expected list is also the index that Dal
// and Sonraki refer to. The count comes from SekilSayisi, not from the vector's size.
std::vector<std::string> metinler(const Nesneler &n) {
    std::vector<std::string> m;
    for (int k = 0; k < SekilSayisi(n); ++k)
        m.push_back(n[size_t(k)].Icerik.toStdString());
    return m;
}

// Imports a source that is expected to be accepted. It returns a value, so it cannot use ASSERT,
// which needs a void function: a refusal is reported as line:column: reason and the caller still
// gets the result's shapes.
Nesneler aktar(const QString &kaynak, KaynakDili dil) {
    const IceAktarmaSonucu s = KoduIceAktar(kaynak, dil);
    EXPECT_TRUE(s.basarili) << s.satir << ":" << s.sutun << ": " << s.neden.toStdString();
    return s.nesneler;
}

}  // namespace

// Each line's expression as the diagram's evaluator must read it: its grouping to the right,
// "%" and "\" looser than "+", and no group before a "-" that could turn out negative.
TEST(IceAktarma, IfadelerDilinGruplamasiylaYazilir) {
    // The expected texts write decimals with a point, as in "x=2.5", so the locale has to be one
    // that does the same.
    const YerelKapsami yerel(QLocale(QLocale::English, QLocale::UnitedStates));
    // Example of the first row: read with grouping to the right, 10-3-2 would be 10-(3-2)=9, while
    // Python means 5, so the brackets are written out. The opposite case is a-(b-c), which needs
    // none, because a-b-c is already read that way.
    const struct {
        const char *python;
        const char *beklenen;
    } durumlar[] = {
        {"x = 10 - 3 - 2", "x=(10-3)-2"},
        {"x = a - b - c", "x=a-(b+c)"},
        {"x = a - (b - c)", "x=a-b-c"},
        {"x = a + b % 3", "x=a+(b%3)"},
        {"x = (a + b) % 3", "x=a+b%3"},
        {"x = a // 2 + 1", "x=(a\\2)+1"},
        {"x = 8 / 2 / 2", "x=(8/2)/2"},
        {"x = a * (b - c) - 1", "x=(0-1)+a*(b-c)"},
        {"x = (6 - 8) * 0 - a", "x=(0-a)+(6-8)*0"},
        {"x = -a", "x=(0-a)"},
        {"x = -5", "x=-5"},
        {"x = a * -5", "x=a*(-5)"},
        {"x = 2 ** 3 ** 2", "x=2^3^2"},
        {"x = (2 ** 3) ** 2", "x=(2^3)^2"},
        {"x = 2.50", "x=2.5"},
        {"x += a - 1", "x=x+a-1"},
        {"x -= a + 1", "x=x-(a+1)"},
    };
    for (const auto &d : durumlar) {
        // The four assignments come first because a name that was not assigned is refused as
        // undeclared. The line under test is then the program's last statement.
        const QString kaynak = QStringLiteral("a = 1\nb = 2\nc = 3\nx = 0\n") + QString::fromUtf8(d.python) + u'\n';
        const Nesneler n = aktar(kaynak, KaynakDili::Python);
        // At least the start, one process shape and the end; this keeps the index below from going
        // under the first shape.
        ASSERT_GE(SekilSayisi(n), 3) << d.python;
        // Consecutive assignments may share one shape, their lines joined by CR LF. The shape
        // before the end therefore also holds lines of the preamble, and only its last line is the
        // one under test.
        const QString son = n[size_t(SekilSayisi(n) - 2)].Icerik.split(QStringLiteral("\r\n")).last();
        EXPECT_EQ(son.toStdString(), d.beklenen) << d.python;
    }
}

// In a Turkish locale a decimal literal takes a comma, and where a comma separates items it
// becomes a quotient that reads as the same number.
TEST(IceAktarma, OndalikSayilarYerelinAyraciyla) {
    const YerelKapsami yerel(QLocale(QLocale::Turkish, QLocale::Turkey));
    const Nesneler n = aktar(QStringLiteral("x = 2.5\nprint(x * 0.25)\n"), KaynakDili::Python);
    // In the assignment the comma can only be a decimal comma, so 2,5 stands. In an output, x*0,25
    // would read as two items, x*0 and 25, hence 25/100.
    EXPECT_EQ(metinler(n), (std::vector<std::string>{"BAŞLA", "x=2,5", "x*(25/100)", "DUR"}));
}

// Checks the texts together with the links. Loop conditions are stored inverted, so the true
// branch (Sonraki) leaves the loop and the false branch (Dal) goes on into the body.
TEST(IceAktarma, DeyimlerSekillerineGider) {
    const YerelKapsami yerel(QLocale(QLocale::English, QLocale::UnitedStates));
    const Nesneler py = aktar(QStringLiteral("a, b = map(int, input().split(\",\"))\n"
                                             "for i in range(10, 0, -2):\n"
                                             "    print(f\"{a}, {i}: {b}\")\n"
                                             "while True:\n"
                                             "    break\n"
                                             "while a < b:\n"
                                             "    a += 1\n"
                                             "    if a == 5:\n"
                                             "        break\n"),
                              KaynakDili::Python);
    // range excludes its end and the shape's end value is included, so range(10, 0, -2) becomes
    // 10,1,-2: it gives 10, 8, 6, 4, 2 and stops before 0. Likewise "while a < b" is stored as
    // a>=b and "a == 5" as a<>5, so that the break lies on the false branch.
    EXPECT_EQ(metinler(py), (std::vector<std::string>{"BAŞLA", "a,b", "i=10,1,-2", "a,i,': ',b", "1=0", "a>=b", "a=a+1",
                                                      "a<>5", "DUR"}));
    // The inverse of True is written 1=0, which never holds, so a run takes Dal. The break gets no
    // shape of its own, and the link goes straight to shape 5.
    EXPECT_EQ(py[4].Dal, 5);  // while True whose body is a break: on to what follows
    EXPECT_EQ(py[5].Tip, Karar);
    EXPECT_EQ(py[5].Dal, 6);      // the body on the false branch, beside the decision
    EXPECT_EQ(py[5].Sonraki, 8);  // the loop ends straight below
    EXPECT_EQ(py[7].Dal, 8);      // the break
    EXPECT_EQ(py[7].Sonraki, 5);  // and the next round

    const Nesneler c = aktar(QStringLiteral("#include <stdio.h>\n"
                                            "int main(void) {\n"
                                            "    int n, A[3] = {4};\n"
                                            "    double x = 1;\n"
                                            "    scanf(\"%d\", &n);\n"
                                            "    do { n--; x = x / 2; } while (n > 0);\n"
                                            "    for (int i = 0; i <= 2; i++) A[i] = A[i] * 7 / 2 % 5;\n"
                                            "    printf(\"Sonuç: %g, %d\\n\", x, A[0]);\n"
                                            "    return 0;\n"
                                            "}\n"),
                             KaynakDili::C);
    // The partly initialised array is written out in full, since C sets the remaining elements to
    // 0; n has no initial value and so gets no line. Division of integers becomes "\" while x, a
    // double, keeps "/". The condition i <= 2 already includes its end, so the loop's end value
    // stays 2.
    EXPECT_EQ(metinler(c),
              (std::vector<std::string>{"BAŞLA", "A(0)=4\r\nA(1)=0\r\nA(2)=0\r\nx=1", "n", "n=n-1\r\nx=x/2", "n<=0",
                                        "i=0,2,1", "A(i)=A(i)*7\\2%5", "'Sonuç: ',x,A(0)", "DUR"}));
    // The condition n > 0 is stored as n<=0, so its false branch means another round.
    EXPECT_EQ(c[4].Dal, 3);  // do … while: back to the body's first shape
}

// Every construct outside the subset: the line, the column and the reason.
TEST(IceAktarma, DesteklenmeyenYapilarYeriyleReddedilir) {
    // Lines and columns count from 1, and the column points at the offending part, not always at
    // the start of the statement: in "if x > 0 and x < 5:" it is 10, where "and" begins. Assigning
    // a decimal value to an integer variable is reported at the statement, column 5.
    const struct {
        KaynakDili dil;
        const char *kaynak;
        int satir, sutun;
        const char *neden;
    } durumlar[] = {
        {KaynakDili::Python, "def f():\n    pass\n", 1, 1, "«def» desteklenmiyor"},
        {KaynakDili::Python, "import math\n", 1, 1, "«import» desteklenmiyor"},
        {KaynakDili::Python, "x = 1\nx = abs(x)\n", 2, 5, "işlev çağrısı «abs(…)» desteklenmiyor"},
        {KaynakDili::Python, "x = y\n", 1, 5, "«y» bildirilmemiş"},
        {KaynakDili::Python, "x = 1\nif x > 0 and x < 5:\n    x = 2\n", 2, 10, "mantıksal işleç «and» desteklenmiyor"},
        {KaynakDili::Python, "x = 1\nif 0 < x < 5:\n    x = 2\n", 2, 10, "zincirleme karşılaştırma desteklenmiyor"},
        {KaynakDili::Python, "x = 1.5\ny = x // 2\n", 2, 7, "tamsayı olmayan işlenenlerle «//» desteklenmiyor"},
        {KaynakDili::Python, "for i in [1, 2]:\n    print(i)\n", 1, 10,
         "range(…) dışında bir şey üzerinde «for» desteklenmiyor"},
        {KaynakDili::Python, "n = 3\nfor i in range(0, 9, n):\n    print(i)\n", 2, 22,
         "sabit olmayan ya da sıfır range adımı desteklenmiyor"},
        {KaynakDili::Python, "for i in range(3):\n    break\n", 2, 5,
         "sayaçlı döngüden «break» ile çıkmak desteklenmiyor"},
        {KaynakDili::Python, "x = 0\nwhile x < 3:\n    continue\n", 3, 5, "«continue» desteklenmiyor"},
        {KaynakDili::Python, "x = int(input(\"Sayı: \"))\n", 1, 15, "input() içinde soru metni desteklenmiyor"},
        {KaynakDili::Python, "print(1, end=\"\")\n", 1, 10, "print(…) içinde «end=» desteklenmiyor"},
        {KaynakDili::Python, "print(1, 2, sep=\"-\")\n", 1, 17, "\", \" dışında bir sep desteklenmiyor"},
        {KaynakDili::Python, "print(\"a,b\")\n", 1, 1,
         "çıktı metninde ardından boşluk gelmeyen virgül ya da tek tırnak desteklenmiyor"},
        {KaynakDili::Python, "x = 1\nprint(f\"{x:3}\")\n", 2, 7, "f-metinde biçim belirtimi desteklenmiyor"},
        {KaynakDili::Python, "a, b = input().split()\n", 1, 8,
         "map(int, input().split(\",\")) dışında çoklu atama desteklenmiyor"},
        {KaynakDili::Python, "x = 1\n\tx = 2\n", 2, 1, "girintide sekme karakteri desteklenmiyor"},
        {KaynakDili::Python, "x = [[0] * 2] * 2\n", 1, 6, "burada «[» desteklenmiyor"},
        {KaynakDili::Python, "x = 1\nwhile x < 3:\n    break\n    x = 2\n", 4, 5,
         "«break»ten sonra gelen deyim desteklenmiyor"},
        {KaynakDili::C, "#define N 3\nint main(void) { return 0; }\n", 1, 1,
         "önişlemci yönergesi desteklenmiyor: #define N 3"},
        {KaynakDili::C, "void f(void) {}\n", 1, 1, "«int main(…)» dışında bir bildirim desteklenmiyor"},
        {KaynakDili::C, "int main(void) {\n    long x;\n    return 0;\n}\n", 2, 5, "«long» türü desteklenmiyor"},
        {KaynakDili::C, "int main(void) {\n    int x = 1;\n    x = x * 2.5;\n    return 0;\n}\n", 3, 5,
         "ondalık değerin tamsayı değişkene atanması desteklenmiyor"},
        {KaynakDili::C, "int main(void) {\n    int x;\n    switch (x) {}\n}\n", 3, 5, "«switch» desteklenmiyor"},
        {KaynakDili::C, "int main(void) {\n    int x = 1;\n    if (x && 1) x = 2;\n}\n", 3, 11,
         "mantıksal işleç «&&» desteklenmiyor"},
        {KaynakDili::C, "int main(void) {\n    int x = 1;\n    return x;\n}\n", 3, 5,
         "main'in sonundaki «return 0;» dışında return desteklenmiyor"},
        {KaynakDili::C, "int main(void) {\n    int x;\n    scanf(\"%d %d\", &x, &x);\n}\n", 3, 11,
         "virgülle ayrılmayan scanf değerleri desteklenmiyor"},
        {KaynakDili::C, "int main(void) {\n    printf(\"%x\\n\", 1);\n}\n", 2, 12, "«%x» dönüşümü desteklenmiyor"},
        {KaynakDili::C, "int main(void) {\n    printf(\"a\");\n}\n", 2, 12,
         "satır sonuyla («\\n») bitmeyen printf desteklenmiyor"},
        {KaynakDili::C, "int main(void) {\n    int i;\n    for (i = 0; i < 3; i = i * 2) {}\n}\n", 3, 24,
         "sabit olmayan ya da sıfır for adımı desteklenmiyor"},
        {KaynakDili::C, "int main(void) {\n    int i;\n    for (i = 0; i > 3; i++) i = 1;\n}\n", 3, 17,
         "adımla ters yönde for koşulu desteklenmiyor"},
        {KaynakDili::C, "int main(void) {\n    int x = 'a';\n}\n", 2, 13, "karakter sabitleri desteklenmiyor"},
        {KaynakDili::C, "int main(void) {\n    int x;\n    scanf(\"%lf\", &x);\n}\n", 3, 19,
         "scanf dönüşümü değişkenin türüne uymuyor"},
        {KaynakDili::C, "int main(void) {\n    int x;\n    x = 1 /* açık\n", 3, 11, "kapanmayan açıklama"},
    };
    // EXPECT is used throughout, so one wrong row does not hide the rows after it; the source text
    // printed with a failure tells which row it was.
    for (const auto &d : durumlar) {
        const IceAktarmaSonucu s = KoduIceAktar(QString::fromUtf8(d.kaynak), d.dil);
        EXPECT_FALSE(s.basarili) << d.kaynak;
        // A refusal gives no partial diagram, even when the statements before the bad one could be
        // imported.
        EXPECT_TRUE(s.nesneler.empty()) << d.kaynak;
        EXPECT_EQ(s.neden.toStdString(), d.neden) << d.kaynak;
        EXPECT_EQ(s.satir, d.satir) << d.kaynak;
        EXPECT_EQ(s.sutun, d.sutun) << d.kaynak;
    }
    const IceAktarmaSonucu s = KoduIceAktar(QStringLiteral("x = y\n"), KaynakDili::Python);
    // The message has the form file:line:column: reason, with the numbers taken from the result
    // unchanged.
    EXPECT_EQ(IceAktarmaHatasi(QStringLiteral("odev.py"), s), QStringLiteral("odev.py:1:5: «y» bildirilmemiş"));
}

// Nesting past what a program has is refused with its place, not followed to the stack's end.
TEST(IceAktarma, DerinYapilarReddedilir) {
    const IceAktarmaSonucu parantez = KoduIceAktar(
        QStringLiteral("x = ") + QString(100000, u'(') + u'1' + QString(100000, u')') + u'\n', KaynakDili::Python);
    EXPECT_FALSE(parantez.basarili);
    // The first bracket is at column 5 and the limit is 200 levels. The statement uses one, so 199
    // brackets fit, and the 200th, at column 5 + 199 = 204, is the one refused.
    EXPECT_EQ(parantez.sutun, 5 + 199);  // the statement itself is the first level
    QString zincir = QStringLiteral("x = 1");
    // A long sum has no brackets at all, yet each further "+" counts towards the depth, so it
    // meets the same limit.
    for (int k = 0; k < 100000; ++k)
        zincir += QStringLiteral(" + 1");
    const IceAktarmaSonucu uzun = KoduIceAktar(zincir + u'\n', KaynakDili::Python);
    EXPECT_EQ(uzun.neden.toStdString(), "200 düzeyden derin ifade desteklenmiyor");
    QString bloklar;
    // The header for k stands on line k + 1, indented by 4 * k spaces.
    for (int k = 0; k < 150; ++k)
        bloklar += QString(4 * k, u' ') + QStringLiteral("if 1 > 0:\n");
    bloklar += QString(4 * 150, u' ') + QStringLiteral("print(1)\n");
    const IceAktarmaSonucu derin = KoduIceAktar(bloklar, KaynakDili::Python);
    EXPECT_EQ(derin.neden.toStdString(), "bu kadar derin iç içe yapı desteklenmiyor");
    EXPECT_EQ(derin.satir, 101);
}

// A drawn diagram gets the import's own layout back from its links alone.
TEST(IceAktarma, DuzenleBaglardanYerlesimiBulur) {
    const YerelKapsami yerel(QLocale(QLocale::English, QLocale::UnitedStates));
    const Nesneler duzenli = aktar(QStringLiteral("n = int(input())\n"
                                                  "t = 0\n"
                                                  "for i in range(1, n + 1):\n"
                                                  "    if i % 2 == 0:\n"
                                                  "        t += i\n"
                                                  "    else:\n"
                                                  "        t -= 1\n"
                                                  "while t > 3:\n"
                                                  "    t = t // 2\n"
                                                  "    if t == 7:\n"
                                                  "        break\n"
                                                  "print(t)\n"),
                                   KaynakDili::Python);
    Nesneler n = duzenli;
    // Puts the shapes off their places, the first at (500, 0), the next at (493, 3), running
    // leftwards and overlapping. Texts and links stay, so the layout has nothing else to go by.
    // The last element of the list is left alone.
    for (size_t k = 0; k + 1 < n.size(); ++k) {
        n[k].X = int16_t(500 - 7 * k);
        n[k].Y = int16_t(3 * k);
    }
    QString neden;
    ASSERT_TRUE(DiyagramiDuzenle(n, neden)) << neden.toStdString();
    for (size_t k = 0; k < n.size(); ++k) {
        EXPECT_EQ(n[k].X, duzenli[k].X) << k;
        EXPECT_EQ(n[k].Y, duzenli[k].Y) << k;
    }
    // The loop above names the shape whose place is wrong; comparing the whole lists also catches
    // a changed text or link.
    EXPECT_EQ(n, duzenli);

    Nesneler bos;
    DiyagramiBosalt(bos);
    EXPECT_FALSE(DiyagramiDuzenle(bos, neden));
    EXPECT_EQ(neden, QStringLiteral("Diyagram boş."));
}

// The examples, drawn by hand, laid out again: only the places change, every shape on the
// grid and none on another.
TEST(IceAktarma, DuzenleOrneklerdeYalnizYerleriDegistirir) {
    const QStringList adlar = QDir(QStringLiteral(ORVANTA_ORNEKLER)).entryList({QStringLiteral("*.zev")});
    // Without this a wrong directory would give an empty list, and the loop would pass without
    // checking a file.
    ASSERT_GE(adlar.size(), 10);
    int duzenlenen = 0;
    for (const QString &ad : adlar) {
        Nesneler n;
        ASSERT_TRUE(DosyaYukle(n, QStringLiteral(ORVANTA_ORNEKLER "/") + ad, [](const QString &) {}));
        Nesneler yeni = n;
        QString neden;
        // A diagram may be refused, but then it must come back exactly as it was. The count after
        // the loop keeps refusals from making the test empty.
        if (!DiyagramiDuzenle(yeni, neden)) {
            EXPECT_EQ(yeni, n) << ad.toStdString();
            continue;
        }
        ++duzenlenen;
        // A process shape grows with its text, whose lines are one more than its CR LF pairs;
        // other shapes have the fixed height.
        const auto yukseklik = [](const Nesne &s) {
            return s.Tip == Islem ? SatirliYukseklik(1 + int(s.Icerik.count(QStringLiteral("\r\n"))))
                                  : kSekilYuksekligi;
        };
        for (size_t k = 0; k < n.size(); ++k) {
            // The old shape with only the new place put in must equal the new one, so a change in
            // any other compared field fails here.
            Nesne eski = n[k];
            eski.X = yeni[k].X;
            eski.Y = yeni[k].Y;
            EXPECT_EQ(eski, yeni[k]) << ad.toStdString() << " " << k;
            // The list's last element is compared like the others but takes no part in the grid
            // and overlap checks.
            if (k + 1 == n.size())
                break;
            EXPECT_EQ((yeni[k].X - kIzgaraKenari) % kIzgaraSutunu, 0) << ad.toStdString();
            EXPECT_EQ((yeni[k].Y - kIzgaraKenari) % kIzgaraSatiri, 0) << ad.toStdString();
            // Starting at k + 1 looks at each pair once.
            for (size_t m = k + 1; m + 1 < n.size(); ++m) {
                const Nesne &a = yeni[k], &b = yeni[m];
                // Two rectangles overlap only if they do so on both axes. The comparisons are
                // strict, so shapes that merely touch are allowed. The width is the same for both,
                // but each height depends on its own shape.
                const bool ustUste = a.X < b.X + kSekilGenisligi && b.X < a.X + kSekilGenisligi &&
                                     a.Y < b.Y + yukseklik(b) && b.Y < a.Y + yukseklik(a);
                EXPECT_FALSE(ustUste) << ad.toStdString() << ": " << k << " ile " << m;
            }
        }
    }
    EXPECT_GE(duzenlenen, 8);
}

// A program saved on Turkish Windows reads as it was written; a UTF-8 one with or without a
// byte order mark too.
TEST(IceAktarma, KaynakMetniKodlamasi) {
    // The bytes FE F0 are not valid UTF-8, so the text must be read as Windows-1254, where they
    // are ş and ğ.
    EXPECT_EQ(KaynakMetni(QByteArray("print(\"\xFE\xF0\")\n")), QStringLiteral("print(\"şğ\")\n"));
    // The mark is dropped from the text, and C5 9F becomes the single letter ş; read as
    // Windows-1254 it would be two characters.
    EXPECT_EQ(KaynakMetni(QByteArray("\xEF\xBB\xBFprint(\"\xC5\x9F\")\n")), QStringLiteral("print(\"ş\")\n"));
    EXPECT_EQ(KaynakMetni(QByteArray("x = 1\n")), QStringLiteral("x = 1\n"));
}
