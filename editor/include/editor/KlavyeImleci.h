// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Diyagram.h"

#include <QPoint>
#include <QString>
#include <QStringList>

namespace orvanta {

// The keyboard cursor: one cell of the placement grid, counted from the first column and row
// (10 model units from the canvas's corner). It lives in model units, so a zoom keeps it on
// the same cell. A cell left of or above the view has a negative number.
struct Imlec {
    int Sutun = 0;
    int Satir = 0;
    friend bool operator==(const Imlec &, const Imlec &) = default;
};

// The cell's grid point in model units: where a shape placed there has its corner.
QPoint ImlecNoktasi(const Imlec &imlec);
// The cell a shape's corner lies in.
Imlec SekilHucresi(const Nesne &nesne);
// The cell under a canvas pixel at a zoom level, as a click there would snap.
Imlec PikselHucresi(int x, int y, int olcek);

// The shape the cursor stands on: the highest-index shape whose corner is in the cell, else
// the highest-index shape whose box covers the cell's middle (a tall shape spans rows).
// -1 for an empty cell.
int ImlectekiSekil(const Nesneler &nesneler, const Imlec &imlec);

// The nearest shape whose corner lies in the direction (dx, dy), one of them 0 and the other
// ±1, from the cursor's cell: the distance along the direction counts once, the distance
// across it twice, and a tie goes to the lower index. -1 when there is none.
int YondakiSekil(const Nesneler &nesneler, const Imlec &imlec, int dx, int dy);

// The next (yon +1) or previous (-1) shape in index order after secili, going round; from no
// shape the first or the last. -1 in an empty diagram.
int SiradakiSekil(const Nesneler &nesneler, int secili, int yon);

// "<kind> <index>: <text>", the text's lines joined by "; ": how a screen reader names a shape.
QString SekilErisimAdi(const Nesneler &nesneler, int indeks);
// Its links, one line each: "sonra: İşlem 3 «x=x+1»", "yanlışsa: …", "döngü içi: …"; a link
// that names no shape says "yok".
QStringList SekilBaglari(const Nesneler &nesneler, int indeks);

}  // namespace orvanta
