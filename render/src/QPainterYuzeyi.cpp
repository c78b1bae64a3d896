#include "render/QPainterYuzeyi.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainterPath>
#include <algorithm>
#include <array>

namespace orvanta {

namespace {

QRectF dikdortgen(const Kutu &k) { return QRectF(k.Sol, k.Ust, k.Sag - k.Sol, k.Alt - k.Ust); }

Kutu sinirlar(std::span<const QPoint> noktalar) {
    if (noktalar.empty())
        return {};
    Kutu k{noktalar[0].x(), noktalar[0].y(), noktalar[0].x(), noktalar[0].y()};
    for (const QPoint &p : noktalar) {
        k.Sol = std::min(k.Sol, p.x());
        k.Sag = std::max(k.Sag, p.x());
        k.Ust = std::min(k.Ust, p.y());
        k.Alt = std::max(k.Alt, p.y());
    }
    return k;
}

// A solid pen of one pixel; its straight lines along an axis are filled as thin rectangles,
// several times faster than the painter's line drawing, with the same pixels.
bool inceKalem(const QPen &kalem) { return kalem.style() == Qt::SolidLine && kalem.widthF() <= 1.0; }

}  // namespace

const QStaticText &MetinOnbellegi::Hazirla(const QString &metin, const QFont &yazitipi,
                                           const QString &yazitipiAnahtari) {
    const QString anahtar = yazitipiAnahtari + QChar(u'\n') + metin;
    if (const QStaticText *hazir = hazir_.object(anahtar))
        return *hazir;
    auto *yeni = new QStaticText(metin);
    yeni->setTextFormat(Qt::PlainText);
    yeni->prepare(QTransform(), yazitipi);
    hazir_.insert(anahtar, yeni);
    return *yeni;
}

QPainterYuzeyi::QPainterYuzeyi(QPaintDevice &cihaz, QPoint koken, MetinOnbellegi *onbellek)
    : cihaz_(0, 0, cihaz.width(), cihaz.height()),
      alan_(cihaz_.translated(koken)),
      ressam_(&cihaz),
      kalem_(Qt::black, 1),
      dolgu_(Qt::white),
      yaziRengi_(Qt::black),
      onbellek_(onbellek ? onbellek : &yerelOnbellek_),
      vektor_(ressam_.paintEngine() && ressam_.paintEngine()->type() != QPaintEngine::Raster),
      yaziAnahat_(ressam_.paintEngine() && ressam_.paintEngine()->type() == QPaintEngine::SVG) {
    ressam_.setRenderHint(QPainter::Antialiasing, false);
    ressam_.setRenderHint(QPainter::TextAntialiasing, true);
    ressam_.translate(-koken);
    // A one-pixel line through pixel centres covers exactly the pixels the canvas paints,
    // when a reader shows the picture at its own resolution.
    if (vektor_)
        ressam_.translate(0.5, 0.5);
    kalem_.setCosmetic(true);
    ressam_.setBrush(dolgu_);
    ressam_.setBackgroundMode(Qt::TransparentMode);
    YazitipiSec(ressam_.font());
}

bool QPainterYuzeyi::gorunur(const Kutu &k) const {
    // One pixel of slack on every side for the pen.
    return k.Sag + 1 >= alan_.left() && k.Sol - 1 <= alan_.right() && k.Alt + 1 >= alan_.top() &&
           k.Ust - 1 <= alan_.bottom();
}

void QPainterYuzeyi::ressamKalemi(const QPen &kalem) {
    if (ressam_.pen() != kalem)
        ressam_.setPen(kalem);
}

void QPainterYuzeyi::Temizle() {
    ressam_.save();
    ressam_.resetTransform();
    ressam_.fillRect(cihaz_, Qt::white);
    ressam_.restore();
}

void QPainterYuzeyi::KalemSec(const QPen &kalem) { kalem_ = kalem; }

void QPainterYuzeyi::DolguRengi(const QColor &renk) {
    dolgu_ = renk;
    if (ressam_.brush().color() != renk)
        ressam_.setBrush(renk);
}

void QPainterYuzeyi::YaziRengi(const QColor &renk) { yaziRengi_ = renk; }

void QPainterYuzeyi::SeffafArkaPlan() { ressam_.setBackgroundMode(Qt::TransparentMode); }

void QPainterYuzeyi::YazitipiSec(const QFont &yazitipi) {
    ressam_.setFont(yazitipi);
    yazitipiAnahtari_ = yazitipi.key();
}

void QPainterYuzeyi::cizgi(QPoint a, QPoint b) {
    if (inceKalem(kalem_) && !vektor_ && (a.x() == b.x() || a.y() == b.y())) {
        ressam_.fillRect(QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                               QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))),
                         kalem_.color());
        return;
    }
    ressamKalemi(kalem_);
    ressam_.drawLine(a, b);
}

void QPainterYuzeyi::kenarlar(std::span<const QPoint> noktalar) {
    for (size_t i = 0; i < noktalar.size(); ++i)
        cizgi(noktalar[i], noktalar[(i + 1) % noktalar.size()]);
}

void QPainterYuzeyi::YuvarlakDikdortgen(const Kutu &kutu, int elipsGenislik, int elipsYukseklik) {
    if (!gorunur(kutu))
        return;
    ressamKalemi(kalem_);
    ressam_.drawRoundedRect(dikdortgen(kutu), elipsGenislik / 2.0, elipsYukseklik / 2.0, Qt::AbsoluteSize);
}

void QPainterYuzeyi::Cokgen(std::span<const QPoint> noktalar) {
    if (!gorunur(sinirlar(noktalar)))
        return;
    if (!inceKalem(kalem_) || vektor_) {
        ressamKalemi(kalem_);
        ressam_.drawPolygon(noktalar.data(), int(noktalar.size()));
        return;
    }
    // The fill alone, then the outline on top of it, as the painter would do in one call.
    ressamKalemi(Qt::NoPen);
    ressam_.drawPolygon(noktalar.data(), int(noktalar.size()));
    kenarlar(noktalar);
}

void QPainterYuzeyi::Dikdortgen(const Kutu &kutu) {
    const std::array<QPoint, 4> koseler = {
        {{kutu.Sol, kutu.Ust}, {kutu.Sag, kutu.Ust}, {kutu.Sag, kutu.Alt}, {kutu.Sol, kutu.Alt}}};
    Cokgen(koseler);
}

void QPainterYuzeyi::Yol(std::span<const QPoint> noktalar, std::span<const YolNoktasi> turler) {
    // A Bézier curve stays inside the box of its control points.
    if (!gorunur(sinirlar(noktalar)))
        return;
    QPainterPath yol;
    const size_t n = std::min(noktalar.size(), turler.size());
    for (size_t i = 0; i < n; ++i) {
        const QPointF p = noktalar[i];
        switch (turler[i]) {
        case YolNoktasi::Tasi: yol.moveTo(p); break;
        case YolNoktasi::Dogru: yol.lineTo(p); break;
        case YolNoktasi::DogruVeKapat:
            yol.lineTo(p);
            yol.closeSubpath();
            break;
        case YolNoktasi::Bezier:
            // Three Bézier points make one curve; an incomplete triple is ignored.
            if (i + 2 < n && turler[i + 1] == YolNoktasi::Bezier && turler[i + 2] == YolNoktasi::Bezier) {
                yol.cubicTo(p, noktalar[i + 1], noktalar[i + 2]);
                i += 2;
            }
            break;
        }
    }
    ressamKalemi(kalem_);
    ressam_.drawPath(yol);
}

void QPainterYuzeyi::Cizgi(int x1, int y1, int x2, int y2) {
    if (gorunur({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)}))
        cizgi({x1, y1}, {x2, y2});
}

void QPainterYuzeyi::MetinYaz(const QString &metin, const Kutu &kutu) {
    if (metin.isEmpty() || !gorunur(kutu))
        return;
    const QStaticText &hazir = onbellek_->Hazirla(metin, ressam_.font(), yazitipiAnahtari_);
    const QSizeF boyut = hazir.size();
    const int genislik = kutu.Sag - kutu.Sol;
    const QPointF baslangic(kutu.Sol + (genislik - boyut.width()) / 2.0, kutu.Ust);
    if (yaziAnahat_) {
        QPainterPath yol;
        yol.addText(baslangic + QPointF(0, QFontMetricsF(ressam_.font()).ascent()), ressam_.font(), metin);
        if (boyut.width() > genislik || boyut.height() > kutu.Alt - kutu.Ust) {
            QPainterPath kesit;
            kesit.addRect(dikdortgen(kutu));
            yol = yol.intersected(kesit);
        }
        ressam_.fillPath(yol, yaziRengi_);
        return;
    }
    ressamKalemi(QPen(yaziRengi_));
    // The font's cell is lower than the box at every zoom level, so only a line wider than
    // its box needs cutting off.
    if (boyut.width() <= genislik && boyut.height() <= kutu.Alt - kutu.Ust) {
        ressam_.drawStaticText(baslangic, hazir);
        return;
    }
    ressam_.save();
    ressam_.setClipRect(dikdortgen(kutu), Qt::IntersectClip);
    ressam_.drawStaticText(baslangic, hazir);
    ressam_.restore();
}

}  // namespace orvanta
