// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/KlavyeImleci.h"

#include "editor/Duzenleme.h"
#include "model/Olculer.h"
#include "render/Sekiller.h"

#include <cstdlib>
#include <limits>

namespace orvanta {

namespace {

// Floor division: a corner left of the first column is in a column before 0.
int hucre(int model, int adim) {
    // Integer division truncates toward zero, which would put a corner just left of the edge into
    // column 0, so negative distances are rounded away from zero instead. With adim 100, a fark of
    // -1 gives -(100 / 100) = -1, -100 also gives -1, and -101 gives -2.
    const int fark = model - kIzgaraKenari;
    return fark >= 0 ? fark / adim : -((-fark + adim - 1) / adim);
}

// Shape names and links are read out as one line, so each CRLF inside the content becomes "; ".
QString tekSatir(const QString &metin) {
    QString s = metin;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("; "));
    return s;
}

}  // namespace

// The top-left corner of the cell in model units. A shape whose corner is put here gets the same
// cell back from SekilHucresi.
QPoint ImlecNoktasi(const Imlec &imlec) {
    return {kIzgaraKenari + imlec.Sutun * kIzgaraSutunu, kIzgaraKenari + imlec.Satir * kIzgaraSatiri};
}

Imlec SekilHucresi(const Nesne &nesne) { return {hucre(nesne.X, kIzgaraSutunu), hucre(nesne.Y, kIzgaraSatiri)}; }

Imlec PikselHucresi(int x, int y, int olcek) {
    // A scale below 1 is raised to 1 before either conversion uses it.
    const int o = std::max(1, olcek);
    return {hucre(TuvaldenModele(IzgaraX(x, o), o), kIzgaraSutunu),
            hucre(TuvaldenModele(IzgaraY(y, o), o), kIzgaraSatiri)};
}

// Looks first for a shape whose corner lies in the cell, from the last index down, so that of
// several in one cell the highest index wins.
int ImlectekiSekil(const Nesneler &nesneler, const Imlec &imlec) {
    const int sayi = SekilSayisi(nesneler);
    for (int i = sayi - 1; i >= 0; --i)
        if (SekilHucresi(nesneler[size_t(i)]) == imlec)
            return i;
    // No corner is in the cell, but a shape may still cover it: the hit test decides, at a point
    // offset from the cell's corner.
    const QPoint nokta = ImlecNoktasi(imlec);
    return IsabetEdenSekil(nesneler, 1, nokta.x() + kSekilOrtasi, nokta.y() + kSekilYariYuksekligi);
}

// Nearest shape in the direction (dx, dy), or -1 when nothing lies that way. Distances are counted
// in cells, not in model units.
int YondakiSekil(const Nesneler &nesneler, const Imlec &imlec, int dx, int dy) {
    int enIyi = -1;
    long long enIyiUzaklik = std::numeric_limits<long long>::max();
    for (int i = 0; i < SekilSayisi(nesneler); ++i) {
        const Imlec h = SekilHucresi(nesneler[size_t(i)]);
        // The distance along the direction. Zero or less means level with the cursor or behind it,
        // which also rules out a shape in the cursor's own cell.
        const long long boyuna = (long long)(h.Sutun - imlec.Sutun) * dx + (long long)(h.Satir - imlec.Satir) * dy;
        if (boyuna <= 0)
            continue;
        // Sideways distance counts double, so a shape straight ahead is preferred. Going right
        // from (0, 0), a shape at (2, 0) costs 2 and one at (1, 1) costs 1 + 2 = 3. On a tie the
        // lower index stays, because the comparison below is strict.
        const long long enine = dx != 0 ? std::llabs(h.Satir - imlec.Satir) : std::llabs(h.Sutun - imlec.Sutun);
        const long long uzaklik = boyuna + 2 * enine;
        if (uzaklik < enIyiUzaklik) {
            enIyi = i;
            enIyiUzaklik = uzaklik;
        }
    }
    return enIyi;
}

int SiradakiSekil(const Nesneler &nesneler, int secili, int yon) {
    const int sayi = SekilSayisi(nesneler);
    if (sayi == 0)
        return -1;
    // Without a valid selection, going forward starts at the first shape and going back at the
    // last.
    if (secili < 0 || secili >= sayi)
        return yon > 0 ? 0 : sayi - 1;
    // A step back is written as sayi - 1 steps forward, so the remainder is never negative: with 4
    // shapes, back from 0 is (0 + 3) % 4 = 3.
    return (secili + (yon > 0 ? 1 : sayi - 1)) % sayi;
}

QString SekilErisimAdi(const Nesneler &nesneler, int indeks) {
    if (indeks < 0 || indeks >= SekilSayisi(nesneler))
        return {};
    const Nesne &n = nesneler[size_t(indeks)];
    // The content must be filled in last: a "%1" in the user's text would otherwise be taken for a
    // place marker by a later arg().
    return QStringLiteral("%1 %2: %3").arg(SekilTipiAdi(n.Tip)).arg(indeks).arg(tekSatir(n.Icerik));
}

QStringList SekilBaglari(const Nesneler &nesneler, int indeks) {
    if (indeks < 0 || indeks >= SekilSayisi(nesneler))
        return {};
    const Nesne &n = nesneler[size_t(indeks)];
    // Describes the shape at the far end of a link; a target outside the shapes reads as "yok".
    const auto hedef = [&nesneler](int bag) {
        const int h = BagHedefi(nesneler, bag);
        if (h < 0 || h >= SekilSayisi(nesneler))
            return QStringLiteral("yok");
        const Nesne &t = nesneler[size_t(h)];
        return QStringLiteral("%1 %2 «%3»").arg(SekilTipiAdi(t.Tip)).arg(h).arg(tekSatir(t.Icerik));
    };
    QStringList satirlar;
    // A stop terminal goes nowhere; its stored link means nothing to a reader.
    const bool dur = n.Tip == BaslaDur && indeks != 0;
    // Index 0 is exempt from the stop rule, so a BaslaDur there still lists where it leads.
    if (!dur)
        satirlar << QStringLiteral("sonra: ") + hedef(n.Sonraki);
    // Dal serves both types: the false branch of a Karar and the loop body of a Dongu.
    if (n.Tip == Karar)
        satirlar << QStringLiteral("yanlışsa: ") + hedef(n.Dal);
    if (n.Tip == Dongu)
        satirlar << QStringLiteral("döngü içi: ") + hedef(n.Dal);
    return satirlar;
}

}  // namespace orvanta
