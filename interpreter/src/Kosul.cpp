// SPDX-License-Identifier: GPL-3.0-or-later
#include "DilOrtak.h"
#include "interpreter/Degiskenler.h"
#include "model/Nesne.h"

namespace orvanta {

int16_t KosulFormuHesapla(DilBaglami &baglam, Yurutucu &y, const SekilFormu &f) {
    if (f.karsilastirma >= 0) {
        // The right side first, so its log lines come first.
        double sag = 0, sol = 0;
        const bool sagVar = SonucSayisi(IfadeDegeri(baglam, y, f, f.kosulSag, baglam.etkinCagri), sag);
        const bool solVar = SonucSayisi(IfadeDegeri(baglam, y, f, f.kosulSol, baglam.etkinCagri), sol);
        if (!solVar || !sagVar)
            return kKosulHatali;
        return kKarsilastirmalar[f.karsilastirma].dogruMu(sol, sag) ? kKosulDogru : kKosulYanlis;
    }
    // Without a comparison there is no arithmetic: x+1 is looked up as a name.
    if (f.kosulSayisal)
        return f.kosulSayi != 0 ? kKosulDogru : kKosulYanlis;
    const Anahtar a = AnahtarBul(baglam, y, f, f.kosulAdi, baglam.etkinCagri);
    if (a.durum != AdDurumu::Gecerli)
        return kKosulHatali;
    const qsizetype yuva = YuvaBul(baglam, y, a);
    double deger = 0;
    if (yuva < 0 || !YuvaSayisi(y, baglam.durum.Degiskenler, yuva, deger))
        return kKosulHatali;
    return deger != 0 ? kKosulDogru : kKosulYanlis;
}

int16_t KosulHesapla(DilBaglami &baglam, const QString &kosul) {
    Yurutucu &y = Hazirla(baglam);
    const std::shared_ptr<const SekilFormu> f = y.depo->Form(Karar, kosul, QStringView(y.ayracMetni));
    return KosulFormuHesapla(baglam, y, *f);
}

}  // namespace orvanta
