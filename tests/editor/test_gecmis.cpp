// SPDX-License-Identifier: GPL-3.0-or-later
#include "SekilKur.h"
#include "editor/Gecmis.h"
#include "render/Gorunum.h"

#include <gtest/gtest.h>
#include <random>

namespace orvanta {

// A failed comparison names each shape's corner and text rather than its bytes.
void PrintTo(const Nesne &n, std::ostream *os) {
    *os << '(' << n.X << ',' << n.Y << ' ' << n.Icerik.toStdString() << ')';
}

namespace {

Nesneler diyagram(int sayi) {
    Nesneler n;
    for (int i = 0; i < sayi; ++i)
        n.push_back(SekilKur(Islem, 10 + 110 * (i % 50), 10 + 30 * (i / 50),
                             QString::number(i) + QStringLiteral("=i+1"), i + 1 < sayi ? i + 1 : -1));
    n.emplace_back();
    return n;
}

// One edit through the history, as the window's handlers make them.
template <typename F> bool duzenle(Durum &d, Gecmis &g, F &&degistir) {
    g.Baslat(d.Nesneler);
    degistir(d.Nesneler);
    return g.Bitir(d);
}

TEST(Gecmis, DegismeyenDuzenlemeAdimDegil) {
    Durum d;
    d.Nesneler = diyagram(3);
    Gecmis g;
    EXPECT_FALSE(duzenle(d, g, [](Nesneler &) {}));
    EXPECT_FALSE(d.KaydedilmemisDegisiklik);
    EXPECT_EQ(g.GeriAlinabilir(), 0u);
    EXPECT_FALSE(g.GeriAl(d.Nesneler));
    EXPECT_FALSE(g.Yinele(d.Nesneler));

    // Nested edits make one step.
    g.Baslat(d.Nesneler);
    EXPECT_TRUE(duzenle(d, g, [](Nesneler &n) { n[0].X = 400; }) == false);
    d.Nesneler[1].Y = 300;
    EXPECT_TRUE(g.Bitir(d));
    EXPECT_TRUE(d.KaydedilmemisDegisiklik);
    EXPECT_EQ(g.GeriAlinabilir(), 1u);
    ASSERT_TRUE(g.GeriAl(d.Nesneler));
    EXPECT_EQ(d.Nesneler, diyagram(3));
}

TEST(Gecmis, YeniDuzenlemeIleriAdimlariAtar) {
    Durum d;
    d.Nesneler = diyagram(2);
    Gecmis g;
    duzenle(d, g, [](Nesneler &n) { n[0].Icerik = QStringLiteral("A"); });
    duzenle(d, g, [](Nesneler &n) { n[1].Icerik = QStringLiteral("B"); });
    ASSERT_TRUE(g.GeriAl(d.Nesneler));
    EXPECT_EQ(g.Yinelenebilir(), 1u);
    duzenle(d, g, [](Nesneler &n) { n[1].Icerik = QStringLiteral("C"); });
    EXPECT_EQ(g.Yinelenebilir(), 0u);
    EXPECT_FALSE(g.Yinele(d.Nesneler));
    EXPECT_EQ(d.Nesneler[1].Icerik, QStringLiteral("C"));
    ASSERT_TRUE(g.GeriAl(d.Nesneler));
    ASSERT_TRUE(g.GeriAl(d.Nesneler));
    EXPECT_EQ(d.Nesneler, diyagram(2));
}

// Random edits with whole-diagram moves in between, as scrolling makes them: every undo and
// every redo gives the diagram of its step again, moved as far as the view moved since, a
// shift's step as much as any other.
TEST(Gecmis, RastgeleDuzenlemelerKaydirmaArasindaGidipGelir) {
    std::mt19937 rastgele(7);
    const auto sayi = [&](int enAz, int enCok) { return std::uniform_int_distribution<int>(enAz, enCok)(rastgele); };
    Durum d;
    d.Nesneler = diyagram(6);
    Gecmis g;
    std::vector<Nesneler> durumlar{d.Nesneler};
    // The view moves the live diagram, and with it every state the history can bring back.
    const auto kaydir = [&] {
        const int dx = 110 * sayi(-2, 2), dy = 30 * sayi(-2, 2);
        if (SekilSayisi(d.Nesneler) == 0 || !SekilleriTasi(d.Nesneler, dx, dy))
            return;
        for (Nesneler &n : durumlar)
            ASSERT_TRUE(SekilleriTasi(n, dx, dy));
    };

    for (int adim = 0; adim < 150; ++adim) {
        const int tur = sayi(0, 4);
        const bool degisti = duzenle(d, g, [&](Nesneler &n) {
            const int k = sayi(0, std::max(0, SekilSayisi(n) - 1));
            if (tur == 0 || SekilSayisi(n) == 0)
                SekilEkle(n, SekilKur(sayi(1, 6), 10 + 110 * sayi(0, 5), 10 + 30 * sayi(0, 5), QStringLiteral("y"), k));
            else if (tur == 1 && SekilSayisi(n) > 1)
                SekilSil(n, k);
            else if (tur == 2)
                n[size_t(k)].X = int16_t(n[size_t(k)].X + 110);
            else if (tur == 3)
                n[size_t(k)].Icerik += QStringLiteral("z");
            else
                SekilleriTasi(n, 0, 30);  // a shift button
        });
        if (degisti)
            durumlar.push_back(d.Nesneler);
        kaydir();
    }
    ASSERT_EQ(g.GeriAlinabilir(), durumlar.size() - 1);
    for (size_t i = durumlar.size() - 1; i > 0; --i) {
        ASSERT_TRUE(g.GeriAl(d.Nesneler));
        ASSERT_EQ(d.Nesneler, durumlar[i - 1]) << "geri alma " << i;
        kaydir();
    }
    for (size_t i = 1; i < durumlar.size(); ++i) {
        ASSERT_TRUE(g.Yinele(d.Nesneler));
        ASSERT_EQ(d.Nesneler, durumlar[i]) << "yineleme " << i;
        kaydir();
    }
}

TEST(Gecmis, IkiYuzAdimTutarEnEskisiGider) {
    Durum d;
    d.Nesneler = diyagram(32767);
    Gecmis g;
    for (int i = 0; i < 250; ++i)
        duzenle(d, g, [i](Nesneler &n) { n[size_t(i % 7)].Y = int16_t(n[size_t(i % 7)].Y + 30); });
    EXPECT_EQ(g.GeriAlinabilir(), Gecmis::kEnFazlaAdim);
    EXPECT_LT(g.Bayt(), size_t(1) << 20);  // one record a step, whatever the diagram's size
    while (g.GeriAl(d.Nesneler)) {
    }
    // The first 50 moves are gone: 50 moves of 250, 7 apart, are still in place.
    Nesneler beklenen = diyagram(32767);
    for (int i = 0; i < 50; ++i)
        beklenen[size_t(i % 7)].Y = int16_t(beklenen[size_t(i % 7)].Y + 30);
    EXPECT_EQ(d.Nesneler, beklenen);
}

TEST(Gecmis, BuyukDiyagramdaBellekSiniriAsilmaz) {
    Durum d;
    d.Nesneler = diyagram(32767);
    Gecmis g;
    for (int i = 0; i < 60; ++i) {
        duzenle(d, g, [](Nesneler &n) { SekilleriTasi(n, 110, 0); });
        ASSERT_LE(g.Bayt(), Gecmis::kEnFazlaBayt);
    }
    // Every step holds the whole diagram: the oldest went to stay in bounds.
    EXPECT_LT(g.GeriAlinabilir(), 60u);
    EXPECT_GT(g.GeriAlinabilir(), 10u);
    const size_t kalan = g.GeriAlinabilir();
    while (g.GeriAl(d.Nesneler)) {
    }
    Nesneler beklenen = diyagram(32767);
    SekilleriTasi(beklenen, 110 * int(60 - kalan), 0);
    EXPECT_EQ(d.Nesneler, beklenen);

    // A step keeps the side that is not live: replacing a small diagram by a large one costs
    // little until it is undone; then the large side does not fit and goes, the oldest first.
    Gecmis kucuk(200, 1 << 20);
    Durum d2;
    d2.Nesneler = diyagram(3);
    duzenle(d2, kucuk, [](Nesneler &n) { n[0].X = 500; });
    duzenle(d2, kucuk, [](Nesneler &n) { n = diyagram(32767); });
    EXPECT_EQ(kucuk.GeriAlinabilir(), 2u);
    ASSERT_TRUE(kucuk.GeriAl(d2.Nesneler));
    EXPECT_EQ(SekilSayisi(d2.Nesneler), 3);
    EXPECT_EQ(d2.Nesneler[0].X, 500);
    EXPECT_EQ(kucuk.GeriAlinabilir() + kucuk.Yinelenebilir(), 0u);
    EXPECT_EQ(kucuk.Bayt(), 0u);
}

}  // namespace
}  // namespace orvanta
