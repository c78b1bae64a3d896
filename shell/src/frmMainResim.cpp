// SPDX-License-Identifier: GPL-3.0-or-later
// The picture export of the main window: the recording redraw against the window's screen.
#include "editor/Diyaloglar.h"
#include "render/ResimDisaAktarma.h"
#include "shell/frmMain.h"

#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace orvanta {

void frmMain::ResmiKaydet(const QString &yol) {
    // The canvas shows the picture while it is recorded, then its own zoom and texts again.
    const auto ciz = [this](const CizimAyari &ayar, Yuzey *resim) { tamYenidenCiz(ayar, resim); };
    ResmiDisaAktar(durum_.Nesneler, yol, EkranOlcusuAl(screen()), ciz, gunlugeYazici());
    HepsiniTekrarCiz();
}

void frmMain::yazdir() {
    // The preview's print button opens the print dialog; every page is drawn as the PDF
    // picture is, fitted to the paper's width.
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setDocName(calismaDosyasi_.isEmpty() ? QStringLiteral("Orvanta") : QFileInfo(calismaDosyasi_).fileName());
    QPrintPreviewDialog onizleme(&yazici, this);
    onizleme.setWindowTitle(QStringLiteral("Baskı Önizleme"));
    const Nesneler nesneler = durum_.Nesneler;
    connect(&onizleme, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter *p) {
        p->setResolution(BaskiCozunurlugu(nesneler, p->pageLayout()));
        DiyagramiBas(nesneler, *p, yazici.docName(), yazitipleri_);
    });
    diyaloglar_.Modal(onizleme);
}

}  // namespace orvanta
