// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DegiskenTablosu.h"
#include "model/Sayilar.h"

#include <gtest/gtest.h>

#include <random>

namespace orvanta {
namespace {

qsizetype duzBul(const DegiskenTablosu &t, const QString &ad) {
    for (qsizetype i = 0; i + 1 < qsizetype(t.size()); ++i)
        if (t[size_t(i)].Ad == ad)
            return i;
    return -1;
}

// The index beside the rows finds what a scan of the rows finds, through additions, writes
// and swaps; a slot keeps naming its variable wherever the swaps move its row.
TEST(DegiskenTablosu, DizinSatirlarlaAyniKalir) {
    std::mt19937 uretec(221226);
    DegiskenTablosu t;
    QStringList adlar;
    for (int adim = 0; adim < 2000; ++adim) {
        const int secim = int(uretec() % 4);
        const qsizetype n = qsizetype(t.size()) - 1;
        if (secim == 0 || n < 2) {
            const QString ad = QStringLiteral("v%1").arg(adim);
            t.Ekle(ad, QString::number(adim));
            adlar << ad;
        } else if (secim == 1) {
            t.DegerYaz(qsizetype(uretec() % n), QStringLiteral("yeni"));
        } else {
            t.Takas(qsizetype(uretec() % n), qsizetype(uretec() % n));
        }
        const QString aranan = uretec() % 5 == 0 ? QStringLiteral("yok") : adlar[qsizetype(uretec() % adlar.size())];
        ASSERT_EQ(t.Bul(aranan), duzBul(t, aranan)) << adim;
        const qsizetype yuva = t.YuvaBul(aranan);
        ASSERT_EQ(yuva < 0, t.Bul(aranan) < 0) << adim;
        if (yuva >= 0) {
            ASSERT_EQ(t.YuvaDegeri(yuva).Metni(), t[size_t(t.Bul(aranan))].Deger) << adim;
        }
    }
    EXPECT_EQ(t.back(), DegiskenSatiri{});
}

// A number kept in a slot shows as the one function writes it, under the separator it was
// written with; the write is logged like any other, and a copy of the old text keeps it.
TEST(DegiskenTablosu, SayiYazma) {
    DegiskenTablosu t{{QStringLiteral("x"), QStringLiteral("1")}, {}};
    const uint64_t once = t.DegisiklikSayisi();
    const QString eski = t[0].Deger;
    for (const double sayi : {15.0, 7.0, 123456789.0, 2.5, -4.0, 1e20, 1.5e-7}) {
        t.YuvayaSayiYaz(0, sayi, u',');
        EXPECT_EQ(t[0].Deger, SayiyiMetneCevir(sayi, u",")) << sayi;
        EXPECT_EQ(t.YuvaDegeri(0).sayi, sayi) << sayi;
        t.YuvayaSayiYaz(0, sayi, u'.');
        EXPECT_EQ(t[0].Deger, SayiyiMetneCevir(sayi, u".")) << sayi;
    }
    EXPECT_EQ(eski, QStringLiteral("1"));
    EXPECT_EQ(t.DegisiklikSayisi(), once + 14);
}

// A number is kept as its text reads back; kept so, it must show exactly as the number it
// came from would, and read back as itself, over awkward numbers and both separators.
TEST(DegiskenTablosu, SayiOlarakTutulanDegerAyniGorunur) {
    const double sayilar[] = {0.1 + 0.2,
                              1.0 / 3,
                              -2.0 / 3,
                              1e15,
                              999999999999999.4,
                              999999999999999.5,
                              1e-4,
                              0.000099999999999999995,
                              1.5e-7,
                              -0.0,
                              123456789012345678.0,
                              1e300 * 1.7,
                              4.9406564584124654e-324,
                              2.2250738585072014e-308,
                              1.7976931348623157e308 / 10,
                              -1e-320,
                              7.0,
                              -32768.5};
    for (const QChar ayrac : {QChar(u','), QChar(u'.')}) {
        const QString ayracMetni(ayrac);
        DegiskenTablosu t{{QStringLiteral("x"), {}}, {}};
        for (const double sayi : sayilar) {
            double okunan = 0;
            ASSERT_TRUE(GidisDonusAl(sayi, okunan)) << sayi;
            t.YuvayaSayiYaz(0, okunan, ayrac);
            EXPECT_EQ(t[0].Deger, SayiyiMetneCevir(sayi, ayracMetni)) << sayi;
            double yeniden = 0;
            ASSERT_TRUE(GidisDonusAl(okunan, yeniden)) << sayi;
            EXPECT_EQ(yeniden, okunan) << sayi;
            EXPECT_EQ(MetniSayiyaCevir(t[0].Deger, ayracMetni), okunan) << sayi;
        }
    }
}

// What a watch filled only when looked at reads: the rows as they stood at the last refresh
// point, whatever was written after it; and the values that may keep a cell's old text.
TEST(DegiskenTablosu, YenilemeNoktasi) {
    DegiskenTablosu t{{QStringLiteral("x"), QStringLiteral("1")}, {QStringLiteral("y"), QStringLiteral("a")}, {}};
    t.YenilemeNoktasi();
    t.YuvayaSayiYaz(0, 2, u',');
    t.YuvayaSayiYaz(0, 3, u',');
    EXPECT_EQ(t.NoktadakiDeger(0), QStringLiteral("1"));
    EXPECT_EQ(t.NoktadakiDeger(1), QStringLiteral("a"));
    EXPECT_EQ(t[0].Deger, QStringLiteral("3"));
    t.YenilemeNoktasi();
    EXPECT_EQ(t.NoktadakiDeger(0), QStringLiteral("3"));
    EXPECT_EQ(t.VirgulluSatirlar(), 0);
    t.DegerYaz(1, QStringLiteral("b,c"));
    EXPECT_EQ(t.NoktadakiDeger(1), QStringLiteral("a"));
    EXPECT_EQ(t.VirgulluSatirlar(), 1);
    EXPECT_EQ(t.VirgulluYazimlar(), 1u);
    t.DegerYaz(1, QStringLiteral("d"));
    EXPECT_EQ(t.VirgulluSatirlar(), 0);
    EXPECT_EQ(t.VirgulluYazimlar(), 1u);
}

TEST(DegiskenTablosu, TekrarlananAdIlkSatirdaBulunur) {
    DegiskenTablosu t{{QStringLiteral("x"), QStringLiteral("1")}, {QStringLiteral("x"), QStringLiteral("2")}, {}};
    EXPECT_EQ(t.Bul(QStringLiteral("x")), 0);
    t.Ekle(QStringLiteral("y"), QStringLiteral("3"));
    t.Takas(0, 2);
    EXPECT_EQ(t.Bul(QStringLiteral("x")), 1);
    EXPECT_EQ(t.Bul(QStringLiteral("y")), 0);
    EXPECT_EQ(DegiskenTablosu().Bul(QString()), -1);  // no rows at all
}

// A name added again is seen as twice there, whether the table is still walked or already
// indexed, and whether the first one was added before or after it grew past the walk.
TEST(DegiskenTablosu, TekrarHerBoydaGorulur) {
    for (const int n : {1, 15, 16, 17, 40}) {
        for (const int tekrar : {0, n - 1}) {
            DegiskenTablosu t;
            for (int i = 0; i < n; ++i)
                t.Ekle(QStringLiteral("v%1").arg(i), QString::number(i));
            ASSERT_FALSE(t.TekrarVar()) << n;
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(t.Bul(QStringLiteral("v%1").arg(i)), i) << n;
            EXPECT_EQ(t.Bul(QStringLiteral("yok")), -1) << n;
            const QString ad = QStringLiteral("v%1").arg(tekrar);
            t.Ekle(ad, QStringLiteral("ikinci"));
            EXPECT_TRUE(t.TekrarVar()) << n << ' ' << tekrar;
            EXPECT_EQ(t.Bul(ad), tekrar) << n << ' ' << tekrar;
            t.Takas(tekrar, n);
            EXPECT_EQ(t.Bul(ad), tekrar) << n << ' ' << tekrar;
            EXPECT_EQ(t[size_t(tekrar)].Deger, QStringLiteral("ikinci")) << n << ' ' << tekrar;
        }
    }
}

// Readers of the changes get every row written since their point, in order; a table replaced
// as a whole, a copy and a reader left too far behind are told to read everything again.
TEST(DegiskenTablosu, DegisiklikGunlugu) {
    DegiskenTablosu t;
    t.Sifirla();
    const uint64_t nesil = t.Nesil();
    t.Ekle(QStringLiteral("a"), QStringLiteral("1"));
    t.Ekle(QStringLiteral("b"), QStringLiteral("2"));
    const uint64_t sira = t.DegisiklikSayisi();
    t.DegerYaz(1, QStringLiteral("5"));
    t.Takas(0, 1);
    std::vector<qsizetype> satirlar;
    ASSERT_TRUE(t.DegisenSatirlar(sira, satirlar));
    EXPECT_EQ(satirlar, (std::vector<qsizetype>{1, 0, 1}));
    ASSERT_TRUE(t.DegisenSatirlar(0, satirlar));
    EXPECT_EQ(satirlar, (std::vector<qsizetype>{0, 1, 1, 0, 1}));
    EXPECT_EQ(t.Nesil(), nesil);

    const DegiskenTablosu kopya = t;
    EXPECT_NE(kopya.Nesil(), t.Nesil());
    EXPECT_EQ(kopya, t);
    t.Sifirla();
    EXPECT_NE(t.Nesil(), nesil);

    for (int i = 0; i < 1000; ++i)
        t.DegerYaz(0, QString::number(i));
    EXPECT_FALSE(t.DegisenSatirlar(0, satirlar));
    EXPECT_TRUE(t.DegisenSatirlar(t.DegisiklikSayisi(), satirlar));
    EXPECT_TRUE(satirlar.empty());
}

// Every swap that moves rows is counted, one with the spare too; writes and additions are not.
TEST(DegiskenTablosu, TakaslarSayilir) {
    DegiskenTablosu t{{QStringLiteral("a"), {}}, {QStringLiteral("b"), {}}, {}};
    const uint64_t once = t.Takaslar();
    t.Ekle(QStringLiteral("c"), {});
    t.DegerYaz(0, QStringLiteral("1"));
    t.Takas(1, 1);
    EXPECT_EQ(t.Takaslar(), once);
    t.Takas(0, 2);
    t.Takas(1, 3);  // the spare
    EXPECT_EQ(t.Takaslar(), once + 2);
}

}  // namespace
}  // namespace orvanta
