// The run commands of the main window: run, the buttons around a run, continuous mode.
#include "PencereSunucusu.h"
#include "editor/Tuval.h"
#include "render/QPainterYuzeyi.h"
#include "render/Cizim.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QPlainTextEdit>

namespace orvanta {

void frmMain::calistir() {
    // The run button is disabled during a run; this keeps a run from starting inside another
    // by any other route too.
    if (calismaSuruyor_)
        return;
    calismaSuruyor_ = true;
    DugmeleriAyarla();
    ciktilar_->Temizle();
    kaynakKoduIsaretiniKaldir();
    calismaninSekli_ = -1;
    AkisSonucu sonuc;
    {
        PencereSunucusu sunucu(*this, diyaloglar_);
        Calistirici calistirici(durum_, sunucu);
        sonuc = AkisiCalistir(calistirici);
    }
    // The code shows where the run ended: its last shape or the failing one. A stopped run
    // unwinds through shapes it does not run; the mark stays where it stood.
    if (sonuc.bitis != AkisBitisi::Durduruldu)
        kaynakKodundaIsaretle(sonuc.nesne);
    calismaSuruyor_ = false;
    DugmeleriAyarla();
    if (kapanisBekliyor_) {
        kapanisBekliyor_ = false;
        // Closing was asked for during the run; it goes on once the run has unwound.
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
    }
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

void frmMain::surekliModuDegistir() {
    durum_.SurekliMod = !durum_.SurekliMod;
    MesajYaz(durum_.SurekliMod ? QStringLiteral("Sürekli çalışma modu aktif, adımlı çalışma modu devre dışı")
                               : QStringLiteral("Adımlı çalışma modu aktif, sürekli çalışma modu devre dışı"));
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
