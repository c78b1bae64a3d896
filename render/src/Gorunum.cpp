// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Gorunum.h"

#include "model/Olculer.h"

#include <algorithm>
#include <limits>

namespace orvanta {

namespace {

// Coordinates are stored as int16_t, so a sum made in int must lie within -32768 to 32767 before
// it is narrowed.
bool sigar(int deger) {
    return deger >= std::numeric_limits<int16_t>::min() && deger <= std::numeric_limits<int16_t>::max();
}

// 1 + over ÷ adim when the diagram overhangs the canvas, else 0.
int enFazla(int asim, int adim) { return asim > 0 ? 1 + asim / adim : 0; }

}  // namespace

// An empty list gives a default box. Otherwise the box spans the shapes' X and Y positions only,
// without their width or height.
Sinirlar SekilSinirlari(const Nesneler &nesneler) {
    if (nesneler.empty())
        return {};
    const int sayi = SekilSayisi(nesneler);
    // Shape 0, or the spare slot, which is also at index 0 when there are no shapes.
    const Nesne &ilk = nesneler[0];
    Sinirlar s{ilk.X, ilk.X, ilk.Y, ilk.Y};
    for (int i = 1; i < sayi; ++i) {
        const Nesne &n = nesneler[size_t(i)];
        s.EnAzX = std::min<int>(s.EnAzX, n.X);
        s.EnFazlaX = std::max<int>(s.EnFazlaX, n.X);
        s.EnAzY = std::min<int>(s.EnAzY, n.Y);
        s.EnFazlaY = std::max<int>(s.EnFazlaY, n.Y);
    }
    return s;
}

// Moves all shapes or none: a false result leaves every position as it was.
bool SekilleriTasi(Nesneler &nesneler, int dx, int dy) {
    const int sayi = SekilSayisi(nesneler);
    if (sayi == 0)
        return true;
    // The extremes decide: if they stay in range, every shape does.
    const Sinirlar s = SekilSinirlari(nesneler);
    // For example, with EnFazlaX at 32760 a dx of 10 gives 32770, which doesn't fit, so the move
    // is refused.
    if (!sigar(s.EnAzX + dx) || !sigar(s.EnFazlaX + dx) || !sigar(s.EnAzY + dy) || !sigar(s.EnFazlaY + dy))
        return false;
    for (int i = 0; i < sayi; ++i) {
        Nesne &n = nesneler[size_t(i)];
        n.X = int16_t(n.X + dx);
        n.Y = int16_t(n.Y + dy);
    }
    return true;
}

// On success the smallest X and the smallest Y both equal kIzgaraKenari.
bool SolUsteYasla(Nesneler &nesneler) {
    const Sinirlar s = SekilSinirlari(nesneler);
    return SekilleriTasi(nesneler, kIzgaraKenari - s.EnAzX, kIzgaraKenari - s.EnAzY);
}

// v is an absolute position in grid rows, not a step: the present top is subtracted, so a second
// call with the same v moves nothing.
bool DikeyKonumaGetir(Nesneler &nesneler, int v) {
    return SekilleriTasi(nesneler, 0, kIzgaraKenari - kIzgaraSatiri * v - SekilSinirlari(nesneler).EnAzY);
}

bool YatayKonumaGetir(Nesneler &nesneler, int h) {
    return SekilleriTasi(nesneler, kIzgaraKenari - kIzgaraSutunu * h - SekilSinirlari(nesneler).EnAzX, 0);
}

// istikamet picks the axis, 0 for X and 1 for Y, and yon gives the signed number of grid steps.
// With 1 and -1 the shapes move up one row.
bool Shift_Object(Nesneler &nesneler, int istikamet, int yon) {
    return SekilleriTasi(nesneler, (1 - istikamet) * yon * kIzgaraSutunu, istikamet * yon * kIzgaraSatiri);
}

// Raising the zoom to at least 1 keeps the step passed to enFazla from being zero, since it is a
// divisor there. An overhang of two and a half rows gives 3.
int DikeyEnFazla(const Sinirlar &s, int olcek, int tuvalYukseklik, int dikeyCubukGenislik) {
    const int o = std::max(olcek, 1);
    const int kapsam = (s.EnFazlaY - s.EnAzY + kKaydirmaPayi) * o;
    return enFazla(kapsam + kIzgaraSatiri * o - tuvalYukseklik + dikeyCubukGenislik, kIzgaraSatiri * o);
}

int YatayEnFazla(const Sinirlar &s, int olcek, int tuvalGenislik, int yatayCubukYukseklik) {
    const int o = std::max(olcek, 1);
    const int kapsam = (s.EnFazlaX - s.EnAzX + kKaydirmaPayi) * o;
    return enFazla(kapsam + kIzgaraSutunu * o - tuvalGenislik + yatayCubukYukseklik, kIzgaraSutunu * o);
}

}  // namespace orvanta
