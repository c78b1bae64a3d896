// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Durum.h"

namespace orvanta {

// Joins the three version numbers into text, 1, 2 and 3 giving "v.1.2.3", and resets a state's
// variables.
QString SurumMetniOlustur() {
    return QStringLiteral("v.%1.%2.%3")
        .arg(ORVANTA_VERSION_MAJOR)
        .arg(ORVANTA_VERSION_MINOR)
        .arg(ORVANTA_VERSION_PATCH);
}

// Works in place on the caller's durum; its other members are not touched here.
void DegiskenleriSifirla(Durum &durum) { durum.Degiskenler.Sifirla(); }

}  // namespace orvanta
