// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why a shape failed, said in its text and the values at that moment. Nothing here runs
// while a run goes well: the reasons are made where a failure is found, and an expression's
// reason by evaluating it again, quietly, once it has failed.

#include "DilOrtak.h"

#include <QString>
#include <cstdint>

namespace orvanta {

namespace neden {
inline QString SifiraBolme(const QString &bolen) { return bolen + QStringLiteral(": sıfıra bölme"); }
inline QString SayiDegil(const QString &deger) { return QStringLiteral("«%1» bir sayı değil").arg(deger); }
inline QString AdimSifir(const QString &dongu) { return dongu + QStringLiteral(": adım sıfır olamaz"); }
inline QString DizinTamSayi(const QString &eleman) { return eleman + QStringLiteral(": dizin tam sayı olmalı"); }
inline QString DegeriYok(const QString &ad) { return ad + QStringLiteral(" okunuyor ama değeri yok"); }
inline QString DizinSiniri(const QString &eleman) {
    return eleman + QStringLiteral(": dizin -32768 ile 32767 arasında olmalı");
}
inline QString CokBuyuk(const QString &ifade) { return ifade + QStringLiteral(": sonuç çok büyük"); }
inline QString Tanimsiz(const QString &ifade) { return ifade + QStringLiteral(": sonuç tanımsız"); }
inline QString TamSayiSiniri(const QString &ifade) {
    return ifade + QStringLiteral(": sayılar tam sayı sınırını aşıyor");
}
inline QString Okunmaz(const QString &ifade) { return ifade + QStringLiteral(": sonuç sayı olarak okunamıyor"); }
inline QString Kapanmamis(const QString &ifade) { return QStringLiteral("«%1»: kapanmamış parantez").arg(ifade); }
inline QString AdHatali(const QString &ad) { return QStringLiteral("«%1» geçerli bir değişken adı değil").arg(ad); }
inline QString CokUzun() { return QStringLiteral("ifade çok uzun"); }
inline QString CokDerin() { return QStringLiteral("ifade çok derin iç içe"); }
inline QString Bos(const QString &yer, const QString &ne) { return QStringLiteral("%1: %2 boş").arg(yer, ne); }
inline QString Hesaplanamadi(const QString &ifade) { return QStringLiteral("«%1» hesaplanamadı").arg(ifade); }
}  // namespace neden

// Writes a cause where the quiet evaluation wants one; the text is made only then.
template <class Yap> inline void NedenYaz(DilBaglami &baglam, Yap &&yap) {
    if (baglam.neden && baglam.neden->isNull())
        *baglam.neden = yap();
}

// A name that gave no number: nothing under it (or an empty text), or a text that is none.
inline QString YuvaNedeni(const DegiskenTablosu &tablo, const QString &ad, qsizetype yuva) {
    const QString deger = yuva < 0 ? QString() : tablo.YuvaDegeri(yuva).Metni();
    return deger.isEmpty() ? neden::DegeriYok(ad) : neden::SayiDegil(deger);
}

// A piece of the form's text by its place, trimmed; empty where the place lies outside it.
QString ParcaMetni(const SekilFormu &f, const Yer &yer);

// Why node kok failed (or gave no number where one was needed), with the table as it stands:
// the expression evaluated again with no log line. ne names the part for an empty one
// ("başlangıç"), yer is the text that names the place ("i=1,,1").
QString IfadeNedeni(DilBaglami &baglam, Yurutucu &y, const SekilFormu &f, int32_t kok, const QString &yer,
                    const QString &ne);

// Why a name cannot be written: its index, or a full table.
QString YazmaNedeni(DilBaglami &baglam, Yurutucu &y, const SekilFormu &f, const AdFormu &ad);

// Why a name cannot be read as a number (a condition's name, a loop's variable).
QString OkumaNedeni(DilBaglami &baglam, Yurutucu &y, const SekilFormu &f, const AdFormu &ad);

// Why a decision's condition failed.
QString KosulNedeni(DilBaglami &baglam, Yurutucu &y, const SekilFormu &f);

}  // namespace orvanta
