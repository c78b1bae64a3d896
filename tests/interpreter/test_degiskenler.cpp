// SPDX-License-Identifier: GPL-3.0-or-later
#include "DilDeneyi.h"

#include <vector>

namespace orvanta {
namespace {

using Tablo = std::vector<DegiskenSatiri>;

DegiskenSatiri Satir(const char *ad, const char *deger) { return {QString::fromUtf8(ad), QString::fromUtf8(deger)}; }

bool Yaz(Dil &dil, const char *ad, const char *deger) {
    return DegiskenYaz(dil.baglam, QString::fromUtf8(ad), QString::fromUtf8(deger));
}

OkunanDeger Oku(Dil &dil, const char *ad) { return DegiskenOku(dil.baglam, QString::fromUtf8(ad)); }

TEST(Degiskenler, YeniDegiskenYedekSatiraYazilir) {
    Dil dil;
    EXPECT_EQ(dil.durum.Degiskenler, Tablo{Satir("", "")});
    ASSERT_TRUE(Yaz(dil, "x", "5"));
    ASSERT_TRUE(Yaz(dil, "y", " 7 "));  // trimmed, since it is new
    EXPECT_EQ(dil.durum.Degiskenler, (Tablo{Satir("x", "5"), Satir("y", "7"), Satir("", "")}));

    ASSERT_TRUE(Yaz(dil, "x", " 6 "));  // kept as given, since it exists
    EXPECT_EQ(dil.durum.Degiskenler, (Tablo{Satir("x", " 6 "), Satir("y", "7"), Satir("", "")}));
    EXPECT_TRUE(dil.gunluk.isEmpty());
}

TEST(Degiskenler, AdlarTamOlarakKarsilastirilir) {
    Dil dil;
    ASSERT_TRUE(Yaz(dil, "x", "1"));
    ASSERT_TRUE(Yaz(dil, "X", "2"));
    ASSERT_TRUE(Yaz(dil, " x ", "3"));  // the blanks around a name do not count
    ASSERT_TRUE(Yaz(dil, "ç ğ", "4"));  // any text is a name, blanks inside too
    EXPECT_EQ(dil.durum.Degiskenler, (Tablo{Satir("x", "3"), Satir("X", "2"), Satir("ç ğ", "4"), Satir("", "")}));
    EXPECT_EQ(Oku(dil, "X").deger, QStringLiteral("2"));
    EXPECT_EQ(Oku(dil, "y").deger, QString());
    EXPECT_TRUE(Oku(dil, "y").basarili);  // an unknown name is no failure of the read itself
}

struct Anahtar {
    const char *ad;
    const char *anahtar;
    AdDurumu durum;
    QStringList gunluk;
};

// i = 2.
TEST(Degiskenler, AdAnahtaraCevrilir) {
    const Anahtar durumlar[] = {
        {"A(3)", "A(3)", AdDurumu::Gecerli, {}},
        {"A( 3 )", "A( 3 )", AdDurumu::Gecerli, {}},  // a numeric index stays as written
        {"A(03)", "A(03)", AdDurumu::Gecerli, {}},
        {"A(i+1)", "A(3)", AdDurumu::Gecerli, {}},
        {" A(i+1) sonra", "A(3)", AdDurumu::Gecerli, {}},  // what follows ")" is dropped
        {"A(0-i)", "A(-2)", AdDurumu::Gecerli, {}},
        {"M(1,2)", "M(1,2)", AdDurumu::Gecerli, {}},      // one index; 1,2 is even numeric here
        {"A(40000)", "A(40000)", AdDurumu::Gecerli, {}},  // numeric, so never converted
        {"A(i/4)", "<?\?\?>", AdDurumu::Reddedildi, {kIndexTamsayiOlmali}},
        {"A(32767,4+0)", "<?\?\?>", AdDurumu::Reddedildi, {kIndexTamsayiOlmali}},
        {"x)", "", AdDurumu::Reddedildi, {kDegiskenAdiHatali + "x)"}},
        {"A(3", "", AdDurumu::Reddedildi, {kDegiskenAdiHatali + "A(3"}},
        {"A)3(", "", AdDurumu::Reddedildi, {kDegiskenAdiHatali + "A)3("}},
        {"A(y)", "", AdDurumu::Basarisiz, {Kullanim("y")}},
        {"A(i*20000)", "", AdDurumu::Basarisiz, {}},  // 40000 has no 16-bit value
        {"A()", "", AdDurumu::Basarisiz, {}},         // an empty index has no value at all
        {"M(i,j)", "", AdDurumu::Basarisiz, {Kullanim("i,j")}},
    };
    for (const auto &d : durumlar) {
        Dil dil;
        dil.Ata("i", "2");
        const DegiskenAnahtari sonuc = AdiAnahtaraCevir(dil.baglam, QString::fromUtf8(d.ad));
        EXPECT_EQ(sonuc.durum, d.durum) << d.ad;
        if (d.durum != AdDurumu::Basarisiz) {
            EXPECT_EQ(sonuc.anahtar, QString::fromUtf8(d.anahtar)) << d.ad;
        }
        EXPECT_EQ(dil.gunluk, d.gunluk) << d.ad;
    }
}

TEST(Degiskenler, IndexIfadesiAyniDegiskeniAdlandirir) {
    Dil dil;
    dil.Ata("i", "2");
    ASSERT_TRUE(Yaz(dil, "A(i+1)", "9"));
    EXPECT_EQ(Oku(dil, "A(3)").deger, QStringLiteral("9"));
    EXPECT_EQ(Oku(dil, "A(i+1)").deger, QStringLiteral("9"));
    EXPECT_EQ(Oku(dil, "A( 3 )").deger, QString());  // another variable
    EXPECT_TRUE(dil.gunluk.isEmpty());
}

// A rejected name and a non-integral index are complaints, not failures: the write stores
// under "" or "<?\?\?>", the read finds nothing there.
TEST(Degiskenler, SikayetliAdlar) {
    Dil dil;
    dil.Ata("i", "2");
    ASSERT_TRUE(Yaz(dil, "x)", "1"));
    ASSERT_TRUE(Yaz(dil, "A(i/4)", "2"));
    EXPECT_EQ(dil.durum.Degiskenler, (Tablo{Satir("i", "2"), Satir("", "1"), Satir("<?\?\?>", "2"), Satir("", "")}));

    const OkunanDeger okunan = Oku(dil, "A(i/4)");
    EXPECT_TRUE(okunan.basarili);
    EXPECT_EQ(okunan.deger, QString());
    EXPECT_EQ(Oku(dil, "x)").deger, QString());
    EXPECT_EQ(dil.gunluk, Satirlar({kDegiskenAdiHatali + "x)", kIndexTamsayiOlmali, kIndexTamsayiOlmali,
                                    kDegiskenAdiHatali + "x)"}));
}

TEST(Degiskenler, CozulemeyenIndexHicbirSeyYazmaz) {
    Dil dil;
    EXPECT_FALSE(Yaz(dil, "A(y)", "5"));
    EXPECT_EQ(dil.durum.Degiskenler, Tablo{Satir("", "")});
    EXPECT_EQ(dil.gunluk, Satirlar({Kullanim("y")}));

    const OkunanDeger okunan = Oku(dil, "A(y)");
    EXPECT_FALSE(okunan.basarili);
    EXPECT_EQ(okunan.deger, QString());
}

TEST(Degiskenler, NoktaliYereldeIndex) {
    Dil dil(kNoktali);
    dil.Ata("i", "2");
    ASSERT_TRUE(Yaz(dil, "A(1.5)", "1"));  // numeric here, kept as written
    ASSERT_TRUE(Yaz(dil, "A(i/4)", "2"));
    EXPECT_FALSE(Yaz(dil, "M(1,2)", "3"));  // 1,2 is a name here, and not a variable
    EXPECT_EQ(dil.durum.Degiskenler,
              (Tablo{Satir("i", "2"), Satir("A(1.5)", "1"), Satir("<?\?\?>", "2"), Satir("", "")}));
    EXPECT_EQ(dil.gunluk, Satirlar({kIndexTamsayiOlmali, Kullanim("1,2")}));
}

// Row indices are 16-bit: the 32,768th variable is refused, existing ones still change.
TEST(Degiskenler, DoluTabloYeniDegiskenAlmaz) {
    Dil dil;
    std::vector<DegiskenSatiri> dolu;
    for (qsizetype i = 0; i < kEnCokDegisken; ++i)
        dolu.push_back({QStringLiteral("v%1").arg(i), QStringLiteral("0")});
    dolu.emplace_back();
    dil.durum.Degiskenler.Ata(std::move(dolu));
    const DegiskenTablosu &tablo = dil.durum.Degiskenler;

    EXPECT_FALSE(Yaz(dil, "yeni", "1"));
    EXPECT_TRUE(Yaz(dil, "v7", "1"));
    EXPECT_EQ(tablo.size(), size_t(kEnCokDegisken + 1));
    EXPECT_EQ(tablo[7].Deger, QStringLiteral("1"));
    EXPECT_EQ(tablo.back(), Satir("", ""));
}

}  // namespace
}  // namespace orvanta
