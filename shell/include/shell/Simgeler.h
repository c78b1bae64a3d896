#pragma once

#include "shell/Dugmeler.h"

#include <QIcon>

namespace orvanta {

// Our own icons, drawn rather than shipped as pictures so they stay sharp at any scale.
QIcon KomutSimgesi(Komut dugme);
QIcon PaletSimgesi(Arac dugme);
QIcon ProgramSimgesi();

}  // namespace orvanta
