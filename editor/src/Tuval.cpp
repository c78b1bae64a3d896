// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/Tuval.h"

#include "TuvalErisimi.h"
#include "editor/Tuslar.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QPolygon>
#include <QToolTip>

namespace orvanta {

// Shows the drawing held in resim_ and passes mouse and key input on through callbacks, each
// skipped when unset. Warning marks and the keyboard cursor are painted over the image and never
// into it, so they can change without a redraw of the drawing. A resize carries the old picture
// over before BoyutDegisti is called.
Tuval::Tuval(QWidget *ust) : QWidget(ust) {
    // The factory must be in place before Qt first asks for this widget's accessible interface.
    TuvalErisiminiKur();
    setObjectName(QStringLiteral("pEkran"));
    setAccessibleName(QStringLiteral("Çalışma alanı"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to cover every exposed pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resim_ = QImage(1, 1, QImage::Format_RGB32);
    resim_.fill(Qt::white);
}

void Tuval::Temizle() {
    resim_.fill(Qt::white);
    update();
}

// Builds a bit mask, so buttons held together add up. Press and release pass the one button that
// changed, a move passes all that are down.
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

// The old boxes are invalidated before they are replaced; otherwise marks that went away would
// stay on screen.
void Tuval::UyariIsaretleriniKoy(std::vector<QRect> kutular) {
    if (kutular == uyariIsaretleri_)
        return;
    for (const QRect &k : uyariIsaretleri_)
        update(k);
    uyariIsaretleri_ = std::move(kutular);
    for (const QRect &k : uyariIsaretleri_)
        update(k);
}

bool Tuval::event(QEvent *olay) {
    if (olay->type() == QEvent::ToolTip) {
        const auto *yardim = static_cast<QHelpEvent *>(olay);
        const QString metin = IpucuMetni ? IpucuMetni(yardim->pos()) : QString();
        if (metin.isEmpty()) {
            QToolTip::hideText();
            // An ignored tooltip event goes on to the parent widget, which may have a text of its
            // own.
            olay->ignore();
        } else {
            QToolTip::showText(yardim->globalPos(), metin, this);
        }
        return true;
    }
    // Tab and Shift+Tab go from shape to shape: they are the canvas's keys, not the focus's.
    if (olay->type() == QEvent::KeyPress) {
        auto *tus = static_cast<QKeyEvent *>(olay);
        if ((tus->key() == Qt::Key_Tab || tus->key() == Qt::Key_Backtab) &&
            !(tus->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // QWidget::event would use Tab to move the focus before keyPressEvent saw it, so the
            // handler is called directly. With Ctrl or Alt held, the key takes the normal way.
            keyPressEvent(tus);
            return true;
        }
    }
    return QWidget::event(olay);
}

void Tuval::paintEvent(QPaintEvent *olay) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(olay->rect().topLeft(), resim_, olay->rect());
    // A small amber triangle, point up, with a dark edge that shows on the red of a selection.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x80, 0x40, 0x00));
    p.setBrush(QColor(0xff, 0xb0, 0x00));
    for (const QRect &k : uyariIsaretleri_)
        if (k.intersects(olay->rect()))
            p.drawPolygon(QPolygon({QPoint(k.center().x(), k.top()), k.bottomRight(), k.bottomLeft()}));
    if (!imlec_.isEmpty()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        // Dark on the white canvas whatever the style's colours; the cell's last pixel row
        // and column are inside it.
        QPen kalem(QColor(0, 0, 128), 1, Qt::DashLine);
        p.setPen(kalem);
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen draws an outline one pixel wider and higher than its rectangle. A box 10
        // wide is passed as 9 and so covers columns 0 to 9.
        p.drawRect(imlec_.adjusted(0, 0, -1, -1));
    }
}

// Both the old and the new box need repainting: one to erase the cursor, the other to draw it.
void Tuval::ImleciGoster(const QRect &kutu) {
    if (kutu == imlec_)
        return;
    update(imlec_);
    imlec_ = kutu;
    update(imlec_);
}

void Tuval::resizeEvent(QResizeEvent *) {
    // Keep what is drawn; the new area starts white until the next redraw.
    const QSize boyut = size().expandedTo(QSize(1, 1));
    if (boyut != resim_.size()) {
        QImage yeni(boyut, QImage::Format_RGB32);
        yeni.fill(Qt::white);
        // The temporary painter ends with this statement, so nothing is painting on the new image
        // when it is moved.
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
    // A move event has no button of its own, so the held ones are taken from buttons().
    if (FareHareket)
        FareHareket(FareDugmeleri(olay->buttons()), ShiftDurumu(olay->modifiers()), qRound(olay->position().x()),
                    qRound(olay->position().y()));
}

void Tuval::mouseReleaseEvent(QMouseEvent *olay) {
    if (FareBirakildi)
        FareBirakildi(FareDugmeleri(olay->button()), ShiftDurumu(olay->modifiers()), qRound(olay->position().x()),
                      qRound(olay->position().y()));
}

// Qt sends this in place of the second press, so FareBasildi is not called for that press.
void Tuval::mouseDoubleClickEvent(QMouseEvent *olay) {
    if (CiftTiklandi)
        CiftTiklandi(FareDugmeleri(olay->button()), ShiftDurumu(olay->modifiers()), qRound(olay->position().x()),
                     qRound(olay->position().y()));
}

void Tuval::focusInEvent(QFocusEvent *olay) {
    QWidget::focusInEvent(olay);
    // The focus event of the canvas itself comes after this; the child's must follow it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Makes ErisimiBildir announce the focused child even if it is the one reported last.
            odakYeniden_ = true;
            ErisimiBildir();
        },
        Qt::QueuedConnection);
}

// The base handler is not called, so the key stays accepted and does not reach the parent unless
// TusBasildi ignores it.
void Tuval::keyPressEvent(QKeyEvent *olay) {
    if (TusBasildi)
        TusBasildi(olay);
}

}  // namespace orvanta
