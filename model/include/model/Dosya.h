#pragma once

#include "model/Diyagram.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <functional>

namespace orvanta {

// How the model reports to the message log without knowing the window.
using MesajYazici = std::function<void(const QString &)>;

inline const QString kDosyaAcilamadi = QStringLiteral("Dosya açılamadı!");
inline const QString kDosyaAcilmadi = QStringLiteral("Dosya açılmadı!");

// Writes the diagram in the current layout. On any failure the log gets "Dosya açılmadı!",
// an existing file stays whole and the result is false.
bool DosyaKaydet(const Nesneler &nesneler, const QString &surumMetni, const QString &yol, const MesajYazici &mesajYaz);

// The bytes DosyaKaydet writes.
QByteArray DiyagramBaytlari(const Nesneler &nesneler, const QString &surumMetni);

// Replaces the diagram by the one read from the path, in either layout. When the file
// cannot be read or has no usable count line, the log gets "Dosya açılamadı!", the diagram
// stays as it was and the result is false.
bool DosyaYukle(Nesneler &nesneler, const QString &yol, const MesajYazici &mesajYaz, const QLocale &yerel = QLocale());

// The same on bytes already read; no logging. False when there is no usable count line.
bool DiyagramiCoz(Nesneler &nesneler, const QByteArray &baytlar, const QLocale &yerel = QLocale());

}  // namespace orvanta
