#pragma once

#include "model/Dosya.h"
#include "model/Durum.h"

#include <QLocale>
#include <QString>
#include <QStringView>
#include <memory>
#include <optional>

namespace orvanta {

struct IfadeOnbellegi;

// What the language routines share while they run: the variable table they read and write,
// where their log lines go, the locale of every number they convert, how many calls of
// IfadeHesapla are active, over every route into it (groups, operands, index expressions),
// and what the evaluator keeps between calls to go faster (nothing it keeps changes a result).
struct DilBaglami {
    Durum &durum;
    MesajYazici mesajYaz;
    QLocale yerel = QLocale();
    int etkinCagri = 0;
    std::shared_ptr<IfadeOnbellegi> onbellek = {};
};

// Deep nesting fails with the ordinary message instead of exhausting the stack: the call that
// would be number kEnCokEtkinCagri + 1 fails at once.
inline constexpr int kEnCokEtkinCagri = 1000;

// Positions in an expression are 16-bit, so a longer one fails at once.
inline constexpr qsizetype kEnUzunIfade = 32767;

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

// Whether the first occurrence of the operator in the text may split it into two operands
// (false when it is absent or, by its neighbours, a sign).
bool IslecGecerli(QStringView metin, QChar islec);

}  // namespace orvanta
