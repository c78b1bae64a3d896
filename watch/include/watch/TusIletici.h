// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace orvanta {

// Hands the keys of a companion window (the message log, the watch) to the main window's key
// handler, as if they had been typed there. Installed on the window's one child: a key
// pressed in the child goes to the handler first and then to the child, so arrow and page
// keys still scroll it. What the child leaves propagates to the window, whose keyPressEvent
// calls PencereTusu; the flag keeps such a key from being handed on a second time.
class TusIletici final : public QObject {
    Q_OBJECT

public:
    using Islev = std::function<void(QKeyEvent *)>;

    // ilet is the window's own handler member, read at every key so it may be set later.
    TusIletici(QWidget *cocuk, const Islev &ilet, QObject *ust);

    // A key the child keeps for itself: when it answers true the key is neither handed on
    // nor given to the child.
    std::function<bool(QKeyEvent *)> KendiTusu;

    // For the window's keyPressEvent: a key pressed on the window itself, or left by the child.
    void PencereTusu(QKeyEvent *olay) const;

    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    QWidget *cocuk_;
    const Islev &ilet_;
    bool cocuktaIsleniyor_ = false;
};

}  // namespace orvanta
