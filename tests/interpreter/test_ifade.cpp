// SPDX-License-Identifier: GPL-3.0-or-later
#include "DilDeneyi.h"

#include <QString>
#include <QStringList>
#include <span>

namespace orvanta {
namespace {

constexpr const char *kBasarisiz = nullptr;

struct Ifade {
    const char *ifade;
    const char *sonuc;  // kBasarisiz: an empty result after log lines
};

// x = 4, i = 2, A(2) = 5, A(3) = 7; q is no variable.
void DegiskenleriKur(Dil &dil) {
    dil.Ata("x", "4");
    dil.Ata("i", "2");
    dil.Ata("A(2)", "5");
    dil.Ata("A(3)", "7");
}

void Dogrula(std::span<const Ifade> durumlar, const QLocale &yerel = QLocale()) {
    for (const Ifade &d : durumlar) {
        Dil dil(yerel);
        DegiskenleriKur(dil);
        const IfadeSonucu sonuc = dil.Hesapla(d.ifade);
        if (d.sonuc == kBasarisiz) {
            EXPECT_EQ(sonuc.durum, IfadeDurumu::Hata) << d.ifade << " = " << sonuc.metin.toStdString();
            EXPECT_TRUE(sonuc.metin.isEmpty()) << d.ifade;
            EXPECT_FALSE(dil.gunluk.isEmpty()) << d.ifade;
        } else {
            EXPECT_EQ(sonuc.durum, IfadeDurumu::Deger) << d.ifade;
            EXPECT_EQ(sonuc.metin, QString::fromUtf8(d.sonuc)) << d.ifade;
            EXPECT_TRUE(dil.gunluk.isEmpty()) << d.ifade;
        }
        EXPECT_EQ(dil.baglam.etkinCagri, 0) << d.ifade;
    }
}

struct Gunluk {
    const char *ifade;
    QStringList satirlar;
};

void Dogrula(std::span<const Gunluk> durumlar) {
    for (const Gunluk &d : durumlar) {
        Dil dil;
        DegiskenleriKur(dil);
        const IfadeSonucu sonuc = dil.Hesapla(d.ifade);
        EXPECT_EQ(sonuc.durum, IfadeDurumu::Hata) << d.ifade;
        EXPECT_TRUE(sonuc.metin.isEmpty()) << d.ifade;
        EXPECT_EQ(dil.gunluk, d.satirlar) << d.ifade;
    }
}

TEST(IfadeHesapla, GruplamaKurallari) {
    const Ifade durumlar[] = {
        {"  12  ", "12"},
        {"2+3*4", "14"},     // "+" splits first
        {"2*(3+4)", "14"},   // the group becomes (7)
        {"((5))", "5"},      // nested group, then unwrapped
        {"10-3-2", "9"},     // 10-(3-2): every operator groups to the right
        {"10-2-3+1", "12"},  // (10-(2-3))+1
        {"10-3+2", "9"},     // "+" before "-" keeps the usual result
        {"6/3*2", "4"},      // "*" before "/" likewise
        {"8/2/2", "8"},
        {"12/3/2", "8"},
        {"2^3^2", "512"},
        {"7+8\\2", "7"},  // "\" binds looser than "+"
        {"1+8%3", "0"},   // and so does "%"
        {"7\\2+1", "2"},  // 7\3
        {"-5", "-5"},     // numeric as a whole
        {"+5", "5"},
        {"1E+5", "100000"},  // numeric before any split at its "+"
        {"2*-3", "-6"},      // "-" after "*" is a sign
        {"2*(0-5)", "-10"},  // the group becomes (-5); "-" after "(" is a sign
        {"2^(-1)", "0,5"},
        {"0-x", "-4"},
        {"A(i+1)", "7"},  // the group becomes A(3), then the lookup
        {"A(i)+1", "6"},
        {"(1/3)*3", "0,999999999999999"},  // the group's value goes in as text
        {"(10^20)", "1E+20"},
        {"-x", kBasarisiz},  // a leading sign splits off an empty left operand
        {"+x", kBasarisiz},
        {"-2*3", kBasarisiz},
        {"2 * -3", kBasarisiz},   // the blank before "-" makes it binary, leaving 2 * on the left
        {"2^-1", kBasarisiz},     // "^" makes no sign
        {"(0-5)-1", kBasarisiz},  // (-5)-1: its first "-" is a sign, so the whole is a name
        {"q+1", kBasarisiz},
    };
    Dogrula(durumlar);
}

TEST(IfadeHesapla, Aritmetik) {
    const Ifade durumlar[] = {
        {"7%3", "1"},
        {"-7%2", "-1"},   // the sign of the left operand
        {"-7\\2", "-3"},  // truncated toward zero
        {"7,5%2", "0"},   // 7,5 rounds to 8
        {"2,5\\1", "2"},  // halves to the even neighbour
        {"3,5\\1", "4"},
        {"2147483647%2", "1"},
        {"-2147483648%-1", "0"},
        {"1/3", "0,333333333333333"},  // 15 significant digits
        {"0*-1", "0"},                 // no negative zero
        {"0^0", "1"},
        {"(0-2)^3", "-8"},
        {"2^0,5", "1,4142135623731"},
    };
    Dogrula(durumlar);
}

// An operation that fails logs one line, for the whole text; its operands were fine.
TEST(IfadeHesapla, AritmetikDenetimleri) {
    const Gunluk durumlar[] = {
        {"1/0", {Kullanim("1/0")}},
        {"0/0", {Kullanim("0/0")}},
        {"5%0", {Kullanim("5%0")}},
        {"5\\0", {Kullanim("5\\0")}},
        {"5%0,4", {Kullanim("5%0,4")}},                      // 0,4 rounds to 0
        {"-2147483648\\-1", {Kullanim("-2147483648\\-1")}},  // the quotient leaves 32 bits
        {"2147483647,5%2", {Kullanim("2147483647,5%2")}},    // rounds beyond 32 bits
        {"1E308*10", {Kullanim("1E308*10")}},                // overflow
        {"1E308+1E308", {Kullanim("1E308+1E308")}},
        {"10^400", {Kullanim("10^400")}},
        {"(0-8)^(1/3)", {Kullanim("(-8)^(0,333333333333333)")}},  // no real root
        {"0^(0-1)", {Kullanim("0^(-1)")}},
    };
    Dogrula(durumlar);
}

TEST(IfadeHesapla, NoktaliYerel) {
    const Ifade durumlar[] = {
        {"1/3", "0.333333333333333"},
        {"(1/3)*3", "0.999999999999999"},
        {"7.5%2", "0"},
        {"2^(-1)", "0.5"},
        {"2^0.5", "1.4142135623731"},
        {"7,5%2", kBasarisiz},  // 7,5 is no number here, so a name
    };
    Dogrula(durumlar, kNoktali);
}

TEST(IfadeHesapla, BosIfadeHataDegildir) {
    for (const char *ifade : {"", "   "}) {
        Dil dil;
        const IfadeSonucu sonuc = dil.Hesapla(ifade);
        EXPECT_EQ(sonuc.durum, IfadeDurumu::Bos) << '"' << ifade << '"';
        EXPECT_TRUE(sonuc.metin.isEmpty());
        EXPECT_TRUE(dil.gunluk.isEmpty());
    }
}

// Every failing level writes one line, innermost first, quoting its text after the groups were
// replaced.
TEST(IfadeHesapla, GunlukSatirlari) {
    const Gunluk durumlar[] = {
        {"q+1", {Kullanim("q"), Kullanim("q+1")}},
        {"(q)+1", {Kullanim("q"), Kullanim("(0)+1")}},             // a failed group becomes 0
        {"()+1", {Kullanim("(0)+1")}},                             // so does an empty one, silently
        {"-x", {Kullanim("-x")}},                                  // the empty left operand logs nothing
        {"q*r", {Kullanim("r"), Kullanim("q"), Kullanim("q*r")}},  // right operand first
        {"q%r", {Kullanim("q"), Kullanim("r"), Kullanim("q%r")}},  // left operand first
        {"q\\r", {Kullanim("q"), Kullanim("r"), Kullanim("q\\r")}},
        {"1/0", {Kullanim("1/0")}},
        {"A(i/4)", {Kullanim("A(0,5)")}},  // looked up as A(0,5), which does not exist
        {"(1", {kDegiskenAdiHatali + "(1", Kullanim("(1")}},
        {"1)", {kDegiskenAdiHatali + "1)", Kullanim("1)")}},
        // An unclosed "(" stays; the pass goes on with the "(" after it.
        {"(1+(2)", {kDegiskenAdiHatali + "(1", Kullanim("(1"), Kullanim("(1+(2)")}},
        // A value in exponent form carries a "+" that the next split finds.
        {"(10^20)+1",
         {kDegiskenAdiHatali + "20)", Kullanim("20)"), Kullanim("20)+1"), kDegiskenAdiHatali + "(1E", Kullanim("(1E"),
          Kullanim("(1E+20)+1")}},
        {"A(q)*2", {Kullanim("q"), Kullanim("A(0)"), Kullanim("A(0)*2")}},
    };
    Dogrula(durumlar);
}

QString Tekrar(const char *parca, int kez) { return QString::fromUtf8(parca).repeated(kez); }

// Nesting is bounded by 1,000 active calls; the 1,001st fails at once with the ordinary line.
TEST(IfadeHesapla, IcIceCagriSiniri) {
    {
        Dil dil;
        EXPECT_EQ(IfadeHesapla(dil.baglam, Tekrar("1+", 999) + u'1').metin, QStringLiteral("1000"));
        EXPECT_TRUE(dil.gunluk.isEmpty());
    }
    {
        Dil dil;
        EXPECT_EQ(IfadeHesapla(dil.baglam, Tekrar("1+", 1000) + u'1').durum, IfadeDurumu::Hata);
        // Calls 1 to 1,000 log, and so do both operands of the innermost "1+1".
        ASSERT_EQ(dil.gunluk.size(), 1002);
        EXPECT_EQ(dil.gunluk[0], Kullanim("1"));
        EXPECT_EQ(dil.gunluk[1], Kullanim("1"));
        EXPECT_EQ(dil.gunluk[2], Kullanim("1+1"));
        EXPECT_EQ(dil.gunluk.back(), Tekrar("1+", 1000) + u'1' + kKullanimHatasi);
        EXPECT_EQ(dil.baglam.etkinCagri, 0);
    }
    {
        Dil dil;
        EXPECT_EQ(IfadeHesapla(dil.baglam, Tekrar("(", 999) + u'7' + Tekrar(")", 999)).metin, QStringLiteral("7"));
    }
    // Each operand of a chain evaluates its groups one level deeper: 999 of them still fit.
    {
        Dil dil;
        EXPECT_EQ(IfadeHesapla(dil.baglam, Tekrar("(1)+", 998) + "(1)").metin, QStringLiteral("999"));
    }
    {
        Dil dil;
        EXPECT_EQ(IfadeHesapla(dil.baglam, Tekrar("(1)+", 999) + "(1)").durum, IfadeDurumu::Hata);
        // Both operands of the innermost (1)+(1) log for their group and for themselves.
        ASSERT_EQ(dil.gunluk.size(), 1003);
        EXPECT_EQ(dil.gunluk.mid(0, 5),
                  Satirlar({Kullanim("1"), Kullanim("0"), Kullanim("1"), Kullanim("0"), Kullanim("(1)+(1)")}));
    }
    {
        Dil dil;
        EXPECT_EQ(IfadeHesapla(dil.baglam, Tekrar("(", 1000) + u'7' + Tekrar(")", 1000)).durum, IfadeDurumu::Hata);
        ASSERT_EQ(dil.gunluk.size(), 1001);
        EXPECT_EQ(dil.gunluk.front(), Kullanim("7"));
        EXPECT_EQ(dil.gunluk.back(), Kullanim("0"));  // every level's group became (0), then 0
        EXPECT_EQ(dil.baglam.etkinCagri, 0);
    }
}

// The bound counts the evaluation of an index too: with 998 calls active, A(i+1) needs two
// more levels (i+1, then i and 1) and still reads; one more active call makes it fail.
TEST(IfadeHesapla, SinirIndexDegerlendirmesiniDeSayar) {
    Dil dil;
    dil.Ata("i", "2");
    dil.Ata("A(3)", "7");
    dil.baglam.etkinCagri = kEnCokEtkinCagri - 2;
    const OkunanDeger okunan = DegiskenOku(dil.baglam, QStringLiteral("A(i+1)"));
    EXPECT_TRUE(okunan.basarili);
    EXPECT_EQ(okunan.deger, QStringLiteral("7"));
    EXPECT_TRUE(dil.gunluk.isEmpty());

    dil.baglam.etkinCagri = kEnCokEtkinCagri - 1;
    EXPECT_FALSE(DegiskenOku(dil.baglam, QStringLiteral("A(i+1)")).basarili);
    EXPECT_EQ(dil.gunluk, Satirlar({Kullanim("1"), Kullanim("i"), Kullanim("i+1")}));
    EXPECT_EQ(dil.baglam.etkinCagri, kEnCokEtkinCagri - 1);
}

TEST(IfadeHesapla, UzunlukSiniri) {
    const QString enUzun = QString(kEnUzunIfade - 1, u'0') + u'1';
    {
        Dil dil;
        EXPECT_EQ(IfadeHesapla(dil.baglam, enUzun).metin, QStringLiteral("1"));
        // The limit is on the text without its surrounding blanks.
        EXPECT_EQ(IfadeHesapla(dil.baglam, u' ' + enUzun + u' ').metin, QStringLiteral("1"));
    }
    {
        Dil dil;
        const QString fazla = u'0' + enUzun;
        EXPECT_EQ(IfadeHesapla(dil.baglam, fazla).durum, IfadeDurumu::Hata);
        EXPECT_EQ(dil.gunluk, Satirlar({fazla + kKullanimHatasi}));
    }
}

// Texts of the longest length in shapes that would be slow done naively; each must fail
// without exhausting the stack and leave the call counter at zero. The time they take is
// measured in bench_ifade.
TEST(IfadeHesapla, UzunCirkinMetinlerBasarisizOlur) {
    const int n = int(kEnUzunIfade);
    const QString metinler[] = {
        QString(n, u'('),
        QString(n, u')'),
        Tekrar("(", n / 2) + u'1' + Tekrar(")", n / 2),
        Tekrar("1+", n / 2) + u'1',
        Tekrar("(1+", n / 3) + u'1',
        Tekrar("(1/3)+", n / 6) + u'1',
        Tekrar("2*-", n / 3),
        Tekrar("()", n / 2),
        Tekrar("(1)+", n / 4),
    };
    for (const QString &metin : metinler) {
        ASSERT_LE(metin.size(), kEnUzunIfade);
        Dil dil;
        EXPECT_EQ(IfadeHesapla(dil.baglam, metin).durum, IfadeDurumu::Hata) << metin.left(12).toStdString();
        EXPECT_FALSE(dil.gunluk.isEmpty());
        EXPECT_EQ(dil.baglam.etkinCagri, 0);
    }
}

struct Islec {
    const char *metin;
    char islec;
    bool gecerli;
};

TEST(IslecGecerli, YalnizIlkGecisBakilir) {
    const Islec durumlar[] = {
        {"2*-3", '*', true},
        {"2*-3", '-', false},    // after "*" it is a sign
        {"(-5)-1", '-', false},  // after "(" too, and the later "-" is never looked at
        {"-5", '-', true},       // an empty left side makes no sign
        {"+", '+', true},
        {"2 *3", '*', true},  // a blank before it makes it binary
        {"2 * -3", '-', true},
        {"2^-1", '-', true},  // "^" is in neither set
        {"2^-1", '^', true},
        {"2**3", '*', false},  // "*" may not follow an operator
        {"4\\%2", '\\', false},
        {"4%/2", '%', false},
        {"4-\\2", '-', false},
        {"4+-2", '+', true},  // "-" may follow one
        {"x", '+', false},    // absent
        // The position is taken before the blanks are trimmed: in " 2*-3" it lands one
        // character further, after the "*".
        {" 2*-3", '*', false},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(IslecGecerli(QString::fromUtf8(d.metin), QChar(d.islec)), d.gecerli) << d.metin << " " << d.islec;
}

}  // namespace
}  // namespace orvanta
