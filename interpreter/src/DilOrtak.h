#pragma once

#include "interpreter/Ifade.h"
#include "model/Metin.h"

#include <QString>
#include <QStringView>

namespace orvanta {

inline void GunlugeYaz(const DilBaglami &baglam, const QString &satir) {
    if (baglam.mesajYaz)
        baglam.mesajYaz(satir);
}

}  // namespace orvanta
