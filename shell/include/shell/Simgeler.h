#pragma once

#include <QIcon>

namespace orvanta {

// Our own icons, drawn rather than shipped as pictures so they stay sharp at any scale.
QIcon KomutSimgesi(int dugme);  // command toolbar button 1..18
QIcon PaletSimgesi(int dugme);  // palette button 1..7
QIcon ProgramSimgesi();

}  // namespace orvanta
