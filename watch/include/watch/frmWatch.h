// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Durum.h"
#include "watch/Izleme.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;
class QTableWidget;

namespace orvanta {
class TusIletici;
}

namespace orvanta {

// The variable watch window " Bellek değişkenleri": a tool window docked to the right of
// the main window, holding the two-column grid MSFlexGrid1 (name, displayed value).
class frmWatch final : public QWidget {
    Q_OBJECT

public:
    explicit frmWatch(QWidget *sahip);

    QTableWidget *Izgara() const { return izgara_; }

    // The table the grid shows; the window reads it on every fill and resize. Bound to the
    // variable table itself, a fill writes only the rows that changed.
    void TabloyuBagla(const DegiskenTablosu *tablo) {
        ertelenen_.reset();
        tablo_ = tablo;
        degiskenler_ = nullptr;
    }
    void TabloyuBagla(const std::vector<DegiskenSatiri> *degiskenler) {
        ertelenen_.reset();
        tablo_ = nullptr;
        degiskenler_ = degiskenler;
    }

    // Rewrites the grid from the table: one row per variable, name and displayed value.
    // With gosterilsin false only the content is brought up to date; the widget follows at
    // the next call with true or at Goster.
    void IzlemeDoldur(bool gosterilsin = true);
    // The refresh of a run before a shape: sorts the table and brings the content to it.
    // With ertelensin (continuous mode), the content of the bound table may be made only
    // when it is next shown or filled, exactly as a refresh at every shape would have left it.
    void CalismaYenile(DegiskenTablosu &tablo, bool ertelensin) {
        if (ertelensin && ertelenen_ && &tablo == tablo_)
            ertelenen_->Yenile(tablo);  // a continuous run's refresh, the one that must be quick
        else
            calismaYenile(tablo, ertelensin);
    }
    // Whether the next refresh of a continuous run would only mark the table's point, and
    // keeps doing only that while the table's Yapi stands (the run may then take it alone).
    bool HizliYenilenir(const DegiskenTablosu &tablo) const {
        return ertelenen_ && &tablo == tablo_ && ertelenen_->HizliYenilenir(tablo);
    }
    // The content as the last refresh left it, copied into the widget.
    void Goster();
    // The content as last made (during a continuous run: as last shown).
    const IzlemeIzgarasi &Icerik() const { return icerik_; }

    // The grid set to a number of columns and rows, as the clear command does.
    void IzgaraBoyutu(int sutun, int satir);

    void YazitipiBoyutu(int punto);

    // Docks the window against the right edge of the main window's outer frame.
    void AnaPencereyeYanas(const QRect &anaCerceve);

    // The current selection of cells as text: cells by tab, rows by CR LF.
    QString SeciliHucreler() const;

    // Keys the window does not use itself go to the main window's key handler.
    std::function<void(QKeyEvent *)> TusIlet;

protected:
    void keyPressEvent(QKeyEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    void hucreYaz(int satir, int sutun, const QString &metin);
    // The grid's column count, its columns named for assistive tools (the header is hidden).
    void sutunSayisi(int sutun);
    void izgarayaAktar();
    void calismaYenile(DegiskenTablosu &tablo, bool ertelensin);
    // The deferred content made and taken over; the refreshes fill the content again.
    void ertelenenIcerigiAl();

    // A deferred content starts with a sort of the whole table; after a fill between
    // refreshes (a box, a resize) this many refreshes fill directly before it starts again,
    // so a box in every round does not sort the table every round.
    static constexpr int kErtelemeBeklemesi = 64;

    QTableWidget *izgara_;
    TusIletici *tusIletici_;
    const DegiskenTablosu *tablo_ = nullptr;
    const std::vector<DegiskenSatiri> *degiskenler_ = nullptr;
    IzlemeIzgarasi icerik_;
    std::vector<int> yazilanlar_;
    SiraBilgisi siraBilgisi_;
    std::optional<ErtelenenIzleme> ertelenen_;
    int ertelemeyeKalan_ = 0;
};

}  // namespace orvanta
