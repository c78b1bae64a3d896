// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvanta {

// The diagram's geometry in model units: one unit is one canvas pixel at zoom 1, and the zoom
// level multiplies every size below unless its comment says pixels. Drawing, hit-testing,
// placing, scrolling and pictures all take their sizes from here.

// The zoom levels Olcek can take.
inline constexpr int kEnKucukOlcek = 1;
inline constexpr int kEnBuyukOlcek = 3;

// Every shape's width.
inline constexpr int kSekilGenisligi = 100;
// The height of a shape of one line; only an Islem grows with its lines.
inline constexpr int kSekilYuksekligi = 20;
// The distance between text lines; each line of an Islem after the first adds it to the height.
inline constexpr int kSatirAraligi = 15;

// The height of a box that holds satirSayisi text lines.
constexpr int SatirliYukseklik(int satirSayisi) { return kSekilYuksekligi + kSatirAraligi * (satirSayisi - 1); }

// A shape's middle, where first links leave and every link enters.
inline constexpr int kSekilOrtasi = kSekilGenisligi / 2;
// Mid-height of a one-line shape: the side points of loops and decisions, where second links leave.
inline constexpr int kSekilYariYuksekligi = kSekilYuksekligi / 2;
// How far the input parallelogram leans and how far the loop hexagon's corners are cut back.
inline constexpr int kEgimPayi = 10;
// The width of the terminal's corner ellipse; its height is the shape's.
inline constexpr int kKoseElipsi = 25;

// A point relative to a shape's corner.
struct ModelNoktasi {
    int X = 0;
    int Y = 0;
};
// The output shape's curved lower right corner: two control points and the end of the curve.
inline constexpr ModelNoktasi kCiktiEgrisi[3] = {{95, 10}, {87, 12}, {85, 20}};

// The first text line's box starts this far below the shape's top, plus kMetinPikselPayi.
inline constexpr int kMetinUstPayi = 2;
// In pixels, the same at every zoom level: the rest of the first line's distance from the top.
inline constexpr int kMetinPikselPayi = 2;
// The height of each text line's box; it is clipped there.
inline constexpr int kMetinKutusuYuksekligi = 18;

// How far above the target a connector's last horizontal run lies, and how far below the
// source a first link that turns back drops before it turns.
inline constexpr int kBagPayi = 3;
// How far outside the source a connector that turns back runs up.
inline constexpr int kDonusPayi = 5;

// The placement grid's column width; also one horizontal scroll or shift step.
inline constexpr int kIzgaraSutunu = 110;
// The placement grid's row height; also one vertical scroll or shift step.
inline constexpr int kIzgaraSatiri = 30;
// Where the first column and row start; Resetle moves the leftmost and topmost shapes there.
inline constexpr int kIzgaraKenari = 10;
// Added to the span of the shapes' corners, both ways, when the scroll ranges are computed.
inline constexpr int kKaydirmaPayi = 30;

// A picture's margin beyond the shapes on the left, at the top and below the lowest shape.
inline constexpr int kResimPayi = 6;
// A picture's margin to the right of the rightmost shape.
inline constexpr int kResimSagPayi = 16;

}  // namespace orvanta
