// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Durum.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orvanta {

// The one-line box cannot show a line break, so each CR LF is shown as this arrow and read
// back as CR LF. The arrow is not in the code page of diagram files, so no stored text can
// hold one of its own.
inline constexpr char16_t kSatirSonuIsareti = u'\u21B5';
QString KutudaGoster(const QString &icerik);
QString KutudanOku(const QString &kutudaki);

// "Nesne İçeriğini Güncelleme": the modal editor of the selected shape's text. It opens with
// the text fully selected, so typing replaces it; "Güncelle" or Enter hands the box's text
// back in GirilenIcerik, Escape or the close button leave GirilenIcerik as it was.
class frmInputBox final : public QDialog {
    Q_OBJECT

public:
    frmInputBox(Durum &durum, QWidget *sahip);

    QLineEdit *txtIslem() const { return txtIslem_; }
    QPushButton *btnUpdate() const { return btnUpdate_; }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void showEvent(QShowEvent *olay) override;

private:
    void Form_Load();
    void btnUpdate_Click();

    Durum &durum_;
    QLineEdit *txtIslem_;
    QPlainTextEdit *txtContent_;
    QPushButton *btnUpdate_;
};

}  // namespace orvanta
