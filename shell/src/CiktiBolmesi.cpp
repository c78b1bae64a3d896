// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CiktiBolmesi.h"

#include "editor/Diyaloglar.h"
#include "render/Yazitipleri.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <memory>

namespace orvanta {
namespace {
constexpr int kGorunenSatir = 6;
}  // namespace

CiktiBolmesi::CiktiBolmesi(Diyaloglar &diyaloglar, QWidget *ust) : QPlainTextEdit(ust), diyaloglar_(diyaloglar) {
    setObjectName(QStringLiteral("Ciktilar"));
    setAccessibleName(QStringLiteral("Çıktılar"));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setMaximumBlockCount(kEnCokSatir);
    setUndoRedoEnabled(false);
    // Clicked into, never tabbed into: Tab stays the canvas's.
    setFocusPolicy(Qt::ClickFocus);
    QFont yazitipi = SistemYazitipiOlustur(SistemYazitipi::CourierNew);
    yazitipi.setPointSize(10);
    setFont(yazitipi);
}

void CiktiBolmesi::Temizle() {
    bekleyen_.clear();
    clear();
}

QString CiktiBolmesi::Metin() {
    goster();
    return toPlainText();
}

void CiktiBolmesi::ekle(const QString &satir) {
    if (bekleyen_.isEmpty())
        QTimer::singleShot(0, this, [this] { goster(); });
    bekleyen_.push_back(satir);
    // Only the lines the view would keep need to wait.
    if (bekleyen_.size() > kEnCokSatir)
        bekleyen_.removeFirst();
}

void CiktiBolmesi::goster() {
    if (bekleyen_.isEmpty())
        return;
    appendPlainText(bekleyen_.join(u'\n'));
    bekleyen_.clear();
    // The newest line comes into sight even when the student has scrolled up meanwhile.
    QScrollBar *cubuk = verticalScrollBar();
    cubuk->setValue(cubuk->maximum());
}

void CiktiBolmesi::resizeEvent(QResizeEvent *olay) {
    // Made smaller or larger, it still shows the newest line when it showed it before.
    QScrollBar *cubuk = verticalScrollBar();
    const bool sonda = cubuk->value() == cubuk->maximum();
    QPlainTextEdit::resizeEvent(olay);
    if (sonda)
        cubuk->setValue(cubuk->maximum());
}

QSize CiktiBolmesi::sizeHint() const {
    // Half a line to spare: the view scrolls by whole lines and shows only those that fit.
    const int satir = fontMetrics().lineSpacing();
    const int kenar = 2 * frameWidth() + int(2 * document()->documentMargin()) + satir / 2;
    return {QPlainTextEdit::sizeHint().width(), kGorunenSatir * satir + kenar};
}

void CiktiBolmesi::keyPressEvent(QKeyEvent *olay) {
    if (TusIlet)
        TusIlet(olay);
    QPlainTextEdit::keyPressEvent(olay);
    // The main window has had the key already; it must not reach it a second time.
    olay->accept();
}

void CiktiBolmesi::contextMenuEvent(QContextMenuEvent *olay) {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu(olay->pos()));
    menu->setObjectName(QStringLiteral("CiktilarMenusu"));
    menu->addSeparator();
    auto *grup = new QActionGroup(menu.get());
    const CiktiYeri simdiki = Yer ? Yer() : CiktiYeri::Kutu;
    const auto secenek = [&](const char *ad, const QString &metin, CiktiYeri yer) {
        QAction *eylem = menu->addAction(metin);
        eylem->setObjectName(QString::fromLatin1(ad));
        eylem->setCheckable(true);
        eylem->setChecked(simdiki == yer);
        grup->addAction(eylem);
        return eylem;
    };
    const QAction *kutu = secenek("CiktilarKutuda", QStringLiteral("Çıktıları kutuda göster"), CiktiYeri::Kutu);
    const QAction *bolme =
        secenek("CiktilarBurada", QStringLiteral("Çıktıları yalnızca burada göster"), CiktiYeri::Bolme);
    const QAction *secilen = diyaloglar_.Menu(*menu, olay->globalPos());
    if (!YerSecildi)
        return;
    if (secilen == kutu)
        YerSecildi(CiktiYeri::Kutu);
    else if (secilen == bolme)
        YerSecildi(CiktiYeri::Bolme);
}

}  // namespace orvanta
