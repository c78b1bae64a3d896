// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Diyagram.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

// Both links default to -1, meaning no link, unlike a fresh Nesne, whose links are 0. A shape
// built here is therefore never equal to the spare slot, even with kind 0.
Nesne sekil(int32_t tip, int16_t sonraki = -1, int16_t dal = -1) {
    Nesne n;
    n.Tip = tip;
    n.Sonraki = sonraki;
    n.Dal = dal;
    return n;
}

TEST(Diyagram, BosDiyagramTekTazeYuva) {
    Nesneler d;
    DiyagramiBosalt(d);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(SekilSayisi(d), 0);
    EXPECT_EQ(d[0], Nesne{});
    EXPECT_EQ(d[0].Sonraki, 0);  // a fresh slot holds 0, not -1
}

// SekilEkle writes into the last slot, returns that slot's index and appends a new spare, so the
// slot count is always one more than the shape count.
TEST(Diyagram, EklemeYedekYuvayiDoldururVeYenisiniAcar) {
    Nesneler d;
    DiyagramiBosalt(d);
    Nesne basla = sekil(BaslaDur);
    basla.Icerik = QStringLiteral("BAŞLA");
    EXPECT_EQ(SekilEkle(d, basla), 0);
    EXPECT_EQ(SekilSayisi(d), 1);
    EXPECT_EQ(d[0], basla);
    EXPECT_EQ(d[1], Nesne{});
    EXPECT_EQ(SekilEkle(d, sekil(Islem)), 1);
    EXPECT_EQ(d[0], basla);
    EXPECT_EQ(SekilSayisi(d), 2);
}

// 32768 slots are 32767 shapes and the spare. A refused addition must return -1 and leave the size
// alone.
TEST(Diyagram, EklemeEnFazla32767Sekil) {
    Nesneler d(32768);
    EXPECT_EQ(SekilSayisi(d), 32767);
    EXPECT_EQ(SekilEkle(d, sekil(Islem)), -1);
    EXPECT_EQ(d.size(), 32768u);
}

TEST(Diyagram, SilmeBaglariYenidenNumaralar) {
    // Five shapes; 4 links to 3, 0 links to 2; shape 2 goes.
    Nesneler d;
    DiyagramiBosalt(d);
    SekilEkle(d, sekil(BaslaDur, 2));
    SekilEkle(d, sekil(Islem, 4, 1));
    SekilEkle(d, sekil(Islem, 3));
    SekilEkle(d, sekil(Islem, -1));
    SekilEkle(d, sekil(Karar, 3, 2));
    // A link to the removed shape becomes -1 and a higher one drops by one. Shape 1 had 4 and now
    // has 3; old shape 4 moves to index 3, its 3 becomes 2 and its 2 becomes -1.
    ASSERT_TRUE(SekilSil(d, 2));
    ASSERT_EQ(SekilSayisi(d), 4);
    EXPECT_EQ(d[0].Sonraki, -1);
    EXPECT_EQ(d[1].Sonraki, 3);
    EXPECT_EQ(d[1].Dal, 1);
    EXPECT_EQ(d[3].Tip, Karar);
    EXPECT_EQ(d[3].Sonraki, 2);
    EXPECT_EQ(d[3].Dal, -1);
    EXPECT_EQ(d[4], Nesne{});  // the spare keeps its zero links (none equals or exceeds 2)
}

TEST(Diyagram, SilmeGecersizIndeksteHicbirSeyYapmaz) {
    Nesneler d;
    DiyagramiBosalt(d);
    SekilEkle(d, sekil(BaslaDur));
    const Nesneler once = d;
    EXPECT_FALSE(SekilSil(d, 1));  // the spare is never removed
    EXPECT_FALSE(SekilSil(d, -1));
    EXPECT_FALSE(SekilSil(d, 7));
    EXPECT_EQ(d, once);
}

// The spare counts as a target: with four slots, 3 is accepted and 4 is not.
TEST(Diyagram, BagHedefi) {
    Nesneler d(4);  // three shapes and the spare
    const struct {
        int bag;
        int hedef;
    } durumlar[] = {{0, 0}, {2, 2}, {3, 3}, {4, -1}, {-1, -1}, {-2, -1}, {32767, -1}, {-32768, -1}};
    for (const auto &c : durumlar)
        EXPECT_EQ(BagHedefi(d, c.bag), c.hedef) << c.bag;
}

// Division rounds to the nearest, and halves go to the even neighbour: 5/2 = 2.5 gives 2, 7/2 =
// 3.5 gives 4, -3/2 = -1.5 gives -2.
TEST(Diyagram, TuvalModelDonusumu) {
    EXPECT_EQ(ModeldenTuvale(120, 3), 360);
    const struct {
        int piksel, olcek, model;
    } durumlar[] = {
        {361, 3, 120}, {360, 3, 120}, {362, 3, 121}, {3, 2, 2},   {5, 2, 2},     {7, 2, 4},
        {1, 2, 0},     {-3, 2, -2},   {-1, 2, 0},    {-5, 2, -2}, {100, 1, 100}, {-361, 3, -120},
    };
    for (const auto &c : durumlar)
        EXPECT_EQ(TuvaldenModele(c.piksel, c.olcek), c.model) << c.piksel << "/" << c.olcek;
}

}  // namespace
}  // namespace orvanta
