// SPDX-License-Identifier: GPL-3.0-or-later
#include "BetikliSunucu.h"
#include "SekilKur.h"
#include "interpreter/Calistirma.h"
#include "interpreter/Degiskenler.h"
#include "model/Diyagram.h"

#include <gtest/gtest.h>

#include <optional>

namespace orvanta {
namespace {

// Builds small flowcharts in memory, runs them through the interpreter and checks the result
// codes, the variable table, the log, the output boxes and the trace of shapes shown. A test turns
// a list of shapes into a Durum, wraps it with a scripted server and an interpreter that work on
// that same state, then either runs one shape's text directly or follows the links with
// AkisiCalistir. Scripted answers, hooks and step budgets must be set on the server before the
// call, since it uses them up while the run is under way. Results are read back afterwards,
// variables from the state and everything shown or logged from the server. Tests driven by a table
// of cases build a new state for each case, so no variable or log line carries over.
struct S {
    int32_t tip;
    const char *metin;
    int16_t sonraki;
    // -1 stands for no link, as it does in sonraki. In the lists here only loops and decisions
    // give this second link: the body for a loop, the false branch for a decision.
    int16_t dal = -1;
};

// A diagram from a list of shapes, each with its kind, text and two links.
Durum diyagram(std::initializer_list<S> sekiller) {
    Durum d = CalismaDurumu();
    int16_t y = 10;
    for (const S &s : sekiller) {
        Nesne n;
        n.Tip = s.tip;
        // Shape texts are written with a plain "\n" and get the "\r\n" that separates lines in an
        // Islem text. A text that already held "\r\n" would come out as "\r\r\n".
        n.Icerik = QString::fromUtf8(s.metin).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        n.Sonraki = s.sonraki;
        n.Dal = s.dal;
        n.X = 10;
        n.Y = y;
        // The sum is computed as int, so the cast makes the narrowing explicit. Shapes land at 10,
        // 40, 70 and so on.
        y = int16_t(y + 30);
        // List order matters: the links in sonraki and dal, and the shape numbers the tests
        // expect, are zero-based positions in this list.
        SekilEkle(d.Nesneler, n);
    }
    return d;
}

// Tells a variable that was never stored (nullopt) from one stored without a value (an empty
// text). Many checks rest on that difference, and a null QString() compares equal to an empty one,
// so it can be used as the expected value.
std::optional<QString> deger(const Durum &d, const char *ad) {
    // The last entry of the table is not searched. Writing the bound as i + 1 < size also keeps an
    // empty table from wrapping around, which size() - 1 would do with an unsigned type.
    for (size_t i = 0; i + 1 < d.Degiskenler.size(); ++i)
        if (d.Degiskenler[i].Ad == QString::fromUtf8(ad))
            return d.Degiskenler[i].Deger;
    return std::nullopt;
}

// Members are initialised in the order they are declared, and both the server and the interpreter
// are built from d, so d has to stay first. The interpreter gets the Turkish locale, in which the
// decimal sign is a comma.
struct Calisma {
    Durum d;
    BetikliSunucu sunucu{d};
    Calistirici c{d, sunucu, QLocale(QLocale::Turkish, QLocale::Turkey)};
    explicit Calisma(Durum durum) : d(std::move(durum)) {}
};

// --- single shapes ---------------------------------------------------------------------------

TEST(Islem, SatirlarSirayla) {
    // The shape's text is passed in directly, so the diagram can be empty. The second line reads
    // what the first has just stored: a is 2, so b becomes 2*3 = 6.
    Calisma k(diyagram({}));
    EXPECT_EQ(IslemCalistir(k.c, QStringLiteral("a=2\r\nb=a*3")), 0);
    EXPECT_EQ(deger(k.d, "a"), QStringLiteral("2"));
    EXPECT_EQ(deger(k.d, "b"), QStringLiteral("6"));

    // An assignment with nothing after the sign succeeds and stores an empty value. "w==5" ends
    // the same way: w exists but is empty, not 5.
    EXPECT_EQ(IslemCalistir(k.c, QStringLiteral("x=")), 0);
    EXPECT_EQ(deger(k.d, "x"), QString());
    EXPECT_EQ(IslemCalistir(k.c, QStringLiteral("w==5")), 0);
    EXPECT_EQ(deger(k.d, "w"), QString());
    // A wholly empty text counts as success, unlike an empty line that follows another line, which
    // the next test expects to fail.
    EXPECT_EQ(IslemCalistir(k.c, QString()), 0);
    EXPECT_TRUE(k.sunucu.gunluk.isEmpty());
}

TEST(Islem, HataliSatirSonrakileriCalistirmaz) {
    Calisma k(diyagram({}));
    // q has no value, so the first line fails. y still gets an entry, with an empty value, while z
    // has none at all because its line was never reached.
    EXPECT_EQ(IslemCalistir(k.c, QStringLiteral("y=q\r\nz=1")), 1);
    EXPECT_EQ(deger(k.d, "y"), QString());
    EXPECT_EQ(deger(k.d, "z"), std::nullopt);
    EXPECT_EQ(k.sunucu.gunluk,
              QStringList{QStringLiteral("q ifadesinde değer ataması yapılmadan kullanım tespit edildi!")});

    // Lines that ran before the failing one are not undone: a keeps its 1 although the call
    // returns 1.
    EXPECT_EQ(IslemCalistir(k.c, QStringLiteral("a=1\r\n")), 1);  // the empty last line
    EXPECT_EQ(deger(k.d, "a"), QStringLiteral("1"));
    // a has a value by now, so the failure comes from the line having no assignment, not from an
    // unknown name.
    EXPECT_EQ(IslemCalistir(k.c, QStringLiteral("a+1")), 1);
}

// Answers for one name and for two, in a comma and in a point locale. One name takes the
// whole answer; with two or more, an answer with more values than names is asked again.
TEST(VeriGirisi, CevaplarAdlaraDagitilir) {
    // In the Turkish locale the comma is both the decimal sign and the separator between values.
    // "2,5" is therefore the number 2.5 when one name is asked for, but would be two values when
    // two names are.
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QString tekrar = QStringLiteral("Veri girişi hatası!");
    const QString problem = QStringLiteral("Veri girişi formatında veya veride problem!");
    const struct {
        QLocale yerel;
        const char *metin;
        QStringList cevaplar;
        // 0 when the answer covers the names, 4 when it holds fewer values than names. With 4, the
        // values that were given are still stored: "3" for "a,b" sets a to 3 and leaves b without
        // an entry.
        int16_t sonuc;
        std::optional<QString> a, b;
        QStringList gunluk;
        // Separates storing from reading. In the English locale "2,5" is stored for a as it
        // stands, yet a*2 fails, while the Turkish locale reads the same text as 2.5 and gives 5.
        std::optional<QString> ikiKatiA;  // a*2 evaluated afterwards; nullopt when it fails
    } durumlar[] = {
        {tr, "a", {QStringLiteral("2,5")}, 0, QStringLiteral("2,5"), std::nullopt, {}, QStringLiteral("5")},
        {tr, "a", {QStringLiteral(" 7 ")}, 0, QStringLiteral("7"), std::nullopt, {}, QStringLiteral("14")},
        {tr, "a", {QStringLiteral("1,2,3")}, 0, QStringLiteral("1,2,3"), std::nullopt, {}, std::nullopt},
        {tr, "a,b", {QStringLiteral("3")}, 4, QStringLiteral("3"), std::nullopt, {problem}, QStringLiteral("6")},
        {tr, "a,b", {QStringLiteral("3,4")}, 0, QStringLiteral("3"), QStringLiteral("4"), {}, QStringLiteral("6")},
        {tr, "a,b", {QStringLiteral("x,y")}, 0, QStringLiteral("x"), QStringLiteral("y"), {}, std::nullopt},
        {tr, "a, b", {QStringLiteral("1, 2")}, 0, QStringLiteral("1"), QStringLiteral("2"), {}, QStringLiteral("2")},
        {tr,
         "a,b",
         {QStringLiteral("2,5,1"), QStringLiteral("3,4,5"), QStringLiteral("8,9")},
         0,
         QStringLiteral("8"),
         QStringLiteral("9"),
         {tekrar, tekrar},
         QStringLiteral("16")},
        {en, "a", {QStringLiteral("2.5")}, 0, QStringLiteral("2.5"), std::nullopt, {}, QStringLiteral("5")},
        {en, "a", {QStringLiteral("2,5")}, 0, QStringLiteral("2,5"), std::nullopt, {}, std::nullopt},
        {en, "a,b", {QStringLiteral("2.5,3")}, 0, QStringLiteral("2.5"), QStringLiteral("3"), {}, QStringLiteral("5")},
        {en, "a,b", {QStringLiteral("2.5")}, 4, QStringLiteral("2.5"), std::nullopt, {problem}, QStringLiteral("5")},
        {en,
         "a,b",
         {QStringLiteral("1,2,3"), QStringLiteral("1,2")},
         0,
         QStringLiteral("1"),
         QStringLiteral("2"),
         {tekrar},
         QStringLiteral("2")},
        {tr, "", {QStringLiteral("7")}, 0, std::nullopt, std::nullopt, {}, std::nullopt},  // asks, stores nothing
    };
    for (const auto &t : durumlar) {
        Durum d = diyagram({});
        BetikliSunucu sunucu(d);
        Calistirici c(d, sunucu, t.yerel);
        sunucu.girdiler.assign(t.cevaplar.begin(), t.cevaplar.end());
        // The cases share one set of checks, so this label names the failing one by its text,
        // answers and locale.
        const std::string ne =
            std::string(t.metin) + " / " + t.cevaplar.join(u'|').toStdString() + " / " + t.yerel.name().toStdString();
        EXPECT_EQ(VeriGirisiCalistir(c, QString::fromUtf8(t.metin)), t.sonuc) << ne;
        EXPECT_EQ(deger(d, "a"), t.a) << ne;
        EXPECT_EQ(deger(d, "b"), t.b) << ne;
        EXPECT_TRUE(sunucu.girdiler.empty()) << ne;  // every answer was asked for
        // Together with the empty queue this pins the number of questions. "2,5,1" and "3,4,5"
        // hold three values for two names and are refused, "8,9" fits, so three questions are
        // expected and two log lines.
        EXPECT_EQ(sunucu.sorulanlar.size(), t.cevaplar.size()) << ne;
        for (const QString &soru : sunucu.sorulanlar)
            EXPECT_EQ(soru, QStringLiteral("VERİ GİRİŞİ|Veri girişi formatına uygun şekilde giriş yapınız: ") +
                                QString::fromUtf8(t.metin))
                << ne;
        // Skipped when a was never stored, because evaluating a*2 would then only test an unknown
        // name.
        if (t.a) {
            const IfadeSonucu ikiKati = IfadeHesapla(c.dil, QStringLiteral("a*2"));
            EXPECT_EQ(ikiKati.durum == IfadeDurumu::Deger ? std::optional(ikiKati.metin) : std::nullopt, t.ikiKatiA)
                << ne;
            // Reading a text such as "x" as a number logs a line of its own. It is taken out so
            // that the comparison below sees only what the input shape logged.
            sunucu.gunluk.removeIf([](const QString &satir) { return satir.endsWith(kKullanimHatasi); });
        }
        EXPECT_EQ(sunucu.gunluk, t.gunluk) << ne;
    }
}

// An answer stays text in the table; each read of it as a number reads the text the variable
// holds then, not one read before.
TEST(VeriGirisi, HerTurunCevabiOkunur) {
    Calisma k(diyagram({{BaslaDur, "BAŞLA", 1},
                        {Islem, "s=0", 2},
                        {Dongu, "i=1,4,1", 5, 3},
                        {VeriGirisi, "a", 4},
                        {Islem, "s=s+a*10", 2},
                        {BaslaDur, "DUR", -1}}));
    // The rounds give s = 20, then 20 + 35 = 55, and the third fails on "x". The fourth answer is
    // there so that the failure cannot be put down to the input running out.
    k.sunucu.girdiler = {QStringLiteral("2"), QStringLiteral("3,5"), QStringLiteral("x"), QStringLiteral("4")};
    const AkisSonucu s = AkisiCalistir(k.c);
    EXPECT_EQ(s.bitis, AkisBitisi::NesneHatasi);  // "x" is no number: the third round fails
    EXPECT_EQ(deger(k.d, "s"), QString());        // the failing line stores nothing
    // value(0) gives an empty text when the log is empty, so a missing message fails the check
    // instead of reading past the end.
    EXPECT_EQ(k.sunucu.gunluk.value(0),
              QStringLiteral("a ifadesinde değer ataması yapılmadan kullanım tespit edildi!"));
    EXPECT_EQ(deger(k.d, "a"), QStringLiteral("x"));

    Calisma sayilar(diyagram({{BaslaDur, "BAŞLA", 1},
                              {Islem, "s=0", 2},
                              {Dongu, "i=1,3,1", 5, 3},
                              {VeriGirisi, "a", 4},
                              {Islem, "s=s+a*10", 2},
                              {BaslaDur, "DUR", -1}}));
    // The same diagram with three numeric answers shows that the failure above came from "x"
    // alone: 20 + 35 + 40 = 95.
    sayilar.sunucu.girdiler = {QStringLiteral("2"), QStringLiteral("3,5"), QStringLiteral("4")};
    EXPECT_EQ(AkisiCalistir(sayilar.c).bitis, AkisBitisi::Normal);
    EXPECT_EQ(deger(sayilar.d, "s"), QStringLiteral("95"));
}

TEST(VeriGirisi, BosCevapYenidenSorulurAdimDugmesiKapali) {
    Calisma k(diyagram({}));
    // Each of the two empty answers logs one line and is asked again. The third is accepted, which
    // makes three questions and two messages.
    k.sunucu.girdiler = {QString(), QString(), QStringLiteral("5")};
    EXPECT_EQ(VeriGirisiCalistir(k.c, QStringLiteral("x")), 0);
    EXPECT_EQ(k.sunucu.gunluk,
              (QStringList{QStringLiteral("Veri girişi hatası!"), QStringLiteral("Veri girişi hatası!")}));
    // One entry for each question: the step button must be off while an answer is awaited and on
    // again once the call returns.
    EXPECT_EQ(k.sunucu.sorarkenAdimEtkin, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(k.sunucu.AdimDugmesiSimdiEtkin());
    EXPECT_EQ(deger(k.d, "x"), QStringLiteral("5"));

    // With the input at its end nothing more can be asked: the run stops as if stopped.
    Calisma bitti(diyagram({}));
    // 100 is also the code that AkisiCalistir reports for a stopped run, and like there nothing is
    // logged. The step button has to be restored on this way out too.
    EXPECT_EQ(VeriGirisiCalistir(bitti.c, QStringLiteral("x")), 100);
    EXPECT_TRUE(bitti.sunucu.gunluk.isEmpty());
    EXPECT_TRUE(bitti.sunucu.AdimDugmesiSimdiEtkin());
}

TEST(Cikti, ParcalarVirgulleBirlesir) {
    const struct {
        const char *metin;
        const char *kutu;
    } durumlar[] = {
        {"'Sonuç:',x", "Sonuç:, 5"},
        {"'a''b'", "ab"},
        {"x*2,'!'", "10, !"},
        {" 'a'", ""},    // a blank before the quote makes it an expression, which fails
        {"", ""},        // one empty box
        {"q,x", ", 5"},  // a failing item shows as an empty piece
    };
    for (const auto &t : durumlar) {
        Calisma k(diyagram({}));
        // ASSERT rather than EXPECT, since the cases that read x mean nothing if it was not
        // stored.
        ASSERT_TRUE(DegiskenYaz(k.c.dil, QStringLiteral("x"), QStringLiteral("5")));
        // The call returns 0 even when an item fails. For "q,x" the first piece is empty and the
        // second is 5, and joining them with ", " gives ", 5".
        EXPECT_EQ(CiktiCalistir(k.c, QString::fromUtf8(t.metin)), 0);
        EXPECT_EQ(k.sunucu.ciktilar, QStringList{QStringLiteral("Çıktı ekranı|") + QString::fromUtf8(t.kutu)})
            << t.metin;
    }
}

// --- loops -----------------------------------------------------------------------------------

// 0 start → 1 toplam=0 → 2 loop (body 3, after 4) ; 3 body → 2 ; 4 stop
Durum donguDiyagrami(const char *dongu, const char *govde = "toplam=toplam+i") {
    // The loop tests address these shapes by position, 2 for the loop and 3 for its body, so a
    // shape added before them would shift both the links and the expected numbers.
    return diyagram({{BaslaDur, "BAŞLA", 1},
                     {Islem, "toplam=0", 2},
                     {Dongu, dongu, 4, 3},
                     {Islem, govde, 2},
                     {BaslaDur, "DUR", -1}});
}

TEST(Dongu, SayacliDonguler) {
    // The loop variable keeps the last value that ran, not the one that passed the bound:
    // "i=1,9,3" runs 1, 4 and 7, so the sum is 12 and i stays 7. With "i=5,1,1" the body never
    // runs, but the start is stored, so i is 5.
    const struct {
        const char *dongu;
        const char *toplam;
        const char *i;
    } durumlar[] = {
        {"i=1,3,1", "6", "3"},   {"i=3,1,-1", "6", "1"},      {"i=1,9,3", "12", "7"},
        {"i=5,1,1", "0", "5"},   {"i = 1 , 3 , 1", "6", "3"}, {"i=1,3,1,99", "6", "3"},  // further parts are ignored
        {"i=1,3,1=7", "6", "3"},  // so is anything after a second "="
    };
    for (const auto &t : durumlar) {
        Calisma k(donguDiyagrami(t.dongu));
        const AkisSonucu s = AkisiCalistir(k.c);
        EXPECT_EQ(s.bitis, AkisBitisi::Normal) << t.dongu;
        EXPECT_EQ(deger(k.d, "toplam"), QString::fromUtf8(t.toplam)) << t.dongu;
        EXPECT_EQ(deger(k.d, "i"), QString::fromUtf8(t.i)) << t.dongu;
        EXPECT_EQ(k.sunucu.gunluk, QStringList{QStringLiteral("Program akışı bitti...")}) << t.dongu;
    }
}

// Every loop that cannot run fails at its own shape with code 2 and its message, after the
// evaluator's and the table's own lines; the stack keeps the failing loop, as the run ends.
TEST(Dongu, CalisamayanDonguHataVerir) {
    const QString donguHatasi = QStringLiteral("Döngü ifadesinde hata var!");
    const QString problem = QStringLiteral("İşaretli nesnede problem oluştu!");
    const QString q = QStringLiteral("q ifadesinde değer ataması yapılmadan kullanım tespit edildi!");
    const QString adHatali = QStringLiteral("Değişken adı hatalı: x)");
    const struct {
        const char *dongu;
        const char *govde;
        QStringList gunluk;
        // Shows how far the loop got. nullopt means it failed before the start was stored under i,
        // "1" that the zero step was found only after that, and an empty text that the body
        // cleared it.
        std::optional<QString> i;  // the loop variable afterwards
    } durumlar[] = {
        {"i1,10,1", "toplam=toplam+i", {donguHatasi, problem}, std::nullopt},
        {"i=1,10", "toplam=toplam+i", {donguHatasi, problem}, std::nullopt},
        {"i=", "toplam=toplam+i", {donguHatasi, problem}, std::nullopt},
        {"i=1,q,r", "toplam=toplam+i", {q, donguHatasi, problem}, std::nullopt},  // later bounds not evaluated
        {"i=q,1,1", "toplam=toplam+i", {q, donguHatasi, problem}, std::nullopt},
        {"i=1,10,0", "toplam=toplam+i", {donguHatasi, problem}, QStringLiteral("1")},
        {"A(q)=1,3,1", "toplam=toplam+i", {q, donguHatasi, problem}, std::nullopt},  // the store fails
        // The body empties the loop variable: reading it back fails after the first round.
        {"i=1,3,1", "toplam=toplam+i\ni=", {donguHatasi, problem}, QString()},
        // A rejected name is stored under the empty name, and reading it back gives no number.
        {"x)=1,3,1", "toplam=1", {adHatali, adHatali, donguHatasi, problem}, std::nullopt},
    };
    for (const auto &t : durumlar) {
        Calisma k(donguDiyagrami(t.dongu, t.govde));
        const AkisSonucu s = AkisiCalistir(k.c);
        EXPECT_EQ(s.bitis, AkisBitisi::NesneHatasi) << t.dongu;
        // This 2 is the loop's error code. The 2s below are the loop's position in the diagram,
        // and the two merely happen to be equal.
        EXPECT_EQ(s.kod, 2) << t.dongu;
        EXPECT_EQ(s.nesne, 2) << t.dongu;
        EXPECT_EQ(k.d.SeciliNesne, 2) << t.dongu;
        EXPECT_EQ(k.sunucu.isaretlenen, std::vector<int16_t>{2}) << t.dongu;
        EXPECT_EQ(k.sunucu.gunluk, t.gunluk) << t.dongu;
        EXPECT_EQ(deger(k.d, "i"), t.i) << t.dongu;
        // The 0 is the closing entry that remains on the stack even after a finished run. The
        // failing loop stands before it.
        EXPECT_EQ(k.d.DonguYigini, (std::vector<int16_t>{2, 0})) << t.dongu;
    }
}

TEST(Dongu, GovdesizDonguBaslangiciSaklar) {
    const struct {
        const char *dongu;
        AkisBitisi bitis;
    } durumlar[] = {
        {"i=4,10,1", AkisBitisi::Normal},
        {"i=4,1,1", AkisBitisi::Normal},        // the bound is never looked at without a body
        {"i=4,10,0", AkisBitisi::NesneHatasi},  // a zero step fails before the body is looked for
    };
    for (const auto &t : durumlar) {
        Durum d = donguDiyagrami(t.dongu);
        // Without a body the run goes straight on to the shape after the loop. The start value 4
        // is stored in every case, even where the zero step then fails.
        d.Nesneler[2].Dal = -1;
        Calisma k(std::move(d));
        EXPECT_EQ(AkisiCalistir(k.c).bitis, t.bitis) << t.dongu;
        EXPECT_EQ(deger(k.d, "i"), QStringLiteral("4")) << t.dongu;
        EXPECT_EQ(deger(k.d, "toplam"), QStringLiteral("0")) << t.dongu;
    }
}

TEST(Dongu, GovdeDegiskeniSinirinOtesineGecirir) {
    // The next round counts on from what the body left in i, not from a private counter. After one
    // round i is 20, already past 10, so the sum stays 1 and i is not put back.
    Calisma k(donguDiyagrami("i=1,10,1", "toplam=toplam+i\ni=20"));
    EXPECT_EQ(AkisiCalistir(k.c).bitis, AkisBitisi::Normal);
    EXPECT_EQ(deger(k.d, "toplam"), QStringLiteral("1"));
    EXPECT_EQ(deger(k.d, "i"), QStringLiteral("20"));
}

TEST(Dongu, GovdedeKararDurdanBitirir) {
    // body: 3 x=x+1 → 4 decision x>=3: true → 5 stop, false → back to loop 2
    Calisma k(diyagram({{BaslaDur, "BAŞLA", 1},
                        {Islem, "x=0", 2},
                        {Dongu, "i=1,100,1", 6, 3},
                        {Islem, "x=x+1", 4},
                        {Karar, "x>=3", 5, 2},
                        {BaslaDur, "DUR", -1},
                        {Cikti, "'sonra'", -1}}));
    const AkisSonucu s = AkisiCalistir(k.c);
    EXPECT_EQ(s.bitis, AkisBitisi::Normal);
    // The third round makes x 3 and the decision leads to the terminal inside the body. The run
    // ends there with 97 rounds left, so shape 6, the one after the loop, never shows its output.
    EXPECT_EQ(s.nesne, 5);
    EXPECT_EQ(deger(k.d, "x"), QStringLiteral("3"));
    EXPECT_EQ(deger(k.d, "i"), QStringLiteral("3"));
    EXPECT_TRUE(k.sunucu.ciktilar.isEmpty());
    EXPECT_EQ(k.sunucu.izlenen.back(), 5);  // the terminal reached is shown last
}

TEST(Dongu, IcIceDongulerYigini) {
    // 2 outer i=1,2,1 (body 3) ; 3 inner j=1,2,1 (body 4, after 2) ; 4 s=s+1 → 3
    Calisma k(diyagram({{BaslaDur, "BAŞLA", 1},
                        {Islem, "s=0", 2},
                        {Dongu, "i=1,2,1", 5, 3},
                        {Dongu, "j=1,2,1", 2, 4},
                        {Islem, "s=s+1", 3},
                        {BaslaDur, "DUR", -1}}));
    EXPECT_EQ(AkisiCalistir(k.c).bitis, AkisBitisi::Normal);
    EXPECT_EQ(deger(k.d, "s"), QStringLiteral("4"));
    // While the inner body runs the stack holds outer and inner; between inner loops only outer.
    for (size_t n = 0; n < k.sunucu.izlenen.size(); ++n) {
        // izlenen and yiginlar run in parallel: entry n of the second is the loop stack at the
        // moment shape izlenen[n] was shown.
        if (k.sunucu.izlenen[n] == 4) {
            EXPECT_EQ(k.sunucu.yiginlar[n], (std::vector<int16_t>{2, 3}));
        }
        // Only the front is compared, because the inner loop's own entry is not always there when
        // its shape is shown, while the outer loop's is.
        if (k.sunucu.izlenen[n] == 3) {
            EXPECT_EQ(k.sunucu.yiginlar[n].front(), 2);
        }
    }
    // Two outer rounds of two inner ones give four. The count also proves that the stack checks
    // above really met the inner body.
    EXPECT_EQ(std::count(k.sunucu.izlenen.begin(), k.sunucu.izlenen.end(), int16_t(4)), 4);
}

TEST(Dongu, GovdeBagiYoksaDokuz) {
    Durum d = donguDiyagrami("i=1,3,1");
    d.Nesneler[3].Sonraki = -1;
    Calisma k(std::move(d));
    const AkisSonucu s = AkisiCalistir(k.c);
    // The missing link belongs to the body shape, yet the error is reported at the loop, shape 2,
    // with a code of its own.
    EXPECT_EQ(s.kod, 9);
    EXPECT_EQ(s.nesne, 2);
    EXPECT_EQ(deger(k.d, "toplam"), QStringLiteral("1"));  // the body shape ran once
}

TEST(Dongu, KendineDonenDonguDerinlikSiniri) {
    // A loop whose body is itself: each entry pushes again, until the bound stops it.
    Calisma k(diyagram({{BaslaDur, "BAŞLA", 1}, {Dongu, "i=1,2,1", 2, 1}, {BaslaDur, "DUR", -1}}));
    const AkisSonucu s = AkisiCalistir(k.c);
    EXPECT_EQ(s.bitis, AkisBitisi::NesneHatasi);
    EXPECT_EQ(s.kod, 2);
    EXPECT_EQ(s.nesne, 1);
    // The code is the loop's 2, but the loop expression itself is valid, so the message about a
    // faulty loop expression is not logged.
    EXPECT_EQ(k.sunucu.gunluk, QStringList{QStringLiteral("İşaretli nesnede problem oluştu!")});
    // One entry for each nested loop up to the limit, plus the closing entry.
    EXPECT_EQ(k.d.DonguYigini.size(), size_t(kEnCokIcIceDongu) + 1);
}

TEST(Dongu, DurdurmaBeklemedeYuzDondurur) {
    Durum d = donguDiyagrami("i=1,3,1");
    // With this link cut the run would end with code 9, as in GovdeBagiYoksaDokuz. The stop
    // requested while shape 3 is being shown must win over it and give 100.
    d.Nesneler[3].Sonraki = -1;
    Calisma k(std::move(d));
    k.sunucu.izlemede = [&k](int16_t i) {
        if (i == 3)
            k.d.Calisiyor = false;
    };
    const AkisSonucu s = AkisiCalistir(k.c);
    EXPECT_EQ(s.bitis, AkisBitisi::Durduruldu);
    EXPECT_EQ(s.kod, 100);
    EXPECT_TRUE(k.sunucu.gunluk.isEmpty());
}

// --- the run ---------------------------------------------------------------------------------

TEST(Akis, BosDiyagramVeBaslangicOlmayanIlkSekil) {
    // Elements of an initializer list are const, so d is taken by value and the move below empties
    // only that copy.
    for (Durum d : {diyagram({}), diyagram({{Islem, "x=1", -1}})}) {
        Calisma k(std::move(d));
        EXPECT_EQ(AkisiCalistir(k.c).bitis, AkisBitisi::BaslangicYok);
        EXPECT_EQ(k.sunucu.gunluk,
                  QStringList{QStringLiteral("Başlangıç nesnesi (ekran boş iken ilk yerleştirdiğiniz nesne) olarak "
                                             "eliptik şekli kullanmalısınız.")});
        // The buttons go through the same off and on pair as in a full run, although no shape was
        // shown.
        EXPECT_EQ(k.sunucu.dugmeler, (std::vector<bool>{false, true}));
        EXPECT_TRUE(k.d.Calisiyor);
        EXPECT_TRUE(k.sunucu.izlenen.empty());
    }
}

TEST(Akis, BaglantisizBaslangic) {
    Calisma k(diyagram({{BaslaDur, "BAŞLA", -1}}));
    const AkisSonucu s = AkisiCalistir(k.c);
    EXPECT_EQ(s.bitis, AkisBitisi::Normal);
    EXPECT_EQ(k.sunucu.gunluk, (QStringList{QStringLiteral("Akış diyagramı devam edecek nesne bağlantısı bulamadı!"),
                                            QStringLiteral("Program akışı bitti...")}));
    // The step to the missing shape is shown as -1. The run still counts as a normal end, with the
    // missing link only logged.
    EXPECT_EQ(k.sunucu.izlenen, std::vector<int16_t>{-1});
    EXPECT_EQ(k.sunucu.yenidenCizim, 1);
}

TEST(Akis, SiraylaCalisirVeDurdaBiter) {
    Calisma k(diyagram({{BaslaDur, "BAŞLA", 1}, {Islem, "x=2", 2}, {Cikti, "x", 3}, {BaslaDur, "DUR", -1}}));
    const AkisSonucu s = AkisiCalistir(k.c);
    EXPECT_EQ(s.bitis, AkisBitisi::Normal);
    EXPECT_EQ(s.nesne, 3);
    // The start shape 0 is not in the trace, which begins with the shape it links to.
    EXPECT_EQ(k.sunucu.izlenen, (std::vector<int16_t>{1, 2, 3}));  // the terminal once, at the end
    EXPECT_EQ(k.sunucu.ciktilar, QStringList{QStringLiteral("Çıktı ekranı|2")});
    EXPECT_EQ(k.sunucu.dugmeler, (std::vector<bool>{false, true}));
}

TEST(Akis, IlkSekilDursaIkiKezBeklenir) {
    Calisma k(diyagram({{BaslaDur, "BAŞLA", 1}, {BaslaDur, "DUR", -1}}));
    EXPECT_EQ(AkisiCalistir(k.c).bitis, AkisBitisi::Normal);
    // The terminal is recorded once as the first shape reached and once more as the end of the
    // run. In the longer run above it appears only once.
    EXPECT_EQ(k.sunucu.izlenen, (std::vector<int16_t>{1, 1}));
}

TEST(Akis, KararDallari) {
    const struct {
        const char *kosul;
        const char *cikti;
    } durumlar[] = {{"3>2", "Çıktı ekranı|doğru"}, {"3<2", "Çıktı ekranı|yanlış"}};
    for (const auto &t : durumlar) {
        // The first link is taken when the condition is true and the second when it is false. Both
        // branches meet again at shape 4.
        Calisma k(diyagram({{BaslaDur, "BAŞLA", 1},
                            {Karar, t.kosul, 2, 3},
                            {Cikti, "'doğru'", 4},
                            {Cikti, "'yanlış'", 4},
                            {BaslaDur, "DUR", -1}}));
        EXPECT_EQ(AkisiCalistir(k.c).bitis, AkisBitisi::Normal);
        EXPECT_EQ(k.sunucu.ciktilar, QStringList{QString::fromUtf8(t.cikti)});
    }
}

TEST(Akis, HataliKararIsaretlenir) {
    // Both links lead to shape 2, so whichever branch was taken would put a 2 in the trace.
    Calisma k(diyagram({{BaslaDur, "BAŞLA", 1}, {Karar, "a<b", 2, 2}, {BaslaDur, "DUR", -1}}));
    const AkisSonucu s = AkisiCalistir(k.c);
    EXPECT_EQ(s.bitis, AkisBitisi::NesneHatasi);
    EXPECT_EQ(k.d.SeciliNesne, 1);
    EXPECT_EQ(k.sunucu.gunluk.last(), QStringLiteral("İşaretli nesnede problem oluştu!"));
    EXPECT_EQ(k.sunucu.izlenen, std::vector<int16_t>{1});  // neither branch followed
}

TEST(Akis, BozukBagGecersizSayilir) {
    // 900 lies far outside the two shapes and is handled like -1: x=1 runs, then the missing link
    // is logged and the run ends normally.
    Calisma k(diyagram({{BaslaDur, "BAŞLA", 1}, {Islem, "x=1", 900}}));
    EXPECT_EQ(AkisiCalistir(k.c).bitis, AkisBitisi::Normal);
    EXPECT_EQ(k.sunucu.gunluk, (QStringList{QStringLiteral("Akış diyagramı devam edecek nesne bağlantısı bulamadı!"),
                                            QStringLiteral("Program akışı bitti...")}));
}

TEST(Akis, AdimButcesiBitinceDurur) {
    Calisma k(donguDiyagrami("i=1,1000,1"));
    k.sunucu.adimButcesi = 5;  // toplam=0, the loop, three body rounds
    const AkisSonucu s = AkisiCalistir(k.c);
    EXPECT_EQ(s.bitis, AkisBitisi::Durduruldu);
    // 1 + 2 + 3 = 6. The loop uses one step on entry and none when the body returns to it,
    // otherwise five steps would not cover three rounds.
    EXPECT_EQ(deger(k.d, "toplam"), QStringLiteral("6"));
    EXPECT_TRUE(k.sunucu.gunluk.isEmpty());
    EXPECT_EQ(std::count(k.sunucu.izlenen.begin(), k.sunucu.izlenen.end(), int16_t(3)), 3);
}

TEST(Akis, YeniCalismaTablolariSifirlar) {
    Calisma k(diyagram({{BaslaDur, "BAŞLA", 1}, {Islem, "x=1", 2}, {BaslaDur, "DUR", -1}}));
    // Stored before the run to show that AkisiCalistir starts with an empty table. A value set up
    // this way is of use only to the calls that run a single shape.
    ASSERT_TRUE(DegiskenYaz(k.c.dil, QStringLiteral("eski"), QStringLiteral("1")));
    AkisiCalistir(k.c);
    EXPECT_EQ(deger(k.d, "eski"), std::nullopt);
    EXPECT_EQ(deger(k.d, "x"), QStringLiteral("1"));
    EXPECT_EQ(k.d.DonguYigini.size(), 1u);
}

TEST(AdimBeklemesi, SiraylaSinanir) {
    // The flags carry over from one check to the next, so the order of these lines matters.
    Durum d;
    d.Calisiyor = true;
    EXPECT_FALSE(AdimBeklemesiBitti(d));
    d.AdimIstegi = true;
    EXPECT_TRUE(AdimBeklemesiBitti(d));
    EXPECT_FALSE(d.AdimIstegi);  // the request is consumed
    d.AdimIstegi = true;
    d.SurekliMod = true;
    EXPECT_TRUE(AdimBeklemesiBitti(d));
    EXPECT_TRUE(d.AdimIstegi);  // continuous mode returns before the request is looked at
    d.Calisiyor = false;
    d.SurekliMod = false;
    EXPECT_TRUE(AdimBeklemesiBitti(d));
    // The request was still pending from the step above. That it survives shows that a stopped run
    // ends the wait before the request is looked at.
    EXPECT_TRUE(d.AdimIstegi);
}

}  // namespace
}  // namespace orvanta
