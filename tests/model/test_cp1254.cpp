// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Cp1254.h"

#include <gtest/gtest.h>

#include <iconv.h>

namespace orvanta {
namespace {

// glibc's converter is the independent reference for every byte it knows.
QString iconvIleCoz(unsigned char bayt, bool *tanimli) {
    iconv_t cd = iconv_open("UTF-16LE", "WINDOWS-1254");
    char girdi[1] = {char(bayt)};
    char16_t cikti[4] = {};
    char *g = girdi;
    char *c = reinterpret_cast<char *>(cikti);
    size_t gk = 1, ck = sizeof cikti;
    *tanimli = iconv(cd, &g, &gk, &c, &ck) != size_t(-1);
    iconv_close(cd);
    return QString::fromUtf16(cikti, 1);
}

TEST(Cp1254, HerBaytGlibcIleAyniOkunurVeGeriYazilir) {
    int tanimsiz = 0;
    for (int b = 0; b < 256; ++b) {
        const QByteArray bayt(1, char(b));
        const QString karakter = cp1254::Coz(bayt);
        ASSERT_EQ(karakter.size(), 1);
        bool tanimli = false;
        const QString beklenen = iconvIleCoz((unsigned char)b, &tanimli);
        if (tanimli) {
            EXPECT_EQ(karakter, beklenen) << "bayt " << b;
        } else {
            // Undefined in the code page: the character of the same number.
            EXPECT_EQ(karakter.at(0).unicode(), b) << "bayt " << b;
            ++tanimsiz;
        }
        EXPECT_EQ(cp1254::Kodla(karakter), bayt) << "bayt " << b;
    }
    EXPECT_EQ(tanimsiz, 7);
}

TEST(Cp1254, TurkceHarfler) {
    EXPECT_EQ(cp1254::Kodla(QStringLiteral("BAŞLA")), QByteArray("\x42\x41\xDE\x4C\x41"));
    EXPECT_EQ(cp1254::Coz(QByteArray("\xD0\xDD\xDE\xF0\xFD\xFE")), QStringLiteral("ĞİŞğış"));
    EXPECT_EQ(cp1254::Kodla(QStringLiteral("çÇöÖüÜ€")), QByteArray("\xE7\xC7\xF6\xD6\xFC\xDC\x80"));
}

TEST(Cp1254, TutulamayanKarakterSoruIsaretiOlur) {
    // Þ and ð are Latin-1 but not windows-1254; a character beyond the basic plane is one '?'.
    EXPECT_EQ(cp1254::Kodla(QStringLiteral("aÞbðc")), QByteArray("a?b?c"));
    EXPECT_EQ(cp1254::Kodla(QStringLiteral("x\U0001F600y")), QByteArray("x?y"));
    EXPECT_EQ(cp1254::Kodla(QStringLiteral("Ωж")), QByteArray("??"));
    EXPECT_EQ(cp1254::KodDegeri(QChar(0x03A9)), -1);
    EXPECT_EQ(cp1254::KodDegeri(QChar(0x0130)), 0xDD);
}

}  // namespace
}  // namespace orvanta
