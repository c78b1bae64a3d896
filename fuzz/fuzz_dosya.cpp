// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram reader on arbitrary bytes: it must neither crash nor read or write outside
// the diagram, and whatever it reads must write and read back to the same records.
#include "model/Diyagram.h"
#include "model/Dosya.h"

#include <QLocale>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    const QByteArray baytlar(reinterpret_cast<const char *>(data), qsizetype(size));

    orvanta::Nesneler nesneler;
    orvanta::DiyagramiBosalt(nesneler);
    if (!orvanta::DiyagramiCoz(nesneler, baytlar, turkce)) {
        if (nesneler.size() != 1)
            std::abort();  // a refused file must leave the diagram alone
        return 0;
    }
    if (nesneler.empty() || orvanta::SekilSayisi(nesneler) > 32767)
        std::abort();

    // Written and read again, the records must come back unchanged but for the line breaks
    // that a stored separator turns into.
    const QByteArray yazilan = orvanta::DiyagramBaytlari(nesneler, QStringLiteral("v.9.3.1"));
    orvanta::Nesneler geri;
    if (!orvanta::DiyagramiCoz(geri, yazilan, turkce) || geri.size() != nesneler.size())
        std::abort();
    if (orvanta::DiyagramBaytlari(geri, QStringLiteral("v.9.3.1")) != yazilan)
        std::abort();
    return 0;
}
