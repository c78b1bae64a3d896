// SPDX-License-Identifier: GPL-3.0-or-later
// Name normalisation on arbitrary names and values (the input is the name, a line break, the
// value): the key has no blanks at its ends, a complaint always logs, a write changes exactly
// the row of the key or adds one row, and a read of the same name gives back what was stored.
#include "DilOrtami.h"

#include <vector>

namespace {

using namespace orvanta;

qsizetype SatirBul(const std::vector<DegiskenSatiri> &tablo, const QString &anahtar) {
    for (qsizetype i = 0; i + 1 < qsizetype(tablo.size()); ++i)
        if (tablo[i].Ad == anahtar)
            return i;
    return -1;
}

QString UclariKirp(QString metin) {
    while (metin.startsWith(u' '))
        metin.remove(0, 1);
    while (metin.endsWith(u' '))
        metin.chop(1);
    return metin;
}

void Dene(const QString &ad, const QString &deger, const QLocale &yerel) {
    DilOrtami ortam(yerel);
    const DegiskenAnahtari anahtar = AdiAnahtaraCevir(ortam.baglam, ad);
    const QString &k = anahtar.anahtar;
    if (k.startsWith(u' ') || k.endsWith(u' '))
        std::abort();
    if (anahtar.durum == AdDurumu::Reddedildi &&
        (ortam.satirSayisi == 0 || (!k.isEmpty() && k != kTamsayiOlmayanIndex)))
        std::abort();

    std::vector<DegiskenSatiri> beklenen = ortam.durum.Degiskenler;
    const qsizetype satir = SatirBul(beklenen, k);
    const bool yazildi = DegiskenYaz(ortam.baglam, ad, deger);
    EtkinCagriKalmadi(ortam);
    if (yazildi != (anahtar.durum != AdDurumu::Basarisiz))
        std::abort();
    if (yazildi && satir >= 0) {
        beklenen[satir].Deger = deger;
    } else if (yazildi) {
        beklenen.back() = {k, UclariKirp(deger)};
        beklenen.emplace_back();
    }
    if (ortam.durum.Degiskenler != beklenen)
        std::abort();

    const OkunanDeger okunan = DegiskenOku(ortam.baglam, ad);
    EtkinCagriKalmadi(ortam);
    const QString gorulmeli = anahtar.durum == AdDurumu::Gecerli ? beklenen[SatirBul(beklenen, k)].Deger : QString();
    if (okunan.basarili != yazildi || okunan.deger != gorulmeli)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString girdi = FuzzMetni(data, size);
    const qsizetype ayrac = girdi.indexOf(u'\n');
    const QString ad = ayrac < 0 ? girdi : girdi.left(ayrac);
    const QString deger = ayrac < 0 ? QString() : girdi.sliced(ayrac + 1);
    for (const QLocale &yerel : kFuzzYerelleri)
        Dene(ad, deger, yerel);
    return 0;
}
