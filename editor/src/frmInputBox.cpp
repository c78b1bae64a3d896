// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/frmInputBox.h"

#include "model/Birimler.h"
#include "render/Yazitipleri.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace orvanta {

namespace {

// Edits the selected shape's content in a modal dialog with a single-line box. Form_Load shows the
// text with each line break turned into one marker character, and btnUpdate_Click turns the
// markers back and leaves the result in GirilenIcerik. The shape itself is not changed here. An
// event filter on the box handles Enter and Escape.
const QString kSatirSonu = QStringLiteral("\r\n");

// A twip is 1/1440 inch, so at 96 dpi 15 of them make a pixel and 4680 come to 312. The box is 15
// twips wider than the window and runs past its right edge.
constexpr int kGenislikTwip = 4680;
constexpr int kKutuGenislikTwip = 4695;
constexpr int kKutuYukseklikTwip = 480;
// The designed height counts the small title bar and the borders, which Qt keeps outside
// the client area.
constexpr int kCerceveTwip = 330;

QFont pencereYazitipi() {
    QFont f = SistemYazitipiOlustur(SistemYazitipi::MsSansSerif);
    f.setPointSizeF(13.5);
    return f;
}

}  // namespace

// A QLineEdit holds one line, so a CRLF has to be shown as a single ordinary character.
QString KutudaGoster(const QString &icerik) {
    return QString(icerik).replace(kSatirSonu, QString(QChar(kSatirSonuIsareti)));
}

// The reverse of KutudaGoster. Every marker becomes a line break, including one the user typed or
// pasted in.
QString KutudanOku(const QString &kutudaki) { return QString(kutudaki).replace(QChar(kSatirSonuIsareti), kSatirSonu); }

frmInputBox::frmInputBox(Durum &durum, QWidget *sahip)
    : QDialog(sahip, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      durum_(durum) {
    setObjectName(QStringLiteral("frmInputBox"));
    setWindowTitle(QStringLiteral("Nesne İçeriğini Güncelleme"));
    setModal(true);

    txtIslem_ = new QLineEdit(this);
    txtIslem_->setObjectName(QStringLiteral("txtIslem"));
    txtIslem_->setAccessibleName(QStringLiteral("Nesne içeriği"));
    txtIslem_->setFont(pencereYazitipi());
    // The filter sees the box's keys before the box does, and so before they could reach the
    // dialog.
    txtIslem_->installEventFilter(this);

    txtContent_ = new QPlainTextEdit(this);
    txtContent_->setObjectName(QStringLiteral("txtContent"));
    txtContent_->hide();

    btnUpdate_ = new QPushButton(QStringLiteral("Güncelle"), this);
    btnUpdate_->setObjectName(QStringLiteral("btnUpdate"));
    btnUpdate_->setFont(pencereYazitipi());
    // Enter is the edit box's own key; the button must not take it as a default button.
    btnUpdate_->setAutoDefault(false);
    connect(btnUpdate_, &QPushButton::clicked, this, [this] { btnUpdate_Click(); });

    // Has to come last: it places and fills the widgets created above.
    Form_Load();
}

void frmInputBox::Form_Load() {
    const int kutuYukseklik = kKutuYukseklikTwip;
    // The height comes to 480 + 880 - 330 = 1030 twips.
    setFixedSize(TwiptenPiksele(kGenislikTwip), TwiptenPiksele(kutuYukseklik + 880 - kCerceveTwip));
    txtIslem_->setGeometry(0, 0, TwiptenPiksele(kKutuGenislikTwip), TwiptenPiksele(kutuYukseklik));
    btnUpdate_->setGeometry(TwiptenPiksele(1740), TwiptenPiksele(kutuYukseklik + 15), TwiptenPiksele(1335),
                            TwiptenPiksele(495));

    txtIslem_->setAlignment(Qt::AlignCenter);
    txtContent_->hide();
    txtIslem_->show();

    const int s = durum_.SeciliNesne;
    // With no selection or an index out of range, the box opens empty.
    const QString icerik = s >= 0 && size_t(s) < durum_.Nesneler.size() ? durum_.Nesneler[size_t(s)].Icerik : QString();
    txtIslem_->setText(KutudaGoster(icerik));
    // All of the text is selected, so typing replaces it at once.
    txtIslem_->setSelection(0, int(txtIslem_->text().size()));
    txtIslem_->setFocus(Qt::OtherFocusReason);
}

void frmInputBox::btnUpdate_Click() {
    // Stored before accept(), so the text is in place by the time the dialog reports its result.
    durum_.GirilenIcerik = KutudanOku(txtIslem_->text());
    accept();
}

bool frmInputBox::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == txtIslem_ && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent *>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            btnUpdate_Click();
            // Returning true ends the key here; otherwise QDialog could act on it a second time.
            return true;
        }
        if (tus == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void frmInputBox::showEvent(QShowEvent *olay) {
    // Centring waits for the show, because the window frame's size is not reliably known before
    // it. The available area leaves out taskbars and docks.
    QDialog::showEvent(olay);
    if (const QScreen *ekran = screen()) {
        QRect cerceve = frameGeometry();
        cerceve.moveCenter(ekran->availableGeometry().center());
        move(cerceve.topLeft());
    }
}

}  // namespace orvanta
