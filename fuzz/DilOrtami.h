// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the language fuzz targets share: a fresh table with a few variables for every input,
// a log that remembers its last line, and both kinds of decimal separator.
#include "interpreter/Degiskenler.h"
#include "interpreter/Ifade.h"
#include "model/Durum.h"

#include <QLocale>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace orvanta {

struct DilOrtami {
    Durum durum;
    int satirSayisi = 0;
    QString sonSatir;
    DilBaglami baglam;

    explicit DilOrtami(const QLocale &yerel)
        : baglam{durum,
                 [this](const QString &satir) {
                     ++satirSayisi;
                     sonSatir = satir;
                 },
                 yerel} {
        DegiskenleriSifirla(durum);
        const char *const degiskenler[][2] = {{"i", "2"}, {"x", "4"}, {"A(3)", "7"}, {"s", "0"}, {"t", "metin"}};
        for (const auto &d : degiskenler)
            if (!DegiskenYaz(baglam, QString::fromUtf8(d[0]), QString::fromUtf8(d[1])))
                std::abort();
    }
    DilOrtami(const DilOrtami &) = delete;
    DilOrtami &operator=(const DilOrtami &) = delete;
};

inline const QLocale kFuzzYerelleri[] = {QLocale(QLocale::Turkish, QLocale::Turkey),
                                         QLocale(QLocale::English, QLocale::UnitedStates)};

inline QString FuzzMetni(const uint8_t *data, size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Whatever a routine did, no evaluation may stay counted as active.
inline void EtkinCagriKalmadi(const DilOrtami &ortam) {
    if (ortam.baglam.etkinCagri != 0)
        std::abort();
}

// Runs the check once in each locale on a fresh table, for a routine that only reads the table.
template <typename Denetim> void SaltOkuyarakDene(Denetim &&denetim) {
    for (const QLocale &yerel : kFuzzYerelleri) {
        DilOrtami ortam(yerel);
        const std::vector<DegiskenSatiri> tablo = ortam.durum.Degiskenler;
        denetim(ortam, yerel);
        EtkinCagriKalmadi(ortam);
        if (ortam.durum.Degiskenler != tablo)
            std::abort();
    }
}

}  // namespace orvanta
