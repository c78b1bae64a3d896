// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

namespace orvanta {

// The language and the editor trim blanks only, never tabs or line breaks.
inline QStringView BosluklariKirp(QStringView metin) {
    qsizetype bas = 0;
    qsizetype son = metin.size();
    while (bas < son && metin[bas] == u' ')
        ++bas;
    while (son > bas && metin[son - 1] == u' ')
        --son;
    return metin.sliced(bas, son - bas);
}

}  // namespace orvanta
