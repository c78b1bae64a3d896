// SPDX-License-Identifier: GPL-3.0-or-later
// The safety nets of the main window: the unsaved-changes question, undo and redo of edits,
// and the recovery copy that outlives a crash.
#include "editor/Diyaloglar.h"
#include "editor/Duzenleme.h"
#include "editor/SekilMenusu.h"
#include "editor/Tuslar.h"
#include "shell/OturumDosyalari.h"
#include "shell/frmMain.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QTimer>
#include <utility>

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

void frmMain::acildi(const QString &yol) {
    calismaDosyasi_ = yol;
    durum_.KaydedilmemisDegisiklik = false;
    gecmis_.Sifirla();
    kurtarmaPlanla();
}

void frmMain::gecmisTuslari(int16_t tusKodu, int16_t shift) {
    const bool geri = tusKodu == kTusZ && shift == kCtrl;
    const bool ileri = (tusKodu == kTusY && shift == kCtrl) || (tusKodu == kTusZ && shift == (kCtrl | kShift));
    // Refused during a run, like every key that changes the diagram.
    if ((geri || ileri) && !CalismaSuruyor())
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

void frmMain::kurtarilacaklariBul() {
    for (OturumDosyalari::Terkedilmis &eski : oturum_->TerkedilmisOturumlar()) {
        if (!QFile::exists(eski.KurtarmaDosyasi())) {
            oturum_->Devral(eski);
            continue;
        }
        std::optional<KurtarilanCalisma> calisma = eski.KurtarmaOku();
        if (!calisma) {
            MesajYaz(kDosyaAcilamadi);
            OturumDosyalari::Sil(eski);
            continue;
        }
        kurtarmaTeklifleri_.push_back({std::move(eski), std::move(*calisma)});
    }
    kurtarmaSorulacak_ = !kurtarmaTeklifleri_.empty();
}

namespace {

QString kurtarmaSorusu(const KurtarilanCalisma &calisma) {
    QString metin = QStringLiteral("Program beklenmedik biçimde kapanmış.\r\n");
    metin += calisma.Bilgi.Dosya.isEmpty() ? QStringLiteral("Kaydedilmemiş yeni bir çalışma bulundu.")
                                           : QStringLiteral("Kaydedilmemiş çalışma: ") + calisma.Bilgi.Dosya;
    if (calisma.Bilgi.SonDuzenleme.isValid())
        metin += QStringLiteral("\r\nSon değişiklik: ") +
                 QLocale(QLocale::Turkish, QLocale::Turkey)
                     .toString(calisma.Bilgi.SonDuzenleme, QStringLiteral("d MMMM yyyy HH:mm"));
    if (calisma.Eksik)
        metin += QStringLiteral("\r\nKopya eksik: çalışmanın bir kısmı kaybolmuş olabilir.");
    return metin + QStringLiteral("\r\nAçılsın mı?");
}

}  // namespace

void frmMain::kurtarmayiSor() {
    std::vector<KurtarmaTeklifi> teklifler = std::exchange(kurtarmaTeklifleri_, {});
    bool kurtarildi = false;
    for (KurtarmaTeklifi &teklif : teklifler) {
        const UcluYanit yanit =
            diyaloglar_.EvetHayirIptal(this, QStringLiteral("Kurtarma"), kurtarmaSorusu(teklif.Calisma), false);
        // Only No throws the work away; a box closed without an answer asks again next time.
        if (yanit == UcluYanit::Iptal)
            break;
        if (yanit == UcluYanit::Hayir) {
            OturumDosyalari::Sil(teklif.Oturum);
            continue;
        }
        const KurtarmaBilgisi &bilgi = teklif.Calisma.Bilgi;
        durum_.Nesneler = std::move(teklif.Calisma.Sekiller);
        durum_.DosyaAdi = bilgi.Dosya;
        calismaDosyasi_ = bilgi.Dosya;
        sonDuzenleme_ = bilgi.SonDuzenleme;
        durum_.KaydedilmemisDegisiklik = true;
        gecmis_.Sifirla();
        // The old copy goes only once the work is safe in our own.
        oturum_->Ustlen(std::move(teklif.Oturum));
        kurtarmaYaz();
        Resetle();
        MesajYaz(QStringLiteral("Kurtarılan çalışma yüklendi"));
        kurtarildi = true;
        // One diagram at a time; other abandoned sessions wait for the next start.
        break;
    }
    const QString dosya = std::exchange(bekleyenDosya_, {});
    if (dosya.isEmpty())
        return;
    // Opening it now would put the recovered work at the mercy of the unsaved-changes question.
    if (kurtarildi)
        MesajYaz(QStringLiteral("Kurtarılan çalışma kaybolmasın diye açılmadı: ") + dosya);
    else
        komutSatirindakiDosyayiAc(dosya);
}

void frmMain::kurtarmaPlanla() {
    // At most one write a second: the first change starts the clock, later ones ride along.
    if (kurtarmaZamanlayici_ && !kurtarmaZamanlayici_->isActive())
        kurtarmaZamanlayici_->start();
}

void frmMain::kurtarmaYaz() {
    if (!oturum_)
        return;
    if (CalismaSuruyor()) {
        // Not on the run's path: try again once it may have ended.
        kurtarmaPlanla();
        return;
    }
    if (durum_.KaydedilmemisDegisiklik && SekilSayisi(durum_.Nesneler) > 0)
        oturum_->KurtarmaYaz(durum_.Nesneler, durum_.SurumMetni,
                             {calismaDosyasi_, sonDuzenleme_.isValid() ? sonDuzenleme_ : QDateTime::currentDateTime()});
    else
        oturum_->KurtarmaSil();
}

}  // namespace orvanta
