// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Resim.h"

#include "model/Olculer.h"
#include "render/Cizim.h"
#include "render/Gorunum.h"
#include "render/QPainterYuzeyi.h"

namespace orvanta {

// Works out the frame around a diagram's shapes, margins included, and renders the whole diagram
// into an in-memory image. The frame, multiplied by the scale, fixes both the image size and the
// origin handed to the painting surface, so the two stay in step.
EmfCercevesiT ResimCercevesi(const Nesneler &nesneler) {
    const Sinirlar s = SekilSinirlari(nesneler);
    return {s.EnAzX - kResimPayi, s.EnAzY - kResimPayi, s.EnFazlaX + kSekilGenisligi + kResimSagPayi,
            s.EnFazlaY + kSekilYuksekligi + kResimPayi};
}

QSize ResimBoyutu(const EmfCercevesiT &cerceve, int olcek) {
    return {(cerceve.Sag - cerceve.Sol) * olcek, (cerceve.Alt - cerceve.Ust) * olcek};
}

QImage DiyagramResmi(const Nesneler &nesneler, int olcek, const YazitipiDizisi &yazitipleri) {
    const EmfCercevesiT cerceve = ResimCercevesi(nesneler);
    QImage resim(ResimBoyutu(cerceve, olcek), QImage::Format_RGB32);
    // A size Qt cannot allocate, or an empty one, leaves a null image; it goes back undrawn, so
    // callers must test for it.
    if (resim.isNull())
        return resim;
    QPainterYuzeyi yuzey(resim, QPoint(cerceve.Sol * olcek, cerceve.Ust * olcek));
    const Kalemler kalemler = KalemleriOlustur();
    CizimOrtami ortam{nesneler, ResimAyari(olcek), kalemler, yuzey};
    HepsiniTekrarCiz(ortam, yazitipleri);
    return resim;
}

}  // namespace orvanta
