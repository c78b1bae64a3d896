// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace orvanta {

// A file name is bytes, and not always UTF-8: a name from an archive made on Windows is in
// windows-1254 ("öğrenci.zev" as F6 F0 72 ...). Qt reads such a byte as U+FFFD, which names
// another file. Here each byte that is not part of valid UTF-8 is kept as the lone surrogate
// U+DC00 + byte (U+DCF6 for F6), which no valid name holds, so every name goes through a
// QString and back byte for byte; a valid UTF-8 name reads as Qt reads it.
QString DosyaAdiCoz(const QByteArray &baytlar);
QByteArray DosyaAdiBaytlari(const QString &ad);

// True when the name keeps such a byte: Qt's own file classes (QFileInfo, QFile by name,
// QSaveFile) would reach another name, so only the functions here may open it.
bool HamBaytVar(const QString &ad);

// The name as text for a report: each kept byte as \xF6, everything else as it is.
QString KacisliAd(const QString &ad);

// A name or a text read from a file as one line of a terminal or a log: kept bytes as \xF6,
// control characters as \n, \t, \r, \x1B, \u0085, and line separators and bidirectional or
// invisible format characters as \u2028, \u202E, so that no text can break, forge or hide
// the lines around it. Printable text, Turkish letters included, stays as it is.
QString GorunurMetin(const QString &metin);

// Opens the path for reading by its bytes; only a regular file (a FIFO would wait for a
// writer, a device may never end). False with the file closed otherwise.
bool OkumakIcinAc(QFile &dosya, const QString &yol);
// The same as a file descriptor for the caller to read and close, with the file's size; -1
// when it is refused.
int OkumakIcinAc(const QString &yol, qint64 &boyut);

}  // namespace orvanta
