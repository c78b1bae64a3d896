// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/Diyaloglar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace orvanta {

// Builds and runs the modal windows of the editor: questions, output and input boxes, file pickers
// and popup menus. The QtDiyaloglar methods block until the user answers and turn Qt's result into
// a plain one, a bool, a three-way answer or an optional that is empty on cancel. The output and
// input boxes come ready made but not yet run from TamamKutusu and GirdiKutusu, which take their
// widths from font metrics and cap them at the screen. Both file pickers pass their filter through
// the conversion here.
QString QtSuzgeci(const QString &suzgec) {
    const QStringList parcalar = suzgec.split(u'|');
    QStringList sonuc;
    // Parts go in pairs of name and patterns: "Resim|*.png;*.bmp|Hepsi|*.*" becomes "Resim (*.png
    // *.bmp);;Hepsi (*.*)". A last part without a partner is dropped.
    for (qsizetype i = 0; i + 1 < parcalar.size(); i += 2)
        sonuc << parcalar[i] + QStringLiteral(" (") + QString(parcalar[i + 1]).replace(u';', u' ') + u')';
    return sonuc.join(QStringLiteral(";;"));
}

bool QtDiyaloglar::EvetHayir(QWidget *sahip, const QString &baslik, const QString &metin, bool evetVarsayilan) {
    QMessageBox kutu(QMessageBox::NoIcon, baslik.isEmpty() ? QApplication::applicationName() : baslik, metin,
                     QMessageBox::Yes | QMessageBox::No, sahip);
    // Only the captions change; the buttons stay the standard Yes and No, so the result of exec
    // can still be compared with them.
    kutu.button(QMessageBox::Yes)->setText(QStringLiteral("Evet"));
    kutu.button(QMessageBox::No)->setText(QStringLiteral("Hayır"));
    kutu.setDefaultButton(evetVarsayilan ? QMessageBox::Yes : QMessageBox::No);
    // Anything but Yes is false, so closing the box or pressing Escape counts as No.
    return kutu.exec() == QMessageBox::Yes;
}

// Measured in bold, which is usually the wider form, so a title bar that draws its text bold still
// has room; the fixed share is added on top of the text.
int BaslikIcinGenislik(const QWidget &pencere, const QString &baslik) {
    QFont kalin = pencere.font();
    kalin.setBold(true);
    return QFontMetrics(kalin).horizontalAdvance(baslik) + kBaslikCubuguPayi;
}

// Splits at LF only and measures each line unwrapped; an empty text gives 0.
int EnGenisSatir(const QFont &yazitipi, const QString &metin) {
    const QFontMetrics olcu(yazitipi);
    int enGenis = 0;
    for (const QString &satir : metin.split(u'\n'))
        enGenis = std::max(enGenis, olcu.horizontalAdvance(satir));
    return enGenis;
}

namespace {

int ekranGenisligi(const QWidget &pencere) {
    const QScreen *ekran = pencere.screen() ? pencere.screen() : QGuiApplication::primaryScreen();
    // With no screen at all the width is about a million pixels, which in effect means no limit.
    return ekran ? ekran->availableGeometry().width() - kEkranKenarPayi : 1 << 20;
}

// Fixed at a width that shows the whole title and the text on lines of their own, up to
// the screen's width; only a text wider than that wraps. (A QMessageBox lays itself out
// again on every change, wrapping at half the screen and leaving a title as "...".)
class CiktiKutusu final : public QDialog {
    Q_OBJECT

public:
    CiktiKutusu(QWidget *sahip, const QString &baslik, const QString &metin) : QDialog(sahip) {
        setWindowTitle(baslik);
        auto *etiket = new QLabel(metin, this);
        // The name Qt gives the text label of a QMessageBox, so a lookup by that name finds this
        // label too.
        etiket->setObjectName(QStringLiteral("qt_msgbox_label"));
        // What a program prints is shown as it is, never read as markup.
        etiket->setTextFormat(Qt::PlainText);
        etiket->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto *dugmeler = new QDialogButtonBox(QDialogButtonBox::Ok, this);
        QPushButton *tamam = dugmeler->button(QDialogButtonBox::Ok);
        tamam->setText(QStringLiteral("Tamam"));
        tamam->setDefault(true);
        connect(dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
        auto *duzen = new QVBoxLayout(this);
        duzen->addWidget(etiket);
        duzen->addWidget(dugmeler);

        const QMargins kenar = duzen->contentsMargins();
        const int ekran = ekranGenisligi(*this);
        // The width at which no line has to wrap. With margins of 9 on each side and a widest line
        // of 400 this is 400 + 9 + 9 + 2 = 420.
        const int metinIcin = EnGenisSatir(etiket->font(), metin) + kenar.left() + kenar.right() + 2;
        // The widest of text, button row and title wins, then the screen caps it.
        const int genislik =
            std::min(ekran, std::max({metinIcin, dugmeler->sizeHint().width() + kenar.left() + kenar.right(),
                                      BaslikIcinGenislik(*this, baslik)}));
        // True only when the screen's cap cut the width below what the text needs. It must be set
        // before the height is asked for, since wrapping adds lines.
        etiket->setWordWrap(metinIcin > genislik);
        duzen->activate();
        // A wrapping label's height depends on its width, so the height is taken for the width
        // just chosen; without wrapping the layout's own hint is enough.
        setFixedSize(genislik, duzen->hasHeightForWidth() ? duzen->totalHeightForWidth(genislik)
                                                          : duzen->totalSizeHint().height());
    }
};

}  // namespace

// The caller owns the box and runs it; sahip is its Qt parent as well, and deleting the box first
// takes it off the parent's list.
std::unique_ptr<QDialog> TamamKutusu(QWidget *sahip, const QString &baslik, const QString &metin) {
    return std::make_unique<CiktiKutusu>(sahip, baslik, metin);
}

std::unique_ptr<QInputDialog> GirdiKutusu(QWidget *sahip, const QString &baslik, const QString &istem,
                                          const QString &varsayilan) {
    auto kutu = std::make_unique<QInputDialog>(sahip);
    kutu->setWindowTitle(baslik);
    kutu->setLabelText(istem);
    kutu->setTextValue(varsayilan);
    kutu->setOkButtonText(QStringLiteral("Tamam"));
    kutu->setCancelButtonText(QStringLiteral("İptal"));
    // The prompt is one line as wide as its text, wrapped only beyond the screen's width. The
    // dialog's layout sets its least size from its parts, so the widths go on the prompt.
    const int ekran = ekranGenisligi(*kutu);
    // The prompt label is reached as a child of the dialog, so this comes after setLabelText.
    // Without one the dialog is returned with Qt's own sizing.
    auto *etiket = kutu->findChild<QLabel *>();
    if (!etiket)
        return kutu;
    // A prompt holding characters such as < is shown literally.
    etiket->setTextFormat(Qt::PlainText);
    (void)kutu->minimumSizeHint();  // builds the dialog's layout
    const QMargins m = kutu->layout() ? kutu->layout()->contentsMargins() : QMargins();
    const int kenar = m.left() + m.right();
    // Compared with the room inside the margins, because the label gets only that part of the
    // dialog.
    const bool sigmiyor = etiket->sizeHint().width() > ekran - kenar;
    etiket->setWordWrap(sigmiyor);
    // With a screen of 1000 and margins of 18 in all, a prompt of 1200 wraps at 982. A prompt of
    // 300 under a title needing 400 gets a least width of 382, so the title fits.
    etiket->setMinimumWidth(sigmiyor ? ekran - kenar : std::min(ekran, BaslikIcinGenislik(*kutu, baslik)) - kenar);
    return kutu;
}

UcluYanit QtDiyaloglar::EvetHayirIptal(QWidget *sahip, const QString &baslik, const QString &metin, bool iptalDugmesi) {
    QMessageBox kutu(QMessageBox::NoIcon, baslik, metin, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                     sahip);
    kutu.button(QMessageBox::Yes)->setText(QStringLiteral("Evet"));
    kutu.button(QMessageBox::No)->setText(QStringLiteral("Hayır"));
    kutu.button(QMessageBox::Cancel)->setText(QStringLiteral("İptal"));
    // Hidden, it still answers Escape and the title bar's close button, which would
    // otherwise count as No.
    kutu.button(QMessageBox::Cancel)->setVisible(iptalDugmesi);
    kutu.setDefaultButton(QMessageBox::Yes);
    kutu.setEscapeButton(QMessageBox::Cancel);
    switch (kutu.exec()) {
    case QMessageBox::Yes: return UcluYanit::Evet;
    case QMessageBox::No: return UcluYanit::Hayir;
    // Cancel, Escape and the close button end here, whether or not the button was visible.
    default: return UcluYanit::Iptal;
    }
}

void QtDiyaloglar::Tamam(QWidget *sahip, const QString &baslik, const QString &metin) {
    // The temporary pointer lives to the end of the statement, so the box outlasts exec and is
    // deleted right after it.
    TamamKutusu(sahip, baslik, metin)->exec();
}

std::optional<QString> QtDiyaloglar::Girdi(QWidget *sahip, const QString &baslik, const QString &istem,
                                           const QString &varsayilan) {
    const auto kutu = GirdiKutusu(sahip, baslik, istem, varsayilan);
    // Cancel gives no value, while accepting an empty box gives an empty string; callers can tell
    // the two apart.
    if (kutu->exec() != QDialog::Accepted)
        return std::nullopt;
    return kutu->textValue();
}

std::optional<QString> QtDiyaloglar::AcilacakDosya(QWidget *sahip, const DosyaDiyalogu &d) {
    const QString yol = QFileDialog::getOpenFileName(sahip, d.Baslik, d.DosyaAdi, QtSuzgeci(d.Suzgec));
    // Qt reports a cancelled picker as an empty path.
    if (yol.isEmpty())
        return std::nullopt;
    return yol;
}

std::optional<QString> QtDiyaloglar::KaydedilecekDosya(QWidget *sahip, const DosyaDiyalogu &d) {
    // The overwrite question is the program's own, asked after the dialog closes.
    const QString yol = QFileDialog::getSaveFileName(sahip, d.Baslik, d.DosyaAdi, QtSuzgeci(d.Suzgec), nullptr,
                                                     QFileDialog::DontConfirmOverwrite);
    if (yol.isEmpty())
        return std::nullopt;
    return yol;
}

// Null when the menu is closed without a choice.
QAction *QtDiyaloglar::Menu(QMenu &menu, const QPoint &konum) { return menu.exec(konum); }

// The dialog's return code is dropped; a caller reads the outcome from the dialog itself.
void QtDiyaloglar::Modal(QDialog &pencere) { pencere.exec(); }

}  // namespace orvanta

#include "Diyaloglar.moc"
