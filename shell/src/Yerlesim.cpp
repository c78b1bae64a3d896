// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Yerlesim.h"

#include "model/Birimler.h"

#include <algorithm>

namespace orvanta {
namespace {

constexpr int kUstCubukTwip = 450;  // the toolbars' strip along the top
constexpr int kDebugToolGenislikTwip = 6495;
constexpr int kToolbar1GenislikTwip = 2880;
constexpr int kCubukKalinligiTwip = 255;  // scroll bars and the corner button
constexpr int kKodUstTwip = 5160;
constexpr int kKodKenarTwip = 60;  // the code box's margin from the window's left and bottom edges

// A rectangle no larger than the area, moved into it as little as it takes.
QRect alandaTut(QRect r, const QRect &alan) {
    r.setWidth(std::min(r.width(), alan.width()));
    r.setHeight(std::min(r.height(), alan.height()));
    r.moveLeft(std::clamp(r.left(), alan.left(), alan.right() + 1 - r.width()));
    r.moveTop(std::clamp(r.top(), alan.top(), alan.bottom() + 1 - r.height()));
    return r;
}

}  // namespace

AnaYerlesim AnaPencereYerlesimi(QSize ic, int debugToolGenisligi, int toolbar1Genisligi, QSize hiz) {
    const int icG = PikseldenTwipe(ic.width());
    const int icY = PikseldenTwipe(ic.height());
    const int ust = TwiptenPiksele(kUstCubukTwip);
    AnaYerlesim y;

    y.DebugTool = QRect(0, 0, std::max(TwiptenPiksele(kDebugToolGenislikTwip), debugToolGenisligi), ust);
    y.Toolbar1 = QRect(y.DebugTool.width(), 0, std::max(TwiptenPiksele(kToolbar1GenislikTwip), toolbar1Genisligi), ust);
    const int hizPayi = TwiptenPiksele(60);
    // A window too narrow for the top strip (a large scale on a small screen) takes the
    // palette and the speed box into a second row, as long as the commands fit in the first.
    const bool ikiSira =
        ic.width() < y.Toolbar1.right() + 1 + hizPayi + hiz.width() && ic.width() >= y.DebugTool.width();
    if (ikiSira)
        y.Toolbar1.moveTopLeft(QPoint(0, ust));
    y.Hiz =
        QRect(QPoint(y.Toolbar1.right() + 1 + hizPayi, y.Toolbar1.top() + std::max(0, (ust - hiz.height()) / 2)), hiz);
    y.Frame1 = QRect(TwiptenPiksele(icG - 600), TwiptenPiksele(-90), TwiptenPiksele(585), TwiptenPiksele(525));

    // The canvas keeps its top edge below the toolbars.
    const int tuvalUst = ikiSira ? 2 * ust : ust;
    y.pEkran = QRect(0, tuvalUst, std::max(1, TwiptenPiksele(icG - 5)),
                     std::max(1, ikiSira ? ic.height() - tuvalUst : TwiptenPiksele(icY - kUstCubukTwip)));
    // The code box covers the canvas from its designed top, or higher so that it has at
    // least the canvas's lower half (two thirds under a second toolbar row), down to just
    // above the window's edge: all of it, its scroll bars too, inside the window at any size.
    const int kodUst = std::min(TwiptenPiksele(kKodUstTwip), y.pEkran.top() + y.pEkran.height() / (ikiSira ? 3 : 2));
    const int kodAlt = std::max(kodUst, TwiptenPiksele(icY - kKodKenarTwip));
    y.txtSourceCode =
        QRect(TwiptenPiksele(kKodKenarTwip), kodUst, std::max(0, TwiptenPiksele(icG - 75)), kodAlt - kodUst);

    const int tuvalG = y.pEkran.width();
    const int tuvalY = y.pEkran.height();
    const int kalinlik = TwiptenPiksele(kCubukKalinligiTwip);
    y.VScroll1 = QRect(tuvalG - 16, 0, kalinlik, std::max(0, tuvalY - 15));
    y.HScroll1 = QRect(0, tuvalY - 16, std::max(0, tuvalG - 15), kalinlik);
    y.Command1 = QRect(y.HScroll1.width(), y.VScroll1.height(), kalinlik, kalinlik);
    return y;
}

YanPencereler YanPencereYerlesimi(const QRect &ana, int anaIcYukseklik, bool buyutulmus, QSize izleme, QSize gunluk,
                                  const QRect &alan) {
    YanPencereler y;
    if (buyutulmus) {
        const QSize izlemeBoyu(izleme.width(), ana.height() / 2);
        const QSize gunlukBoyu(ana.width() - TwiptenPiksele(1000), gunluk.height());
        y = {QRect(QPoint(ana.width() - izleme.width() - TwiptenPiksele(600),
                          ana.height() - anaIcYukseklik + TwiptenPiksele(300)),
                   izlemeBoyu),
             QRect(QPoint(ana.x() + TwiptenPiksele(400), ana.height() - gunluk.height() - TwiptenPiksele(600)),
                   gunlukBoyu)};
    } else {
        y.Izleme = QRect(ana.x() + ana.width(), ana.y(), izleme.width(), ana.height());
        y.Gunluk = QRect(ana.x(), ana.y() + ana.height(), izleme.width() + ana.width(), gunluk.height());
        if (alan.isValid()) {
            if (y.Izleme.right() > alan.right() && ana.left() - y.Izleme.width() >= alan.left())
                y.Izleme.moveRight(ana.left() - 1);
            if (y.Gunluk.bottom() > alan.bottom() && ana.top() - y.Gunluk.height() >= alan.top())
                y.Gunluk.moveBottom(ana.top() - 1);
            y.Gunluk.moveLeft(std::min(ana.left(), y.Izleme.left()));
        }
    }
    if (alan.isValid()) {
        y.Izleme = alandaTut(y.Izleme, alan);
        y.Gunluk = alandaTut(y.Gunluk, alan);
    }
    return y;
}

}  // namespace orvanta
