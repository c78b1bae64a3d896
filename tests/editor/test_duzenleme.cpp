// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/Duzenleme.h"
#include "editor/KlavyeImleci.h"
#include "editor/frmInputBox.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

// A pointer coordinate in pixels, the zoom scale, and the snapped coordinate expected, which is in
// pixels as well.
struct IzgaraDurumu {
    double piksel;
    int olcek;
    int beklenen;
};

// Cells are 110 by 30 units with the grid point 10 units in. At scale 2 a column is 220 pixels
// wide: 219 is still in the first and gives 10*2 = 20, while 220 gives (110+10)*2 = 240.
TEST(Izgara, SutunlarYuzOnSatirlarOtuzBirim) {
    const IzgaraDurumu sutunlar[] = {
        {0, 1, 10},   {109, 1, 10},  {110, 1, 120},   {219, 2, 20},    {220, 2, 240},
        {329, 3, 30}, {330, 3, 360}, {108.5, 1, 10},  {109.5, 1, 120},  // the pixel is rounded halves-to-even first
        {-5, 1, 10},  {-109, 1, 10}, {-110, 1, -100},                   // truncation toward zero
    };
    for (const auto &d : sutunlar)
        EXPECT_EQ(IzgaraX(d.piksel, d.olcek), d.beklenen) << "x " << d.piksel << " O " << d.olcek;

    // Rows follow the same rule: at scale 3, pixel 90 is unit 30, the second row, so (30+10)*3 =
    // 120.
    const IzgaraDurumu satirlar[] = {
        {0, 1, 10}, {29, 1, 10}, {30, 1, 40}, {59, 2, 20}, {60, 2, 80}, {89, 3, 30}, {90, 3, 120}, {-29, 1, 10},
    };
    for (const auto &d : satirlar)
        EXPECT_EQ(IzgaraY(d.piksel, d.olcek), d.beklenen) << "y " << d.piksel << " O " << d.olcek;
}

TEST(Izgara, OnAltiBitDisinaTasmaz) {
    // Results are held at the limits of a 16-bit integer; a plain narrowing would wrap to an
    // unrelated place.
    EXPECT_EQ(IzgaraX(1e9, 1), 32767);
    EXPECT_EQ(IzgaraY(-1e9, 3), -32768);
}

struct TemizlemeDurumu {
    const char *ad;
    QString girdi;
    QString beklenen;
};

TEST(IcerikTemizle, BosSatirlarVeBosluklar) {
    // Spaces next to a line break shrink to one but are not removed, while those at the ends of
    // the text go. Tabs and a lone CR or LF are left alone.
    const TemizlemeDurumu durumlar[] = {
        {"değişmeyen", QStringLiteral("A=1"), QStringLiteral("A=1")},
        {"boşluk dizileri", QStringLiteral("  A   =  1 "), QStringLiteral("A = 1")},
        {"beş boşluk üç turda", QStringLiteral("A     B"), QStringLiteral("A B")},
        {"üç satır sonu bire", QStringLiteral("A=1\r\n\r\n\r\nB=2"), QStringLiteral("A=1\r\nB=2")},
        {"baştaki satır sonu ve boşluk", QStringLiteral("\r\n A"), QStringLiteral("A")},
        {"sondaki satır sonları", QStringLiteral("A\r\n\r\n"), QStringLiteral("A")},
        {"satır sonu yanındaki boşluklar kalır", QStringLiteral("a \r\n b"), QStringLiteral("a \r\n b")},
        {"boş satırın boşlukları", QStringLiteral("A  \r\n\r\n  B"), QStringLiteral("A \r\n B")},
        {"yalnız boşluk ve satır sonu", QStringLiteral("  \r\n \r\n  "), QString()},
        {"yalnız satır sonları", QStringLiteral("\r\n\r\n\r\n"), QString()},
        {"sekmeler kalır", QStringLiteral("\tA\t"), QStringLiteral("\tA\t")},
        {"tek CR veya LF dokunulmaz", QStringLiteral("A\nB\r"), QStringLiteral("A\nB\r")},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(IcerikTemizle(d.girdi), d.beklenen) << d.ad;
}

TEST(IcerikKutusu, SatirSonlariGidipGelir) {
    const QString metin = QStringLiteral("A=1\r\nB=2\r\n");
    const QString kutuda = KutudaGoster(metin);
    // The one-line box shows every CR LF pair as a single arrow, which KutudanOku turns back into
    // the pair.
    EXPECT_EQ(kutuda, QStringLiteral("A=1\u21B5B=2\u21B5"));
    EXPECT_EQ(KutudanOku(kutuda), metin);
    // Lone CR or LF are not line breaks and pass through as they are.
    EXPECT_EQ(KutudanOku(KutudaGoster(QStringLiteral("A\nB\rC"))), QStringLiteral("A\nB\rC"));
}

// A process shape with no links: -1 means none. A default Nesne has 0 there instead, which would
// name the first shape.
Nesne islem(int16_t sonraki = -1, int16_t dal = -1) {
    Nesne n;
    n.Tip = Islem;
    n.Sonraki = sonraki;
    n.Dal = dal;
    return n;
}

TEST(Baglanti, KaynakYedekYuvaysaOrayaYazilirOtesindeHicbirSey) {
    struct Durumu {
        int16_t kaynak;
        bool yazilir;
    };
    for (const Durumu d : {Durumu{1, true}, Durumu{2, true}, Durumu{3, false}, Durumu{-1, false}}) {
        Durum durum;
        durum.Nesneler = {islem(), islem(), Nesne{}};  // two shapes and the spare
        // Compared slot by slot below, so a write to a wrong slot is noticed too.
        const Nesneler once = durum.Nesneler;
        durum.BaglantiKaynagi = d.kaynak;
        durum.SeciliNesne = 1;  // the spare's fresh link is 0, so 1 shows a write there
        BekleyenBaglar bekleyen;
        bekleyen.Link = true;
        // The waiting link is used up even when its source is out of range: the call returns true
        // and clears the flag, but writes nothing.
        EXPECT_TRUE(BaglantiTamamla(durum, bekleyen)) << d.kaynak;
        EXPECT_FALSE(bekleyen.Link);
        ASSERT_EQ(durum.Nesneler.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            const int16_t beklenen = d.yazilir && int(i) == d.kaynak ? 1 : once[i].Sonraki;
            EXPECT_EQ(durum.Nesneler[i].Sonraki, beklenen) << "kaynak " << d.kaynak << " yuva " << i;
        }
    }
}

TEST(Baglanti, BeklemeyenBirSeyYapmaz) {
    Durum durum;
    durum.Nesneler = {islem(), Nesne{}};
    // Source and selection are both valid, so only the unset flag keeps the link from being
    // written.
    durum.BaglantiKaynagi = 0;
    durum.SeciliNesne = 0;
    BekleyenBaglar bekleyen;
    EXPECT_FALSE(BaglantiTamamla(durum, bekleyen));
    EXPECT_EQ(durum.Nesneler[0].Sonraki, -1);
}

TEST(Silme, GercekOlmayanSecimYedekYuvayiKorur) {
    // No index is a shape here: 0 is the spare itself, the others lie outside the list.
    for (const int16_t secim : {int16_t(-1), int16_t(0), int16_t(1), int16_t(7)}) {
        Durum durum;
        durum.Nesneler = {Nesne{}};  // empty diagram: only the spare
        durum.SeciliNesne = secim;
        EXPECT_FALSE(SeciliSekliSil(durum)) << secim;
        EXPECT_FALSE(SeciliBaglariTemizle(durum)) << secim;
        EXPECT_EQ(durum.Nesneler.size(), 1u);
        EXPECT_EQ(durum.Nesneler[0], Nesne{});
    }
    Durum durum;
    durum.Nesneler = {islem(1), islem(0), Nesne{}};
    // Index 2 is inside the vector, so a check against its size alone would let the spare be
    // deleted.
    durum.SeciliNesne = 2;  // the spare, as after the last shape was deleted
    EXPECT_FALSE(SeciliSekliSil(durum));
    EXPECT_EQ(durum.Nesneler.size(), 3u);
}

Nesne imlecSekli(int tip, int x, int y, const QString &icerik, int16_t sonraki = -1, int16_t dal = -1) {
    Nesne n;
    n.Tip = tip;
    n.X = int16_t(x);
    n.Y = int16_t(y);
    n.Icerik = icerik;
    n.Sonraki = sonraki;
    n.Dal = dal;
    return n;
}

TEST(KlavyeImleci, HucrelerVeAltindakiSekil) {
    // A corner off the grid is in the cell it lies in; one left of or above the view in a
    // cell before 0.
    EXPECT_EQ(SekilHucresi(imlecSekli(Islem, 10, 10, {})), (Imlec{0, 0}));
    EXPECT_EQ(SekilHucresi(imlecSekli(Islem, 119, 39, {})), (Imlec{0, 0}));
    EXPECT_EQ(SekilHucresi(imlecSekli(Islem, 120, 40, {})), (Imlec{1, 1}));
    EXPECT_EQ(SekilHucresi(imlecSekli(Islem, 9, 9, {})), (Imlec{-1, -1}));
    EXPECT_EQ(SekilHucresi(imlecSekli(Islem, -100, -20, {})), (Imlec{-1, -1}));
    EXPECT_EQ(SekilHucresi(imlecSekli(Islem, -101, -21, {})), (Imlec{-2, -2}));
    EXPECT_EQ(ImlecNoktasi({2, 3}), QPoint(230, 100));
    EXPECT_EQ(PikselHucresi(219, 59, 2), (Imlec{0, 0}));
    EXPECT_EQ(PikselHucresi(220, 60, 2), (Imlec{1, 1}));

    // A three-line assignment spans three rows; a later shape on the same cell wins.
    Nesneler n = {imlecSekli(Islem, 10, 10, QStringLiteral("a\r\nb\r\nc")), imlecSekli(Cikti, 120, 10, {}),
                  imlecSekli(Islem, 120, 10, {}), Nesne{}};
    EXPECT_EQ(ImlectekiSekil(n, {0, 0}), 0);
    EXPECT_EQ(ImlectekiSekil(n, {0, 1}), 0);
    EXPECT_EQ(ImlectekiSekil(n, {0, 2}), -1);
    EXPECT_EQ(ImlectekiSekil(n, {1, 0}), 2);
    EXPECT_EQ(ImlectekiSekil(n, {2, 0}), -1);
}

TEST(KlavyeImleci, YondakiVeSiradakiSekil) {
    const Nesneler n = {imlecSekli(Islem, 10, 10, {}), imlecSekli(Islem, 340, 40, {}), imlecSekli(Islem, 120, 130, {}),
                        imlecSekli(Islem, 120, 70, {}), Nesne{}};
    // From (0, 0): right, three columns and one row across (3 + 2) beats one column and two
    // rows (1 + 4); down, the one two rows down and a column across beats four rows down.
    EXPECT_EQ(YondakiSekil(n, {0, 0}, 1, 0), 1);
    EXPECT_EQ(YondakiSekil(n, {0, 0}, 0, 1), 3);
    EXPECT_EQ(YondakiSekil(n, {0, 0}, -1, 0), -1);
    EXPECT_EQ(YondakiSekil(n, {0, 0}, 0, -1), -1);
    // The shape on the cursor's own cell is not that way.
    EXPECT_EQ(YondakiSekil(n, {1, 2}, 0, 1), 2);
    // Equal distances: the lower index.
    const Nesneler esit = {imlecSekli(Islem, 120, 10, {}), imlecSekli(Islem, 120, 70, {}), Nesne{}};
    EXPECT_EQ(YondakiSekil(esit, {0, 1}, 1, 0), 0);

    EXPECT_EQ(SiradakiSekil(n, -1, 1), 0);
    EXPECT_EQ(SiradakiSekil(n, -1, -1), 3);
    EXPECT_EQ(SiradakiSekil(n, 3, 1), 0);
    EXPECT_EQ(SiradakiSekil(n, 0, -1), 3);
    EXPECT_EQ(SiradakiSekil(n, 7, 1), 0);  // a selection beyond the shapes counts as none
    EXPECT_EQ(SiradakiSekil(Nesneler{Nesne{}}, -1, 1), -1);
}

TEST(KlavyeImleci, AdlarVeBaglar) {
    const Nesneler n = {imlecSekli(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1),
                        imlecSekli(Karar, 10, 40, QStringLiteral("x>1"), 2, 9),
                        imlecSekli(BaslaDur, 10, 70, QStringLiteral("DUR"), 0), Nesne{}};
    EXPECT_EQ(SekilErisimAdi(n, 1), QStringLiteral("Karar 1: x>1"));
    EXPECT_EQ(SekilErisimAdi(n, 3), QString());
    EXPECT_EQ(SekilBaglari(n, 0), QStringList{QStringLiteral("sonra: Karar 1 «x>1»")});
    // A link beyond the diagram names no shape.
    EXPECT_EQ(SekilBaglari(n, 1),
              (QStringList{QStringLiteral("sonra: Başla / Dur 2 «DUR»"), QStringLiteral("yanlışsa: yok")}));
    // A stop terminal goes nowhere, whatever its stored link.
    EXPECT_EQ(SekilBaglari(n, 2), QStringList());
}

}  // namespace
}  // namespace orvanta
