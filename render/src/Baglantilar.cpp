// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Baglantilar.h"

#include "model/Diyagram.h"
#include "model/Olculer.h"
#include "render/Sekiller.h"

#include <QPoint>
#include <initializer_list>

namespace orvanta {

namespace {

// One segment from each point to the next.
void yolCiz(CizimOrtami &ortam, std::initializer_list<QPoint> noktalar) {
    // The first point has nothing before it, so it only becomes the start of the next segment.
    // Four points give three segments, and an empty or one-point list draws nothing.
    const QPoint *onceki = nullptr;
    for (const QPoint &p : noktalar) {
        if (onceki)
            CizgiCiz(ortam, onceki->x(), onceki->y(), p.x(), p.y());
        onceki = &p;
    }
}

// The x of the vertical run of a path that turns back, outside the source on its side.
int donusX(int x1, int x2, bool tersYan, int o) {
    // x1 is already in surface pixels while the shape width and margin are unscaled, so only those
    // are multiplied by o. The right side is measured from the shape's right edge, because x1 is
    // its left edge.
    return DonusSolda(x1, x2, tersYan) ? x1 - kDonusPayi * o : x1 + (kSekilGenisligi + kDonusPayi) * o;
}

// Both surfaces need the same pen before a line goes to either. The picture is optional and is
// skipped when its pointer is null.
void kalemSec(CizimOrtami &ortam, const QPen &kalem) {
    ortam.tuval.KalemSec(kalem);
    if (Yuzey *resim = ortam.resim)
        resim->KalemSec(kalem);
}

}  // namespace

void CizgiCiz(CizimOrtami &ortam, int x1, int y1, int x2, int y2) {
    ortam.tuval.Cizgi(x1, y1, x2, y2);
    if (Yuzey *resim = ortam.resim)
        resim->Cizgi(x1, y1, x2, y2);
}

// Equal x counts as left: x1 = x2 without tersYan gives true, and tersYan flips whichever side was
// picked.
bool DonusSolda(int x1, int x2, bool tersYan) { return (x1 <= x2) != tersYan; }

// x1, y1 and x2, y2 are the scaled top left corners of source and target. The link leaves the
// bottom middle and enters the top middle, so its last segment always comes down onto the target.
void BagCiz(CizimOrtami &ortam, int x1, int y1, int x2, int y2, bool tersYan) {
    kalemSec(ortam, ortam.kalemler.Siyah);
    const int o = ortam.O();
    const QPoint cikis(x1 + kSekilOrtasi * o, y1 + kSekilYuksekligi * o);
    const QPoint giris(x2 + kSekilOrtasi * o, y2);
    const int ustRota = y2 - kBagPayi * o;
    if (y1 < y2 && x1 == x2) {
        yolCiz(ortam, {cikis, giris});
    } else if (y1 < y2) {
        yolCiz(ortam, {cikis, {cikis.x(), ustRota}, {giris.x(), ustRota}, giris});
    } else {
        // A target level with the source or above it can't be reached straight down, so the path
        // drops below the source, runs up beside it and comes over the target's top: five segments
        // from six points.
        const int yan = donusX(x1, x2, tersYan, o);
        const int alt = y1 + (kSekilYuksekligi + kBagPayi) * o;
        yolCiz(ortam, {cikis, {cikis.x(), alt}, {yan, alt}, {yan, ustRota}, {giris.x(), ustRota}, giris});
    }
}

// Unlike BagCiz this selects no pen, so the caller must choose the colour first. The link leaves a
// side of the source at half height, on the side facing the target when that lies lower and to one
// side.
void IkinciBagCiz(CizimOrtami &ortam, int x1, int y1, int x2, int y2, bool tersYan) {
    const int o = ortam.O();
    const int orta = y1 + kSekilYariYuksekligi * o;
    const int sag = x1 + kSekilGenisligi * o;
    const QPoint giris(x2 + kSekilOrtasi * o, y2);
    if (y1 < y2 && x1 > x2) {
        yolCiz(ortam, {{x1, orta}, {giris.x(), orta}, giris});
    } else if (y1 < y2 && x1 < x2) {
        yolCiz(ortam, {{sag, orta}, {giris.x(), orta}, giris});
    } else {
        // Also taken when the target is straight below (x1 == x2), where no side faces it. The
        // exit uses the same DonusSolda answer as donusX; otherwise the first segment would cross
        // the source.
        const int yan = donusX(x1, x2, tersYan, o);
        const QPoint cikis(DonusSolda(x1, x2, tersYan) ? x1 : sag, orta);
        const int ustRota = y2 - kBagPayi * o;
        yolCiz(ortam, {cikis, {yan, orta}, {yan, ustRota}, {giris.x(), ustRota}, giris});
    }
}

// The black first links are drawn in a pass of their own, so the coloured second links end up on
// top where the two overlap.
void BaglantilariCiz(CizimOrtami &ortam) {
    const Nesneler &nesneler = ortam.nesneler;
    const int o = ortam.O();
    const int sayi = SekilSayisi(nesneler);
    for (int j = 0; j < sayi; ++j) {
        const Nesne &kaynak = nesneler[size_t(j)];
        const int t = BagHedefi(nesneler, kaynak.Sonraki);
        if (t < 0)
            continue;
        // An Islem's first link leaves the bottom of its rectangle, however many lines it has.
        const int ek = (SekilYuksekligi(kaynak) - kSekilYuksekligi) * o;
        const Nesne &hedef = nesneler[size_t(t)];
        // BagCiz adds the standard shape height itself, so only the extra height goes into y1. Its
        // test for a target lying lower then uses the shifted value too.
        BagCiz(ortam, kaynak.X * o, kaynak.Y * o + ek, hedef.X * o, hedef.Y * o, false);
    }
    for (int j = 0; j < sayi; ++j) {
        const Nesne &kaynak = nesneler[size_t(j)];
        if (kaynak.Tip != Dongu && kaynak.Tip != Karar)
            continue;
        const int t = BagHedefi(nesneler, kaynak.Dal);
        if (t < 0)
            continue;
        const Nesne &hedef = nesneler[size_t(t)];
        bool tersYan = false;
        if (kaynak.Tip == Dongu) {
            kalemSec(ortam, ortam.kalemler.Kirmizi);
            // This only matters when the link has to turn back; the direct routes ignore tersYan.
            tersYan = hedef.Tip != Dongu;
        } else {
            kalemSec(ortam, ortam.kalemler.Mavi);
        }
        IkinciBagCiz(ortam, kaynak.X * o, kaynak.Y * o, hedef.X * o, hedef.Y * o, tersYan);
    }
}

}  // namespace orvanta
