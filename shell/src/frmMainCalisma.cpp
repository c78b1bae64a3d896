// The run commands of the main window: run, the buttons around a run, continuous mode.
#include "PencereSunucusu.h"
#include "editor/Tuval.h"
#include "model/Diyagram.h"
#include "render/QPainterYuzeyi.h"
#include "render/Cizim.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSettings>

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
    DugmeleriAyarla();
    {
        PencereSunucusu sunucu(*this, diyaloglar_);
        Calistirici calistirici(durum_, sunucu);
        AkisiCalistir(calistirici);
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

void frmMain::surekliModuDegistir() {
    durum_.SurekliMod = !durum_.SurekliMod;
    MesajYaz(durum_.SurekliMod ? QStringLiteral("Sürekli çalışma modu aktif, adımlı çalışma modu devre dışı")
                               : QStringLiteral("Adımlı çalışma modu aktif, sürekli çalışma modu devre dışı"));
}

void frmMain::hizKutusunuKur() {
    hiz_ = new QComboBox(centralWidget());
    hiz_->setObjectName(QStringLiteral("Hiz"));
    hiz_->setAccessibleName(QStringLiteral("Hız"));
    hiz_->setToolTip(QStringLiteral("Sürekli çalışma hızı"));
    hiz_->addItem(QStringLiteral("En hızlı"), 0);
    for (int h = 1; h <= kEnYuksekHiz; ++h)
        hiz_->addItem(QStringLiteral("%1 şekil/sn").arg(h), h);
    // The choice of the last session; anything else stored there is the default.
    const int kayitli = QSettings().value(kHizAyari, 0).toInt();
    calismaHizi_ = kayitli >= 1 && kayitli <= kEnYuksekHiz ? kayitli : 0;
    hiz_->setCurrentIndex(calismaHizi_);
    // A run reads the speed at every shape: a change takes effect at once, also mid-run.
    connect(hiz_, &QComboBox::currentIndexChanged, this, [this](int sira) {
        calismaHizi_ = std::max(0, sira);
        QSettings().setValue(kHizAyari, calismaHizi_);
    });
    // Chosen, it hands the keys back to the canvas.
    connect(hiz_, &QComboBox::activated, this, [this] { pEkran_->setFocus(Qt::OtherFocusReason); });
}

void frmMain::kesmeNoktasiDegistir() {
    const int16_t s = durum_.SeciliNesne;
    if (s < 0 || s >= SekilSayisi(durum_.Nesneler))
        return;
    bool &kesme = durum_.Nesneler[size_t(s)].KesmeNoktasi;
    kesme = !kesme;
    MesajYaz(kesme ? QStringLiteral("Kesme noktası konuldu") : QStringLiteral("Kesme noktası kaldırıldı"));
    // The recovery copy keeps the breakpoints with the work; the file never does.
    kurtarmaPlanla();
    HepsiniTekrarCiz();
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
