#pragma once

#include <QWidget>
#include <functional>

class QKeyEvent;
class QTableWidget;

namespace orvanta {

// The variable watch window: a tool window docked to the right of the main window,
// holding the two-column grid MSFlexGrid1.
class frmWatch final : public QWidget {
public:
    explicit frmWatch(QWidget *sahip);

    QTableWidget *Izgara() const { return izgara_; }

    // Docks the window against the right edge of the main window's outer frame.
    void AnaPencereyeYanas(const QRect &anaCerceve);

    // Keys the window does not use itself go to the main window's key handler.
    std::function<void(QKeyEvent *)> TusIlet;

protected:
    void keyPressEvent(QKeyEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    QTableWidget *izgara_;
};

}  // namespace orvanta
