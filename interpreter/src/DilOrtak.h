#pragma once

#include "interpreter/Ifade.h"

#include <QString>
#include <QStringView>

namespace orvanta {

// The language trims blanks only, never tabs or line breaks.
inline QStringView BosluklariKirp(QStringView metin) {
    qsizetype bas = 0;
    qsizetype son = metin.size();
    while (bas < son && metin[bas] == u' ')
        ++bas;
    while (son > bas && metin[son - 1] == u' ')
        --son;
    return metin.sliced(bas, son - bas);
}

inline void GunlugeYaz(const DilBaglami &baglam, const QString &satir) {
    if (baglam.mesajYaz)
        baglam.mesajYaz(satir);
}

}  // namespace orvanta
