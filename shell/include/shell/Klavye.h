// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class QKeyEvent;

namespace orvanta {

// A key press as the key rules speak of it: a Windows virtual-key code and the shift set,
// both named in editor/Tuslar.h.
struct TusBasimi {
    int16_t Kod = 0;
    int16_t Shift = 0;
};

TusBasimi SanalTus(const QKeyEvent &olay);

}  // namespace orvanta
