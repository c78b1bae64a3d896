// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace orvanta::cp1254 {

// windows-1254 at the file boundary. The five bytes the code page leaves undefined
// (81 8D 8E 8F 90 9D 9E) read as the characters of the same number and write back as
// the same bytes, so no file changes by being opened and saved.
QString Coz(QByteArrayView baytlar);
inline QString Coz(const QByteArray &baytlar) { return Coz(QByteArrayView(baytlar)); }

// The character of one byte, as Coz reads it.
char16_t Karakter(unsigned char bayt);

// A character the code page cannot hold is written as '?'.
QByteArray Kodla(const QString &metin);

// The code page value of one character, or -1 when the code page cannot hold it.
int KodDegeri(QChar karakter);

}  // namespace orvanta::cp1254
