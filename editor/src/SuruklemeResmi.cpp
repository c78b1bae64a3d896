// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/SuruklemeResmi.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvanta {

// Shows a picture in a child widget that starts hidden, and reports clicks through Tiklandi.
// Temizle keeps the widget and its image the same size.
SuruklemeResmi::SuruklemeResmi(QWidget *tuval) : QWidget(tuval) {
    setObjectName(QStringLiteral("Picture1"));
    setAccessibleName(QStringLiteral("Sürüklenen şekil"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

void SuruklemeResmi::Temizle(const QSize &boyut) {
    // A QImage with a zero side would be null and could not be painted on.
    const QSize b = boyut.expandedTo(QSize(1, 1));
    resize(b);
    resim_ = QImage(b, QImage::Format_RGB32);
    resim_.fill(Qt::white);
    update();
}

void SuruklemeResmi::paintEvent(QPaintEvent *olay) {
    QPainter p(this);
    p.fillRect(olay->rect(), Qt::white);
    p.drawImage(olay->rect().topLeft(), resim_, olay->rect());
}

void SuruklemeResmi::mousePressEvent(QMouseEvent *olay) {
    basildi_ = true;
    olay->accept();
}

void SuruklemeResmi::mouseReleaseEvent(QMouseEvent *olay) {
    // A release counts only after a press here and inside the widget; dragging off cancels the
    // click.
    const bool tik = basildi_ && rect().contains(olay->position().toPoint());
    basildi_ = false;
    if (tik && Tiklandi)
        Tiklandi();
}

}  // namespace orvanta
