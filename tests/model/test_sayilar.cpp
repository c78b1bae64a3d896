// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Sayilar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orvanta {
namespace {

// Checks the conversion between doubles and their text form and the rounding to whole numbers.
// Tables of inputs go through the parser and the writer under a comma locale and a point locale,
// and later tests chain the two to see what survives a round trip. The shortcuts that skip the
// text or reuse a buffer are held to the result of that plain text path. The two locales here are
// the only state the tests share, so they can run in whatever order.
const QLocale kTurkce(QLocale::Turkish, QLocale::Turkey);
const QLocale kNoktali(QLocale::English, QLocale::UnitedStates);

// A rejected text carries 0 in deger only as filler, because the value is compared just for rows
// with sayisal set.
struct SayiDurumu {
    const char *metin;
    bool sayisal;
    double deger;
};

TEST(Sayilar, TurkceSayisalBicim) {
    // The two ends of the range differ: 1E-400 underflows to an accepted 0, while 1E400 is
    // rejected. Spaces are allowed around the number but not inside it.
    const SayiDurumu durumlar[] = {
        {"12", true, 12},
        {"  12  ", true, 12},
        {"-5", true, -5},
        {"+5", true, 5},
        {"0,5", true, 0.5},
        {",5", true, 0.5},
        {"5,", true, 5},
        {"1,5E-05", true, 1.5e-5},
        {"2e3", true, 2000},
        {"2E+3", true, 2000},
        {" -1,25e-2 ", true, -0.0125},
        {"1E-400", true, 0},  // a tiny number is still a number
        {"", false, 0},
        {"   ", false, 0},
        {",", false, 0},
        {"-", false, 0},
        {"1.234", false, 0},  // no digit grouping
        {"1,2,3", false, 0},
        {"0.5", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"Infinity", false, 0},
        {"0x10", false, 0},
        {"1e", false, 0},
        {"1e+", false, 0},
        {"e5", false, 0},
        {"1E400", false, 0},  // beyond a double
        {"- 5", false, 0},
        {"5-", false, 0},
        {"1 2", false, 0},
        {"١٢", false, 0},  // only ASCII digits
        {"12a", false, 0},
    };
    for (const auto &d : durumlar) {
        const QString metin = QString::fromUtf8(d.metin);
        const auto sonuc = MetniSayiyaCevir(metin, kTurkce);
        EXPECT_EQ(sonuc.has_value(), d.sayisal) << d.metin;
        // SayisalMi has to give the same verdict as the parser, so a text it accepts can be
        // converted.
        EXPECT_EQ(SayisalMi(metin, kTurkce), d.sayisal) << d.metin;
        // Testing sonuc as well keeps a wrongly rejected text from dereferencing an empty optional
        // after the failed expectation above.
        if (sonuc && d.sayisal) {
            EXPECT_DOUBLE_EQ(*sonuc, d.deger) << d.metin;
        }
    }
}

TEST(Sayilar, NoktaliYereldeAyracNoktadir) {
    // An empty optional is unequal to a plain number, so a failed parse also fails this
    // comparison.
    EXPECT_EQ(MetniSayiyaCevir(QStringLiteral("0.5"), kNoktali), 0.5);
    EXPECT_EQ(MetniSayiyaCevir(QStringLiteral(".5"), kNoktali), 0.5);
    EXPECT_FALSE(MetniSayiyaCevir(QStringLiteral("0,5"), kNoktali));
    // A comma is not skipped as digit grouping here; otherwise this would read as 1234.
    EXPECT_FALSE(MetniSayiyaCevir(QStringLiteral("1,234"), kNoktali));
    EXPECT_EQ(SayiyiMetneCevir(0.5, kNoktali), QStringLiteral("0.5"));
    EXPECT_EQ(SayiyiMetneCevir(1.5e-5, kNoktali), QStringLiteral("1.5E-05"));
}

// The calls leave out the locale, so their result depends on the process default and not on
// kTurkce.
TEST(Sayilar, VarsayilanYerelKullanilir) {
    // The test main sets the Turkish locale as the default.
    EXPECT_EQ(MetniSayiyaCevir(QStringLiteral("2,5")), 2.5);
    EXPECT_EQ(SayiyiMetneCevir(2.5), QStringLiteral("2,5"));
}

// The text keeps at most 15 significant digits, so 2.0 / 3 ends in 7 and 0.1 + 0.2 becomes 0,3.
// Exponent form starts once the rounded value reaches 1E+15, and for small values below 0.0001:
// 0.00015 stays plain, 0.000015 becomes 1,5E-05. Negative zero loses its sign.
TEST(Sayilar, MetneCevirme) {
    const struct {
        double deger;
        const char *metin;
    } durumlar[] = {
        {0, "0"},
        {-0.0, "0"},
        {6, "6"},
        {-10, "-10"},
        {0.5, "0,5"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {123456789012345, "123456789012345"},
        {999999999999999, "999999999999999"},
        {-999999999999999, "-999999999999999"},
        {7, "7"},
        {-42, "-42"},
        {999999999999999.5, "1E+15"},  // rounds up into exponent form
        {1e15, "1E+15"},
        {1.5e15, "1,5E+15"},
        {1e20, "1E+20"},
        {-1e20, "-1E+20"},
        {1e-300, "1E-300"},
        {0.0001, "0,0001"},
        {0.00015, "0,00015"},
        {0.000015, "1,5E-05"},
        {0.1 + 0.2, "0,3"},
        {1e308, "1E+308"},
        {12.5, "12,5"},
        {100, "100"},
        {1234.5, "1234,5"},  // no grouping
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(SayiyiMetneCevir(d.deger, kTurkce), QString::fromUtf8(d.metin)) << d.metin;
    // Infinity and NaN have no text form. The empty text they give is one the parser rejects, so
    // neither has a round trip.
    EXPECT_TRUE(SayiyiMetneCevir(std::numeric_limits<double>::infinity(), kTurkce).isEmpty());
    EXPECT_TRUE(SayiyiMetneCevir(std::nan(""), kTurkce).isEmpty());
}

TEST(Sayilar, MetinSayiMetinGidisDonusu) {
    // Texts are compared, not doubles, because 15 digits can name a neighbouring double: 1.0 / 7
    // is written as 0,142857142857143, which parses to another value but prints the same again.
    for (const double d : {0.1, 1.0 / 7, 3.14159, -2.5e-7, 6.02e23, 42.0})
        EXPECT_EQ(SayiyiMetneCevir(*MetniSayiyaCevir(SayiyiMetneCevir(d, kTurkce), kTurkce), kTurkce),
                  SayiyiMetneCevir(d, kTurkce));
}

// The shortcut the interpreter takes for a value it wrote itself: the number SayiyiMetneCevir
// and MetniSayiyaCevir give back together, in both kinds of locale, without the texts.
TEST(Sayilar, MetinGidisDonusuMetinsiz) {
    // The ends of the double range are the delicate values. The largest double rounds up to
    // 1.79769313486232E+308 in 15 digits, which is beyond a double, so no number comes back.
    // 123456789012345.67 comes back as 123456789012346.
    const double degerler[] = {0,
                               -0.0,
                               7,
                               -42,
                               999999999999999,
                               1e15,
                               0.1,
                               1.0 / 3,
                               -2.5e-7,
                               6.02e23,
                               0.1 + 0.2,
                               123456789012345.67,
                               4.9e-324,
                               2.2250738585072014e-308,
                               1e308,
                               std::numeric_limits<double>::max(),
                               -std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::infinity(),
                               std::nan("")};
    for (const QLocale &yerel : {kTurkce, kNoktali})
        for (const double d : degerler) {
            const std::optional<double> beklenen = MetniSayiyaCevir(SayiyiMetneCevir(d, yerel), yerel);
            const std::optional<double> kisa = MetinGidisDonus(d);
            // A preset that is not among the expected results, so returning true without writing
            // the output is noticed.
            double alinan = 12345;
            const bool alindi = GidisDonusAl(d, alinan);
            // ASSERT stops here on a mismatch, before the optionals are dereferenced below.
            ASSERT_EQ(kisa.has_value(), beklenen.has_value()) << d;
            ASSERT_EQ(alindi, beklenen.has_value()) << d;
            if (beklenen) {
                EXPECT_EQ(*kisa, *beklenen) << d;
                // Equality treats 0.0 and -0.0 as the same, so the sign is compared separately.
                // -0.0 is written as 0 and must come back positive.
                EXPECT_EQ(std::signbit(*kisa), std::signbit(*beklenen)) << d;
                EXPECT_EQ(alinan, *beklenen) << d;
                EXPECT_EQ(std::signbit(alinan), std::signbit(*beklenen)) << d;
            }
        }
}

// Writing into a text that is reused from one value to the next, whole and fractional,
// longer and shorter, gives SayiyiMetneCevir's text each time; a copy taken before a write
// keeps its own characters.
TEST(Sayilar, MetneYazmaAyniMetniVerir) {
    // The step from 123456789012345 to 0 shrinks the text from 15 characters to 1, so a leftover
    // tail would show.
    const double degerler[] = {7, -42, 123456789012345, 0, 5, 1.5, 99, 100000, -1, 1e15, 12, 0.000015, 3};
    for (const QLocale &yerel : {kTurkce, kNoktali}) {
        QString hedef;
        for (const double d : degerler) {
            const QString onceki = hedef;  // shares the buffer: the write must not touch it
            // Built from the characters, this copy has its own buffer. A plain copy would share
            // the one under test and change along with it.
            const QString oncekiMetin(onceki.constData(), onceki.size());
            SayiyiMetneYaz(d, yerel, hedef);
            EXPECT_EQ(hedef, SayiyiMetneCevir(d, yerel)) << d;
            EXPECT_EQ(onceki, oncekiMetin) << d;
        }
        for (const double d : degerler) {  // no copy held: the buffer is written in place
            SayiyiMetneYaz(d, yerel, hedef);
            EXPECT_EQ(hedef, SayiyiMetneCevir(d, yerel)) << d;
        }
    }
}

// Only exact halves go to the even neighbour, 2.5 to 2 and 3.5 to 4; other values go to the
// nearest, 2.6 to 3.
TEST(Sayilar, YuvarlamaYariCifte) {
    const struct {
        double deger;
        double sonuc;
    } durumlar[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4, 2}, {2.6, 3}, {-0.4, 0}};
    for (const auto &d : durumlar)
        EXPECT_EQ(CiftYuvarla(d.deger), d.sonuc) << d.deger;
}

TEST(Sayilar, TamsayiAraliklari) {
    EXPECT_EQ(Tamsayi16(32767.4), 32767);
    EXPECT_EQ(Tamsayi16(32767.5), std::nullopt);  // rounds to 32768 first
    EXPECT_EQ(Tamsayi16(-32768.5), -32768);       // halves to even stay in range
    EXPECT_EQ(Tamsayi16(-32769), std::nullopt);
    // NaN compares false with both limits, so it needs a check that does not rely on being above
    // or below the range.
    EXPECT_EQ(Tamsayi16(std::nan("")), std::nullopt);
    EXPECT_EQ(Tamsayi32(2147483647.0), 2147483647);
    // The half lies between an odd and an even number and goes to the even 2147483648, one past
    // the range.
    EXPECT_EQ(Tamsayi32(2147483647.5), std::nullopt);
    // The literal 2147483648 does not fit an int, so the minimum is spelled as a subtraction.
    EXPECT_EQ(Tamsayi32(-2147483648.0), -2147483647 - 1);
    EXPECT_EQ(Tamsayi32(2.5), 2);
    EXPECT_EQ(Tamsayi32(1e300), std::nullopt);
}

}  // namespace
}  // namespace orvanta
