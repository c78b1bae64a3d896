#include "render/QPainterYuzeyi.h"

#include <QPainterPath>
#include <QPolygon>

namespace orvanta {

QPainterYuzeyi::QPainterYuzeyi(QImage &resim, QPoint koken)
    : resim_(resim), ressam_(&resim), kalem_(Qt::black, 1), yaziRengi_(Qt::black) {
    ressam_.setRenderHint(QPainter::Antialiasing, false);
    ressam_.setRenderHint(QPainter::TextAntialiasing, true);
    ressam_.translate(-koken);
    kalem_.setCosmetic(true);
    ressam_.setPen(kalem_);
    ressam_.setBrush(Qt::white);
    ressam_.setBackgroundMode(Qt::TransparentMode);
}

void QPainterYuzeyi::Temizle() {
    ressam_.save();
    ressam_.resetTransform();
    ressam_.fillRect(resim_.rect(), Qt::white);
    ressam_.restore();
}

void QPainterYuzeyi::KalemSec(const QPen &kalem) {
    kalem_ = kalem;
    ressam_.setPen(kalem_);
    kalemSecili_ = true;
}

void QPainterYuzeyi::DolguRengi(const QColor &renk) {
    ressam_.setBrush(renk);
}

void QPainterYuzeyi::YaziRengi(const QColor &renk) {
    yaziRengi_ = renk;
}

void QPainterYuzeyi::SeffafArkaPlan() {
    ressam_.setBackgroundMode(Qt::TransparentMode);
}

void QPainterYuzeyi::YazitipiSec(const QFont &yazitipi) {
    ressam_.setFont(yazitipi);
}

void QPainterYuzeyi::sekilKalemi() {
    // Text is drawn with a pen of the text colour; lines and outlines get theirs back.
    if (!kalemSecili_) {
        ressam_.setPen(kalem_);
        kalemSecili_ = true;
    }
}

namespace {
QRectF dikdortgen(const Kutu &k) {
    return QRectF(k.Sol, k.Ust, k.Sag - k.Sol, k.Alt - k.Ust);
}
}  // namespace

void QPainterYuzeyi::YuvarlakDikdortgen(const Kutu &kutu, int elipsGenislik, int elipsYukseklik) {
    sekilKalemi();
    ressam_.drawRoundedRect(dikdortgen(kutu), elipsGenislik / 2.0, elipsYukseklik / 2.0, Qt::AbsoluteSize);
}

void QPainterYuzeyi::Cokgen(std::span<const QPoint> noktalar) {
    sekilKalemi();
    ressam_.drawPolygon(noktalar.data(), int(noktalar.size()));
}

void QPainterYuzeyi::Dikdortgen(const Kutu &kutu) {
    sekilKalemi();
    ressam_.drawRect(dikdortgen(kutu));
}

void QPainterYuzeyi::Yol(std::span<const QPoint> noktalar, std::span<const YolNoktasi> turler) {
    QPainterPath yol;
    const size_t n = std::min(noktalar.size(), turler.size());
    for (size_t i = 0; i < n; ++i) {
        const QPointF p = noktalar[i];
        switch (turler[i]) {
            case YolNoktasi::Tasi:
                yol.moveTo(p);
                break;
            case YolNoktasi::Dogru:
                yol.lineTo(p);
                break;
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
    sekilKalemi();
    ressam_.drawPath(yol);
}

void QPainterYuzeyi::Cizgi(int x1, int y1, int x2, int y2) {
    sekilKalemi();
    ressam_.drawLine(x1, y1, x2, y2);
}

void QPainterYuzeyi::MetinYaz(const QString &metin, const Kutu &kutu) {
    ressam_.setPen(yaziRengi_);
    kalemSecili_ = false;
    // Qt clips text to the rectangle unless told otherwise.
    ressam_.drawText(dikdortgen(kutu), Qt::AlignHCenter | Qt::AlignTop, metin);
}

}  // namespace orvanta
