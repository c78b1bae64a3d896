// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmEnvironment.h"

#include "model/Birimler.h"
#include "render/Yazitipleri.h"
#include "shell/GunlukModeli.h"
#include "shell/Renkler.h"
#include "watch/TusIletici.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace orvanta {
namespace {
// Keeps the message log and shows it newest first in a tool window. Each message goes both into a
// plain list, from which the whole log can be read back as text, and into the list view's model.
// Key presses are handed on through one forwarder.
constexpr int kYukseklikTwip = 1600;
constexpr int kEkGenislikTwip = 2400;
}  // namespace

frmEnvironment::frmEnvironment(QWidget *sahip)
    : QWidget(sahip, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      txtMESAJ_(new GunlukGorunumu(this)),
      tusIletici_(new TusIletici(txtMESAJ_, TusIlet, this)) {
    setObjectName(QStringLiteral("frmEnvironment"));
    setWindowTitle(QStringLiteral(" Bilgi ekranı"));
    txtMESAJ_->setObjectName(QStringLiteral("txtMESAJ"));
    txtMESAJ_->setAccessibleName(QStringLiteral("Bilgi ekranı"));
    txtMESAJ_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMESAJ_->setStyleSheet(QStringLiteral("QListView { color: %1; background: %2; }")
                                 .arg(QColor(kGunlukYazisi).name(), QColor(kGunlukZemini).name()));
    txtMESAJ_->viewport()->setCursor(Qt::ArrowCursor);
    YazitipiBoyutu(12);
}

// The view and its model each get the font, so a size change has to go through here to keep the
// two the same.
void frmEnvironment::YazitipiBoyutu(int punto) {
    QFont yazitipi = SistemYazitipiOlustur(SistemYazitipi::CourierNew);
    yazitipi.setPointSize(punto);
    txtMESAJ_->setFont(yazitipi);
    txtMESAJ_->Model()->YazitipiAyarla(yazitipi);
}

void frmEnvironment::MesajYaz(const QString &metin) {
    satirlar_.push_back(metin);
    txtMESAJ_->Model()->Ekle(metin);
    // The newest line comes into sight, from its start.
    txtMESAJ_->scrollToTop();
    txtMESAJ_->horizontalScrollBar()->setValue(0);
}

// Walks the stored lines backwards: after "a" then "b" the result is ">> b\r\n>> a\r\n". The last
// line ends in CR LF too, and an empty log gives an empty string.
QString frmEnvironment::Metin() const {
    QString metin;
    for (auto it = satirlar_.rbegin(); it != satirlar_.rend(); ++it) {
        metin += QStringLiteral(">> ");
        metin += *it;
        metin += QStringLiteral("\r\n");
    }
    return metin;
}

// Takes the main window's outer frame: one at y 100 with height 500 puts this window at y 600.
void frmEnvironment::AnaPencereninAltinaYerles(const QRect &anaCerceve) {
    resize(anaCerceve.width() + TwiptenPiksele(kEkGenislikTwip), TwiptenPiksele(kYukseklikTwip));
    move(anaCerceve.x(), anaCerceve.y() + anaCerceve.height());
}

void frmEnvironment::keyPressEvent(QKeyEvent *olay) { tusIletici_->PencereTusu(olay); }

// No layout manages the view, so it is stretched over the window by hand.
void frmEnvironment::resizeEvent(QResizeEvent *) { txtMESAJ_->setGeometry(0, 0, width(), height()); }

}  // namespace orvanta
