// The file commands of the command toolbar, the scroll buttons, the undo of clear, hiding
// the companion windows, and the key table.
#include "editor/Diyaloglar.h"
#include "editor/Tuval.h"
#include "model/Diyagram.h"
#include "model/Dosya.h"
#include "shell/frmEnvironment.h"
#include "shell/frmMain.h"
#include "watch/frmWatch.h"

#include <QAction>
#include <QFile>

namespace orvanta {
namespace {

const QString kZevSuzgeci = QStringLiteral("Orvanta|*.zev|Tüm Dosyalar|*.*");
const QString kUzerineYazma =
    QStringLiteral("Varolan bir dosyanın üstüne yazıyorsunuz. Veri kaybı yaşanabilir. Eminmisiniz?");

// The file name part of a path: what follows its last separator (the whole path if none).
QString dosyaAdiKismi(const QString &yol) {
    const qsizetype ayrac = std::max(yol.lastIndexOf(u'\\'), yol.lastIndexOf(u'/'));
    return yol.mid(ayrac + 1);
}

}  // namespace

MesajYazici frmMain::gunlugeYazici() {
    return [this](const QString &m) { MesajYaz(m); };
}

void frmMain::dosyaAc() {
    const auto yol = diyaloglar_.AcilacakDosya(this, {kZevSuzgeci, QStringLiteral("Çalışma Dosyasını Aç"), QString()});
    if (!yol || yol->isEmpty())
        return;
    durum_.DosyaAdi = *yol;
    const bool okundu = DosyaYukle(durum_.Nesneler, *yol, gunlugeYazici());
    Resetle();
    // A file that could not be read has its own line; it is not reported as loaded.
    if (okundu)
        MesajYaz(dosyaAdiKismi(*yol) + QStringLiteral(" yüklendi"));
}

bool frmMain::uzerineYazilsinMi(const QString &yol) {
    if (!QFile::exists(yol))
        return true;
    return diyaloglar_.EvetHayir(this, QString(), kUzerineYazma, true);
}

void frmMain::dosyaKaydet() {
    if (SekilSayisi(durum_.Nesneler) == 0)
        return;
    const auto yol =
        diyaloglar_.KaydedilecekDosya(this, {kZevSuzgeci, QStringLiteral("Çalışma Ortamını Kaydet"), durum_.DosyaAdi});
    if (!yol || yol->isEmpty() || !uzerineYazilsinMi(*yol))
        return;
    Resetle();
    if (DosyaKaydet(durum_.Nesneler, durum_.SurumMetni, *yol, gunlugeYazici()))
        MesajYaz(QStringLiteral("Çalışma ") + dosyaAdiKismi(*yol) + QStringLiteral(" dosyasına kaydedildi"));
}

void frmMain::resimKaydet() {
    // The picture dialog keeps its own last name; it is not preset from the diagram's.
    const auto yol = diyaloglar_.KaydedilecekDosya(
        this,
        {QStringLiteral("EMF resim formatı|*.emf"), QStringLiteral("Çalışmayı EMF Formatında Kaydet"), resimDosyasi_});
    if (!yol || yol->isEmpty())
        return;
    resimDosyasi_ = *yol;
    if (!uzerineYazilsinMi(*yol))
        return;
    ResmiKaydet(*yol);
}

void frmMain::temizle() {
    if (!diyaloglar_.EvetHayir(this, QStringLiteral("Temizleme Onayı"),
                               QStringLiteral("Ekranı temizlemek istediniz. Erandaki çalışmalar kaybolacak.") +
                                   QStringLiteral("\r\n") + QStringLiteral("Emin misiniz?"),
                               true))
        return;
    // Without a written snapshot the clear could not be undone, or an older snapshot would
    // come back in its place: the diagram stays.
    if (!DosyaKaydet(durum_.Nesneler, durum_.SurumMetni, GeriAlmaDosyasiYolu(), gunlugeYazici()))
        return;
    pEkran_->Temizle();
    durum_.DosyaAdi.clear();
    DiyagramiBosalt(durum_.Nesneler);
    DegiskenleriSifirla(durum_);
    frmWatch_->IzgaraBoyutu(2, 0);
    frmWatch_->IzgaraBoyutu(2, 1);
    MesajYaz(QStringLiteral("Çalışma ortamı temizlendi"));
    kaynakKodunuGuncelle();
}

void frmMain::temizlemeyiGeriAl() {
    const QString anlik = GeriAlmaDosyasiYolu();
    if (!QFile::exists(anlik)) {
        MesajYaz(QStringLiteral("İşlem, geri alınamaz!"));
        return;
    }
    DosyaYukle(durum_.Nesneler, anlik, gunlugeYazici());
    // The restored diagram may have fewer shapes than the selection named.
    durum_.SeciliNesne = -1;
    HepsiniTekrarCiz();
}

void frmMain::pencereleriGizleGoster() {
    durum_.PencerelerGizli = !durum_.PencerelerGizli;
    frmWatch_->setVisible(!durum_.PencerelerGizli);
    frmEnvironment_->setVisible(!durum_.PencerelerGizli);
    pEkran_->setFocus(Qt::OtherFocusReason);
}

void frmMain::Form_KeyDown(int16_t tusKodu, int16_t shift) {
    constexpr int16_t kYok = 0, kShift = 1, kCtrl = 2, kAlt = 4;
    const auto tus = [&](int16_t kod, int16_t durum) { return tusKodu == kod && shift == durum; };
    // Keys whose buttons are disabled during a run would replace or shorten the diagram
    // under the running interpreter; they wait for the run to end.
    const bool serbest = !calismaSuruyor_;

    if (tus(107, kCtrl))
        pEkran_MouseDown(1, kCtrl, 0, 0);
    if (tus(109, kCtrl))
        pEkran_MouseDown(2, kCtrl, 0, 0);
    if (tus(46, kShift | kCtrl) && serbest)
        temizlemeyiGeriAl();
    if (tus(112, kYok))
        DebugTool_ButtonClick(18);
    if (tus(116, kYok) && DebugToolDugmesi(6)->isEnabled())
        DebugTool_ButtonClick(6);
    if (tus(119, kYok) && DebugToolDugmesi(7)->isEnabled())
        DebugTool_ButtonClick(7);
    if (tus(120, kYok))
        DebugTool_ButtonClick(9);
    if (tus(123, kYok))
        pencereleriGizleGoster();
    if (tus(46, kYok) && serbest)
        NesneyiSil();
    if (tus(79, kCtrl) && serbest)
        DebugTool_ButtonClick(1);
    if (tus(83, kCtrl) && serbest)
        DebugTool_ButtonClick(2);
    if (tus(46, kCtrl) && serbest)
        DebugTool_ButtonClick(4);
    if (tus(113, kCtrl) && !DebugToolDugmesi(6)->isEnabled())
        DebugTool_ButtonClick(8);
    if (tus(88, kCtrl) && serbest)
        DebugTool_ButtonClick(3);
    if (tus(190, kCtrl))
        DebugTool_ButtonClick(16);
    for (int16_t rakam = 49; rakam <= 54; ++rakam)
        if (tus(rakam, kCtrl))
            Toolbar1_ButtonClick(rakam - 49 + 2);
    if (tus(13, kAlt)) {
        // Normal and maximised swap; a minimised window stays as it is.
        if (isMaximized())
            showNormal();
        else if (!isMinimized())
            showMaximized();
    }
    if (tusKodu == 13)
        pEkran_DblClick();
}

}  // namespace orvanta
