// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluator on arbitrary text: no crash, no hang, the table untouched, and the result and
// the log agree: a value logs nothing, an empty expression logs nothing, a failure always ends
// with the line for the whole working text.
#include "DilOrtami.h"

#include "model/Sayilar.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    using namespace orvanta;
    const QString ifade = FuzzMetni(data, size);
    const bool bosluktan = ifade.count(u' ') == ifade.size();
    SaltOkuyarakDene([&](DilOrtami &ortam, const QLocale &yerel) {
        const IfadeSonucu sonuc = IfadeHesapla(ortam.baglam, ifade);
        if ((sonuc.durum == IfadeDurumu::Bos) != bosluktan)
            std::abort();
        switch (sonuc.durum) {
        case IfadeDurumu::Deger:
            if (ortam.satirSayisi != 0 || !SayisalMi(sonuc.metin, yerel))
                std::abort();
            break;
        case IfadeDurumu::Bos:
            if (ortam.satirSayisi != 0 || !sonuc.metin.isEmpty())
                std::abort();
            break;
        case IfadeDurumu::Hata:
            if (ortam.satirSayisi == 0 || !sonuc.metin.isEmpty() || !ortam.sonSatir.endsWith(kKullanimHatasi))
                std::abort();
            break;
        }
    });
    return 0;
}
