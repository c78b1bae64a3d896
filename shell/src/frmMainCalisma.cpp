// SPDX-License-Identifier: GPL-3.0-or-later
// The run commands of the main window: run, the buttons around a run, continuous mode.
#include "PencereSunucusu.h"
#include "editor/Tuval.h"
#include "model/Diyagram.h"
#include "render/QPainterYuzeyi.h"
#include "render/Cizim.h"
#include "shell/Simgeler.h"
#include "shell/frmMain.h"

#include <QAction>
#include <algorithm>
#include <QActionGroup>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QToolButton>

namespace orvanta {
namespace {

const QString kHizAyari = QStringLiteral("calisma/hiz");

}  // namespace

void frmMain::calistir() {
    // The run button is disabled during a run; this keeps a run from starting inside another
    // by any other route too.
    if (calismaSuruyor_)
        return;
    calismaSuruyor_ = true;
    kesmeNoktalariniSay();
    DugmeleriAyarla();
    ciktilar_->Temizle();
    kaynakKoduIsaretiniKaldir();
    calismaninSekli_ = -1;
    // The marks of the last run go: its last shape's highlight and its failure.
    durum_.SeciliNesne = -1;
    calismaHatasiniGoster({});
    HepsiniTekrarCiz();
    AkisSonucu sonuc;
    {
        PencereSunucusu sunucu(*this, diyaloglar_);
        sunucu_ = &sunucu;
        for (;;) {
            Calistirici calistirici(durum_, sunucu);
            sonuc = AkisiCalistir(calistirici);
            // A step back stopped it: it runs again up to the step before.
            if (!sunucu.YenidenBaslat())
                break;
            ciktilar_->Temizle();
        }
        sunucu_ = nullptr;
    }
    // The code shows where the run ended: its last shape or the failing one. A stopped run
    // unwinds through shapes it does not run; the mark stays where it stood.
    if (sonuc.bitis != AkisBitisi::Durduruldu)
        kaynakKodundaIsaretle(sonuc.nesne);
    if (sonuc.bitis == AkisBitisi::NesneHatasi) {
        const int i = sonuc.nesne;
        const bool var = i >= 0 && i < SekilSayisi(durum_.Nesneler);
        calismaHatasiniGoster({i, var ? durum_.Nesneler[size_t(i)].Icerik : QString(), sonuc.aciklama});
        // After the run's own lines, on top of the log.
        MesajYaz(sonuc.aciklama);
    }
    calismaSuruyor_ = false;
    DugmeleriAyarla();
    if (kapanisBekliyor_) {
        kapanisBekliyor_ = false;
        // Closing was asked for during the run; it goes on once the run has unwound.
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
    }
}

QString frmMain::CalismaHatasiMetni(int sekil) const {
    if (sekil < 0 || sekil != sonHata_.sekil || sekil >= SekilSayisi(durum_.Nesneler) ||
        durum_.Nesneler[size_t(sekil)].Icerik != sonHata_.sekilMetni)
        return {};
    return sonHata_.aciklama;
}

void frmMain::calismaHatasiniGoster(const CalismaHatasi &hata) {
    // The failing shape's tooltip and accessible description read it from here.
    sonHata_ = hata;
}

void frmMain::AdimBeklemesiniBildir(bool bekleniyor) {
    adimBekleniyor_ = bekleniyor;
    // Only a wait that will wait is a pause: in continuous mode, after a stop, or with the
    // step already asked for, the run goes straight on.
    if (bekleniyor && durum_.Calisiyor && !durum_.SurekliMod && !durum_.AdimIstegi) {
        if (durum_.SeciliNesne >= 0)
            calismaninSekli_ = durum_.SeciliNesne;
        kaynakKodundaIsaretle(calismaninSekli_);
    }
}

void frmMain::adimGeriAl() {
    if (!sunucu_ || !adimBekleniyor_ || !durum_.Calisiyor || durum_.SurekliMod || durum_.AdimIstegi)
        return;
    if (!sunucu_->GeriAl())
        return;
    MesajYaz(QStringLiteral("Bir adım geri alındı"));
    // The wait ends and the run unwinds; calistir runs it again.
    durum_.Calisiyor = false;
}

void frmMain::surekliModuDegistir() {
    durum_.SurekliMod = !durum_.SurekliMod;
    MesajYaz(durum_.SurekliMod ? QStringLiteral("Sürekli çalışma modu aktif, adımlı çalışma modu devre dışı")
                               : QStringLiteral("Adımlı çalışma modu aktif, sürekli çalışma modu devre dışı"));
}

void frmMain::hizDugmesiniKur() {
    hiz_ = new QToolButton(centralWidget());
    hiz_->setObjectName(QStringLiteral("Hiz"));
    hiz_->setAccessibleName(QStringLiteral("Hız"));
    hiz_->setAutoRaise(true);
    hiz_->setIconSize(QSize(20, 20));
    hiz_->setPopupMode(QToolButton::InstantPopup);
    hiz_->setFocusPolicy(Qt::NoFocus);
    auto *menu = new QMenu(hiz_);
    menu->setObjectName(QStringLiteral("HizMenusu"));
    auto *grup = new QActionGroup(menu);
    for (int h = 0; h <= kEnYuksekHiz; ++h) {
        QAction *eylem = menu->addAction(HizMetni(h));
        eylem->setObjectName(QStringLiteral("Hiz_%1").arg(h));
        eylem->setCheckable(true);
        eylem->setActionGroup(grup);
        connect(eylem, &QAction::triggered, this, [this, h] {
            hiziSec(h);
            QSettings().setValue(kHizAyari, h);
        });
    }
    hiz_->setMenu(menu);
    // The choice of the last session; anything else stored there is the default.
    const int kayitli = QSettings().value(kHizAyari, 0).toInt();
    hiziSec(kayitli >= 1 && kayitli <= kEnYuksekHiz ? kayitli : 0);
}

void frmMain::hiziSec(int hiz) {
    // A run reads the speed at every shape: a change takes effect at once, also mid-run.
    calismaHizi_ = hiz;
    surekliOzel_ = kesmeNoktasiVar_ || calismaHizi_ > 0;
    const QString metin = HizMetni(hiz);
    hiz_->setIcon(HizSimgesi(hiz, kEnYuksekHiz));
    hiz_->setToolTip(QStringLiteral("Hız: ") + metin);
    hiz_->setAccessibleDescription(metin);
    hiz_->menu()->actions().at(hiz)->setChecked(true);
}

void frmMain::kesmeNoktasiDegistir() {
    const int16_t s = durum_.SeciliNesne;
    if (s < 0 || s >= SekilSayisi(durum_.Nesneler))
        return;
    bool &kesme = durum_.Nesneler[size_t(s)].KesmeNoktasi;
    kesme = !kesme;
    kesmeNoktalariniSay();
    MesajYaz(kesme ? QStringLiteral("Kesme noktası konuldu") : QStringLiteral("Kesme noktası kaldırıldı"));
    // The recovery copy keeps the breakpoints with the work; the file never does.
    kurtarmaPlanla();
    HepsiniTekrarCiz();
}

void frmMain::kesmeNoktalariniSay() {
    kesmeNoktasiVar_ =
        std::any_of(durum_.Nesneler.cbegin(), durum_.Nesneler.cend(), [](const Nesne &n) { return n.KesmeNoktasi; });
    surekliOzel_ = kesmeNoktasiVar_ || calismaHizi_ > 0;
}

void frmMain::KesmeNoktasindaDur() {
    MesajYaz(QStringLiteral("Kesme noktasında durdu"));
    surekliModuDegistir();
    basiliGorunumleriEsitle();
}

void frmMain::DugmeleriAyarla() {
    const bool etkin = !calismaSuruyor_;
    for (QAction *dugme : debugTool_) {
        dugme->setChecked(false);
        dugme->setEnabled(etkin);
    }
    basiliGorunumleriEsitle();
    DebugToolDugmesi(Komut::KaynakKodu)->setChecked(txtSourceCode_->isVisible());
    for (QAction *dugme : toolbar1_) {
        dugme->setChecked(false);
        dugme->setEnabled(etkin);
    }
    if (etkin)
        Toolbar1Dugmesi(Arac::Sec)->setChecked(true);
    DebugToolDugmesi(Komut::AdimAt)->setEnabled(!etkin);
    DebugToolDugmesi(Komut::Durdur)->setEnabled(!etkin);
    DebugToolDugmesi(Komut::SurekliMod)->setEnabled(true);
}

void frmMain::SekilTipiCiz(int16_t indeks) {
    if (indeks < 0 || indeks >= int(durum_.Nesneler.size()))
        return;
    QPainterYuzeyi tuval(pEkran_->Resim(), {}, &metinOnbellegi_);
    tuval.YazitipiSec(OlcekYazitipi(yazitipleri_, durum_.Olcek));
    CizimOrtami ortam{durum_, kalemler_, tuval};
    // The fill covers the text drawn before; it is written again at once, white on red.
    SekliCiz(ortam, indeks);
    pEkran_->update();
}

}  // namespace orvanta
