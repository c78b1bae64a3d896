// SPDX-License-Identifier: GPL-3.0-or-later
// The file commands of the command toolbar, the scroll buttons, the undo of clear, hiding
// the companion windows, and the key table.
#include "editor/Diyaloglar.h"
#include "editor/Tuslar.h"
#include "editor/Tuval.h"
#include "iceaktar/IceAktarma.h"
#include "model/Diyagram.h"
#include "model/Dosya.h"
#include "shell/OturumDosyalari.h"
#include "shell/frmEnvironment.h"
#include "shell/frmMain.h"
#include "watch/frmWatch.h"

#include <QAction>
#include <QFile>
#include <QToolButton>

namespace orvanta {
namespace {

const QString kZevSuzgeci = QStringLiteral("Orvanta|*.zev|Tüm Dosyalar|*.*");
const QString kAcmaSuzgeci = QStringLiteral("Orvanta|*.zev|Python ya da C programı|*.py;*.c|Tüm Dosyalar|*.*");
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
    if (!degisiklikleriSor())
        return;
    const auto yol = diyaloglar_.AcilacakDosya(this, {kAcmaSuzgeci, QStringLiteral("Çalışma Dosyasını Aç"), QString()});
    if (!yol || yol->isEmpty())
        return;
    if (KaynakDili dil; KaynakDiliBul(*yol, dil)) {
        programiIceAktar(*yol);
        return;
    }
    durum_.DosyaAdi = *yol;
    const bool okundu = DosyaYukle(durum_.Nesneler, *yol, gunlugeYazici());
    if (okundu)
        acildi(*yol);
    Resetle();
    // A file that could not be read has its own line; it is not reported as loaded.
    if (okundu)
        MesajYaz(dosyaAdiKismi(*yol) + QStringLiteral(" yüklendi"));
}

// A program becomes a new diagram that no file holds yet; one outside the subset changes
// nothing and the log says where and why.
void frmMain::programiIceAktar(const QString &yol) {
    KaynakDili dil = KaynakDili::Python;
    KaynakDiliBul(yol, dil);
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly)) {
        MesajYaz(kDosyaAcilamadi);
        return;
    }
    IceAktarmaSonucu sonuc = KoduIceAktar(KaynakMetni(dosya.readAll()), dil);
    if (!sonuc.basarili) {
        MesajYaz(IceAktarmaHatasi(dosyaAdiKismi(yol), sonuc));
        return;
    }
    durum_.Nesneler = std::move(sonuc.nesneler);
    durum_.DosyaAdi.clear();
    calismaDosyasi_.clear();
    gecmis_.Sifirla();
    durum_.KaydedilmemisDegisiklik = true;
    kurtarmaPlanla();
    Resetle();
    MesajYaz(dosyaAdiKismi(yol) + QStringLiteral(" diyagrama çevrildi"));
}

bool frmMain::uzerineYazilsinMi(const QString &yol) {
    if (!QFile::exists(yol))
        return true;
    return diyaloglar_.EvetHayir(this, QString(), kUzerineYazma, true);
}

bool frmMain::dosyaKaydet() {
    if (SekilSayisi(durum_.Nesneler) == 0)
        return false;
    const auto yol =
        diyaloglar_.KaydedilecekDosya(this, {kZevSuzgeci, QStringLiteral("Çalışma Ortamını Kaydet"), durum_.DosyaAdi});
    if (!yol || yol->isEmpty() || !uzerineYazilsinMi(*yol))
        return false;
    Resetle();
    if (!DosyaKaydet(durum_.Nesneler, durum_.SurumMetni, *yol, gunlugeYazici()))
        return false;
    durum_.KaydedilmemisDegisiklik = false;
    calismaDosyasi_ = *yol;
    kurtarmaPlanla();
    MesajYaz(QStringLiteral("Çalışma ") + dosyaAdiKismi(*yol) + QStringLiteral(" dosyasına kaydedildi"));
    return true;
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
                               QStringLiteral("Ekranı temizlemek istediniz. Ekrandaki çalışmalar kaybolacak.") +
                                   QStringLiteral("\r\n") + QStringLiteral("Emin misiniz?"),
                               true))
        return;
    // Without a written snapshot the clear could not be undone, or an older snapshot would
    // come back in its place: the diagram stays.
    if (!DosyaKaydet(durum_.Nesneler, durum_.SurumMetni, oturum_->GeriAlmaDosyasi(), gunlugeYazici()))
        return;
    pEkran_->Temizle();
    durum_.DosyaAdi.clear();
    calismaDosyasi_.clear();
    {
        DuzenlemeAdimi adim(durum_, gecmis_);
        DiyagramiBosalt(durum_.Nesneler);
    }
    durum_.KaydedilmemisDegisiklik = false;
    kurtarmaPlanla();
    DegiskenleriSifirla(durum_);
    frmWatch_->IzgaraBoyutu(2, 0);
    frmWatch_->IzgaraBoyutu(2, 1);
    MesajYaz(QStringLiteral("Çalışma ortamı temizlendi"));
    kaynakKodunuGuncelle();
}

void frmMain::temizlemeyiGeriAl() {
    const QString anlik = oturum_->GeriAlmaDosyasi();
    if (!QFile::exists(anlik)) {
        MesajYaz(QStringLiteral("İşlem, geri alınamaz!"));
        return;
    }
    {
        DuzenlemeAdimi adim(durum_, gecmis_);
        if (DosyaYukle(durum_.Nesneler, anlik, gunlugeYazici()))
            durum_.KaydedilmemisDegisiklik = true;
    }
    // The restored diagram may have fewer shapes than the selection named.
    durum_.SeciliNesne = -1;
    HepsiniTekrarCiz();
}

void frmMain::pencereleriGizleGoster() {
    durum_.PencerelerGizli = !durum_.PencerelerGizli;
    frmWatch_->setVisible(!durum_.PencerelerGizli);
    frmEnvironment_->setVisible(!durum_.PencerelerGizli);
    // Shown again, they go back against the main window, wherever it has been moved since.
    if (!durum_.PencerelerGizli)
        yanPencereleriYerlestir();
    pEkran_->setFocus(Qt::OtherFocusReason);
}

void frmMain::Form_KeyDown(int16_t tusKodu, int16_t shift) {
    constexpr int16_t kHerhangi = -1;  // a rule's shift set that matches every set

    struct Kural {
        int16_t tus;
        int16_t shift;  // the whole shift set must match, unless kHerhangi
        bool (*kosul)(const frmMain &);
        void (*eylem)(frmMain &);
    };
    const auto her = [](const frmMain &) { return true; };
    // F5 and Ctrl+F2 ask whether a run is going, which the run button shows; F8 reads the
    // step button, which is also off while an input box waits for its answer.
    const auto calismaYok = [](const frmMain &p) { return !p.CalismaSuruyor(); };
    const auto calismaVar = [](const frmMain &p) { return p.CalismaSuruyor(); };
    const auto adimEtkin = [](const frmMain &p) { return p.DebugToolDugmesi(Komut::AdimAt)->isEnabled(); };
    // Keys whose buttons are disabled during a run would replace or shorten the diagram
    // under the running interpreter; they are dropped until the run has ended.
    const auto serbest = calismaYok;

    // Every matching rule runs, in this order: Alt+Enter runs rules 22 and 23. The enabled
    // states are read afresh at each rule.
    static const Kural kKurallar[] = {
        /* 1 */ {kTusTakimiArti, kCtrl, her, [](frmMain &p) { p.pEkran_MouseDown(kSolDugme, kCtrl, 0, 0); }},
        /* 2 */ {kTusTakimiEksi, kCtrl, her, [](frmMain &p) { p.pEkran_MouseDown(kSagDugme, kCtrl, 0, 0); }},
        /* 3 */ {kTusDelete, kShift | kCtrl, serbest, [](frmMain &p) { p.temizlemeyiGeriAl(); }},
        /* 4 */ {kTusF1, kShiftYok, her, [](frmMain &p) { p.DebugTool_ButtonClick(Komut::Hakkinda); }},
        /* 5 */ {kTusF5, kShiftYok, calismaYok, [](frmMain &p) { p.DebugTool_ButtonClick(Komut::Calistir); }},
        /* 6 */ {kTusF8, kShiftYok, adimEtkin, [](frmMain &p) { p.DebugTool_ButtonClick(Komut::AdimAt); }},
        /* 7 */ {kTusF9, kShiftYok, her, [](frmMain &p) { p.DebugTool_ButtonClick(Komut::SurekliMod); }},
        /* 8 */ {kTusF12, kShiftYok, her, [](frmMain &p) { p.pencereleriGizleGoster(); }},
        /* 9 */ {kTusDelete, kShiftYok, serbest, [](frmMain &p) { p.NesneyiSil(); }},
        /* 10 */ {kTusO, kCtrl, serbest, [](frmMain &p) { p.DebugTool_ButtonClick(Komut::DosyaAc); }},
        /* 11 */ {kTusS, kCtrl, serbest, [](frmMain &p) { p.DebugTool_ButtonClick(Komut::DosyaKaydet); }},
        /* 12 */ {kTusDelete, kCtrl, serbest, [](frmMain &p) { p.DebugTool_ButtonClick(Komut::Temizle); }},
        /* 13 */ {kTusF2, kCtrl, calismaVar, [](frmMain &p) { p.DebugTool_ButtonClick(Komut::Durdur); }},
        /* 14 */ {kTusX, kCtrl, serbest, [](frmMain &p) { p.DebugTool_ButtonClick(Komut::ResimKaydet); }},
        /* 15 */ {kTusNokta, kCtrl, her, [](frmMain &p) { p.DebugTool_ButtonClick(Komut::IfadeGoster); }},
        /* 16 */ {kTus1, kCtrl, her, [](frmMain &p) { p.Toolbar1_ButtonClick(Arac::BaslaDur); }},
        /* 17 */ {kTus2, kCtrl, her, [](frmMain &p) { p.Toolbar1_ButtonClick(Arac::VeriGirisi); }},
        /* 18 */ {kTus3, kCtrl, her, [](frmMain &p) { p.Toolbar1_ButtonClick(Arac::Islem); }},
        /* 19 */ {kTus4, kCtrl, her, [](frmMain &p) { p.Toolbar1_ButtonClick(Arac::Dongu); }},
        /* 20 */ {kTus5, kCtrl, her, [](frmMain &p) { p.Toolbar1_ButtonClick(Arac::Karar); }},
        /* 21 */ {kTus6, kCtrl, her, [](frmMain &p) { p.Toolbar1_ButtonClick(Arac::Cikti); }},
        /* 22 */ {kTusEnter, kAlt, her, [](frmMain &p) { p.buyutKucult(); }},
        /* 23 */ {kTusEnter, kHerhangi, her, [](frmMain &p) { p.pEkran_DblClick(); }},
        // The program's own keys, after the described ones.
        {kTusF6, kShiftYok, her, [](frmMain &p) { p.ciktiYeriniDegistir(); }},
        {kTusF7, kShiftYok, her, [](frmMain &p) { p.kesmeNoktasiDegistir(); }},
        {kTusF8, kShift, adimEtkin, [](frmMain &p) { p.adimGeriAl(); }},
        {kTusF9, kCtrl, her, [](frmMain &p) { p.hiz_->showMenu(); }},
        {kTusF4, kShiftYok, serbest, [](frmMain &p) { p.uyariyaGit(1); }},
        {kTusF4, kShift, serbest, [](frmMain &p) { p.uyariyaGit(-1); }},
        {kTusP, kCtrl, her, [](frmMain &p) { p.yazdir(); }},
        {kTusC, kShift | kCtrl, her, [](frmMain &p) { p.anlatimiKopyala(); }},
        {kTusL, kCtrl, serbest, [](frmMain &p) { p.diyagramiDuzenle(); }},
    };
    // Undo and redo match none of the rules.
    gecmisTuslari(tusKodu, shift);
    for (const Kural &k : kKurallar)
        if (k.tus == tusKodu && (k.shift == kHerhangi || k.shift == shift) && k.kosul(*this))
            k.eylem(*this);
}

void frmMain::buyutKucult() {
    // Normal and maximised swap; a minimised window stays as it is.
    if (isMaximized())
        showNormal();
    else if (!isMinimized())
        showMaximized();
}

}  // namespace orvanta
