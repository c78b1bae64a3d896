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

// What one drawing pass works with: the shared state, the pens of the last redraw, the
// canvas, and the picture that is being recorded, if any.
struct CizimOrtami {
    const Durum &durum;
    const Kalemler &kalemler;
    Yuzey &tuval;
    Yuzey *resim = nullptr;

    // The picture receives the drawing only while EmfKayit is set and it could be opened.
    Yuzey *Kayit() const { return durum.EmfKayit ? resim : nullptr; }
    // The zoom level as a multiplier, in int so that pixel arithmetic never wraps.
    int O() const { return durum.Olcek; }
};

// The canvas font of a zoom level.
const QFont &OlcekYazitipi(const YazitipiDizisi &yazitipleri, int olcek);

// Shape j complete, outline, fill and text, on the canvas and, while recording, the picture.
void SekliCiz(CizimOrtami &ortam, int j);

// The full redraw after the pens are made and the picture is opened: clear the canvas,
// select the font of the zoom level, draw every connector, then every shape with its text
// in index order, so that shapes cover the connector ends and later shapes earlier ones.
void HepsiniTekrarCiz(CizimOrtami &ortam, const YazitipiDizisi &yazitipleri);

}  // namespace orvanta
