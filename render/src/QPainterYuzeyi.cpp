// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/QPainterYuzeyi.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <vector>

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

void kalemSec(QPainter &ressam, const QPen &kalem);

// A solid pen of one pixel; its straight lines along an axis are filled as thin rectangles,
// several times faster than the painter's line drawing, with the same pixels.
bool inceKalem(const QPen &kalem) { return kalem.style() == Qt::SolidLine && kalem.widthF() <= 1.0; }

}  // namespace

const QImage *MetinOnbellegi::Damga(const QByteArray &anahtar) const { return damgalar_.object(anahtar); }

const QImage *MetinOnbellegi::DamgaEkle(const QByteArray &anahtar, QImage damga) {
    const qsizetype bayt = std::max<qsizetype>(1, damga.sizeInBytes());
    auto *yeni = new QImage(std::move(damga));
    // A stamp larger than the whole cache is not kept (the cache deletes it at once).
    if (!damgalar_.insert(anahtar, yeni, bayt))
        return nullptr;
    return yeni;
}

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

void QPainterYuzeyi::BolgeSec(QPoint koken, const QRect &bolge) {
    cihaz_ = bolge;
    alan_ = bolge.translated(koken);
    ressam_.resetTransform();
    ressam_.setClipRect(bolge);
    ressam_.translate(-koken);
    if (vektor_)
        ressam_.translate(0.5, 0.5);
}

bool QPainterYuzeyi::gorunur(const Kutu &k) const {
    // One pixel of slack on every side for the pen.
    return k.Sag + 1 >= alan_.left() && k.Sol - 1 <= alan_.right() && k.Alt + 1 >= alan_.top() &&
           k.Ust - 1 <= alan_.bottom();
}

void QPainterYuzeyi::ressamKalemi(const QPen &kalem) { kalemSec(ressam_, kalem); }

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

namespace {

void kalemSec(QPainter &ressam, const QPen &kalem) {
    if (ressam.pen() != kalem)
        ressam.setPen(kalem);
}

// vektor: the device is a vector picture, where every line is stroked.
void cizgiCiz(QPainter &ressam, const QPen &kalem, QPoint a, QPoint b, bool vektor) {
    if (inceKalem(kalem) && !vektor && (a.x() == b.x() || a.y() == b.y())) {
        ressam.fillRect(QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                              QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))),
                        kalem.color());
        return;
    }
    kalemSec(ressam, kalem);
    ressam.drawLine(a, b);
}

void cokgenCiz(QPainter &ressam, const QPen &kalem, std::span<const QPoint> noktalar, bool vektor) {
    if (!inceKalem(kalem) || vektor) {
        kalemSec(ressam, kalem);
        ressam.drawPolygon(noktalar.data(), int(noktalar.size()));
        return;
    }
    // The fill alone, then the outline on top of it, as the painter would do in one call.
    kalemSec(ressam, Qt::NoPen);
    ressam.drawPolygon(noktalar.data(), int(noktalar.size()));
    for (size_t i = 0; i < noktalar.size(); ++i)
        cizgiCiz(ressam, kalem, noktalar[i], noktalar[(i + 1) % noktalar.size()], false);
}

void yolCiz(QPainter &ressam, const QPen &kalem, std::span<const QPoint> noktalar, std::span<const YolNoktasi> turler) {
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
    kalemSec(ressam, kalem);
    ressam.drawPath(yol);
}

// The figure's geometry from its box's corner, with the pen and the fill: two figures of the
// same key leave the same pixels around their corners.
QByteArray damgaAnahtari(char tur, const Kutu &sinir, const QPen &kalem, const QColor &dolgu,
                         std::span<const QPoint> noktalar, std::span<const int> sayilar) {
    QByteArray anahtar;
    anahtar.reserve(64);
    const auto ekle = [&anahtar](qint64 v) { anahtar.append(reinterpret_cast<const char *>(&v), sizeof v); };
    anahtar.append(tur);
    ekle(kalem.color().rgba());
    ekle(qint64(kalem.widthF() * 1024));
    ekle(int(kalem.style()) | int(kalem.capStyle()) << 8 | int(kalem.joinStyle()) << 16 | kalem.isCosmetic() << 24);
    ekle(dolgu.rgba());
    for (const QPoint &p : noktalar)
        ekle(qint64(p.x() - sinir.Sol) << 32 | quint32(p.y() - sinir.Ust));
    for (const int v : sayilar)
        ekle(v);
    return anahtar;
}

}  // namespace

void QPainterYuzeyi::cizgi(QPoint a, QPoint b) { cizgiCiz(ressam_, kalem_, a, b, vektor_); }

bool QPainterYuzeyi::damgala(const Kutu &sinir, const QByteArray &anahtar, const std::function<void(QPainter &)> &ciz) {
    // Drawn once into a clear image and stamped since: without anti-aliasing and with whole
    // pixel corners, a figure sets the same opaque pixels wherever it stands, and the stamp
    // leaves every other pixel alone.
    // A vector picture keeps its figures as figures.
    if (!damgaKullan_ || vektor_ || kalem_.color().alpha() != 255 || dolgu_.alpha() != 255 || ressam_.hasClipping() ||
        ressam_.compositionMode() != QPainter::CompositionMode_SourceOver || ressam_.opacity() != 1.0)
        return false;
    // Lines the image's edge cuts are drawn from where they enter it, which may move their
    // pixels: only a figure wholly inside the image is stamped.
    constexpr int kPay = 2;
    if (sinir.Sol - kPay < alan_.left() || sinir.Ust - kPay < alan_.top() || sinir.Sag + kPay > alan_.right() ||
        sinir.Alt + kPay > alan_.bottom())
        return false;
    const QImage *damga = onbellek_->Damga(anahtar);
    if (!damga) {
        QImage yeni(sinir.Sag - sinir.Sol + 2 * kPay + 1, sinir.Alt - sinir.Ust + 2 * kPay + 1,
                    QImage::Format_ARGB32_Premultiplied);
        yeni.fill(Qt::transparent);
        {
            QPainter ressam(&yeni);
            ressam.setRenderHint(QPainter::Antialiasing, false);
            ressam.setBrush(dolgu_);
            ressam.setBackgroundMode(Qt::TransparentMode);
            ressam.translate(kPay - sinir.Sol, kPay - sinir.Ust);
            ciz(ressam);
        }
        // A pixel the figure only partly covers would blend: such a figure is drawn directly.
        for (int y = 0; y < yeni.height(); ++y) {
            const QRgb *satir = reinterpret_cast<const QRgb *>(yeni.constScanLine(y));
            for (int x = 0; x < yeni.width(); ++x)
                if (qAlpha(satir[x]) != 0 && qAlpha(satir[x]) != 255)
                    yeni = QImage();
            if (yeni.isNull())
                break;
        }
        damga = onbellek_->DamgaEkle(anahtar, std::move(yeni));
    }
    if (!damga || damga->isNull())
        return false;
    ressam_.drawImage(QPoint(sinir.Sol - kPay, sinir.Ust - kPay), *damga);
    return true;
}

void QPainterYuzeyi::YuvarlakDikdortgen(const Kutu &kutu, int elipsGenislik, int elipsYukseklik) {
    if (!gorunur(kutu))
        return;
    const auto ciz = [&](QPainter &ressam) {
        kalemSec(ressam, kalem_);
        ressam.drawRoundedRect(dikdortgen(kutu), elipsGenislik / 2.0, elipsYukseklik / 2.0, Qt::AbsoluteSize);
    };
    const int olculer[] = {kutu.Sag - kutu.Sol, kutu.Alt - kutu.Ust, elipsGenislik, elipsYukseklik};
    if (!damgala(kutu, damgaAnahtari('y', kutu, kalem_, dolgu_, {}, olculer), ciz))
        ciz(ressam_);
}

void QPainterYuzeyi::Cokgen(std::span<const QPoint> noktalar) {
    const Kutu sinir = sinirlar(noktalar);
    if (!gorunur(sinir))
        return;
    const auto ciz = [&](QPainter &ressam) { cokgenCiz(ressam, kalem_, noktalar, vektor_); };
    if (!damgala(sinir, damgaAnahtari('c', sinir, kalem_, dolgu_, noktalar, {}), ciz))
        ciz(ressam_);
}

void QPainterYuzeyi::Dikdortgen(const Kutu &kutu) {
    const std::array<QPoint, 4> koseler = {
        {{kutu.Sol, kutu.Ust}, {kutu.Sag, kutu.Ust}, {kutu.Sag, kutu.Alt}, {kutu.Sol, kutu.Alt}}};
    Cokgen(koseler);
}

void QPainterYuzeyi::Yol(std::span<const QPoint> noktalar, std::span<const YolNoktasi> turler) {
    // A Bézier curve stays inside the box of its control points.
    const Kutu sinir = sinirlar(noktalar);
    if (!gorunur(sinir))
        return;
    const auto ciz = [&](QPainter &ressam) { yolCiz(ressam, kalem_, noktalar, turler); };
    std::vector<int> turSayilari;
    for (const YolNoktasi t : turler)
        turSayilari.push_back(int(t));
    if (!damgala(sinir, damgaAnahtari('p', sinir, kalem_, dolgu_, noktalar, turSayilari), ciz))
        ciz(ressam_);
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
