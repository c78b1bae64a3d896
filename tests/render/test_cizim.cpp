// SPDX-License-Identifier: GPL-3.0-or-later
#include "KayitYuzeyi.h"
#include "SekilKur.h"
#include "model/Diyagram.h"
#include "render/Baglantilar.h"
#include "render/Cizim.h"
#include "render/Gorunum.h"
#include "render/Sekiller.h"

#include <gtest/gtest.h>

// Readable failures: texts as UTF-8.
void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace orvanta {
namespace {

// A diagram, drawn with texts and nothing selected onto two recording surfaces: the canvas,
// and the picture once ortam.resim names it.
struct Sahne {
    Nesneler nesneler;
    Kalemler kalemler = KalemleriOlustur();
    KayitYuzeyi tuval;
    KayitYuzeyi resim;
    // Declared last because it is built from the members above, and members are initialised in
    // declaration order.
    CizimOrtami ortam;

    explicit Sahne(int olcek = 1) : ortam(nesneler, CizimAyari{olcek, true, -1}, kalemler, tuval) {
        // An emptied diagram still holds one spare slot after its shapes.
        DiyagramiBosalt(nesneler);
    }

    // sonraki and dal are slot indexes and -1 stands for no link. They may name a shape that is
    // added later, as long as it is there when the links are drawn.
    int Ekle(int32_t tip, int x, int y, const QString &icerik = {}, int sonraki = -1, int dal = -1) {
        return SekilEkle(nesneler, SekilKur(tip, x, y, icerik, sonraki, dal));
    }
};

// "a>b|c>d" to the Cizgi lines of a recording.
QStringList cizgiler(const QString &bolumler) {
    QStringList sonuc;
    // "60,30>60,33 | 60,33>5,33" becomes "Cizgi 60,30 60,33" and "Cizgi 60,33 5,33"; the spaces
    // around the bar are only for reading.
    for (const QString &b : bolumler.split(u'|'))
        sonuc << QStringLiteral("Cizgi ") + b.trimmed().replace(u'>', u' ');
    return sonuc;
}

// The words that record an outline. Filtering by them leaves out pens, fills and texts.
const QStringList kSekilCizimi = {"YuvarlakDikdortgen", "Cokgen", "Dikdortgen", "Yol"};

// beklenen is the one outline line expected, already in zoomed coordinates. icerik matters for the
// height of an Islem box: 20 for one line and 15 more for each CR LF, so "a\r\nb\r\nc" reaches
// from 40 to 90, and from 120 to 270 at zoom 3.
struct SekilDurumu {
    int32_t tip;
    const char *icerik;
    int olcek;
    const char *beklenen;
};

// Shape at model (10, 40): its corner is (10, 40) at zoom 1 and (30, 120) at zoom 3.
const SekilDurumu kSekiller[] = {
    {BaslaDur, "BAŞLA", 1, "YuvarlakDikdortgen 10,40 110,60 25x20"},
    {VeriGirisi, "X,Y,Z", 1, "Cokgen 20,40 110,40 100,60 10,60"},
    {Islem, "X=Y+Z", 1, "Dikdortgen 10,40 110,60"},
    {Islem, "a\r\nb\r\nc", 1, "Dikdortgen 10,40 110,90"},
    {Islem, "X=Y+Z\r\n", 1, "Dikdortgen 10,40 110,75"},
    {Islem, "", 1, "Dikdortgen 10,40 110,60"},
    {Dongu, "i=1,10,1", 1, "Cokgen 20,40 100,40 110,50 100,60 20,60 10,50"},
    {Karar, "X>Y+Z", 1, "Cokgen 60,40 110,50 60,60 10,50"},
    {Cikti, "X,Y,Z", 1, "Yol 6:10,40 2:110,40 2:110,50 4:105,50 4:97,52 4:95,60 3:10,60"},
    {BaslaDur, "DUR", 3, "YuvarlakDikdortgen 30,120 330,180 75x60"},
    {VeriGirisi, "X,Y,Z", 3, "Cokgen 60,120 330,120 300,180 30,180"},
    {Islem, "X=Y+Z", 3, "Dikdortgen 30,120 330,180"},
    {Islem, "a\r\nb\r\nc", 3, "Dikdortgen 30,120 330,270"},
    {Islem, "X=Y+Z\r\n", 3, "Dikdortgen 30,120 330,225"},
    {Dongu, "i=1,10,1", 3, "Cokgen 60,120 300,120 330,150 300,180 60,180 30,150"},
    {Karar, "X>Y+Z", 3, "Cokgen 180,120 330,150 180,180 30,150"},
    {Cikti, "X,Y,Z", 3, "Yol 6:30,120 2:330,120 2:330,150 4:315,150 4:291,156 4:285,180 3:30,180"},
};

TEST(SekilTipiCiz, HerTurunNoktalariVeOlcegi) {
    for (const SekilDurumu &d : kSekiller) {
        // A new scene for each row keeps the shape at index 0 and the recording empty.
        Sahne s(d.olcek);
        s.Ekle(d.tip, 10, 40, QString::fromUtf8(d.icerik));
        SekilTipiCiz(s.ortam, s.tuval, 0, true);
        // value(0) gives an empty string when nothing was recorded, so the test fails there
        // without reading out of bounds.
        EXPECT_EQ(s.tuval.Kayitlar.value(0), QStringLiteral("Kalem #000000 1")) << d.beklenen;
        // Comparing the whole filtered list also catches a second outline.
        EXPECT_EQ(s.tuval.Suz(kSekilCizimi), QStringList{QString::fromLatin1(d.beklenen)});
    }
}

TEST(SekilTipiCiz, DolguTuvalinSecimiIzler) {
    Sahne s;
    s.Ekle(Karar, 10, 10);
    s.Ekle(Karar, 120, 10);
    // Selection is by slot index: shape 1 is filled red, while shape 0 keeps the near-white fill.
    s.ortam.ayar.SeciliNesne = 1;
    SekilTipiCiz(s.ortam, s.tuval, 0, true);
    SekilTipiCiz(s.ortam, s.tuval, 1, true);
    EXPECT_EQ(s.tuval.Suz({"Dolgu"}), (QStringList{"Dolgu #fcfcfc", "Dolgu #ff0000"}));

    // Drawn into the picture, the shape sets the canvas fill and leaves the picture's white.
    SekilTipiCiz(s.ortam, s.resim, 1, true);
    EXPECT_EQ(s.tuval.Suz({"Dolgu"}).last(), QStringLiteral("Dolgu #ff0000"));
    // The full list is compared, which is what shows that no fill line reached the picture.
    EXPECT_EQ(s.resim.Kayitlar, (QStringList{"Kalem #000000 1", "Cokgen 170,10 220,20 170,30 120,20"}));
}

// With the last argument false the shape's own 500,-40 is ignored and the corner sits at 0,0. The
// size still follows the zoom: 100 by 20 becomes 300 by 60. The shape is selected, yet the canvas
// receives no call at all.
TEST(SekilTipiCiz, KonumsuzKoseSifirdaVeDolguyaDokunmaz) {
    Sahne s(3);
    s.Ekle(Dongu, 500, -40);
    s.ortam.ayar.SeciliNesne = 0;
    SekilTipiCiz(s.ortam, s.resim, 0, false);
    EXPECT_EQ(s.resim.Kayitlar, (QStringList{"Kalem #000000 1", "Cokgen 30,0 270,0 300,30 270,60 30,60 0,30"}));
    EXPECT_TRUE(s.tuval.Kayitlar.isEmpty());
}

TEST(SekilTipiCiz, BilinmeyenTurCizilmez) {
    for (int32_t tip : {0, 7, -1}) {
        Sahne s;
        s.Ekle(tip, 10, 10, QStringLiteral("?"));
        SekilTipiCiz(s.ortam, s.tuval, 0, true);
        // Only outlines are ruled out here; a pen or fill line for an unknown type would still
        // pass.
        EXPECT_TRUE(s.tuval.Suz(kSekilCizimi).isEmpty()) << tip;
    }
}

// The count is the number of CR LF pairs plus one, and a lone CR or LF stays in the text. The list
// drops an empty last line unless it is the only one, so "X=Y+Z\r\n" counts 2 but gives one line,
// while an empty text still gives one empty line.
TEST(SatirSayisi, YalnizCrLfSayilir) {
    struct Durum {
        QString metin;
        int sayi;
        QStringList satirlar;
    };
    const Durum durumlar[] = {
        {"", 1, {""}},
        {"X=Y+Z", 1, {"X=Y+Z"}},
        {"X=Y+Z\r\n", 2, {"X=Y+Z"}},
        {"a\r\nb\r\nc", 3, {"a", "b", "c"}},
        {"\r\n", 2, {""}},
        {"a\r\n\r\n", 3, {"a", ""}},
        {"a\nb\rc", 1, {"a\nb\rc"}},
        {"\r\r\n\n", 2, {"\r", "\n"}},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(SatirSayisi(d.metin), d.sayi) << d.metin.toStdString();
        EXPECT_EQ(IcerikSatirlari(d.metin), d.satirlar);
    }
}

// Lines are 15 apart and their boxes 18 high, both times the zoom. The gap above the first line
// does not scale the same way: it is 4 at zoom 1 and 8 at zoom 3, which gives 44 to 62 and 128 to
// 182.
TEST(IcerikYaz, SatirKutulariVeOlcek) {
    struct Durum {
        int olcek;
        QStringList beklenen;
    };
    const Durum durumlar[] = {
        {1, {"Metin 'a' 10,44 110,62", "Metin 'b' 10,59 110,77", "Metin 'c' 10,74 110,92"}},
        {3, {"Metin 'a' 30,128 330,182", "Metin 'b' 30,173 330,227", "Metin 'c' 30,218 330,272"}},
    };
    for (const Durum &d : durumlar) {
        Sahne s(d.olcek);
        s.Ekle(Islem, 10, 40, QStringLiteral("a\r\nb\r\nc"));
        IcerikYaz(s.ortam, 0);
        EXPECT_EQ(s.tuval.Suz({"Metin"}), d.beklenen);
        // The text colour is set again before each line, hence three equal entries.
        EXPECT_EQ(s.tuval.Suz({"YaziRengi"}), QStringList(3, QStringLiteral("YaziRengi #000000")));
        EXPECT_EQ(s.tuval.Suz({"SeffafArkaPlan"}).size(), 3);
        EXPECT_TRUE(s.resim.Kayitlar.isEmpty());  // not recording
    }
}

TEST(IcerikYaz, SeciliBeyazResimAyniSatirlariAlir) {
    Sahne s;
    // The trailing CR LF makes the shape taller but writes no empty second line.
    s.Ekle(Cikti, 10, 10, QStringLiteral("ÇĞİÖŞÜ\r\n"));
    s.Ekle(Cikti, 120, 10, QStringLiteral("ı"));
    s.ortam.ayar.SeciliNesne = 0;
    s.ortam.resim = &s.resim;
    IcerikYaz(s.ortam, 0);
    IcerikYaz(s.ortam, 1);
    const QStringList beklenen = {"SeffafArkaPlan", "YaziRengi #ffffff", "Metin 'ÇĞİÖŞÜ' 10,14 110,32",
                                  "SeffafArkaPlan", "YaziRengi #000000", "Metin 'ı' 120,14 220,32"};
    // Comparing complete recordings also fixes the order: background mode, then colour, then text.
    EXPECT_EQ(s.tuval.Kayitlar, beklenen);
    EXPECT_EQ(s.resim.Kayitlar, beklenen);
}

// With the texts hidden, even the background mode and the colour are left unset on both surfaces.
TEST(IcerikYaz, IfadelerGizliykenHicbirSeyYazilmaz) {
    Sahne s;
    s.Ekle(Islem, 10, 10, QStringLiteral("X=1"));
    s.ortam.ayar.IfadeGoster = false;
    s.ortam.resim = &s.resim;
    IcerikYaz(s.ortam, 0);
    EXPECT_TRUE(s.tuval.Kayitlar.isEmpty());
    EXPECT_TRUE(s.resim.Kayitlar.isEmpty());
}

// The corners are already multiplied by the zoom, while the shape's size and the gaps are scaled
// by the code under test: at zoom 3 corner 30,30 gives the start 180,90, that is 30 + 50·3 and 30
// + 20·3.
struct BagDurumu {
    const char *ad;
    int x1, y1, x2, y2;
    bool tersYan;
    int olcek;
    const char *bolumler;
};

// A link runs from the middle of the bottom edge to the middle of the target's top. A lower target
// in another column is reached by a crossing 3 above it. Otherwise the line drops 3, steps 5
// outside the source, climbs to 3 above the target and crosses over. It climbs on the right when
// the target is further left, else on the left, and tersYan swaps that: from 120,70 to 10,10 it
// climbs at 225, or at 115 when swapped.
const BagDurumu kIlkBaglar[] = {
    {"straight below", 10, 10, 10, 40, false, 1, "60,30>60,40"},
    {"lower, other column", 10, 10, 120, 70, false, 1, "60,30>60,67 | 60,67>170,67 | 170,67>170,70"},
    {"same row counts as turning back", 10, 10, 120, 10, false, 1,
     "60,30>60,33 | 60,33>5,33 | 5,33>5,7 | 5,7>170,7 | 170,7>170,10"},
    {"higher on the left runs up the right", 120, 70, 10, 10, false, 1,
     "170,90>170,93 | 170,93>225,93 | 225,93>225,7 | 225,7>60,7 | 60,7>60,10"},
    {"higher on the right runs up the left", 10, 70, 120, 10, false, 1,
     "60,90>60,93 | 60,93>5,93 | 5,93>5,7 | 5,7>170,7 | 170,7>170,10"},
    {"straight above runs up the left", 10, 70, 10, 10, false, 1,
     "60,90>60,93 | 60,93>5,93 | 5,93>5,7 | 5,7>60,7 | 60,7>60,10"},
    {"to itself", 10, 10, 10, 10, false, 1, "60,30>60,33 | 60,33>5,33 | 5,33>5,7 | 5,7>60,7 | 60,7>60,10"},
    {"TersYan swaps the side", 120, 70, 10, 10, true, 1,
     "170,90>170,93 | 170,93>115,93 | 115,93>115,7 | 115,7>60,7 | 60,7>60,10"},
    {"zoom 3, lower, other column", 30, 30, 360, 210, false, 3, "180,90>180,201 | 180,201>510,201 | 510,201>510,210"},
    {"zoom 3, same row", 30, 30, 360, 30, false, 3,
     "180,90>180,99 | 180,99>15,99 | 15,99>15,21 | 15,21>510,21 | 510,21>510,30"},
    {"zoom 3, straight below", 30, 30, 30, 120, false, 3, "180,90>180,120"},
};

TEST(BagCiz, HerDurumunBolumleri) {
    for (const BagDurumu &d : kIlkBaglar) {
        Sahne s(d.olcek);
        BagCiz(s.ortam, d.x1, d.y1, d.x2, d.y2, d.tersYan);
        // BagCiz selects its own black pen before drawing.
        EXPECT_EQ(s.tuval.Kayitlar.value(0), QStringLiteral("Kalem #000000 1")) << d.ad;
        EXPECT_EQ(s.tuval.Suz({"Cizgi"}), cizgiler(QString::fromLatin1(d.bolumler))) << d.ad;
    }
}

// These links leave from the middle of a side, 10 below the corner. A lower target in another
// column takes two lines from the side facing it. In the other rows the line steps 5 outside, goes
// to 3 above the target, crosses and drops in, with the side chosen as for the first links.
const BagDurumu kIkinciBaglar[] = {
    {"lower, to the left", 120, 10, 10, 70, false, 1, "120,20>60,20 | 60,20>60,70"},
    {"lower, to the right", 10, 10, 120, 70, false, 1, "110,20>170,20 | 170,20>170,70"},
    {"straight below leaves at the side", 10, 10, 10, 70, false, 1,
     "10,20>5,20 | 5,20>5,67 | 5,67>60,67 | 60,67>60,70"},
    {"straight below, other side", 10, 10, 10, 70, true, 1,
     "110,20>115,20 | 115,20>115,67 | 115,67>60,67 | 60,67>60,70"},
    {"loop body above on the left, not a loop", 120, 70, 10, 10, true, 1,
     "120,80>115,80 | 115,80>115,7 | 115,7>60,7 | 60,7>60,10"},
    {"loop body above on the left, a loop", 120, 70, 10, 10, false, 1,
     "220,80>225,80 | 225,80>225,7 | 225,7>60,7 | 60,7>60,10"},
    {"same row, to the right", 10, 10, 120, 10, false, 1, "10,20>5,20 | 5,20>5,7 | 5,7>170,7 | 170,7>170,10"},
    {"zoom 3, lower, to the right", 30, 30, 360, 210, false, 3, "330,60>510,60 | 510,60>510,210"},
};

TEST(IkinciBagCiz, HerDurumunBolumleriVeKalemSecilmez) {
    for (const BagDurumu &d : kIkinciBaglar) {
        Sahne s(d.olcek);
        IkinciBagCiz(s.ortam, d.x1, d.y1, d.x2, d.y2, d.tersYan);
        // The unfiltered recording is compared, so a pen selection would fail the test. The caller
        // has to set the colour beforehand.
        EXPECT_EQ(s.tuval.Kayitlar, cizgiler(QString::fromLatin1(d.bolumler))) << d.ad;
    }
}

// Black first links, then red loop bodies and blue false branches, each pass in index order.
Sahne baglantiSahnesi() {
    // Slots are numbered in the order of these calls, starting from 0, and the link arguments
    // refer to those numbers.
    Sahne s;
    s.Ekle(BaslaDur, 10, 10, "BAŞLA", 1);
    s.Ekle(Islem, 10, 40, "a\r\nb\r\nc", 2);  // leaves 50 below its corner
    s.Ekle(Dongu, 120, 100, "i=1,2,1", -1, 0);
    s.Ekle(Dongu, 340, 100, "j=1,2,1", 99, 4);  // 99 names no slot
    s.Ekle(Dongu, 230, 10, "k=1,2,1");
    s.Ekle(Karar, 10, 160, "X>1", -7, 6);
    s.Ekle(VeriGirisi, 120, 220, "X", -1, 5);  // a Dal of another kind is not drawn
    return s;
}

// Links to -1, -7 and 99 leave no trace, not even a pen line. The two red links take different
// sides: the body of loop 2 is a BaslaDur and its line climbs on the left at 115, while the body
// of loop 3 is itself a Dongu and its line climbs on the right at 445.
const QStringList kBaglantiSirasi =
    QStringList{"Kalem #000000 1"} + cizgiler("60,30>60,40") + QStringList{"Kalem #000000 1"} +
    cizgiler("60,90>60,97 | 60,97>170,97 | 170,97>170,100") + QStringList{"Kalem #ff0000 1"} +
    cizgiler("120,110>115,110 | 115,110>115,7 | 115,7>60,7 | 60,7>60,10") + QStringList{"Kalem #ff0000 1"} +
    cizgiler("440,110>445,110 | 445,110>445,7 | 445,7>280,7 | 280,7>280,10") + QStringList{"Kalem #0000ff 1"} +
    cizgiler("110,170>170,170 | 170,170>170,220");

TEST(BaglantilariCiz, RenklerSiraVeGecersizBaglar) {
    Sahne s = baglantiSahnesi();
    BaglantilariCiz(s.ortam);
    EXPECT_EQ(s.tuval.Kayitlar, kBaglantiSirasi);
    EXPECT_TRUE(s.resim.Kayitlar.isEmpty());

    // The list is emptied directly, because s.tuval.Temizle() would add a line to it.
    s.tuval.Kayitlar.clear();
    s.ortam.resim = &s.resim;
    BaglantilariCiz(s.ortam);
    EXPECT_EQ(s.tuval.Kayitlar, kBaglantiSirasi);
    // Naming the picture repeats the calls there, pens included, and leaves the canvas recording
    // as it was.
    EXPECT_EQ(s.resim.Kayitlar, kBaglantiSirasi);
}

TEST(HepsiniTekrarCiz, OnceBaglarSonraSekillerSirayla) {
    Sahne s(2);
    s.Ekle(BaslaDur, 10, 10, "BAŞLA", 1);
    s.Ekle(Islem, 10, 40, "X=1");
    s.ortam.ayar.SeciliNesne = 1;
    s.ortam.resim = &s.resim;
    // Distinct family names show which font was picked: zoom 2 takes the second.
    const YazitipiDizisi yazitipleri = {QFont("Bir"), QFont("Iki"), QFont("Uc")};
    HepsiniTekrarCiz(s.ortam, yazitipleri);

    // The order is part of the result: clear, font, the links, then shape by shape its outline
    // followed by its text. A shape drawn later lands on top of the lines and of earlier shapes.
    EXPECT_EQ(s.tuval.Kayitlar,
              (QStringList{"Temizle", "Yazitipi Iki", "Kalem #000000 1", "Cizgi 120,60 120,80", "Kalem #000000 1",
                           "Dolgu #fcfcfc", "YuvarlakDikdortgen 20,20 220,60 50x40",
                           "Dolgu #fcfcfc",  // again, as the picture's turn
                           "SeffafArkaPlan", "YaziRengi #000000", "Metin 'BAŞLA' 20,26 220,62", "Kalem #000000 1",
                           "Dolgu #ff0000", "Dikdortgen 20,80 220,120", "Dolgu #ff0000", "SeffafArkaPlan",
                           "YaziRengi #ffffff", "Metin 'X=1' 20,86 220,122"}));
    // The picture gets the same drawing on its own white: not cleared, never given a fill.
    EXPECT_EQ(s.resim.Kayitlar,
              (QStringList{"Yazitipi Iki", "Kalem #000000 1", "Cizgi 120,60 120,80", "Kalem #000000 1",
                           "YuvarlakDikdortgen 20,20 220,60 50x40", "SeffafArkaPlan", "YaziRengi #000000",
                           "Metin 'BAŞLA' 20,26 220,62", "Kalem #000000 1", "Dikdortgen 20,80 220,120",
                           "SeffafArkaPlan", "YaziRengi #ffffff", "Metin 'X=1' 20,86 220,122"}));
}

// Builds a diagram with one Islem per corner pair, in the given order, followed by the spare slot.
Nesneler diyagram(std::initializer_list<std::pair<int, int>> koseler) {
    Nesneler d;
    DiyagramiBosalt(d);
    for (const auto &[x, y] : koseler) {
        Nesne n;
        n.Tip = Islem;
        n.X = int16_t(x);
        n.Y = int16_t(y);
        SekilEkle(d, n);
    }
    d.back().X = 99;  // the spare never moves
    return d;
}

// The spare slot is included, so the expected lists end in 99,0 and a move that touched it would
// show.
std::vector<std::pair<int, int>> koseler(const Nesneler &d) {
    std::vector<std::pair<int, int>> k;
    for (const Nesne &n : d)
        k.emplace_back(n.X, n.Y);
    return k;
}

using Koseler = std::vector<std::pair<int, int>>;

TEST(Gorunum, YaslamaVeKaydirmaKonumlari) {
    Nesneler d = diyagram({{-200, 55}, {130, 400}});
    // The leftmost and the topmost edge go to 10 independently: X moves by +210 and Y by -45, so
    // 130,400 ends at 340,355.
    ASSERT_TRUE(SolUsteYasla(d));
    EXPECT_EQ(koseler(d), (Koseler{{10, 10}, {340, 355}, {99, 0}}));

    ASSERT_TRUE(DikeyKonumaGetir(d, 2));  // topmost at 10 − 60
    ASSERT_TRUE(YatayKonumaGetir(d, 1));  // leftmost at 10 − 110
    EXPECT_EQ(koseler(d), (Koseler{{-100, -50}, {230, 295}, {99, 0}}));

    // Shifting adds up; the next scroll change re-bases from wherever the shapes are.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Shift_Object(d, 0, +1));
    // The second argument picks the axis and the third the direction. A step is 110 in X and 30 in
    // Y, so the three steps above add 330 and this one takes 30 off.
    ASSERT_TRUE(Shift_Object(d, 1, -1));
    EXPECT_EQ(koseler(d), (Koseler{{230, -80}, {560, 265}, {99, 0}}));
    // Only X is re-based, from 230 back to -100; the shifted Y of -80 stays.
    ASSERT_TRUE(YatayKonumaGetir(d, 1));
    EXPECT_EQ(koseler(d), (Koseler{{-100, -80}, {230, 265}, {99, 0}}));
}

// Without shapes the bounds are read from the spare slot, here 7,-3. The moves report success
// although nothing changes, so false is kept for a move that was refused.
TEST(Gorunum, SekilYokkenSinirYedekYuvadanVeHicbirSeyKaymaz) {
    Nesneler d;
    DiyagramiBosalt(d);
    d[0].X = 7;
    d[0].Y = -3;
    const Sinirlar s = SekilSinirlari(d);
    EXPECT_EQ(s.EnAzX, 7);
    EXPECT_EQ(s.EnFazlaY, -3);
    EXPECT_TRUE(SolUsteYasla(d));
    EXPECT_TRUE(Shift_Object(d, 0, 1));
    EXPECT_EQ(koseler(d), (Koseler{{7, -3}}));
}

// A move is all or nothing: if one shape would leave the 16-bit range, none may move. 32700 + 110
// is 32810 and is refused, while 32657 + 110 is exactly 32767 and goes through. Scroll position
// 1100 would put the top at 10 − 33000, and 300 does the same to the left edge.
TEST(Gorunum, OnAltiBitDisinaTasanHareketHicYapilmaz) {
    struct Durum {
        const char *ad;
        Koseler baslangic;
        std::function<bool(Nesneler &)> hareket;
        bool yapilir;
    };
    const Durum durumlar[] = {
        {"shift right past 32767", {{10, 10}, {32700, 40}}, [](Nesneler &d) { return Shift_Object(d, 0, 1); }, false},
        {"shift right to exactly 32767",
         {{10, 10}, {32657, 40}},
         [](Nesneler &d) { return Shift_Object(d, 0, 1); },
         true},
        {"shift up past -32768", {{10, -32750}, {120, 40}}, [](Nesneler &d) { return Shift_Object(d, 1, -1); }, false},
        {"re-basing a diagram wider than the range", {{-32768, 10}, {32767, 10}}, SolUsteYasla, false},
        {"scroll position too far down",
         {{10, 10}, {10, 40}},
         [](Nesneler &d) { return DikeyKonumaGetir(d, 1100); },
         false},
        {"scroll position too far right",
         {{10, 10}, {10, 40}},
         [](Nesneler &d) { return YatayKonumaGetir(d, 300); },
         false},
    };
    for (const Durum &durum : durumlar) {
        Nesneler d;
        DiyagramiBosalt(d);
        for (const auto &[x, y] : durum.baslangic) {
            Nesne n;
            n.X = int16_t(x);
            n.Y = int16_t(y);
            SekilEkle(d, n);
        }
        // A full copy, so a half-done move shows even when the shape that did not fit was left
        // alone.
        const Nesneler once = d;
        EXPECT_EQ(durum.hareket(d), durum.yapilir) << durum.ad;
        if (!durum.yapilir)
            EXPECT_EQ(d, once) << durum.ad;
        else
            EXPECT_NE(d, once) << durum.ad;
    }
}

// The rows give the horizontal counterpart as over = (maxX − minX + 140)·O − width + bar, then 1 +
// over ÷ 110·O. In "taller and wider" that is 990 + 140 − 800 + 17 = 347, and 1 + 347 ÷ 110 gives
// 4. An over of 0 still needs no scrolling, and an over of 1 already needs one position.
TEST(Gorunum, KaydirmaCubuguEnFazlalari) {
    struct Durum {
        const char *ad;
        // Filled in the order least X, greatest X, least Y, greatest Y. Only the differences
        // count, so negative coordinates work like others.
        Sinirlar sinirlar;
        int olcek, tuvalG, tuvalY, cubuk;
        int dikey, yatay;
    };
    // Vertical: over = (maxY − minY + 30)·O + 30·O − height + bar; 1 + over ÷ 30·O when over > 0.
    const Durum durumlar[] = {
        {"fits", {10, 340, 10, 100}, 1, 800, 500, 17, 0, 0},
        {"taller and wider", {10, 1000, 10, 400}, 1, 800, 300, 17, 6, 4},
        {"same at zoom 3", {10, 1000, 10, 400}, 3, 800, 300, 17, 12, 8},
        {"over exactly 0", {10, 10, 10, 10}, 1, 157, 77, 17, 0, 0},
        {"over 1", {10, 10, 10, 10}, 1, 156, 76, 17, 1, 1},
        {"shapes left of and above 0", {-500, -200, -300, -100}, 2, 400, 300, 17, 4, 3},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(DikeyEnFazla(d.sinirlar, d.olcek, d.tuvalY, d.cubuk), d.dikey) << d.ad;
        EXPECT_EQ(YatayEnFazla(d.sinirlar, d.olcek, d.tuvalG, d.cubuk), d.yatay) << d.ad;
    }
}

}  // namespace
}  // namespace orvanta
