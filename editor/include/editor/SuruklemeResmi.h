// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace orvanta {

// Picture1, the drag ghost: a borderless white picture on the canvas that keeps what is
// drawn on it until it is cleared. It is a child of the canvas and is lowered behind the
// canvas's other children, so the scroll bars stay on top of it.
class SuruklemeResmi final : public QWidget {
    Q_OBJECT

public:
    explicit SuruklemeResmi(QWidget *tuval);

    // Resizes the picture and wipes it white; draw on Resim() afterwards.
    void Temizle(const QSize &boyut);
    QImage &Resim() { return resim_; }

    // A press and release on the picture itself.
    std::function<void()> Tiklandi;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    QImage resim_;
    bool basildi_ = false;
};

}  // namespace orvanta
