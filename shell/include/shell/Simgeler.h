// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Dugmeler.h"

#include <QIcon>

namespace orvanta {

// Our own icons, drawn rather than shipped as pictures so they stay sharp at any scale.
QIcon KomutSimgesi(Komut dugme);
QIcon PaletSimgesi(Arac dugme);
QIcon ProgramSimgesi();
// The speed button's gauge: the needle from the left (1 shape a second) to the right (20);
// 0, as fast as it goes, is the needle all the way over.
QIcon HizSimgesi(int hiz, int enYuksek);

}  // namespace orvanta
