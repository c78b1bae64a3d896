// SPDX-License-Identifier: GPL-3.0-or-later
// Lint in the window: the warnings of the diagram on its shapes, F4 to go from one to the next.
#include "codegen/Denetim.h"
#include "dil/FormDeposu.h"
#include "editor/Duzenleme.h"
#include "editor/Tuval.h"
#include "model/Olculer.h"
#include "render/Gorunum.h"
#include "render/Sekiller.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <algorithm>

namespace orvanta {
namespace {

const QString kIsaretAyari = QStringLiteral("Denetim/UyariIsaretleri");
// Long enough for a burst of edits (a drag's drop, an undo held down) to be checked once,
// short enough to look immediate.
constexpr int kDenetimGecikmesi = 150;

// What lint reads: kinds, links and texts, not where the shapes stand.
size_t denetimAnahtari(const Nesneler &nesneler) {
    size_t h = qHash(SekilSayisi(nesneler));
    for (int i = 0; i < SekilSayisi(nesneler); ++i) {
        const Nesne &n = nesneler[size_t(i)];
        h = qHashMulti(h, n.Tip, n.Sonraki, n.Dal, n.Icerik);
    }
    return h;
}

}  // namespace

void frmMain::denetimiKur() {
    denetimDeposu_ = std::make_unique<FormDeposu>();
    denetimZamanlayici_ = new QTimer(this);
    denetimZamanlayici_->setSingleShot(true);
    denetimZamanlayici_->setInterval(kDenetimGecikmesi);
    connect(denetimZamanlayici_, &QTimer::timeout, this, [this] { denetle(); });
    uyariIsaretleriDugmesi_ = new QAction(QStringLiteral("Uyarı işaretlerini göster"), this);
    uyariIsaretleriDugmesi_->setObjectName(QStringLiteral("UyariIsaretleri"));
    uyariIsaretleriDugmesi_->setCheckable(true);
    uyariIsaretleriDugmesi_->setChecked(QSettings().value(kIsaretAyari, true).toBool());
    connect(uyariIsaretleriDugmesi_, &QAction::toggled, this, [this](bool acik) {
        QSettings().setValue(kIsaretAyari, acik);
        uyariIsaretleriniYerlestir();
    });
    pEkran_->IpucuMetni = [this](QPoint nokta) {
        DenetimiBitir();
        return SekilAciklamasi(IsabetEdenSekil(durum_.Nesneler, durum_.Olcek, nokta.x(), nokta.y()));
    };
}

QMenu *frmMain::createPopupMenu() {
    QMenu *menu = QMainWindow::createPopupMenu();
    if (!menu)
        menu = new QMenu(this);
    else
        menu->addSeparator();
    menu->addAction(uyariIsaretleriDugmesi_);
    return menu;
}

void frmMain::denetimiPlanla() {
    const size_t anahtar = denetimAnahtari(durum_.Nesneler);
    if (anahtar != denetimAnahtari_) {
        denetimAnahtari_ = anahtar;
        // A shape placed or deleted renumbers the others: their old marks would stand on
        // other shapes. An edit in place keeps them until the check, without a flicker.
        if (sekilUyarilari_.size() != size_t(SekilSayisi(durum_.Nesneler)))
            sekilUyarilari_.clear();
        denetimZamanlayici_->start();
    }
    uyariIsaretleriniYerlestir();
}

void frmMain::DenetimiBitir() {
    if (denetimZamanlayici_->isActive()) {
        denetimZamanlayici_->stop();
        denetle();
    }
}

void frmMain::denetle() {
    sekilUyarilari_.assign(size_t(SekilSayisi(durum_.Nesneler)), {});
    for (const Uyari &u : DiyagramiDenetle(durum_.Nesneler, QLocale(), *denetimDeposu_))
        if (u.sekil >= 0 && size_t(u.sekil) < sekilUyarilari_.size())
            sekilUyarilari_[size_t(u.sekil)].push_back(u.aciklama);
    uyariIsaretleriniYerlestir();
}

QStringList frmMain::SekilUyarilari(int sekil) const {
    return sekil >= 0 && size_t(sekil) < sekilUyarilari_.size() ? sekilUyarilari_[size_t(sekil)] : QStringList();
}

QStringList frmMain::sekilNotlari(int sekil, const QString &hataEtiketi) const {
    // What went wrong in the last run first, then what lint says of the shape.
    QStringList satirlar;
    const QString hata = CalismaHatasiMetni(sekil);
    if (!hata.isEmpty())
        satirlar << hataEtiketi + hata;
    for (const QString &u : SekilUyarilari(sekil))
        satirlar << QStringLiteral("Uyarı: ") + u;
    return satirlar;
}

QString frmMain::SekilAciklamasi(int sekil) const { return sekilNotlari(sekil, QString()).join(u'\n'); }

void frmMain::uyariIsaretleriniYerlestir() {
    std::vector<QRect> kutular;
    if (uyariIsaretleriDugmesi_->isChecked()) {
        const int o = durum_.Olcek;
        // In the gap right of the shape's top corner, clear of the side links at mid-height.
        const int boy = 6 * o + 1;
        for (size_t i = 0; i < sekilUyarilari_.size() && i < durum_.Nesneler.size(); ++i)
            if (!sekilUyarilari_[i].isEmpty()) {
                const Nesne &n = durum_.Nesneler[i];
                kutular.emplace_back((n.X + kSekilGenisligi) * o + 1, n.Y * o, boy, boy);
            }
    }
    pEkran_->UyariIsaretleriniKoy(std::move(kutular));
}

void frmMain::gorunureGetir(int sekil) {
    const Nesne &n = durum_.Nesneler[size_t(sekil)];
    const int o = durum_.Olcek;
    const QRect kutu(n.X * o, n.Y * o, kSekilGenisligi * o, SekilYuksekligi(n) * o);
    const int genislik = pEkran_->width() - vScroll1_->width();
    const int yukseklik = pEkran_->height() - hScroll1_->height();
    const Sinirlar sinir = SekilSinirlari(durum_.Nesneler);
    // Scroll position v puts the topmost shape at Y = 10 - 30·v: one row above this one shows it
    // with a little of what leads to it.
    if (kutu.top() < 0 || kutu.bottom() > yukseklik)
        vScroll1_->setValue(std::clamp((n.Y - sinir.EnAzY) / kIzgaraSatiri - 1, 0, vScroll1_->maximum()));
    if (kutu.left() < 0 || kutu.right() > genislik)
        hScroll1_->setValue(std::clamp((n.X - sinir.EnAzX) / kIzgaraSutunu, 0, hScroll1_->maximum()));
}

void frmMain::uyariyaGit(int yon) {
    DenetimiBitir();
    const int sayi = int(sekilUyarilari_.size());
    const int bas = SecimGecerli(durum_) ? durum_.SeciliNesne : (yon > 0 ? -1 : sayi);
    for (int adim = 1; adim <= sayi; ++adim) {
        const int s = ((bas + yon * adim) % sayi + sayi) % sayi;
        if (sekilUyarilari_[size_t(s)].isEmpty())
            continue;
        durum_.SeciliNesne = int16_t(s);
        gorunureGetir(s);
        HepsiniTekrarCiz();
        // The newest line is at the top: the first warning is written last.
        const QStringList &uyarilar = sekilUyarilari_[size_t(s)];
        for (auto it = uyarilar.crbegin(); it != uyarilar.crend(); ++it)
            MesajYaz(QStringLiteral("Nesne %1 (%2): %3").arg(s).arg(SekilTipiAdi(durum_.Nesneler[size_t(s)].Tip), *it));
        return;
    }
    MesajYaz(QStringLiteral("Uyarı yok"));
}

}  // namespace orvanta
