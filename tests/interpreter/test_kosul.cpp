// SPDX-License-Identifier: GPL-3.0-or-later
#include "DilDeneyi.h"

namespace orvanta {
namespace {

struct Kosul {
    const char *kosul;
    int16_t sonuc;
};

// x = 5, y = 4, s = 0; a and b are no variables.
void Dogrula(std::initializer_list<Kosul> durumlar, const QLocale &yerel) {
    for (const Kosul &d : durumlar) {
        Dil dil(yerel);
        dil.Ata("x", "5");
        dil.Ata("y", "4");
        dil.Ata("s", "0");
        EXPECT_EQ(KosulHesapla(dil.baglam, QString::fromUtf8(d.kosul)), d.sonuc) << d.kosul;
        EXPECT_EQ(dil.baglam.etkinCagri, 0) << d.kosul;
    }
}

TEST(KosulHesapla, Karsilastirmalar) {
    Dogrula(
        {
            {"3<=3", kKosulDogru},    {"4<=3", kKosulYanlis},  {"x>=5", kKosulDogru}, {"3<>3", kKosulYanlis},
            {"1<>2", kKosulDogru},    {"4>3", kKosulDogru},    {"3<4", kKosulDogru},  {"3=4", kKosulYanlis},
            {"2=2,0", kKosulDogru},                                                 // numbers, never texts
            {"x>=y+1", kKosulDogru},                                                // both sides are expressions
            {"x-1 = y", kKosulDogru}, {"x<y", kKosulYanlis},   {"1", kKosulDogru},  // without a comparison: not zero
            {"0", kKosulYanlis},      {" 0,5 ", kKosulDogru},  {"x", kKosulDogru},    {"s", kKosulYanlis},
            {"a<b", kKosulHatali},    {"x+1", kKosulHatali},    // no arithmetic without a comparison: a name
            {"a=<b", kKosulHatali},                             // =< is no operator: split at "<", leaving a=
            {"x=>4", kKosulHatali},   {"=5", kKosulHatali},     // an empty side is no number
            {"x=5=5", kKosulHatali},                            // the first "=", leaving 5=5 on the right
            {"", kKosulHatali},       {"1/0>0", kKosulHatali},  // a failure wins over the comparison
        },
        QLocale());
}

TEST(KosulHesapla, NoktaliYerel) {
    Dogrula(
        {
            {"2=2.0", kKosulDogru}, {"0.5", kKosulDogru}, {"2=2,0", kKosulHatali},  // 2,0 is a name here
        },
        kNoktali);
}

// The right side is evaluated first; the conditions log nothing of their own.
TEST(KosulHesapla, GunlukSatirlari) {
    Dil dil;
    EXPECT_EQ(KosulHesapla(dil.baglam, QStringLiteral("a<b")), kKosulHatali);
    EXPECT_EQ(dil.gunluk, Satirlar({Kullanim("b"), Kullanim("a")}));

    dil.gunluk.clear();
    EXPECT_EQ(KosulHesapla(dil.baglam, QStringLiteral("x+1")), kKosulHatali);
    EXPECT_TRUE(dil.gunluk.isEmpty());

    EXPECT_EQ(KosulHesapla(dil.baglam, QStringLiteral("x)")), kKosulHatali);
    EXPECT_EQ(dil.gunluk, Satirlar({kDegiskenAdiHatali + "x)"}));
}

// An empty condition looks up the empty name, which a rejected name may have stored.
TEST(KosulHesapla, BosKosulBosAdiOkur) {
    Dil dil;
    ASSERT_TRUE(DegiskenYaz(dil.baglam, QStringLiteral("x)"), QStringLiteral("3")));
    EXPECT_EQ(KosulHesapla(dil.baglam, QString()), kKosulDogru);
}

}  // namespace
}  // namespace orvanta
