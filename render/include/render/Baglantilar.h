// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Cizim.h"

namespace orvanta {

// One segment on the canvas in its current pen and, while recording, on the picture.
void CizgiCiz(CizimOrtami &ortam, int x1, int y1, int x2, int y2);

// Which side a path that turns back runs up: the left (corner x − 5·O) when the target is
// not to the left of the source, the right (corner x + 105·O) when it is; tersYan swaps.
bool DonusSolda(int x1, int x2, bool tersYan);

// Connectors between the top-left corners (x1, y1) of the source and (x2, y2) of the target,
// in pixels. BagCiz leaves the bottom middle of the source in black; IkinciBagCiz leaves a
// side point at mid-height in the pen the caller chose. Both end coming straight down onto
// the middle of the target's top edge.
void BagCiz(CizimOrtami &ortam, int x1, int y1, int x2, int y2, bool tersYan);
void IkinciBagCiz(CizimOrtami &ortam, int x1, int y1, int x2, int y2, bool tersYan);

// Every connector: first the first links in black, then the loop bodies in red and the
// false branches in blue. A link that names no slot is not drawn.
void BaglantilariCiz(CizimOrtami &ortam);

}  // namespace orvanta
