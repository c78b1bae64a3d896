#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace orvanta {

// The canvas pEkran: drawing goes into a retained image and paint events only copy it.
// Mouse and key events are handed on with the button and shift sets of the system
// (editor/Tuslar.h).
class Tuval final : public QWidget {
    Q_OBJECT

public:
    using FareIslevi = std::function<void(int dugme, int shift, int x, int y)>;
    using TusIslevi = std::function<void(QKeyEvent *)>;

    explicit Tuval(QWidget *ust = nullptr);

    QImage &Resim() { return resim_; }
    void Temizle();

    FareIslevi FareBasildi, FareHareket, FareBirakildi, CiftTiklandi;
    TusIslevi TusBasildi;
    std::function<void()> BoyutDegisti;
    // The tooltip at a point of the canvas; none when it gives an empty text.
    std::function<QString(QPoint)> IpucuIste;

    static int FareDugmeleri(Qt::MouseButtons dugmeler);
    static int ShiftDurumu(Qt::KeyboardModifiers degistiriciler);

protected:
    bool event(QEvent *olay) override;
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;

private:
    QImage resim_;
};

}  // namespace orvanta
