// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dil/Islecler.h"
#include "model/Dosya.h"
#include "model/Durum.h"

#include <QLocale>
#include <QString>
#include <QStringView>
#include <memory>
#include <optional>

namespace orvanta {

struct Yurutucu;

// What the language routines share while they run: the variable table they read and write,
// where their log lines go, the locale of every number they convert, how many calls of the
// evaluator are active (over every route into it: groups, operands, index expressions), and
// what a run keeps between calls (the forms it runs, the names it resolved to variables).
struct DilBaglami {
    Durum &durum;
    MesajYazici mesajYaz;
    QLocale yerel = QLocale();
    int etkinCagri = 0;
    std::shared_ptr<Yurutucu> yurutucu = {};
    // Set only while a failed expression is evaluated again, quietly, to find out why it
    // failed: the first cause met is written there (see HataNedenleri.h).
    QString *neden = nullptr;
};

// The one message of every failed evaluation; the log line is the working text followed by it.
inline const QString kKullanimHatasi = QStringLiteral(" ifadesinde değer ataması yapılmadan kullanım tespit edildi!");

enum class IfadeDurumu {
    Deger,  // metin holds the value
    Bos,    // the expression was empty or all spaces: no value, no log line, not a failure
    Hata,   // the evaluation failed and the log has its lines
};

struct IfadeSonucu {
    QString metin;  // the value as text; empty unless durum is Deger
    IfadeDurumu durum = IfadeDurumu::Bos;
};

// Evaluates an expression of the students' language; failures are logged, never thrown.
IfadeSonucu IfadeHesapla(DilBaglami &baglam, const QString &ifade);

// The value of an expression as a number: empty for a failure and for an empty expression alike,
// which is what every caller that needs a number wants.
std::optional<double> IfadeyiSayiyaCevir(DilBaglami &baglam, const QString &ifade);

}  // namespace orvanta
