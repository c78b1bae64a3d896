// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Durum.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace orvanta {

using Nesneler = std::vector<Nesne>;

// The number of shapes: the highest index, the spare slot not counted.
int SekilSayisi(const Nesneler &nesneler);

// Replaces the diagram by one freshly created slot.
void DiyagramiBosalt(Nesneler &nesneler);

// The spare slot takes the new shape and a fresh spare is added after it. Returns the new
// shape's index, or -1 when the diagram already holds the most shapes a 16-bit index allows.
int SekilEkle(Nesneler &nesneler, const Nesne &yeni);

// Removes shape k and renumbers every link that remains (the spare's included): links to k
// become -1, links above k move down by one. Nothing happens unless 0 <= k < count.
bool SekilSil(Nesneler &nesneler, int k);

// Which slot a link names, for drawing and running: any value from 0 to the count (the spare
// included) is used as it is; anything else names no slot and counts as -1. The stored value
// itself is never changed by asking.
int BagHedefi(const Nesneler &nesneler, int bag);

// A kind's name as the palette shows it ("Başla / Dur", "İşlem", ...); a value no kind has
// shows as its number.
QString SekilTipiAdi(int32_t tip);

// Model units to canvas pixels and back. Pixel arithmetic is done in int so it cannot wrap.
inline int ModeldenTuvale(int model, int olcek) { return model * olcek; }
int TuvaldenModele(int piksel, int olcek);

}  // namespace orvanta
