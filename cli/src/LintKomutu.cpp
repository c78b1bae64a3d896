// SPDX-License-Identifier: GPL-3.0-or-later
// orvanta-cli lint: what a teacher would point at in each diagram, found without running it.
#include "Komut.h"

#include "codegen/Denetim.h"
#include "model/DosyaAdi.h"

namespace orvanta {

// Loads each named diagram in turn and prints the warnings found in it, each led by the file's
// name. An unreadable file does not end the command: its messages go to standard error, the next
// file is checked, and one status covers them all.
int LintKomutu(const KomutBaglami &b) {
    KomutSecenekleri secenekler(b);
    if (const auto bitti = secenekler.Oku())
        return *bitti;
    const QStringList dosyalar = secenekler.Dosyalar();
    if (dosyalar.isEmpty())
        return secenekler.KullanimHatasi(QStringLiteral("lint en az bir diyagram dosyası bekler"));
    int durum = kCikisTamam;
    for (const QString &dosya : dosyalar) {
        const QString ad = GorunurMetin(dosya);
        Nesneler nesneler;
        DiyagramiBosalt(nesneler);
        if (!DosyaYukle(nesneler, dosya, [&b, &ad](const QString &m) { b.hata << ad << ": " << m << '\n'; })) {
            durum = kCikisKullanim;
            continue;
        }
        for (const Uyari &u : DiyagramiDenetle(nesneler)) {
            b.cikti << ad << ": ";
            if (u.sekil >= 0)
                b.cikti << NesneTanimi(nesneler, u.sekil) << ": ";
            b.cikti << u.aciklama << '\n';
            // A warning raises only 0 to 1: an unreadable file followed by one with warnings still
            // ends with 2.
            if (durum == kCikisTamam)
                durum = kCikisBasarisiz;
        }
    }
    b.cikti.flush();
    b.hata.flush();
    return durum;
}

}  // namespace orvanta
