// SPDX-License-Identifier: GPL-3.0-or-later
// orvanta-cli describe: the diagram in sentences, for a reader who cannot see the picture.
#include "Komut.h"

#include "codegen/Anlatim.h"

namespace orvanta {

int AnlatKomutu(const KomutBaglami &b) {
    KomutSecenekleri secenekler(b);
    if (const auto bitti = secenekler.Oku())
        return *bitti;
    const QStringList dosyalar = secenekler.Dosyalar();
    if (dosyalar.size() != 1)
        return secenekler.KullanimHatasi(QStringLiteral("describe bir diyagram dosyası bekler"));
    Nesneler nesneler;
    DiyagramiBosalt(nesneler);
    if (!DosyaYukle(nesneler, dosyalar[0], HataAkisinaYaz(b.hata)))
        return kCikisKullanim;
    b.cikti << DiyagramiAnlat(nesneler);
    b.cikti.flush();
    return kCikisTamam;
}

}  // namespace orvanta
