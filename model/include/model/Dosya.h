// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Diyagram.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <functional>
#include <memory>

class QSaveFile;

namespace orvanta {

// How the model reports to the message log without knowing the window.
using MesajYazici = std::function<void(const QString &)>;

inline const QString kDosyaAcilamadi = QStringLiteral("Dosya açılamadı!");
inline const QString kDosyaAcilmadi = QStringLiteral("Dosya açılmadı!");

// The largest file DosyaYukle reads: far beyond any diagram of 32,767 shapes a person makes.
inline constexpr qint64 kEnBuyukDiyagramBaytlari = qint64(256) << 20;

// Starts replacing the file at yol: the bytes go to a temporary file beside it, which takes
// the file's place on commit. Never writes in place. Null when the target exists but is not
// a regular file (a FIFO, a device, a folder), the name keeps a byte that is not UTF-8
// (HamBaytVar: it would be written under another name) or the temporary file cannot be made;
// the target is then untouched.
std::unique_ptr<QSaveFile> KayitAc(const QString &yol);

// The two steps that fill the temporary file, each QSaveFile's own when left empty. A test
// gives its own to make a write or the flush fail, as only a full or failing disk does.
struct KayitAdimlari {
    std::function<qint64(QSaveFile &, const char *, qint64)> Yaz;
    std::function<bool(QSaveFile &)> Bosalt;
};

// Writes all the bytes, checking every write's count and the flush, and commits. On any
// failure the temporary file is removed, the target stays byte for byte as it was and the
// result is false. Every writer of a file the user sees ends here: pictures and reports are
// made in memory first, so that nothing streams into the file on its own.
bool KayitBitir(QSaveFile &dosya, const QByteArray &baytlar, const KayitAdimlari &adimlar = {});

// KayitAc and KayitBitir in one.
bool KayitYaz(const QString &yol, const QByteArray &baytlar);

// Writes the diagram in the current layout. On any failure the log gets "Dosya açılmadı!",
// an existing file stays whole and the result is false.
bool DosyaKaydet(const Nesneler &nesneler, const QString &surumMetni, const QString &yol, const MesajYazici &mesajYaz);

// The bytes DosyaKaydet writes.
QByteArray DiyagramBaytlari(const Nesneler &nesneler, const QString &surumMetni);

// Replaces the diagram by the one read from the path (opened by its bytes, so any name from
// DosyaAdiCoz opens), in either layout. When the path is
// not a regular file, is larger than kEnBuyukDiyagramBaytlari, cannot be read or has no
// usable count line, the log gets "Dosya açılamadı!", the diagram
// stays as it was and the result is false.
bool DosyaYukle(Nesneler &nesneler, const QString &yol, const MesajYazici &mesajYaz, const QLocale &yerel = QLocale());

// The same on bytes already read; no logging. False when there is no usable count line.
bool DiyagramiCoz(Nesneler &nesneler, const QByteArray &baytlar, const QLocale &yerel = QLocale());

}  // namespace orvanta
