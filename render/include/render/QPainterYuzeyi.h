// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Yuzey.h"

#include <QCache>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <functional>

namespace orvanta {

// Text lines laid out once and figures drawn once, kept from one redraw to the next: laying
// out a line or filling and outlining a figure costs far more than stamping the result, and
// a diagram repeats the same few. Whoever keeps a canvas keeps one beside it.
class MetinOnbellegi {
public:
    const QStaticText &Hazirla(const QString &metin, const QFont &yazitipi, const QString &yazitipiAnahtari);

    // The image a figure was drawn into, by its key; nullptr when there is none. A null image
    // is kept for a figure that must be drawn directly.
    const QImage *Damga(const QByteArray &anahtar) const;
    const QImage *DamgaEkle(const QByteArray &anahtar, QImage damga);

private:
    QCache<QString, QStaticText> hazir_{20000};
    QCache<QByteArray, QImage> damgalar_{16 * 1024 * 1024};  // by their size in bytes
};

// A surface that paints into an image, as the canvas and the PNG export do, or onto any
// other paint device (the SVG and PDF pictures). Figures and lines are drawn without
// anti-aliasing, with their outlines through the defining points; text is anti-aliased.
class QPainterYuzeyi final : public Yuzey {
public:
    // Surface point koken is drawn at pixel (0, 0) of the device.
    explicit QPainterYuzeyi(QPaintDevice &cihaz, QPoint koken = {}, MetinOnbellegi *onbellek = nullptr);
    // Every figure drawn directly, none stamped: for comparing the two pixel for pixel.
    void DamgalariKapat() { damgaKullan_ = false; }
    // From now on surface point koken is drawn at pixel (0, 0) of the device, and nothing
    // outside the device's rectangle bolge (its own pixels) is drawn: one page of a print.
    void BolgeSec(QPoint koken, const QRect &bolge);
    // The painter itself, for what a page has beside the diagram (its footer).
    QPainter &Ressam() { return ressam_; }

    void Temizle() override;
    void KalemSec(const QPen &kalem) override;
    void DolguRengi(const QColor &renk) override;
    void YaziRengi(const QColor &renk) override;
    void SeffafArkaPlan() override;
    void YazitipiSec(const QFont &yazitipi) override;
    void YuvarlakDikdortgen(const Kutu &kutu, int elipsGenislik, int elipsYukseklik) override;
    void Cokgen(std::span<const QPoint> noktalar) override;
    void Dikdortgen(const Kutu &kutu) override;
    void Yol(std::span<const QPoint> noktalar, std::span<const YolNoktasi> turler) override;
    void Cizgi(int x1, int y1, int x2, int y2) override;
    void MetinYaz(const QString &metin, const Kutu &kutu) override;

private:
    // Whether anything of a box (pen included) falls on the image; the rest is skipped
    // before the painter spends time on it.
    bool gorunur(const Kutu &kutu) const;
    void ressamKalemi(const QPen &kalem);
    void cizgi(QPoint a, QPoint b);
    // Draws a figure through its stamp; false when it has to be drawn directly.
    bool damgala(const Kutu &sinir, const QByteArray &anahtar, const std::function<void(QPainter &)> &ciz);

    QRect cihaz_;  // the device in its own pixels
    QRect alan_;   // the device in surface coordinates
    QPainter ressam_;
    QPen kalem_;
    QColor dolgu_;
    QColor yaziRengi_;
    QString yazitipiAnahtari_;
    MetinOnbellegi yerelOnbellek_;
    MetinOnbellegi *onbellek_;
    // A vector picture strokes every line: filled as pixel rectangles they would sit half a
    // pixel off the outlines.
    bool vektor_;
    bool damgaKullan_ = true;
    // Qt's SVG writer drops a font's stretch and every clip, so text goes to an SVG as glyph
    // outlines cut to their box: the same look in every reader, and no font needed there.
    bool yaziAnahat_;
};

}  // namespace orvanta
