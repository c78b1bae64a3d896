// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/TusIletici.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace orvanta {

// Hands each key press on the child to the callback first, then sends it on to the child itself.
// While that nested delivery runs, a flag stops both the filter and the window's own key handler
// from calling the callback again for the same key.
TusIletici::TusIletici(QWidget *cocuk, const Islev &ilet, QObject *ust) : QObject(ust), cocuk_(cocuk), ilet_(ilet) {
    cocuk_->installEventFilter(this);
}

void TusIletici::PencereTusu(QKeyEvent *olay) const {
    if (ilet_ && !cocuktaIsleniyor_)
        ilet_(olay);
}

bool TusIletici::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne != cocuk_ || olay->type() != QEvent::KeyPress)
        return false;
    auto *tus = static_cast<QKeyEvent *>(olay);
    if (KendiTusu && KendiTusu(tus))
        return true;
    // The key sent on below passes this filter again.
    if (cocuktaIsleniyor_)
        return false;
    if (ilet_)
        ilet_(tus);
    cocuktaIsleniyor_ = true;
    QCoreApplication::sendEvent(cocuk_, olay);
    cocuktaIsleniyor_ = false;
    // The child has already had the event, so its original delivery ends here.
    return true;
}

}  // namespace orvanta
