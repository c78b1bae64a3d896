// The safety nets of the main window: the unsaved-changes question, undo and redo of edits,
// and the recovery copy that outlives a crash.
#include "editor/Diyaloglar.h"
#include "editor/Duzenleme.h"
#include "editor/SekilMenusu.h"
#include "shell/OturumDosyalari.h"
#include "shell/frmMain.h"

#include <QFile>
#include <QTimer>

namespace orvanta {

bool frmMain::degisiklikleriSor() {
    if (!durum_.KaydedilmemisDegisiklik || SekilSayisi(durum_.Nesneler) == 0)
        return true;
    switch (diyaloglar_.EvetHayirIptal(this, QStringLiteral("Kaydedilmemiş Değişiklikler"),
                                       QStringLiteral("Çalışmada kaydedilmemiş değişiklikler var.\r\n"
                                                      "Kaydetmek istiyor musunuz?"),
                                       true)) {
    case UcluYanit::Evet: return dosyaKaydet();
    case UcluYanit::Hayir: return true;
    case UcluYanit::Iptal: return false;
    }
    return false;
}

void frmMain::acildi() {
    durum_.KaydedilmemisDegisiklik = false;
    gecmis_.Sifirla();
    kurtarmaPlanla();
}

void frmMain::gecmisTuslari(int16_t tusKodu, int16_t shift) {
    constexpr int16_t kShift = 1, kCtrl = 2, kZ = 90, kY = 89;
    const bool geri = tusKodu == kZ && shift == kCtrl;
    const bool ileri = (tusKodu == kY && shift == kCtrl) || (tusKodu == kZ && shift == (kCtrl | kShift));
    // Refused during a run, like every key that changes the diagram.
    if ((geri || ileri) && !calismaSuruyor_ && !duzenlemeKapali())
        gecmistenGetir(geri);
}

void frmMain::gecmistenGetir(bool geriAl) {
    if (!(geriAl ? gecmis_.GeriAl(durum_.Nesneler) : gecmis_.Yinele(durum_.Nesneler)))
        return;
    durum_.KaydedilmemisDegisiklik = true;
    // The selection and a waiting link may name shapes that are gone or others now.
    BekleyenBaglar bekleyen = myPopUP_->Bekleyenler();
    BaglantilariIptal(durum_, bekleyen);
    myPopUP_->Isaretle(bekleyen);
    // Only the step changes: the view stays where it is, as after any other edit, so the
    // rest of the diagram keeps its place and a shift undone is only that shift.
    HepsiniTekrarCiz();
}

void frmMain::kurtarmayiSor() {
    for (OturumDosyalari::Terkedilmis &eski : oturum_->TerkedilmisOturumlar()) {
        Nesneler okunan;
        if (!QFile::exists(eski.KurtarmaDosyasi())) {
            oturum_->Devral(eski);
            continue;
        }
        if (!DosyaYukle(okunan, eski.KurtarmaDosyasi(), gunlugeYazici())) {
            OturumDosyalari::Sil(eski);
            continue;
        }
        const UcluYanit yanit = diyaloglar_.EvetHayirIptal(
            this, QStringLiteral("Kurtarma"),
            QStringLiteral("Beklenmedik biçimde kapanan bir oturumdan kaydedilmemiş bir çalışma bulundu.\r\n"
                           "Açılsın mı?"),
            false);
        // Only No throws the work away; a box closed without an answer asks again next time.
        if (yanit == UcluYanit::Iptal)
            return;
        if (yanit == UcluYanit::Hayir) {
            OturumDosyalari::Sil(eski);
            continue;
        }
        durum_.Nesneler = std::move(okunan);
        durum_.DosyaAdi.clear();
        durum_.KaydedilmemisDegisiklik = true;
        gecmis_.Sifirla();
        // Our own copy first: the old one goes only once the work is safe here.
        kurtarmaYaz();
        oturum_->Devral(eski);
        Resetle();
        MesajYaz(QStringLiteral("Kurtarılan çalışma yüklendi"));
        // One diagram at a time; other abandoned sessions wait for the next start.
        return;
    }
}

void frmMain::kurtarmaPlanla() {
    // At most one write a second: the first change starts the clock, later ones ride along.
    if (kurtarmaZamanlayici_ && !kurtarmaZamanlayici_->isActive())
        kurtarmaZamanlayici_->start();
}

void frmMain::kurtarmaYaz() {
    if (!oturum_)
        return;
    if (calismaSuruyor_) {
        // Not on the run's path: try again once it may have ended.
        kurtarmaPlanla();
        return;
    }
    if (durum_.KaydedilmemisDegisiklik && SekilSayisi(durum_.Nesneler) > 0)
        oturum_->KurtarmaYaz(durum_.Nesneler, durum_.SurumMetni);
    else
        oturum_->KurtarmaSil();
}

}  // namespace orvanta
