// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Cizim.h"

#include "model/Diyagram.h"
#include "model/Olculer.h"
#include "render/Baglantilar.h"
#include "render/Sekiller.h"

#include <algorithm>

namespace orvanta {

namespace {
// A cosmetic pen keeps its one-pixel width whatever transform the painter has, so zooming doesn't
// thicken lines.
QPen kalem(const QColor &renk) {
    QPen p(renk, 1, Qt::SolidLine);
    p.setCosmetic(true);
    return p;
}
}  // namespace

CizimAyari TuvalAyari(const Durum &durum) { return {durum.Olcek, durum.IfadeGoster, durum.SeciliNesne, true}; }

Kalemler KalemleriOlustur() { return {kalem(QColor(0, 0, 0)), kalem(QColor(0, 0, 255)), kalem(QColor(255, 0, 0))}; }

// The smallest zoom level maps to index 0. The result refers into yazitipleri, which must outlive
// its use.
const QFont &OlcekYazitipi(const YazitipiDizisi &yazitipleri, int olcek) {
    // Before start-up has set a zoom level the first font stands in.
    return yazitipleri[size_t(std::clamp(olcek, kEnKucukOlcek, kEnBuyukOlcek) - kEnKucukOlcek)];
}

// The order matters: the figure is filled, so its text has to be written after it or would be
// covered, and the break mark comes last.
void SekliCiz(CizimOrtami &ortam, int j) {
    SekilTipiCiz(ortam, ortam.tuval, j, true);
    if (Yuzey *resim = ortam.resim)
        SekilTipiCiz(ortam, *resim, j, true);
    IcerikYaz(ortam, j);
    if (ortam.ayar.KesmeNoktalari)
        KesmeIsaretiCiz(ortam, j);
}

void HepsiniTekrarCiz(CizimOrtami &ortam, const YazitipiDizisi &yazitipleri) {
    ortam.tuval.Temizle();
    const QFont &yazitipi = OlcekYazitipi(yazitipleri, ortam.O());
    ortam.tuval.YazitipiSec(yazitipi);
    if (Yuzey *resim = ortam.resim)
        resim->YazitipiSec(yazitipi);

    // Links go first so that the shapes are painted over them. The font was selected beforehand
    // because SekliCiz writes text without choosing one.
    BaglantilariCiz(ortam);

    const int sayi = SekilSayisi(ortam.nesneler);
    for (int j = 0; j < sayi; ++j)
        SekliCiz(ortam, j);
}

}  // namespace orvanta
