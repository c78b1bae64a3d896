// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/GunlukModeli.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QKeyEvent;

namespace orvanta {

class TusIletici;

// The message log " Bilgi ekranı": every subsystem reports here through MesajYaz, newest
// line on top.
class frmEnvironment final : public QWidget {
    Q_OBJECT

public:
    explicit frmEnvironment(QWidget *sahip);

    // Adds ">> " + metin at the top; the text is not altered and the log never shortens.
    void MesajYaz(const QString &metin);

    // The log's content: each line ">> " + text + CR LF, newest first.
    QString Metin() const;
    // The view txtMESAJ, which shows the content row by row.
    GunlukGorunumu *MetinKutusu() const { return txtMESAJ_; }

    // Sits directly under the main window and reaches as far right as the watch window.
    void AnaPencereninAltinaYerles(const QRect &anaCerceve);

    // Sets the font to 10 + 2 × zoom points.
    void YazitipiBoyutu(int punto);

    std::function<void(QKeyEvent *)> TusIlet;

protected:
    void keyPressEvent(QKeyEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    GunlukGorunumu *txtMESAJ_;
    TusIletici *tusIletici_;
    std::vector<QString> satirlar_;  // oldest first
};

}  // namespace orvanta
