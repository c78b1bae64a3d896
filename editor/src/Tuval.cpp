#include "editor/Tuval.h"

#include "editor/Tuslar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace orvanta {

Tuval::Tuval(QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("pEkran"));
    setAccessibleName(QStringLiteral("Çalışma alanı"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resim_ = QImage(1, 1, QImage::Format_RGB32);
    resim_.fill(Qt::white);
}

void Tuval::Temizle() {
    resim_.fill(Qt::white);
    update();
}

int Tuval::FareDugmeleri(Qt::MouseButtons dugmeler) {
    int d = kDugmeYok;
    if (dugmeler & Qt::LeftButton)
        d |= kSolDugme;
    if (dugmeler & Qt::RightButton)
        d |= kSagDugme;
    if (dugmeler & Qt::MiddleButton)
        d |= kOrtaDugme;
    return d;
}

int Tuval::ShiftDurumu(Qt::KeyboardModifiers degistiriciler) {
    int s = kShiftYok;
    if (degistiriciler & Qt::ShiftModifier)
        s |= kShift;
    if (degistiriciler & Qt::ControlModifier)
        s |= kCtrl;
    if (degistiriciler & Qt::AltModifier)
        s |= kAlt;
    return s;
}

bool Tuval::event(QEvent *olay) {
    if (olay->type() != QEvent::ToolTip || !IpucuIste)
        return QWidget::event(olay);
    auto *yardim = static_cast<QHelpEvent *>(olay);
    const QString ipucu = IpucuIste(yardim->pos());
    if (ipucu.isEmpty()) {
        QToolTip::hideText();
        olay->ignore();
    } else {
        QToolTip::showText(yardim->globalPos(), ipucu, this);
    }
    return true;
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
        QPainter(&yeni).drawImage(0, 0, resim_);
        resim_ = std::move(yeni);
    }
    if (BoyutDegisti)
        BoyutDegisti();
}

void Tuval::mousePressEvent(QMouseEvent *olay) {
    if (FareBasildi)
        FareBasildi(FareDugmeleri(olay->button()), ShiftDurumu(olay->modifiers()), qRound(olay->position().x()),
                    qRound(olay->position().y()));
}

void Tuval::mouseMoveEvent(QMouseEvent *olay) {
    if (FareHareket)
        FareHareket(FareDugmeleri(olay->buttons()), ShiftDurumu(olay->modifiers()), qRound(olay->position().x()),
                    qRound(olay->position().y()));
}

void Tuval::mouseReleaseEvent(QMouseEvent *olay) {
    if (FareBirakildi)
        FareBirakildi(FareDugmeleri(olay->button()), ShiftDurumu(olay->modifiers()), qRound(olay->position().x()),
                      qRound(olay->position().y()));
}

void Tuval::mouseDoubleClickEvent(QMouseEvent *olay) {
    if (CiftTiklandi)
        CiftTiklandi(FareDugmeleri(olay->button()), ShiftDurumu(olay->modifiers()), qRound(olay->position().x()),
                     qRound(olay->position().y()));
}

void Tuval::keyPressEvent(QKeyEvent *olay) {
    if (TusBasildi)
        TusBasildi(olay);
}

}  // namespace orvanta
