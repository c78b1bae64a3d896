// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Diyagram.h"

#include <QString>

namespace orvanta {

// The diagram in Turkish sentences, one line each, in the order a reader follows the links
// from the start: each shape numbered as it is first reached ("1. Başla."), a loop with where
// its body starts and where it goes when it ends, a decision with both branches ("evetse 4,
// hayırsa 6"), and a link that goes back to a shape already told named as such. Shapes the
// start never reaches follow, under a line of their own. For orvanta-cli describe, the
// window's Ctrl+Shift+C and its screen-reader description, and the pictures' metadata.
QString DiyagramiAnlat(const Nesneler &nesneler);

}  // namespace orvanta
