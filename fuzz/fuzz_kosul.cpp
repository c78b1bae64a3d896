// SPDX-License-Identifier: GPL-3.0-or-later
// Conditions on arbitrary text: no crash, no hang, the table untouched, a result of 0, 1 or 2,
// and a true or false result never comes with a log line.
#include "DilOrtami.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    using namespace orvanta;
    const QString kosul = FuzzMetni(data, size);
    SaltOkuyarakDene([&](DilOrtami &ortam, const QLocale &) {
        const int16_t sonuc = KosulHesapla(ortam.baglam, kosul);
        if (sonuc != kKosulDogru && sonuc != kKosulYanlis && sonuc != kKosulHatali)
            std::abort();
        if (sonuc != kKosulHatali && ortam.satirSayisi != 0)
            std::abort();
    });
    return 0;
}
