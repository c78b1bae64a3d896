// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Diyagram.h"

namespace orvanta {

// The view has no offset of its own: scrolling and shifting rewrite X and Y of every shape.
// Every move below is all or nothing: when any shape would leave the 16-bit range, no
// shape moves and the result is false.

// Least and greatest corner over the shapes; with no shapes, the spare slot's corner.
struct Sinirlar {
    int EnAzX = 0;
    int EnFazlaX = 0;
    int EnAzY = 0;
    int EnFazlaY = 0;
};
Sinirlar SekilSinirlari(const Nesneler &nesneler);

bool SekilleriTasi(Nesneler &nesneler, int dx, int dy);

// The leftmost shape to X = 10 and the topmost to Y = 10.
bool SolUsteYasla(Nesneler &nesneler);
// The layout of a vertical scroll position v: the topmost shape at Y = 10 − 30·v.
bool DikeyKonumaGetir(Nesneler &nesneler, int v);
// The layout of a horizontal scroll position h: the leftmost shape at X = 10 − 110·h.
bool YatayKonumaGetir(Nesneler &nesneler, int h);
// One grid step: istikamet 0 moves X by yon × 110, 1 moves Y by yon × 30.
bool Shift_Object(Nesneler &nesneler, int istikamet, int yon);

// Scroll maxima for a diagram of these bounds on a canvas of the given pixel size; the
// other bar's thickness is added because the bars lie inside the canvas.
int DikeyEnFazla(const Sinirlar &s, int olcek, int tuvalYukseklik, int dikeyCubukGenislik);
int YatayEnFazla(const Sinirlar &s, int olcek, int tuvalGenislik, int yatayCubukYukseklik);

}  // namespace orvanta
