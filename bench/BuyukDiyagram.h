// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The largest diagram a file can hold, for the benchmarks: shapes of every kind on the
// placement grid, each with a two-line text of its own, chained by their links.
#include "model/Diyagram.h"

#include <QString>

namespace orvanta {

inline Nesneler BuyukDiyagram(int n) {
    Nesneler d;
    DiyagramiBosalt(d);
    for (int i = 0; i < n; ++i) {
        Nesne s;
        s.X = int16_t(10 + 110 * (i % 50));
        s.Y = int16_t(10 + 30 * (i / 50));
        s.Tip = 1 + i % 6;
        s.Icerik = QStringLiteral("toplam=toplam+A(%1)\r\ni=i+1").arg(i);
        s.Sonraki = int16_t(i + 1 < n ? i + 1 : -1);
        s.Dal = -1;
        SekilEkle(d, s);
    }
    return d;
}

}  // namespace orvanta
