// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

namespace orvanta {

// Where the parts of the main window go for an inner (client) size, all in pixels. The
// designed numbers are in 1/1440 inch; the scroll bars and the corner button lie inside
// the canvas and are placed in its own pixels.
struct AnaYerlesim {
    QRect DebugTool;
    QRect Toolbar1;
    QRect Frame1;
    QRect pEkran;
    QRect txtSourceCode;
    QRect VScroll1;  // in canvas pixels
    QRect HScroll1;  // in canvas pixels
    QRect Command1;  // in canvas pixels
    QRect Hiz;       // the speed box, in the top strip after the palette
};

// The toolbars keep their designed widths unless their buttons need more (the widths their
// own size hints ask for; 0 takes the designed width). The speed box takes the size it asks
// for, after the palette, so it never moves a button.
AnaYerlesim AnaPencereYerlesimi(QSize ic, int debugToolGenisligi = 0, int toolbar1Genisligi = 0, QSize hiz = {});

// The frame (outer) rectangles of the watch and log windows for the main window's frame.
// In the normal state the watch window stands against the main window's right edge with its
// height and the log window spans both below them; maximised, both sit over the main window.
// Given the screen's available area, they stay on it: where the watch has no room on the
// right it stands on the left, where the log has none below it goes above, and where neither
// side has room the window is moved (and cut down) into the area.
struct YanPencereler {
    QRect Izleme;
    QRect Gunluk;
};
YanPencereler YanPencereYerlesimi(const QRect &anaCerceve, int anaIcYukseklik, bool buyutulmus, QSize izlemeCerceve,
                                  QSize gunlukCerceve, const QRect &alan = QRect());

}  // namespace orvanta
