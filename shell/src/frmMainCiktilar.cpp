// SPDX-License-Identifier: GPL-3.0-or-later
// The output pane of the main window and the setting of where outputs go.
#include "shell/CiktiBolmesi.h"
#include "shell/frmMain.h"

#include <QDockWidget>
#include <QLayout>
#include <QSettings>
#include <algorithm>

namespace orvanta {
namespace {

const QString kAyarAnahtari = QStringLiteral("Ciktilar/Yer");
const QString kKutuDegeri = QStringLiteral("kutu");
const QString kBolmeDegeri = QStringLiteral("bolme");

}  // namespace

void frmMain::ciktiBolmesiniKur() {
    // A pane below the central area: the canvas gives up the height, the toolbars along its
    // top stay where they are.
    auto *bolme = new QDockWidget(QStringLiteral("Çıktılar"), this);
    bolme->setObjectName(QStringLiteral("CiktilarBolmesi"));
    bolme->setFeatures(QDockWidget::NoDockWidgetFeatures);
    bolme->setAllowedAreas(Qt::BottomDockWidgetArea);
    ciktilar_ = new CiktiBolmesi(diyaloglar_, bolme);
    ciktilar_->TusIlet = [this](QKeyEvent *olay) { tusOlayi(olay); };
    ciktilar_->Yer = [this] { return ciktiYeri_; };
    ciktilar_->YerSecildi = [this](CiktiYeri yer) { CiktiYeriniSec(yer); };
    bolme->setWidget(ciktilar_);
    addDockWidget(Qt::BottomDockWidgetArea, bolme);
    ciktiKabi_ = bolme;
    ciktiKabiYuksekligi_ = bolme->sizeHint().height();
    // Neither the frame nor its content holds the window above its smallest size.
    bolme->setMinimumHeight(1);
    ciktilar_->setMinimumHeight(1);
}

void frmMain::ciktiBolmesiniBoyutla() {
    // Its six lines, or a third of the window's inside when that is less: in a small window
    // the canvas keeps the most room. The layout follows at once, so the canvas is placed in
    // what is left.
    const int yukseklik = std::max(1, std::min(ciktiKabiYuksekligi_, height() / 3));
    if (ciktiKabi_->maximumHeight() == yukseklik)
        return;
    ciktiKabi_->setMaximumHeight(yukseklik);
    layout()->activate();
}

void frmMain::ciktiYeriniOku() {
    const QSettings ayarlar;
    ciktiYeri_ = ayarlar.value(kAyarAnahtari).toString() == kBolmeDegeri ? CiktiYeri::Bolme : CiktiYeri::Kutu;
}

void frmMain::CiktiYeriniSec(CiktiYeri yer) {
    if (yer == ciktiYeri_)
        return;
    ciktiYeri_ = yer;
    QSettings ayarlar;
    ayarlar.setValue(kAyarAnahtari, yer == CiktiYeri::Bolme ? kBolmeDegeri : kKutuDegeri);
    ayarlar.sync();
    MesajYaz(yer == CiktiYeri::Bolme ? QStringLiteral("Çıktılar yalnızca Çıktılar bölmesinde gösterilecek")
                                     : QStringLiteral("Çıktılar kutuda da gösterilecek"));
}

void frmMain::ciktiYeriniDegistir() {
    CiktiYeriniSec(ciktiYeri_ == CiktiYeri::Kutu ? CiktiYeri::Bolme : CiktiYeri::Kutu);
}

}  // namespace orvanta
