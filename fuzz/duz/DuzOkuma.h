// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The plain reading of the language (see DuzOkuma.cpp): the oracle the parsed forms are
// compared with. Tests and fuzz targets only.
#include "interpreter/Calistirma.h"
#include "interpreter/Degiskenler.h"
#include "model/Dosya.h"
#include "model/Durum.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace orvanta::duz {

// Evaluation state handed by reference through nested calls: they share the variables in durum,
// the log and the depth count.
struct DilBaglami {
    Durum &durum;
    MesajYazici mesajYaz;
    QLocale yerel = QLocale();
    // Rises for each nested evaluation and falls on return; at kEnCokEtkinCagri the next one fails
    // instead of recursing deeper.
    int etkinCagri = 0;
};

IfadeSonucu IfadeHesapla(DilBaglami &baglam, const QString &ifade);
std::optional<double> IfadeyiSayiyaCevir(DilBaglami &baglam, const QString &ifade);
DegiskenAnahtari AdiAnahtaraCevir(DilBaglami &baglam, const QString &ad);
// A rejected name still writes, under the key it came back with; false means the index gave no
// usable number or a new row found the table full.
[[nodiscard]] bool DegiskenYaz(DilBaglami &baglam, const QString &ad, const QString &deger);
OkunanDeger DegiskenOku(DilBaglami &baglam, const QString &ad);
int16_t KosulHesapla(DilBaglami &baglam, const QString &kosul);

struct Calistirici {
    Durum &durum;
    CalismaSunucusu &sunucu;
    // Refers to the same Durum and logs through sunucu, so both must outlive this object.
    DilBaglami dil;

    Calistirici(Durum &d, CalismaSunucusu &s, const QLocale &yerel = QLocale());
};

int16_t NesneCalistir(Calistirici &c, int16_t &indeks);
int16_t IslemCalistir(Calistirici &c, const QString &metin);
int16_t VeriGirisiCalistir(Calistirici &c, const QString &metin);
int16_t KararCalistir(Calistirici &c, const QString &metin);
int16_t CiktiCalistir(Calistirici &c, const QString &metin);
// Moves indeks only when the body reaches a BaslaDur shape, so the caller's walk stops there too.
int16_t DonguCalistir(Calistirici &c, int16_t &indeks, const QString &metin);
AkisSonucu AkisiCalistir(Calistirici &c);

}  // namespace orvanta::duz
