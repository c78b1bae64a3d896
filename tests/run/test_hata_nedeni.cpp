// SPDX-License-Identifier: GPL-3.0-or-later
#include "BetikliSunucu.h"
#include "HataTablosu.h"
#include "SekilKur.h"
#include "interpreter/Calistirma.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

std::string yazi(const QString &s) { return s.toStdString(); }

// Each way a shape fails, with what the run says of it. The log is the run's own, as before.
TEST(HataNedeni, HerHataDegerleriyleAnlatilir) {
    for (const HataDurumu &t : HataDurumlari()) {
        Durum d = CalismaDurumu();
        d.Nesneler = HataDiyagrami(t);
        BetikliSunucu sunucu(d);
        sunucu.girdiler.assign(t.girdiler.cbegin(), t.girdiler.cend());
        Calistirici c(d, sunucu, QLocale(QLocale::Turkish, QLocale::Turkey));
        const AkisSonucu s = AkisiCalistir(c);
        const std::string ne = t.sekiller.back().metin;
        ASSERT_EQ(s.bitis, AkisBitisi::NesneHatasi) << ne;
        EXPECT_EQ(s.nesne, t.nesne) << ne;
        EXPECT_EQ(yazi(s.aciklama), t.aciklama);
        // The log says what it always said: the explanation is no line of it.
        EXPECT_FALSE(sunucu.gunluk.contains(s.aciklama)) << ne;
        EXPECT_EQ(sunucu.gunluk.last(), QStringLiteral("İşaretli nesnede problem oluştu!")) << ne;
    }
}

// A run that ends well, after one that failed on the same host, explains nothing.
TEST(HataNedeni, BasariliCalismadaAciklamaYok) {
    Durum d = CalismaDurumu();
    d.Nesneler = HataDiyagrami({{{Islem, "x=1/y"}}, {}, 1, ""});
    BetikliSunucu sunucu(d);
    Calistirici c(d, sunucu, QLocale(QLocale::Turkish, QLocale::Turkey));
    EXPECT_FALSE(AkisiCalistir(c).aciklama.isEmpty());
    d.Nesneler[1].Icerik = QStringLiteral("x=1");
    const AkisSonucu s = AkisiCalistir(c);
    EXPECT_EQ(s.bitis, AkisBitisi::Normal);
    EXPECT_TRUE(s.aciklama.isEmpty());
    EXPECT_TRUE(c.hataNedeni.isNull());
}

}  // namespace
}  // namespace orvanta
