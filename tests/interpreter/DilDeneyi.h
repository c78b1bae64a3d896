// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interpreter/Degiskenler.h"
#include "interpreter/Ifade.h"
#include "model/Durum.h"

#include <gtest/gtest.h>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <ostream>

namespace orvanta {

inline const QLocale kTurkce(QLocale::Turkish, QLocale::Turkey);
inline const QLocale kNoktali(QLocale::English, QLocale::UnitedStates);

// A fresh variable table and a log that keeps every line, for one case.
struct Dil {
    Durum durum;
    QStringList gunluk;
    DilBaglami baglam;

    explicit Dil(const QLocale &yerel = QLocale())
        : baglam{durum, [this](const QString &satir) { gunluk << satir; }, yerel} {
        DegiskenleriSifirla(durum);
    }
    Dil(const Dil &) = delete;
    Dil &operator=(const Dil &) = delete;

    // Variables the case starts with; their assignment logs nothing.
    void Ata(const char *ad, const char *deger) {
        ASSERT_TRUE(DegiskenYaz(baglam, QString::fromUtf8(ad), QString::fromUtf8(deger))) << ad;
        ASSERT_TRUE(gunluk.isEmpty()) << ad;
    }
    IfadeSonucu Hesapla(const char *ifade) { return IfadeHesapla(baglam, QString::fromUtf8(ifade)); }
};

// The log line of a failed evaluation of the working text.
inline QString Kullanim(const char *calisma) { return QString::fromUtf8(calisma) + kKullanimHatasi; }

inline QStringList Satirlar(std::initializer_list<QString> satirlar) { return QStringList(satirlar); }

inline void PrintTo(IfadeDurumu durum, std::ostream *os) {
    *os << (durum == IfadeDurumu::Deger ? "Deger" : durum == IfadeDurumu::Bos ? "Bos" : "Hata");
}

}  // namespace orvanta

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &metin, std::ostream *os) { *os << '"' << metin.toStdString() << '"'; }
inline void PrintTo(const QStringList &liste, std::ostream *os) {
    *os << '[';
    for (const QString &s : liste)
        *os << '"' << s.left(200).toStdString() << (s.size() > 200 ? "…" : "") << "\" ";
    *os << ']';
}
QT_END_NAMESPACE
