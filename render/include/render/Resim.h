// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Diyagram.h"
#include "render/EmfYazici.h"
#include "render/Yazitipleri.h"

#include <QImage>

namespace orvanta {

// The box a picture of the whole diagram covers, in model units: every shape corner,
// widened by 6 on the left and at the top, by 116 on the right and 26 at the bottom.
EmfCercevesiT ResimCercevesi(const Nesneler &nesneler);

// The size in pixels of the picture at a zoom level; wide enough never to wrap.
QSize ResimBoyutu(const EmfCercevesiT &cerceve, int olcek);

// The diagram as the canvas would show it (texts shown, nothing selected) at a zoom level,
// on white, with pixel (0, 0) at the frame's top-left corner.
QImage DiyagramResmi(const Nesneler &nesneler, int olcek, const YazitipiDizisi &yazitipleri);

}  // namespace orvanta
