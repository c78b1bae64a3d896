// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvanta {

// Window sizes are given in 1/1440 inch; at 96 dpi fifteen of them make one pixel, and Qt
// scales logical pixels for high-dpi screens.
constexpr int kTwipPiksel = 15;
constexpr int TwiptenPiksele(int twip) {
    return (twip >= 0 ? twip + kTwipPiksel / 2 : twip - kTwipPiksel / 2) / kTwipPiksel;
}
constexpr int PikseldenTwipe(int piksel) { return piksel * kTwipPiksel; }

}  // namespace orvanta
