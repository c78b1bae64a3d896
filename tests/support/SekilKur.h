// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Diyagram.h"
#include "model/Durum.h"
#include "model/Nesne.h"

#include <QString>

namespace orvanta {

// A shape record for a test diagram: kind, corner, text and the two links (none by default).
inline Nesne SekilKur(int32_t tip, int x, int y, const QString &icerik = {}, int sonraki = -1, int dal = -1) {
    Nesne n;
    n.Tip = tip;
    n.X = int16_t(x);
    n.Y = int16_t(y);
    n.Icerik = icerik;
    n.Sonraki = int16_t(sonraki);
    n.Dal = int16_t(dal);
    return n;
}

// The state a headless run starts from: zoom 1, nothing selected, continuous mode, an empty
// diagram and variable table.
inline Durum CalismaDurumu() {
    Durum d;
    d.Olcek = 1;
    d.SeciliNesne = -1;
    d.SurekliMod = true;
    DiyagramiBosalt(d.Nesneler);
    DegiskenleriSifirla(d);
    return d;
}

}  // namespace orvanta
