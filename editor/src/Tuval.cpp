/*
 * Keeps the drawing in an image as large as the widget and copies the exposed part of it on each
 * paint. Input events are reduced to button and shift bits with rounded positions and passed to
 * whichever callbacks are set; an unset one is skipped. Code that draws on Resim() must call
 * update() itself to make the result visible.
 */
#include "editor/Tuval.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace orvanta {

Tuval::Tuval(QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("pEkran"));
    setAccessibleName(QStringLiteral("Çalışma alanı"));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is held; with it, FareHareket also
    // gets moves with a button value of 0.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // One white pixel, so the image can be drawn on before the first resize.
    resim_ = QImage(1, 1, QImage::Format_RGB32);
    resim_.fill(Qt::white);
}

void Tuval::Temizle() {
    resim_.fill(Qt::white);
    update();
}

// Several held buttons add up: left and middle together give 1 + 4 = 5.
int Tuval::FareDugmeleri(Qt::MouseButtons dugmeler) {
    int d = 0;
    if (dugmeler & Qt::LeftButton)
        d |= 1;
    if (dugmeler & Qt::RightButton)
        d |= 2;
    if (dugmeler & Qt::MiddleButton)
        d |= 4;
    return d;
}

int Tuval::ShiftDurumu(Qt::KeyboardModifiers degistiriciler) {
    int s = 0;
    if (degistiriciler & Qt::ShiftModifier)
        s |= 1;
    if (degistiriciler & Qt::ControlModifier)
        s |= 2;
    if (degistiriciler & Qt::AltModifier)
        s |= 4;
    return s;
}

void Tuval::paintEvent(QPaintEvent *olay) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(olay->rect().topLeft(), resim_, olay->rect());
}

void Tuval::resizeEvent(QResizeEvent *) {
    // Keep what is drawn; the new area starts white until the next redraw.
    const QSize boyut = size().expandedTo(QSize(1, 1));
    if (boyut != resim_.size()) {
        QImage yeni(boyut, QImage::Format_RGB32);
        yeni.fill(Qt::white);
        // The temporary painter ends with this statement, so nothing is painting on the image when
        // it is moved.
        QPainter(&yeni).drawImage(0, 0, resim_);
        resim_ = std::move(yeni);
    }
    // Called after the image has its new size, so the handler can redraw at once.
    if (BoyutDegisti)
        BoyutDegisti();
}

void Tuval::mousePressEvent(QMouseEvent *olay) {
    if (FareBasildi)
        FareBasildi(FareDugmeleri(olay->button()), ShiftDurumu(olay->modifiers()), qRound(olay->position().x()),
                    qRound(olay->position().y()));
}

void Tuval::mouseMoveEvent(QMouseEvent *olay) {
    // Uses the set of held buttons, since a move has no single button that caused it; press and
    // release pass the one that changed.
    if (FareHareket)
        FareHareket(FareDugmeleri(olay->buttons()), ShiftDurumu(olay->modifiers()), qRound(olay->position().x()),
                    qRound(olay->position().y()));
}

void Tuval::mouseReleaseEvent(QMouseEvent *olay) {
    if (FareBirakildi)
        FareBirakildi(FareDugmeleri(olay->button()), ShiftDurumu(olay->modifiers()), qRound(olay->position().x()),
                      qRound(olay->position().y()));
}

// Qt sends this in place of the second press, so FareBasildi is not called for it.
void Tuval::mouseDoubleClickEvent(QMouseEvent *olay) {
    if (CiftTiklandi)
        CiftTiklandi(FareDugmeleri(olay->button()), ShiftDurumu(olay->modifiers()), qRound(olay->position().x()),
                     qRound(olay->position().y()));
}

// The event does not go on to QWidget; a handler that wants the parent to get the key has to
// ignore it.
void Tuval::keyPressEvent(QKeyEvent *olay) {
    if (TusBasildi)
        TusBasildi(olay);
}

}  // namespace orvanta
