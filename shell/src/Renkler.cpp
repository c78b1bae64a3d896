// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Renkler.h"

#include <algorithm>
#include <cmath>

namespace orvanta {

namespace {

// Measures how well two colours stand apart, using sRGB relative luminance; each channel is made
// linear here before the weighted sum.
double kanal(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double goreliParlaklik(const QColor &r) {
    return 0.2126 * kanal(r.redF()) + 0.7152 * kanal(r.greenF()) + 0.0722 * kanal(r.blueF());
}

}  // namespace

double KontrastOrani(const QColor &a, const QColor &b) {
    const double la = goreliParlaklik(a);
    const double lb = goreliParlaklik(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor IkincilYaziRengi(const QColor &zemin) {
    // Near luminance 0.18 black and white contrast about equally with the ground, so a lighter one
    // gets the dark grey.
    return goreliParlaklik(zemin) > 0.18 ? QColor(96, 96, 96) : QColor(176, 176, 176);
}

}  // namespace orvanta
