// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas from the keyboard: the cursor on the grid, going from shape to shape, placing,
// the shape menu, linking and moving; and what a screen reader reads of the canvas.
#include "codegen/Anlatim.h"
#include "editor/Duzenleme.h"
#include "editor/SekilMenusu.h"
#include "editor/Tuslar.h"
#include "editor/Tuval.h"
#include "model/Olculer.h"
#include "render/Sekiller.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QClipboard>
#include <algorithm>
#include <limits>

namespace orvanta {

namespace {

// The cell drawn around the grid point: the half gap between cells on every side.
constexpr int kHucrePayi = (kIzgaraSutunu - kSekilGenisligi) / 2;

int16_t onAltiBite(int deger) {
    return int16_t(std::clamp<int>(deger, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

}  // namespace

QStringList frmMain::SekilEkSatirlari(int indeks) const {
    // Among the links a failure needs its label; in the tooltip it stands alone on top.
    return sekilNotlari(indeks, QStringLiteral("Hata: "));
}

QString frmMain::DiyagramAnlatimi() const { return DiyagramiAnlat(durum_.Nesneler); }

void frmMain::anlatimiKopyala() {
    QApplication::clipboard()->setText(DiyagramAnlatimi());
    MesajYaz(QStringLiteral("Diyagramın anlatımı panoya kopyalandı"));
}

void frmMain::erisimiKur() {
    Tuval::ErisimBilgisi &e = pEkran_->Erisim;
    e.SekilSayisi = [this] { return SekilSayisi(durum_.Nesneler); };
    e.Ad = [this](int i) { return SekilErisimAdi(durum_.Nesneler, i); };
    e.Aciklama = [this](int i) { return (SekilBaglari(durum_.Nesneler, i) + SekilEkSatirlari(i)).join(u'\n'); };
    e.Kutu = [this](int i) -> QRect {
        if (i < 0 || i >= SekilSayisi(durum_.Nesneler))
            return {};
        const Nesne &n = durum_.Nesneler[size_t(i)];
        const int o = durum_.Olcek;
        return {n.X * o, n.Y * o, kSekilGenisligi * o + 1, SekilYuksekligi(n) * o + 1};
    };
    e.Odak = [this] { return SecimGecerli(durum_) ? int(durum_.SeciliNesne) : -1; };
    e.ImlecAdi = [this] {
        return QStringLiteral("Boş hücre: sütun %1, satır %2").arg(imlec_.Sutun + 1).arg(imlec_.Satir + 1);
    };
    e.Anlatim = [this] { return DiyagramAnlatimi(); };
}

void frmMain::imleciCiz() {
    if (!imlecGorunur_) {
        pEkran_->ImleciGoster({});
        return;
    }
    const int o = std::max<int>(1, durum_.Olcek);
    const QPoint p = ImlecNoktasi(imlec_);
    int yukseklik = kIzgaraSatiri;
    // Around a taller shape the cell grows with it.
    const int s = ImlectekiSekil(durum_.Nesneler, imlec_);
    if (s >= 0 && SekilHucresi(durum_.Nesneler[size_t(s)]) == imlec_)
        yukseklik = std::max(yukseklik, SekilYuksekligi(durum_.Nesneler[size_t(s)]) + 2 * kHucrePayi);
    pEkran_->ImleciGoster(QRect((p.x() - kHucrePayi) * o, (p.y() - kHucrePayi) * o, kIzgaraSutunu * o, yukseklik * o));
}

void frmMain::imleciTasi(const Imlec &imlec, int sekil) {
    imlec_ = imlec;
    imlecGorunur_ = true;
    const int secilen = sekil >= 0 ? sekil : ImlectekiSekil(durum_.Nesneler, imlec_);
    durum_.SeciliNesne = int16_t(secilen);
    HepsiniTekrarCiz();
}

void frmMain::seciliSekliKaydir(int dx, int dy) {
    if (!SecimGecerli(durum_))
        return;
    const int s = durum_.SeciliNesne;
    // Not past the first column or row, where a click could not put it either.
    const Nesne &once = durum_.Nesneler[size_t(s)];
    if ((dx < 0 && once.X + dx * kIzgaraSutunu < kIzgaraKenari) ||
        (dy < 0 && once.Y + dy * kIzgaraSatiri < kIzgaraKenari))
        return;
    {
        DuzenlemeAdimi adim(durum_, gecmis_);
        Nesne &n = durum_.Nesneler[size_t(s)];
        n.X = onAltiBite(n.X + dx * kIzgaraSutunu);
        n.Y = onAltiBite(n.Y + dy * kIzgaraSatiri);
    }
    imleciTasi(SekilHucresi(durum_.Nesneler[size_t(s)]), s);
}

void frmMain::imlectekiYereKoy() {
    // As a click on the cursor's cell: on a shape it only selects it.
    const int var = ImlectekiSekil(durum_.Nesneler, imlec_);
    if (var >= 0) {
        imleciTasi(imlec_, var);
        return;
    }
    const int o = durum_.Olcek;
    const QPoint p = ImlecNoktasi(imlec_);
    durum_.TiklamaX = onAltiBite(p.x() * o);
    durum_.TiklamaY = onAltiBite(p.y() * o);
    int yeni = -1;
    {
        DuzenlemeAdimi adim(durum_, gecmis_);
        yeni = SekilYerlestir(durum_);
    }
    Toolbar1_ButtonClick(Arac::Sec);
    imleciTasi(imlec_, yeni);
}

bool frmMain::tuvalTusu(int16_t tusKodu, int16_t shift) {
    // During a run only the run selects a shape; the key rules still see every key.
    if (CalismaSuruyor())
        return false;
    int dx = 0, dy = 0;
    switch (tusKodu) {
    case kTusSol: dx = -1; break;
    case kTusSag: dx = 1; break;
    case kTusYukari: dy = -1; break;
    case kTusAsagi: dy = 1; break;
    default: break;
    }
    if (dx != 0 || dy != 0) {
        if (shift == kShiftYok) {
            const int o = std::max<int>(1, durum_.Olcek);
            // The cursor stays on the canvas's cells, the ones a click could reach.
            const int sonSutun = std::max(0, (pEkran_->width() / o - kIzgaraKenari - 1) / kIzgaraSutunu);
            const int sonSatir = std::max(0, (pEkran_->height() / o - kIzgaraKenari - 1) / kIzgaraSatiri);
            Imlec yeni{imlec_.Sutun + dx, imlec_.Satir + dy};
            yeni.Sutun = std::clamp(yeni.Sutun, 0, std::max(sonSutun, imlec_.Sutun));
            yeni.Satir = std::clamp(yeni.Satir, 0, std::max(sonSatir, imlec_.Satir));
            imleciTasi(yeni);
            return true;
        }
        if (shift == kCtrl) {
            const int s = YondakiSekil(durum_.Nesneler, imlec_, dx, dy);
            if (s >= 0)
                imleciTasi(SekilHucresi(durum_.Nesneler[size_t(s)]), s);
            return true;
        }
        if (shift == kAlt) {
            seciliSekliKaydir(dx, dy);
            return true;
        }
        return false;
    }
    const BekleyenBaglar bekleyen = myPopUP_->Bekleyenler();
    const bool bagBekliyor = bekleyen.Link || bekleyen.FalseLink || bekleyen.LoopInLink;
    switch (tusKodu) {
    case kTusTab: {
        if (shift != kShiftYok && shift != kShift)
            return false;
        const int s =
            SiradakiSekil(durum_.Nesneler, SecimGecerli(durum_) ? durum_.SeciliNesne : -1, shift == kShift ? -1 : 1);
        if (s >= 0)
            imleciTasi(SekilHucresi(durum_.Nesneler[size_t(s)]), s);
        return true;
    }
    case kTusInsert:
        if (shift != kShiftYok || durum_.SeciliArac <= 0)
            return false;
        imlectekiYereKoy();
        return true;
    case kTusMenu:
    case kTusF10: {
        if ((tusKodu == kTusMenu && shift != kShiftYok) || (tusKodu == kTusF10 && shift != kShift))
            return false;
        if (!SecimGecerli(durum_))
            return true;
        const Nesne &n = durum_.Nesneler[size_t(durum_.SeciliNesne)];
        const int o = durum_.Olcek;
        menuyuAc((n.X + kSekilOrtasi) * o, (n.Y + SekilYuksekligi(n)) * o);
        HepsiniTekrarCiz();
        return true;
    }
    case kTusEnter: {
        // Enter completes a waiting link on the shape under the cursor; else it edits, as ever.
        if (!bagBekliyor || shift != kShiftYok)
            return false;
        if (!SecimGecerli(durum_))
            return true;
        BekleyenBaglar b = bekleyen;
        {
            DuzenlemeAdimi adim(durum_, gecmis_);
            BaglantiTamamla(durum_, b);
        }
        myPopUP_->Isaretle(b);
        HepsiniTekrarCiz();
        return true;
    }
    case kTusEscape: {
        if (!bagBekliyor)
            return false;
        BekleyenBaglar b = bekleyen;
        BaglantilariIptal(durum_, b);
        myPopUP_->Isaretle(b);
        imleciTasi(imlec_);
        return true;
    }
    default: return false;
    }
}

}  // namespace orvanta
