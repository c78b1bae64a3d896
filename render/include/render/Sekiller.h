// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Cizim.h"

#include <QString>
#include <QStringList>

namespace orvanta {

// The lines of a shape's text: 1 + the number of CR LF pairs, so a text ending in CR LF
// counts one line more than it shows.
int SatirSayisi(const QString &metin);
// The lines written inside a shape: split at CR LF, a CR LF at the very end starting no
// further line; the empty text is one empty line.
QStringList IcerikSatirlari(const QString &metin);

// Height of a shape in model units: 20, and 15 more for each further line of an Islem.
int SekilYuksekligi(const Nesne &nesne);

// The outlines with their corner (x, y) in pixels at zoom level olcek, drawn with the
// surface's pen and fill.
void BaslaDurCiz(Yuzey &yuzey, int x, int y, int olcek);
void VeriGirisiCiz(Yuzey &yuzey, int x, int y, int olcek);
void IslemCiz(Yuzey &yuzey, int x, int y, int olcek, int satirSayisi);
void DonguCiz(Yuzey &yuzey, int x, int y, int olcek);
void KararCiz(Yuzey &yuzey, int x, int y, int olcek);
void CiktiCiz(Yuzey &yuzey, int x, int y, int olcek);

// Outline and fill of shape i on hedef. With konum set the shape sits at its own position
// and the canvas fill follows the selection; with it clear the corner is at the surface's
// origin and the fill is left as the surface has it (the drag ghost). A kind outside 1..6
// draws nothing. The text is IcerikYaz's.
void SekilTipiCiz(CizimOrtami &ortam, Yuzey &hedef, int i, bool konum);

// The breakpoint mark of shape j, if it has one: a red dot in the grid's gap at its left,
// level with its top, where no text of the shape or of a neighbour ever is; on the canvas
// only.
void KesmeIsaretiCiz(CizimOrtami &ortam, int j);

// The text lines of shape j on the canvas and, while recording, on the picture; nothing
// unless IfadeGoster is set.
void IcerikYaz(CizimOrtami &ortam, int j);

}  // namespace orvanta
