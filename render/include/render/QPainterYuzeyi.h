#pragma once

#include "render/Yuzey.h"

#include <QBrush>
#include <QImage>
#include <QPainter>

namespace orvanta {

// A surface that paints into an image, as the canvas and the PNG export do. Figures and
// lines are drawn without anti-aliasing, with their outlines through the defining points.
class QPainterYuzeyi final : public Yuzey {
public:
    // Surface point koken is drawn at pixel (0, 0) of the image.
    explicit QPainterYuzeyi(QImage &resim, QPoint koken = {});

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
    void sekilKalemi();

    QImage &resim_;
    QPainter ressam_;
    QPen kalem_;
    QColor yaziRengi_;
    bool kalemSecili_ = true;  // the painter holds kalem_, not the text colour
};

}  // namespace orvanta
