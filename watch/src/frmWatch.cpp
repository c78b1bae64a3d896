// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/frmWatch.h"

#include "model/Birimler.h"
#include "render/Yazitipleri.h"
#include "watch/Izleme.h"
#include "watch/TusIletici.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <algorithm>
#include <iterator>

namespace orvanta {
namespace {
// Shows the variable table as two columns, name and value, in a tool window beside the main
// window. Refreshes change only the content held in memory, and a separate transfer step copies it
// into the grid widget. During a run the content may be left to a deferred copy, which has to be
// taken over before the content is resized or refilled.
constexpr int kGenislikTwip = 2400;

// The keypad flag is masked out, but Shift or Alt held along with Ctrl makes the comparison fail.
bool kopyalaTusuMu(const QKeyEvent &olay) {
    return olay.key() == Qt::Key_C && (olay.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}
}  // namespace

frmWatch::frmWatch(QWidget *sahip)
    : QWidget(sahip, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      izgara_(new QTableWidget(this)),
      tusIletici_(new TusIletici(izgara_, TusIlet, this)) {
    setObjectName(QStringLiteral("frmWatch"));
    setWindowTitle(QStringLiteral(" Bellek değişkenleri"));
    izgara_->setObjectName(QStringLiteral("MSFlexGrid1"));
    izgara_->setAccessibleName(QStringLiteral("Bellek değişkenleri"));
    sutunSayisi(2);
    izgara_->setRowCount(0);
    izgara_->horizontalHeader()->hide();
    izgara_->verticalHeader()->hide();
    izgara_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    izgara_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    izgara_->setWordWrap(false);
    YazitipiBoyutu(12);
    // Ctrl+C copies the selected cells and does nothing else here.
    tusIletici_->KendiTusu = [this](QKeyEvent *tus) {
        if (!kopyalaTusuMu(*tus))
            return false;
        QClipboard *pano = QApplication::clipboard();
        pano->clear();
        pano->setText(SeciliHucreler());
        return true;
    };
}

void frmWatch::YazitipiBoyutu(int punto) {
    QFont yazitipi = SistemYazitipiOlustur(SistemYazitipi::CourierNew);
    yazitipi.setPointSize(punto);
    izgara_->setFont(yazitipi);
    izgara_->verticalHeader()->setDefaultSectionSize(QFontMetrics(yazitipi).height() + 4);
}

// Sits flush with the right edge: a main frame at x 100 and 800 wide puts this window at x 900.
void frmWatch::AnaPencereyeYanas(const QRect &anaCerceve) {
    resize(TwiptenPiksele(kGenislikTwip), anaCerceve.height());
    move(anaCerceve.x() + anaCerceve.width(), anaCerceve.y());
}

void frmWatch::IzgaraBoyutu(int sutun, int satir) {
    // Must come before the resize: content taken over later would bring back its own row count.
    ertelenenIcerigiAl();
    icerik_.BoyutAyarla(satir);
    sutunSayisi(sutun);
    izgara_->setRowCount(satir);
}

void frmWatch::sutunSayisi(int sutun) {
    izgara_->setColumnCount(sutun);
    static const QString kAdlar[] = {QStringLiteral("Değişken"), QStringLiteral("Değer")};
    // Existing header items are kept, since this runs again on every transfer and resize; the
    // minimum keeps the index inside the two names.
    for (int k = 0; k < std::min(sutun, int(std::size(kAdlar))); ++k)
        if (!izgara_->horizontalHeaderItem(k))
            izgara_->setHorizontalHeaderItem(k, new QTableWidgetItem(kAdlar[k]));
}

void frmWatch::hucreYaz(int satir, int sutun, const QString &metin) {
    if (QTableWidgetItem *oge = izgara_->item(satir, sutun)) {
        // Setting equal text would still announce a change and cause needless work in the view.
        if (oge->text() != metin)
            oge->setText(metin);
    } else {
        izgara_->setItem(satir, sutun, new QTableWidgetItem(metin));
    }
}

void frmWatch::izgarayaAktar() {
    const int n = icerik_.SatirSayisi();
    sutunSayisi(2);
    izgara_->setRowCount(n);
    // Taking the list also empties it, so the next transfer copies only rows written after this
    // one.
    const bool tumu = !icerik_.YazilanSatirlariAl(yazilanlar_);
    const auto aktar = [this](int r) {
        hucreYaz(r, 0, icerik_.Hucre(r, 0));
        hucreYaz(r, 1, icerik_.Hucre(r, 1));
    };
    if (tumu) {
        for (int r = 0; r < n; ++r)
            aktar(r);
    } else {
        // A recorded row may lie past the end if the table has shrunk since it was written.
        for (const int r : yazilanlar_)
            if (r < n)
                aktar(r);
    }
    // NoUpdate moves the current cell to the last value without disturbing the user's selection.
    if (n > 0)
        izgara_->setCurrentCell(n - 1, 1, QItemSelectionModel::NoUpdate);
}

void frmWatch::ertelenenIcerigiAl() {
    if (!ertelenen_)
        return;
    icerik_.Esitle(ertelenen_->Izgara(*tablo_));
    ertelenen_.reset();
    // Restarts the countdown, so a run of direct refreshes passes before deferral may begin again.
    ertelemeyeKalan_ = kErtelemeBeklemesi;
}

void frmWatch::calismaYenile(DegiskenTablosu &tablo, bool ertelensin) {
    if (&tablo == tablo_) {
        // The deferred content starts out empty. It can take over only where every value of
        // the table shows as it is: then the cells hold exactly the values, whatever the
        // refreshes before left in them.
        if (ertelensin && !ertelenen_ && tablo.VirgulluSatirlar() == 0 && (ertelemeyeKalan_ == 0 || tablo.size() <= 1))
            ertelenen_.emplace(QLocale());
        // Once deferral is on, the deferred copy does the sorting and filling; a refresh that may
        // not be deferred ends it by taking the content over at once.
        if (ertelenen_) {
            ertelenen_->Yenile(tablo);
            if (!ertelensin)
                ertelenenIcerigiAl();
            return;
        }
        if (ertelensin && ertelemeyeKalan_ > 0)
            --ertelemeyeKalan_;
    }
    DegiskenleriSirala(tablo, siraBilgisi_);
    IzlemeDoldur(false);
}

// Copies the deferred content without ending the deferral, so later refreshes can stay deferred.
void frmWatch::Goster() {
    if (ertelenen_)
        icerik_.Esitle(ertelenen_->Izgara(*tablo_));
    izgarayaAktar();
}

// The table takes precedence over the plain list; with neither set, the content becomes empty.
void frmWatch::IzlemeDoldur(bool gosterilsin) {
    ertelenenIcerigiAl();
    if (tablo_)
        icerik_.Doldur(*tablo_);
    else if (degiskenler_)
        icerik_.Doldur(*degiskenler_);
    else
        icerik_.BoyutAyarla(0);
    if (gosterilsin)
        izgarayaAktar();
}

// Uses the first selected range, or the current cell when nothing is selected. Two rows and two
// columns give "a", tab, "1", CR LF, "b", tab, "2".
QString frmWatch::SeciliHucreler() const {
    const QList<QTableWidgetSelectionRange> araliklar = izgara_->selectedRanges();
    int ust = -1, alt = -1, sol = -1, sag = -1;
    if (araliklar.isEmpty()) {
        if (izgara_->currentRow() < 0)
            return {};
        ust = alt = izgara_->currentRow();
        sol = sag = izgara_->currentColumn();
    } else {
        const QTableWidgetSelectionRange &a = araliklar.first();
        ust = a.topRow();
        alt = a.bottomRow();
        sol = a.leftColumn();
        sag = a.rightColumn();
    }
    QString metin;
    for (int r = ust; r <= alt; ++r) {
        if (r > ust)
            metin += u'\r';
        for (int s = sol; s <= sag; ++s) {
            if (s > sol)
                metin += u'\t';
            if (const QTableWidgetItem *oge = izgara_->item(r, s))
                metin += oge->text();
        }
    }
    metin.replace(QStringLiteral("\r"), QStringLiteral("\r\n"));
    return metin;
}

void frmWatch::keyPressEvent(QKeyEvent *olay) { tusIletici_->PencereTusu(olay); }

void frmWatch::resizeEvent(QResizeEvent *) {
    const int genislik = std::max(0, width() - TwiptenPiksele(10));
    izgara_->setGeometry(0, 0, genislik, std::max(0, height() - TwiptenPiksele(10)));
    // Both columns get half of what remains after 290 twips: a width of 4000 gives (4000 - 290) /
    // 2 = 1855 twips each.
    const int sutun = std::max(0, TwiptenPiksele((PikseldenTwipe(genislik) - 290) / 2));
    const size_t satirlar = tablo_ ? tablo_->size() : degiskenler_ ? degiskenler_->size() : 0;
    // The last entry of the table or list is not shown, hence one row fewer; the clamp covers an
    // empty source.
    IzgaraBoyutu(2, std::max(0, int(satirlar) - 1));
    izgara_->setColumnWidth(0, sutun);
    izgara_->setColumnWidth(1, sutun);
    IzlemeDoldur();
}

}  // namespace orvanta
