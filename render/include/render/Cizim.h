// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Diyagram.h"
#include "render/Yazitipleri.h"
#include "render/Yuzey.h"

#include <QPen>

namespace orvanta {

// The three connector and outline pens: solid, one pixel wide.
struct Kalemler {
    QPen Siyah;
    QPen Mavi;
    QPen Kirmizi;
};

// A fresh set; the full redraw makes one every time and keeps it until the next.
Kalemler KalemleriOlustur();

// How a drawing shows the diagram: its zoom level, whether the shapes' texts are written,
// the shape marked as selected (-1 for none) and whether breakpoints are marked. The canvas
// draws with the shared state's; a picture is drawn with its own, so making one changes
// nothing of that state.
struct CizimAyari {
    int Olcek = 1;
    bool IfadeGoster = true;
    int SeciliNesne = -1;
    bool KesmeNoktalari = false;
};

// The canvas's: the shared state's zoom level, text setting and selection, with breakpoints.
CizimAyari TuvalAyari(const Durum &durum);
// A picture's at a zoom level: every text, no shape selected, which would get white text on
// the picture's white fill, and no breakpoint, which is the debugger's and not the diagram's.
constexpr CizimAyari ResimAyari(int olcek) { return {olcek, true, -1, false}; }

// What one drawing pass works with: the diagram, how to show it, the pens of the last
// redraw, the canvas, and the picture being recorded, if any, which gets the same drawing.
struct CizimOrtami {
    const Nesneler &nesneler;
    CizimAyari ayar;
    const Kalemler &kalemler;
    Yuzey &tuval;
    Yuzey *resim = nullptr;

    CizimOrtami(const Nesneler &nesneler, const CizimAyari &ayar, const Kalemler &kalemler, Yuzey &tuval,
                Yuzey *resim = nullptr)
        : nesneler(nesneler), ayar(ayar), kalemler(kalemler), tuval(tuval), resim(resim) {}
    // The shared state as the canvas shows it.
    CizimOrtami(const Durum &durum, const Kalemler &kalemler, Yuzey &tuval, Yuzey *resim = nullptr)
        : CizimOrtami(durum.Nesneler, TuvalAyari(durum), kalemler, tuval, resim) {}

    // The zoom level as a multiplier, in int so that pixel arithmetic never wraps.
    int O() const { return ayar.Olcek; }
};

// The canvas font of a zoom level.
const QFont &OlcekYazitipi(const YazitipiDizisi &yazitipleri, int olcek);

// Shape j complete, outline, fill and text, on the canvas and, while recording, the picture;
// its breakpoint mark, if the drawing shows them, on the canvas alone.
void SekliCiz(CizimOrtami &ortam, int j);

// The full redraw after the pens are made and the picture is opened: clear the canvas,
// select the font of the zoom level, draw every connector, then every shape with its text
// in index order, so that shapes cover the connector ends and later shapes earlier ones.
void HepsiniTekrarCiz(CizimOrtami &ortam, const YazitipiDizisi &yazitipleri);

}  // namespace orvanta
