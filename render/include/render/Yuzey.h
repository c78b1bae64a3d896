// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <span>

namespace orvanta {

// A box by its edges in surface pixels; the right and bottom edges are not inside it.
struct Kutu {
    int Sol = 0;
    int Ust = 0;
    int Sag = 0;
    int Alt = 0;

    friend bool operator==(const Kutu &, const Kutu &) = default;
};

// The kind of each point of a path, numbered as the platform's PolyDraw numbers them.
enum class YolNoktasi : uint8_t {
    Tasi = 6,          // move to
    Dogru = 2,         // line to
    Bezier = 4,        // one of three points of a cubic Bézier
    DogruVeKapat = 3,  // line to, then close the figure
};

// The drawing operations shapes and connectors use. The canvas paints them, a picture file
// records them, tests list them; the drawing code never knows which surface it talks to.
// Coordinates are pixels of the surface. A fresh surface has a black pen, a white fill,
// black text and a transparent text background.
class Yuzey {
public:
    virtual ~Yuzey() = default;

    // Wipes the whole surface to white.
    virtual void Temizle() = 0;
    // Pen of the lines and of the outlines of closed figures.
    virtual void KalemSec(const QPen &kalem) = 0;
    // Solid fill of the closed figures drawn from now on.
    virtual void DolguRengi(const QColor &renk) = 0;
    virtual void YaziRengi(const QColor &renk) = 0;
    virtual void SeffafArkaPlan() = 0;
    virtual void YazitipiSec(const QFont &yazitipi) = 0;

    // Closed figures: outlined with the pen, filled with the fill.
    virtual void YuvarlakDikdortgen(const Kutu &kutu, int elipsGenislik, int elipsYukseklik) = 0;
    virtual void Cokgen(std::span<const QPoint> noktalar) = 0;
    virtual void Dikdortgen(const Kutu &kutu) = 0;
    virtual void Yol(std::span<const QPoint> noktalar, std::span<const YolNoktasi> turler) = 0;

    virtual void Cizgi(int x1, int y1, int x2, int y2) = 0;
    // One line of text, centred across the box and starting at its top edge, cut off where
    // it leaves the box. It is not measured or wrapped.
    virtual void MetinYaz(const QString &metin, const Kutu &kutu) = 0;
};

}  // namespace orvanta
