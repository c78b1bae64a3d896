// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Cp1254.h"

#include <array>

namespace orvanta::cp1254 {
namespace {

// Bytes 80..9F. The undefined ones (81 8D 8E 8F 90 9D 9E) map to the control character of
// the same number, so that reading and writing them is lossless.
constexpr std::array<char16_t, 32> kUst80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x008E, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,
};

// Where the code page differs from Latin-1 in A0..FF: the Turkish letters.
char16_t ustYarim(unsigned char b) {
    switch (b) {
    case 0xD0: return 0x011E;  // Ğ
    case 0xDD: return 0x0130;  // İ
    case 0xDE: return 0x015E;  // Ş
    case 0xF0: return 0x011F;  // ğ
    case 0xFD: return 0x0131;  // ı
    case 0xFE: return 0x015F;  // ş
    default: return b;
    }
}

constexpr std::array<char16_t, 256> tabloOlustur() {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 0x80; ++b)
        t[size_t(b)] = char16_t(b);
    for (int b = 0x80; b < 0xA0; ++b)
        t[size_t(b)] = kUst80[size_t(b - 0x80)];
    return t;
}

const std::array<char16_t, 256> &tablo() {
    static const std::array<char16_t, 256> t = [] {
        auto t = tabloOlustur();
        for (int b = 0xA0; b < 0x100; ++b)
            t[size_t(b)] = ustYarim((unsigned char)b);
        return t;
    }();
    return t;
}

}  // namespace

char16_t Karakter(unsigned char bayt) { return tablo()[bayt]; }

QString Coz(QByteArrayView baytlar) {
    const auto &t = tablo();
    QString metin(baytlar.size(), Qt::Uninitialized);
    QChar *hedef = metin.data();
    for (qsizetype i = 0; i < baytlar.size(); ++i)
        hedef[i] = QChar(t[(unsigned char)baytlar[i]]);
    return metin;
}

int KodDegeri(QChar karakter) {
    const char16_t u = karakter.unicode();
    if (u < 0x80)
        return u;
    if (u >= 0xA0 && u <= 0xFF)
        return ustYarim((unsigned char)u) == u ? u : -1;
    for (int b = 0x80; b < 0xA0; ++b)
        if (kUst80[size_t(b - 0x80)] == u)
            return b;
    switch (u) {
    case 0x011E: return 0xD0;
    case 0x0130: return 0xDD;
    case 0x015E: return 0xDE;
    case 0x011F: return 0xF0;
    case 0x0131: return 0xFD;
    case 0x015F: return 0xFE;
    default: return -1;
    }
}

QByteArray Kodla(const QString &metin) {
    QByteArray baytlar;
    baytlar.reserve(metin.size());
    for (qsizetype i = 0; i < metin.size(); ++i) {
        // A character beyond the basic plane is one character, so one '?'.
        if (metin[i].isHighSurrogate() && i + 1 < metin.size() && metin[i + 1].isLowSurrogate())
            ++i;
        const int kod = KodDegeri(metin[i]);
        baytlar.append(char(kod < 0 ? '?' : kod));
    }
    return baytlar;
}

}  // namespace orvanta::cp1254
