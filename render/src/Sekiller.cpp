// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Sekiller.h"

#include "model/Olculer.h"

#include <array>

namespace orvanta {

namespace {

// Draws the flowchart shapes, their breakpoint marks and their text onto abstract surfaces. The
// caller passes a drawing context and a shape index; the shape's type picks an outline routine,
// which scales unit measures by the zoom factor and emits one primitive. Outlines go to whichever
// surface the caller names, breakpoint marks to the canvas alone, and text to the canvas and, when
// there is one, the picture. Line counting is shared, so a process box's reported height and its
// drawn height agree.
const QString kSatirSonu = QStringLiteral("\r\n");
const QColor kNormalDolgu(252, 252, 252);
const QColor kSeciliDolgu(255, 0, 0);

// Gives null for an index outside the list, -1 included, which lets the drawing functions below
// ignore such indexes. The pointer refers into the context's own list and must not outlive a
// change to it.
const Nesne *sekil(const CizimOrtami &ortam, int i) {
    const Nesneler &n = ortam.nesneler;
    return i >= 0 && size_t(i) < n.size() ? &n[size_t(i)] : nullptr;
}

}  // namespace

// Counts separators plus one, so empty text is one line and a trailing break adds a line: "a\r\n"
// gives 2, though IcerikSatirlari returns just "a" for it.
int SatirSayisi(const QString &metin) { return 1 + int(metin.count(kSatirSonu)); }

QStringList IcerikSatirlari(const QString &metin) {
    QStringList satirlar = metin.split(kSatirSonu);
    // Drops the empty piece after a final break. The size test is redundant for text that ends in
    // a break, since the split then gives at least two pieces; the result is never empty.
    if (satirlar.size() > 1 && metin.endsWith(kSatirSonu))
        satirlar.removeLast();
    return satirlar;
}

// In unscaled units; IslemCiz applies the zoom factor to the same formula, so a change to one must
// be made in the other.
int SekilYuksekligi(const Nesne &nesne) {
    return nesne.Tip == Islem ? SatirliYukseklik(SatirSayisi(nesne.Icerik)) : kSekilYuksekligi;
}

void BaslaDurCiz(Yuzey &yuzey, int x, int y, int o) {
    yuzey.YuvarlakDikdortgen({x, y, x + kSekilGenisligi * o, y + kSekilYuksekligi * o}, kKoseElipsi * o,
                             kSekilYuksekligi * o);
}

void VeriGirisiCiz(Yuzey &yuzey, int x, int y, int o) {
    const int sag = x + kSekilGenisligi * o;
    const int alt = y + kSekilYuksekligi * o;
    const int egim = kEgimPayi * o;
    // Corners run clockwise from the top left; the top edge is shifted right and the bottom edge
    // stops short by the same slant, keeping the sides parallel.
    const std::array<QPoint, 4> p = {{{x + egim, y}, {sag, y}, {sag - egim, alt}, {x, alt}}};
    yuzey.Cokgen(p);
}

void IslemCiz(Yuzey &yuzey, int x, int y, int o, int satirSayisi) {
    yuzey.Dikdortgen({x, y, x + kSekilGenisligi * o, y + SatirliYukseklik(satirSayisi) * o});
}

void DonguCiz(Yuzey &yuzey, int x, int y, int o) {
    const int sag = x + kSekilGenisligi * o;
    const int orta = y + kSekilYariYuksekligi * o;
    const int alt = y + kSekilYuksekligi * o;
    const int egim = kEgimPayi * o;
    const std::array<QPoint, 6> p = {
        {{x + egim, y}, {sag - egim, y}, {sag, orta}, {sag - egim, alt}, {x + egim, alt}, {x, orta}}};
    yuzey.Cokgen(p);
}

void KararCiz(Yuzey &yuzey, int x, int y, int o) {
    const int ortaX = x + kSekilOrtasi * o;
    const int ortaY = y + kSekilYariYuksekligi * o;
    const std::array<QPoint, 4> p = {
        {{ortaX, y}, {x + kSekilGenisligi * o, ortaY}, {ortaX, y + kSekilYuksekligi * o}, {x, ortaY}}};
    yuzey.Cokgen(p);
}

void CiktiCiz(Yuzey &yuzey, int x, int y, int o) {
    const int sag = x + kSekilGenisligi * o;
    const auto egri = [&](const ModelNoktasi &n) { return QPoint(x + n.X * o, y + n.Y * o); };
    const std::array<QPoint, 7> p = {{{x, y},
                                      {sag, y},
                                      {sag, y + kSekilYariYuksekligi * o},
                                      egri(kCiktiEgrisi[0]),
                                      egri(kCiktiEgrisi[1]),
                                      egri(kCiktiEgrisi[2]),
                                      {x, y + kSekilYuksekligi * o}}};
    using enum YolNoktasi;
    // One entry for each point, in the same order. The three Bezier entries form a single cubic
    // curve: two control points, then its end point, from which a line runs to the bottom left and
    // closes the outline.
    static constexpr std::array<YolNoktasi, 7> turler = {Tasi, Dogru, Dogru, Bezier, Bezier, Bezier, DogruVeKapat};
    yuzey.Yol(p, turler);
}

void SekilTipiCiz(CizimOrtami &ortam, Yuzey &hedef, int i, bool konum) {
    const Nesne *n = sekil(ortam, i);
    if (!n)
        return;
    hedef.KalemSec(ortam.kalemler.Siyah);
    // The fill is the canvas's: a picture keeps the white it started with.
    if (konum)
        ortam.tuval.DolguRengi(i == ortam.ayar.SeciliNesne ? kSeciliDolgu : kNormalDolgu);
    const int o = ortam.O();
    // Without konum the position collapses to 0,0 while o still sizes the shape, so it is drawn at
    // the surface's origin.
    const int m = konum ? o : 0;
    const int x = n->X * m;
    const int y = n->Y * m;
    switch (n->Tip) {
    case BaslaDur: BaslaDurCiz(hedef, x, y, o); break;
    case VeriGirisi: VeriGirisiCiz(hedef, x, y, o); break;
    case Islem: IslemCiz(hedef, x, y, o, SatirSayisi(n->Icerik)); break;
    case Dongu: DonguCiz(hedef, x, y, o); break;
    case Karar: KararCiz(hedef, x, y, o); break;
    case Cikti: CiktiCiz(hedef, x, y, o); break;
    default: break;
    }
}

void KesmeIsaretiCiz(CizimOrtami &ortam, int j) {
    const Nesne *n = sekil(ortam, j);
    // The range test relies on BaslaDur and Cikti being the first and last of the drawable types
    // in the enum.
    if (!n || !n->KesmeNoktasi || n->Tip < BaslaDur || n->Tip > Cikti)
        return;
    const int o = ortam.O();
    // In the gap left of the shape, clear of the left neighbour's outline and of the side
    // links at mid-height; the pen takes the right and bottom edges too.
    const int sol = (n->X - kIzgaraSutunu + kSekilGenisligi) * o + 1;
    const int sag = n->X * o - 2;
    // The width left between two columns less 3 pixels: a gap of 20 units at zoom 2 would give 37.
    // Used as width, height and corner size, it makes the mark a circle.
    const int cap = sag - sol;
    const int ust = n->Y * o + 1;
    Yuzey &t = ortam.tuval;
    t.KalemSec(ortam.kalemler.Kirmizi);
    t.DolguRengi(kSeciliDolgu);
    t.YuvarlakDikdortgen({sol, ust, sag, ust + cap}, cap, cap);
}

void IcerikYaz(CizimOrtami &ortam, int j) {
    const Nesne *n = sekil(ortam, j);
    if (!n || !ortam.ayar.IfadeGoster)
        return;
    const int o = ortam.O();
    const QColor renk = j == ortam.ayar.SeciliNesne ? QColor(Qt::white) : QColor(Qt::black);
    const int sol = n->X * o;
    // The last term is in pixels and does not grow with the zoom, unlike the other two.
    const int ust = n->Y * o + kMetinUstPayi * o + kMetinPikselPayi;
    const QStringList satirlar = IcerikSatirlari(n->Icerik);
    for (int k = 0; k < satirlar.size(); ++k) {
        const int satirUstu = ust + kSatirAraligi * o * k;
        const Kutu kutu{sol, satirUstu, sol + kSekilGenisligi * o, satirUstu + kMetinKutusuYuksekligi * o};
        for (Yuzey *y : {&ortam.tuval, ortam.resim}) {
            if (!y)
                continue;
            y->SeffafArkaPlan();
            y->YaziRengi(renk);
            y->MetinYaz(satirlar[k], kutu);
        }
    }
}

}  // namespace orvanta
