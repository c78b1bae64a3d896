// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout as a function of its inner size, and the places of the companion
// windows around its frame.
#include "shell/Yerlesim.h"

#include <gtest/gtest.h>

// Where GoogleTest looks for a printer of Qt's own types.
void PrintTo(const QRect &r, std::ostream *os) {
    *os << '(' << r.x() << ", " << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}

using namespace orvanta;

namespace {

struct YerlesimDurumu {
    const char *ad;
    QSize ic;
    int debugToolIpucu, toolbar1Ipucu;
    QRect debugTool, toolbar1, frame1, pEkran, txtSourceCode, vScroll1, hScroll1, command1;
};

// Twips to pixels at fifteen a pixel, rounded to the nearest; the canvas takes the inner
// width less 5 twips and the height less the toolbars' 450.
const YerlesimDurumu kYerlesimler[] = {
    {"the designed width", QSize(750, 550), 0, 0, QRect(0, 0, 433, 30), QRect(433, 0, 192, 30), QRect(710, -6, 39, 35),
     QRect(0, 30, 750, 520), QRect(4, 290, 745, 256), QRect(734, 0, 17, 505), QRect(0, 504, 735, 17),
     QRect(735, 505, 17, 17)},
    {"toolbars whose buttons need more room", QSize(1280, 1000), 500, 100, QRect(0, 0, 500, 30), QRect(500, 0, 192, 30),
     QRect(1240, -6, 39, 35), QRect(0, 30, 1280, 970), QRect(4, 344, 1275, 652), QRect(1264, 0, 17, 955),
     QRect(0, 954, 1265, 17), QRect(1265, 955, 17, 17)},
    // Too narrow for the top strip but wide enough for the commands: the palette goes to a
    // second row and the canvas below it.
    {"a second toolbar row", QSize(500, 400), 0, 0, QRect(0, 0, 433, 30), QRect(0, 30, 192, 30), QRect(460, -6, 39, 35),
     QRect(0, 60, 500, 340), QRect(4, 173, 495, 223), QRect(484, 0, 17, 325), QRect(0, 324, 485, 17),
     QRect(485, 325, 17, 17)},
    {"smaller than the toolbars", QSize(10, 20), 0, 0, QRect(0, 0, 433, 30), QRect(433, 0, 192, 30),
     QRect(-30, -6, 39, 35), QRect(0, 30, 10, 1), QRect(4, 30, 5, 0), QRect(-6, 0, 17, 0), QRect(0, -15, 0, 17),
     QRect(0, 0, 17, 17)},
};

TEST(AnaPencereYerlesimi, ParcalarIcBoyutaGore) {
    for (const auto &d : kYerlesimler) {
        SCOPED_TRACE(d.ad);
        const AnaYerlesim y = AnaPencereYerlesimi(d.ic, d.debugToolIpucu, d.toolbar1Ipucu);
        EXPECT_EQ(y.DebugTool, d.debugTool);
        EXPECT_EQ(y.Toolbar1, d.toolbar1);
        EXPECT_EQ(y.Frame1, d.frame1);
        EXPECT_EQ(y.pEkran, d.pEkran);
        EXPECT_EQ(y.txtSourceCode, d.txtSourceCode);
        EXPECT_EQ(y.VScroll1, d.vScroll1);
        EXPECT_EQ(y.HScroll1, d.hScroll1);
        EXPECT_EQ(y.Command1, d.command1);
    }
}

TEST(YanPencereYerlesimi, NormalPencereninCercevesineDayanir) {
    const QRect ana(100, 50, 752, 600);
    const YanPencereler y = YanPencereYerlesimi(ana, 560, false, QSize(202, 300), QSize(1000, 110));
    EXPECT_EQ(y.Izleme, QRect(852, 50, 202, 600));
    EXPECT_EQ(y.Gunluk, QRect(100, 650, 954, 110));
    // They touch the main window's frame and each other, and overlap nothing.
    EXPECT_FALSE(y.Izleme.intersects(ana));
    EXPECT_FALSE(y.Gunluk.intersects(ana));
    EXPECT_FALSE(y.Gunluk.intersects(y.Izleme));
    EXPECT_EQ(y.Izleme.left(), ana.right() + 1);
    EXPECT_EQ(y.Gunluk.top(), ana.bottom() + 1);
    EXPECT_EQ(y.Gunluk.right(), y.Izleme.right());
}

// On a 1280x1024 screen: where the right or the bottom has no room the window goes to the
// other side; where neither has, into the screen (over the main window). Each stays whole on it.
TEST(YanPencereYerlesimi, EkrandaKalir) {
    const QRect alan(0, 0, 1280, 1024);
    const QSize izleme(162, 300), gunluk(914, 131);
    const struct {
        QRect ana;
        bool buyutulmus;
        QRect izleme, gunluk;
    } durumlar[] = {
        // Room on the right and below: as without the area.
        {QRect(0, 0, 752, 604), false, QRect(752, 0, 162, 604), QRect(0, 604, 914, 131)},
        // A second instance placed low and right: the watch on the left, the log above.
        {QRect(528, 420, 752, 604), false, QRect(366, 420, 162, 604), QRect(366, 289, 914, 131)},
        // At twice the size the main window fills the screen: both kept on it, over it.
        {QRect(0, 0, 1504, 1208), false, QRect(1118, 0, 162, 1024), QRect(0, 893, 1280, 131)},
        // Maximised: over the main window, inside it, as without the area.
        {QRect(0, 0, 1280, 1024), true, QRect(1078, 60, 162, 512), QRect(27, 853, 1213, 131)},
    };
    for (const auto &t : durumlar) {
        const YanPencereler y = YanPencereYerlesimi(t.ana, t.ana.height() - 40, t.buyutulmus, izleme, gunluk, alan);
        EXPECT_EQ(y.Izleme, t.izleme) << t.ana.x() << ',' << t.ana.y();
        EXPECT_EQ(y.Gunluk, t.gunluk) << t.ana.x() << ',' << t.ana.y();
        EXPECT_TRUE(alan.contains(y.Izleme) && alan.contains(y.Gunluk));
    }
}

TEST(YanPencereYerlesimi, BuyutulmusPencereninUstunde) {
    const YanPencereler y = YanPencereYerlesimi(QRect(0, 0, 1280, 1000), 960, true, QSize(202, 300), QSize(1000, 110));
    EXPECT_EQ(y.Izleme, QRect(1038, 60, 202, 500));
    EXPECT_EQ(y.Gunluk, QRect(27, 850, 1213, 110));
}

}  // namespace
