// SPDX-License-Identifier: GPL-3.0-or-later
// File names as bytes: any name goes through a QString and back unchanged, a valid UTF-8
// name reads as Qt reads it, and a name that is not UTF-8 opens and is shown escaped.
#include "HamAdlar.h"
#include "model/Dosya.h"
#include "model/DosyaAdi.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSaveFile>

#include <sys/stat.h>

namespace orvanta {
namespace {

// Valid UTF-8 by Qt's own decoder: it reads every other byte as U+FFFD, so the bytes
// do not come back.
bool qtIcinGecerli(const QByteArray &b) { return QString::fromUtf8(b).toUtf8() == b; }

QByteArray baytlar(std::initializer_list<int> b) {
    QByteArray s;
    for (const int c : b)
        s.append(char(c));
    return s;
}

void adiDene(const QByteArray &b) {
    const QString ad = DosyaAdiCoz(b);
    ASSERT_EQ(DosyaAdiBaytlari(ad), b) << b.toHex().constData();
    if (qtIcinGecerli(b)) {
        ASSERT_EQ(ad, QString::fromUtf8(b)) << b.toHex().constData();
        ASSERT_FALSE(HamBaytVar(ad)) << b.toHex().constData();
    } else {
        ASSERT_TRUE(HamBaytVar(ad)) << b.toHex().constData();
    }
}

// Every string of one and two bytes, and four-byte strings over the bytes where UTF-8's
// rules change (overlong forms, surrogates, the end of Unicode, truncated sequences).
TEST(DosyaAdi, HerAdBaytBaytGeriGelir) {
    for (int a = 1; a < 256; ++a) {
        adiDene(baytlar({a}));
        for (int b = 1; b < 256; ++b)
            adiDene(baytlar({a, b}));
    }
    const int sinirlar[] = {0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0,
                            0xC1, 0xC2, 0xDF, 0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5};
    for (const int a : sinirlar)
        for (const int b : sinirlar)
            for (const int c : sinirlar)
                for (const int d : sinirlar)
                    adiDene(baytlar({a, b, c, d}));
}

TEST(DosyaAdi, GorunurVeKacisliMetin) {
    const struct {
        QByteArray baytlar;
        const char *gorunur;  // GorunurMetin
        const char *kacisli;  // KacisliAd
    } durumlar[] = {
        {"\xC3\xB6\xC4\x9Frenci.zev", "\xC3\xB6\xC4\x9Frenci.zev", "\xC3\xB6\xC4\x9Frenci.zev"},
        {"\xF6\xF0renci.zev", "\\xF6\\xF0renci.zev", "\\xF6\\xF0renci.zev"},
        {"a\nToplam: 9/9", "a\\nToplam: 9/9", "a\nToplam: 9/9"},
        {"a\r\tb\x1B[2Jc\x7F", "a\\r\\tb\\x1B[2Jc\\x7F", "a\r\tb\x1B[2Jc\x7F"},
        {"a\xC2\x85"
         "b",
         "a\\u0085b",
         "a\xC2\x85"
         "b"},  // NEL
        {"a\xE2\x80\xA8"
         "b",
         "a\\u2028b",
         "a\xE2\x80\xA8"
         "b"},                                                                      // line separator
        {"ali\xE2\x80\xAEvez.exe", "ali\\u202Evez.exe", "ali\xE2\x80\xAEvez.exe"},  // right-to-left override
        {"\xF0\x9F\x98\x80.zev", "\xF0\x9F\x98\x80.zev", "\xF0\x9F\x98\x80.zev"},
    };
    for (const auto &d : durumlar) {
        const QString ad = DosyaAdiCoz(d.baytlar);
        EXPECT_EQ(GorunurMetin(ad), QString::fromUtf8(d.gorunur)) << d.baytlar.toHex().constData();
        EXPECT_EQ(KacisliAd(ad), QString::fromUtf8(d.kacisli)) << d.baytlar.toHex().constData();
    }
}

class HamAd : public ::testing::Test {
protected:
    QByteArray yol(const QByteArray &ad) const { return gecici.Yol(ad); }
    QStringList klasor() const { return QDir(gecici.Yolu()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    HamGeciciKlasor gecici;
};

TEST_F(HamAd, OkunurYazilmazBaskaAdaYazilmaz) {
    const QByteArray diyagram = DiyagramBaytlari({Nesne{}, Nesne{}}, QStringLiteral("v.9.3.1"));
    const QByteArray ad = yol("\xF6\xF0renci.zev");
    ASSERT_TRUE(gecici.Yaz("\xF6\xF0renci.zev", diyagram));

    QFile dosya;
    ASSERT_TRUE(OkumakIcinAc(dosya, DosyaAdiCoz(ad)));
    EXPECT_EQ(dosya.readAll(), diyagram);
    Nesneler nesneler;
    EXPECT_TRUE(DosyaYukle(nesneler, DosyaAdiCoz(ad), {}));
    EXPECT_EQ(nesneler.size(), size_t(2));

    // Writing it would reach another name ("??renci.zev" or "\uFFFD\uFFFDrenci.zev"): refused.
    const QStringList once = klasor();
    EXPECT_EQ(KayitAc(DosyaAdiCoz(yol("\xF6\xF0renci2.zev"))), nullptr);
    QString mesaj;
    EXPECT_FALSE(
        DosyaKaydet(nesneler, QStringLiteral("v.9.3.1"), DosyaAdiCoz(ad), [&](const QString &m) { mesaj = m; }));
    EXPECT_EQ(mesaj, kDosyaAcilmadi);
    EXPECT_EQ(klasor(), once);
    QFile ayni;
    ASSERT_TRUE(OkumakIcinAc(ayni, DosyaAdiCoz(ad)));
    EXPECT_EQ(ayni.readAll(), diyagram);
}

// Only a regular file opens, and a FIFO without a writer is refused at once.
TEST_F(HamAd, YalnizcaDuzenliDosyaAcilir) {
    const QByteArray fifo = yol("boru\xFD.zev");
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    ASSERT_EQ(::mkdir(yol("klas\xF6r").constData(), 0700), 0);
    for (const QByteArray &ad : {fifo, yol("klas\xF6r"), yol("yok\xF6.zev"), QByteArray()}) {
        QFile dosya;
        EXPECT_FALSE(OkumakIcinAc(dosya, DosyaAdiCoz(ad))) << ad.constData();
        EXPECT_FALSE(dosya.isOpen());
    }
}

}  // namespace
}  // namespace orvanta
