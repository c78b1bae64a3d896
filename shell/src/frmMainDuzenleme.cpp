// SPDX-License-Identifier: GPL-3.0-or-later
// Editing on the canvas of the main window: selecting, dragging, placing, zooming, the
// popup menu of a shape with its links, deleting and the text editor.
#include "editor/Diyaloglar.h"
#include "editor/Duzenleme.h"
#include "editor/SekilMenusu.h"
#include "editor/SuruklemeResmi.h"
#include "editor/Tuslar.h"
#include "editor/Tuval.h"
#include "editor/frmInputBox.h"
#include "iceaktar/IceAktarma.h"
#include "render/QPainterYuzeyi.h"
#include "render/Sekiller.h"
#include "shell/frmEnvironment.h"
#include "shell/frmMain.h"
#include "watch/frmWatch.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QLabel>
#include <utility>

namespace orvanta {

namespace {

const QString kSilmeBasligi = QStringLiteral("Silme Onay");
const QString kSilmeSorusu = QStringLiteral(
    "Bu nesne ile ilgili tüm bağlantılar da silinecek!\r\n"
    "Silmek istediğinizden emin misiniz?");

}  // namespace

void frmMain::duzenleyiciyiKur() {
    pEkran_->FareBasildi = [this](int dugme, int shift, int x, int y) { pEkran_MouseDown(dugme, shift, x, y); };
    pEkran_->FareHareket = [this](int dugme, int shift, int x, int y) { pEkran_MouseMove(dugme, shift, x, y); };
    pEkran_->FareBirakildi = [this](int dugme, int shift, int x, int y) { pEkran_MouseUp(dugme, shift, x, y); };
    pEkran_->CiftTiklandi = [this](int, int, int, int) { pEkran_DblClick(); };

    picture1_ = new SuruklemeResmi(pEkran_);
    picture1_->Tiklandi = [this] { SuruklemeBitir(); };
    myPopUP_ = new SekilMenusu(this);
}

void frmMain::pEkran_MouseDown(int dugme, int shift, int x, int y) {
    // Control + press zooms, also during a run.
    yakinlastirmaBasisi_ = dugme != kDugmeYok && shift == kCtrl;
    if (yakinlastirmaBasisi_) {
        if (OlcekDegistir(durum_, dugme)) {
            const int punto = GunlukPuntosu(durum_.Olcek);
            if (frmWatch_)
                frmWatch_->YazitipiBoyutu(punto);
            if (frmEnvironment_)
                frmEnvironment_->YazitipiBoyutu(punto);
        }
        Resetle();
        return;
    }
    // During a run the mouse leaves the diagram alone.
    if (CalismaSuruyor())
        return;

    const int o = durum_.Olcek;
    durum_.TiklamaX = IzgaraX(x, o);
    durum_.TiklamaY = IzgaraY(y, o);
    // The keyboard goes on from the cell pressed; the pointer needs no dashed cell.
    imlec_ = PikselHucresi(x, y, o);
    imlecGorunur_ = false;
    // With no shapes at all the selection keeps whatever it was, unless it is left over
    // from a deleted shape: then nothing could be placed until a toolbar click cleared it.
    if (SekilSayisi(durum_.Nesneler) == 0 && !SecimGecerli(durum_))
        durum_.SeciliNesne = -1;
    if (SekilSayisi(durum_.Nesneler) > 0) {
        const int isabet = IsabetEdenSekil(durum_.Nesneler, o, x, y);
        if (isabet >= 0) {
            HepsiniTekrarCiz();
            durum_.SeciliNesne = int16_t(isabet);
            SuruklemeBaslat();
        } else {
            durum_.SeciliNesne = -1;
        }
    }
    HepsiniTekrarCiz();
}

void frmMain::pEkran_MouseMove(int dugme, int shift, int x, int y) {
    label1_->setText(QStringLiteral("x..") + QString::number(x));
    label2_->setText(QStringLiteral("y..") + QString::number(y));
    label1_->adjustSize();
    label2_->adjustSize();
    if (CalismaSuruyor() || dugme == kSagDugme)
        return;

    const int o = durum_.Olcek;
    if (!picture1_->isHidden() && (x != durum_.TiklamaX || y != durum_.TiklamaY)) {
        // The ghost jumps to the grid point of the pointer's cell, not keeping the grab offset.
        picture1_->move(IzgaraX(x, o), IzgaraY(y, o));
        // No button held any more: the release was missed, so finish the drag here.
        if (dugme == kDugmeYok)
            pEkran_MouseUp(dugme, shift, x, y);
    }
    if (dugme == kSolDugme) {
        durum_.TiklamaX = IzgaraX(x, o);
        durum_.TiklamaY = IzgaraY(y, o);
    }
}

void frmMain::pEkran_MouseUp(int dugme, int shift, int x, int y) {
    (void)shift;
    // A zoom click with a shape tool chosen would otherwise place that shape on release.
    if (std::exchange(yakinlastirmaBasisi_, false))
        return;
    if (CalismaSuruyor())
        return;
    // A release that ends a drag and completes a link is one edit.
    DuzenlemeAdimi adim(durum_, gecmis_);
    HepsiniTekrarCiz();
    if (!picture1_->isHidden())
        SuruklemeBitir();

    // A press and release on empty canvas with a shape tool places that shape.
    if (durum_.SeciliNesne == -1 && durum_.SeciliArac > 0) {
        SekilYerlestir(durum_);
        Toolbar1_ButtonClick(Arac::Sec);
        HepsiniTekrarCiz();
        return;
    }

    BekleyenBaglar bekleyen = myPopUP_->Bekleyenler();
    if (durum_.SeciliNesne < 0) {
        BaglantilariIptal(durum_, bekleyen);
        myPopUP_->Isaretle(bekleyen);
        HepsiniTekrarCiz();
        // An empty diagram has nothing to offer.
        if (dugme == kSagDugme && SekilSayisi(durum_.Nesneler) > 0)
            bosAlanMenusu(x, y);
    } else if (dugme == kSagDugme) {
        menuyuAc(x, y);
    } else if (BaglantiTamamla(durum_, bekleyen)) {
        myPopUP_->Isaretle(bekleyen);
        HepsiniTekrarCiz();
    }
}

void frmMain::SuruklemeBaslat() {
    const int s = durum_.SeciliNesne;
    if (s < 0 || size_t(s) >= durum_.Nesneler.size())
        return;
    const Nesne &nesne = durum_.Nesneler[size_t(s)];
    const int o = durum_.Olcek;
    picture1_->move(nesne.X * o, nesne.Y * o);
    picture1_->Temizle(SuruklemeBoyutu(nesne, o));
    {
        QPainterYuzeyi yuzey(picture1_->Resim());
        CizimOrtami ortam{durum_, kalemler_, yuzey};
        orvanta::SekilTipiCiz(ortam, yuzey, s, false);
    }
    picture1_->lower();
    picture1_->show();
}

void frmMain::SuruklemeBitir() {
    const int s = durum_.SeciliNesne;
    if (s < 0 || size_t(s) >= durum_.Nesneler.size()) {
        // A ghost left showing would make every later move finish a drag again.
        picture1_->hide();
        return;
    }
    DuzenlemeAdimi adim(durum_, gecmis_);
    const QPoint konum = SuruklemeKonumu(picture1_->x(), picture1_->y(), durum_.Olcek);
    Nesne &nesne = durum_.Nesneler[size_t(s)];
    nesne.X = int16_t(konum.x());
    nesne.Y = int16_t(konum.y());
    HepsiniTekrarCiz();
    picture1_->hide();
}

void frmMain::menuyuAc(int x, int y) {
    if (!SecimGecerli(durum_))
        return;
    myPopUP_->TipeGoreAyarla(durum_.Nesneler[size_t(durum_.SeciliNesne)].Tip);
    const QAction *secilen = diyaloglar_.Menu(*myPopUP_, pEkran_->mapToGlobal(QPoint(x, y)));
    if (const auto oge = myPopUP_->BagOgesiOlarak(secilen)) {
        // A real menu toggles a checkable item as it is chosen; the chosen one always waits.
        BekleyenBaglar bekleyen = myPopUP_->Bekleyenler();
        BaglantiBaslat(durum_, bekleyen, *oge);
        myPopUP_->Isaretle(bekleyen);
    } else if (secilen == myPopUP_->Delete()) {
        NesneyiSil();
    } else if (secilen == myPopUP_->ClsLinks()) {
        BaglariTemizle();
    }
}

void frmMain::NesneyiSil() {
    // The Delete key reaches this at any time; a run holds shape indices into the diagram.
    if (CalismaSuruyor() || !SecimGecerli(durum_))
        return;
    if (!diyaloglar_.EvetHayir(this, kSilmeBasligi, kSilmeSorusu, true))
        return;
    {
        DuzenlemeAdimi adim(durum_, gecmis_);
        SeciliSekliSil(durum_);
    }
    HepsiniTekrarCiz();
}

void frmMain::BaglariTemizle() {
    if (CalismaSuruyor())
        return;
    bool temizlendi = false;
    {
        DuzenlemeAdimi adim(durum_, gecmis_);
        temizlendi = SeciliBaglariTemizle(durum_);
    }
    if (temizlendi)
        HepsiniTekrarCiz();
}

void frmMain::pEkran_DblClick() {
    // Also from the Enter key, which reaches this at any time.
    if (CalismaSuruyor() || !SecimGecerli(durum_))
        return;
    const size_t s = size_t(durum_.SeciliNesne);
    // The terminals keep their BAŞLA and DUR.
    if (durum_.Nesneler[s].Tip == BaslaDur)
        return;
    durum_.GirilenIcerik.clear();
    {
        frmInputBox kutu(durum_, this);
        diyaloglar_.Modal(kutu);
    }
    if (durum_.GirilenIcerik.isEmpty() || s >= durum_.Nesneler.size())
        return;
    {
        DuzenlemeAdimi adim(durum_, gecmis_);
        durum_.Nesneler[s].Icerik = IcerikTemizle(durum_.GirilenIcerik);
    }
    pEkran_->setFocus(Qt::OtherFocusReason);
    HepsiniTekrarCiz();
}

// The canvas's own menu, where no shape is.
void frmMain::bosAlanMenusu(int x, int y) {
    QMenu menu(this);
    QAction *duzenle = menu.addAction(QStringLiteral("Düzenle"));
    duzenle->setObjectName(QStringLiteral("Duzenle"));
    duzenle->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    if (diyaloglar_.Menu(menu, pEkran_->mapToGlobal(QPoint(x, y))) == duzenle)
        diyagramiDuzenle();
}

void frmMain::diyagramiDuzenle() {
    if (CalismaSuruyor())
        return;
    QString neden;
    {
        DuzenlemeAdimi adim(durum_, gecmis_);
        if (!DiyagramiDuzenle(durum_.Nesneler, neden)) {
            MesajYaz(neden);
            return;
        }
    }
    Resetle();
    HepsiniTekrarCiz();
}

}  // namespace orvanta
