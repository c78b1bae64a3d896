// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/Izleme.h"
#include "model/Cp1254.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

std::vector<DegiskenSatiri> tablo(const QStringList &adlar) {
    std::vector<DegiskenSatiri> t;
    for (const QString &ad : adlar)
        t.push_back({ad, ad + QStringLiteral("_deger")});
    t.push_back({});  // the spare
    return t;
}

QStringList adlar(const std::vector<DegiskenSatiri> &t) {
    QStringList a;
    for (size_t i = 0; i + 1 < t.size(); ++i)
        a << t[i].Ad;
    return a;
}

TEST(KarakterSirasi, HarflerRakamlarVeDigerleri) {
    const struct {
        char16_t c;
        int sira;
    } durumlar[] = {
        {u'a', 1},   {u'A', 2},  {u'ç', 7},  {u'Ç', 8},  {u'ğ', 17},  {u'ı', 21},  {u'I', 22},
        {u'i', 23},  {u'İ', 24}, {u'ş', 47}, {u'Ş', 48}, {u'z', 63},  {u'Z', 64},  {u'0', 100},
        {u'9', 109}, {u' ', 32}, {u'_', 95}, {u'(', 40}, {u'â', 226}, {u'€', 128}, {u'Ω', 63},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(KarakterSirasi(QChar(d.c)), d.sira) << int(d.c);
}

// Every character: those of the code page by letter, digit or code page value, all others as '?'.
TEST(KarakterSirasi, HerKarakter) {
    const QString harfler = QStringLiteral("aAbBcCçÇdDeEfFgGğĞhHıIiİjJkKlLmMnNoOöÖpPqQrRsSşŞtTuUüÜvVwWxXyYzZ");
    for (int u = 0; u < 0x10000; ++u) {
        const QChar c(static_cast<char16_t>(u));
        const int kod = cp1254::KodDegeri(c);
        int beklenen = kod < 0 ? 63 : kod;
        if (c >= u'0' && c <= u'9')
            beklenen = 100 + (u - u'0');
        else if (const qsizetype yer = harfler.indexOf(c); yer >= 0)
            beklenen = int(yer) + 1;
        ASSERT_EQ(KarakterSirasi(c), beklenen) << u;
    }
}

TEST(DegiskenleriSirala, HarmanlamaSirasi) {
    const QStringList siralar[] = {
        {QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("B")},
        {QStringLiteral("c"), QStringLiteral("C"), QStringLiteral("ç"), QStringLiteral("Ç"), QStringLiteral("d")},
        {QStringLiteral("ı"), QStringLiteral("I"), QStringLiteral("i"), QStringLiteral("İ")},
        {QStringLiteral("z"), QStringLiteral("Z")},
        {QStringLiteral("abc"), QStringLiteral("aBc"), QStringLiteral("Abc")},
        {QStringLiteral("ab"), QStringLiteral("abc")},
        {QStringLiteral("x_"), QStringLiteral("x1")},
        {QStringLiteral("Z_"), QStringLiteral("Z9")},
        {QStringLiteral("A(2)"), QStringLiteral("A(10)")},
        {QStringLiteral("A(1)"), QStringLiteral("AB"), QStringLiteral("A(9)")},
        {QStringLiteral("A(-1)"), QStringLiteral("Aa")},
    };
    for (const QStringList &beklenen : siralar) {
        QStringList ters = beklenen;
        std::reverse(ters.begin(), ters.end());
        auto t = tablo(ters);
        DegiskenleriSirala(t);
        EXPECT_EQ(adlar(t), beklenen) << beklenen.join(u' ').toStdString();
        EXPECT_EQ(t.back(), DegiskenSatiri{});  // the spare stays where it is
    }
}

TEST(DegiskenleriSirala, SatirlarBirlikteTasinir) {
    std::vector<DegiskenSatiri> t = {
        {QStringLiteral("y"), QStringLiteral("2")}, {QStringLiteral("x"), QStringLiteral("1")}, {}};
    DegiskenleriSirala(t);
    EXPECT_EQ(t[0], (DegiskenSatiri{QStringLiteral("x"), QStringLiteral("1")}));
    EXPECT_EQ(t[1], (DegiskenSatiri{QStringLiteral("y"), QStringLiteral("2")}));
}

TEST(DegiskenleriSirala, BasarisizKarsilastirmaSiralamayiBitirir) {
    // z and A(1) swap; then A(1) against A(99999) fails (no 16-bit index) and the sort ends,
    // so z is never moved past A(99999).
    auto t = tablo({QStringLiteral("z"), QStringLiteral("A(1)"), QStringLiteral("A(99999)")});
    DegiskenleriSirala(t);
    EXPECT_EQ(adlar(t), (QStringList{QStringLiteral("A(1)"), QStringLiteral("z"), QStringLiteral("A(99999)")}));

    auto u = tablo({QStringLiteral("b"), QStringLiteral("A("), QStringLiteral("A(1)")});
    DegiskenleriSirala(u);
    EXPECT_EQ(adlar(u), (QStringList{QStringLiteral("A("), QStringLiteral("b"), QStringLiteral("A(1)")}));
}

// What the sort found in order stands through additions and writes of values; a swap it did
// not make, or the table replaced, voids it, and the next sort looks at every row again.
TEST(DegiskenleriSirala, SiraBilgisiYabanciTakastaVeAtamadaGecersiz) {
    const QStringList sirali{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    DegiskenTablosu t(tablo({QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")}));
    SiraBilgisi bilgi;
    DegiskenleriSirala(t, bilgi);
    EXPECT_EQ(bilgi.SiraliSatirlar(t), 3);
    EXPECT_EQ(bilgi.Ayrac(t), QString());
    t.Ekle(QStringLiteral("d(1)"), {});
    t.DegerYaz(0, QStringLiteral("1"));
    EXPECT_EQ(bilgi.SiraliSatirlar(t), 3);
    DegiskenleriSirala(t, bilgi);
    EXPECT_EQ(bilgi.SiraliSatirlar(t), 4);
    EXPECT_EQ(bilgi.Ayrac(t), OndalikAyraci(QLocale()));  // a name with an index

    t.Takas(0, 3);
    EXPECT_EQ(bilgi.SiraliSatirlar(t), 0);
    DegiskenleriSirala(t, bilgi);
    EXPECT_EQ(adlar(t.Satirlar()), sirali + QStringList{QStringLiteral("d(1)")});

    t.Ata(tablo({QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_EQ(bilgi.SiraliSatirlar(t), 0);
    DegiskenleriSirala(t, bilgi);
    EXPECT_EQ(adlar(t.Satirlar()), sirali);

    // Known of one table, nothing of another.
    DegiskenTablosu u(tablo({QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_EQ(bilgi.SiraliSatirlar(u), 0);
    DegiskenleriSirala(u, bilgi);
    EXPECT_EQ(adlar(u.Satirlar()), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST(AdOnceMi, EsitAdlarVeOnek) {
    EXPECT_EQ(AdOnceMi(QStringLiteral("ab"), QStringLiteral("ab")), true);
    EXPECT_EQ(AdOnceMi(QStringLiteral("abc"), QStringLiteral("ab")), false);
    EXPECT_EQ(AdOnceMi(QString(), QStringLiteral("a")), true);
    EXPECT_EQ(AdOnceMi(QStringLiteral("A(x)"), QStringLiteral("A(1)")), std::nullopt);
}

TEST(GorunenDeger, VirgulluDegerUcOndalikla) {
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    const struct {
        const char *deger;
        const char *gorunen;
    } durumlar[] = {
        {"12", "12"},
        {"3,5", "3,500"},
        {"1234,5", "1.234,500"},
        {"-1234567,25", "-1.234.567,250"},
        {"0,0005", "0,001"},  // half away from zero
        {"-0,0005", "-0,001"},
        {"0,0004", "0,000"},
        {"-0,0004", "0,000"},  // no minus on a value that shows as zero
        {"0,333333333333333", "0,333"},
        {"2,9995", "3,000"},
        {"1,0005", "1,001"},  // 1,0005 is not exact in binary; its 15-digit form decides
        {"1,5E+20", "150.000.000.000.000.000.000,000"},
        {"ali", "ali"},
        {"", ""},
        {"1.5", "1.5"},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(GorunenDeger(QString::fromUtf8(d.deger), tr), QString::fromUtf8(d.gorunen)) << d.deger;
    EXPECT_EQ(GorunenDeger(QStringLiteral("a,b"), tr), std::nullopt);
}

TEST(GorunenDeger, NoktaliYerel) {
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(GorunenDeger(QStringLiteral("3.5"), en), QStringLiteral("3.5"));  // no comma: as it is
    EXPECT_EQ(GorunenDeger(QStringLiteral("3,5"), en), std::nullopt);           // grouping is not a number
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

TEST(IzlemeIzgarasi, GosterilemeyenDegerEskiMetniKorur) {
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    std::vector<DegiskenSatiri> t = {
        {QStringLiteral("x"), QStringLiteral("2,5")}, {QStringLiteral("y"), QStringLiteral("7")}, {}};
    IzlemeIzgarasi izgara;
    izgara.Doldur(t, tr);
    ASSERT_EQ(izgara.SatirSayisi(), 2);
    EXPECT_EQ(izgara.Hucre(0, 1), QStringLiteral("2,500"));

    t[0].Deger = QStringLiteral("1,2,3");
    t[1].Deger = QStringLiteral("8");
    izgara.Doldur(t, tr);
    EXPECT_EQ(izgara.Hucre(0, 1), QStringLiteral("2,500"));
    EXPECT_EQ(izgara.Hucre(1, 1), QStringLiteral("8"));

    // Rows dropped and added again start empty.
    izgara.BoyutAyarla(0);
    izgara.Doldur(t, tr);
    EXPECT_EQ(izgara.Hucre(0, 0), QStringLiteral("x"));
    EXPECT_EQ(izgara.Hucre(0, 1), QString());
}

}  // namespace
}  // namespace orvanta

#include <random>

namespace orvanta {
namespace {

// The sort works on values computed once per name and skips a table already in order; it
// must leave every table exactly as the plain exchange sort over AdOnceMi would.
TEST(DegiskenleriSirala, DuzDegisTokusSiralamasiylaAyni) {
    const auto duzSiralama = [](std::vector<DegiskenSatiri> &t) {
        const int n = int(t.size()) - 1;
        for (int i = 0; i <= n - 2; ++i)
            for (int j = i + 1; j <= n - 1; ++j) {
                const auto once = AdOnceMi(t[size_t(i)].Ad, t[size_t(j)].Ad);
                if (!once)
                    return;
                if (!*once)
                    std::swap(t[size_t(i)], t[size_t(j)]);
            }
    };
    const QString harfler = QStringLiteral("aAbBıIiİçÇzZ_ M09()-,");
    std::mt19937 uretec(20261222);
    for (int deneme = 0; deneme < 3000; ++deneme) {
        std::vector<DegiskenSatiri> t;
        const int n = int(uretec() % 12);
        for (int k = 0; k < n; ++k) {
            QString ad;
            const int uzunluk = int(uretec() % 6);
            for (int c = 0; c < uzunluk; ++c)
                ad += harfler[qsizetype(uretec() % harfler.size())];
            if (uretec() % 3 == 0)
                ad = QStringLiteral("A(%1)").arg(int(uretec() % 40) - 5);
            t.push_back({ad, QString::number(k)});
        }
        t.push_back({});
        if (deneme % 2)
            duzSiralama(t);  // half of the tables start sorted, as they do during a run
        auto beklenen = t;
        duzSiralama(beklenen);
        DegiskenleriSirala(t);
        ASSERT_EQ(t, beklenen) << "deneme " << deneme;
    }
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

// The plain exchange sort over AdOnceMi, on a copy of the rows.
std::vector<DegiskenSatiri> duzSiralanmis(std::vector<DegiskenSatiri> t) {
    const int n = int(t.size()) - 1;
    for (int i = 0; i <= n - 2; ++i)
        for (int j = i + 1; j <= n - 1; ++j) {
            const auto once = AdOnceMi(t[size_t(i)].Ad, t[size_t(j)].Ad);
            if (!once)
                return t;
            if (!*once)
                std::swap(t[size_t(i)], t[size_t(j)]);
        }
    return t;
}

// A name from letters whose ranks collide (n and "!", M and a blank), digits, and indices
// that compare as numbers or fail, so that ties and failing comparisons come up.
QString rastgeleAd(std::mt19937 &uretec) {
    const QString harfler = QStringLiteral("aAnN!M bB_09ıI");
    switch (uretec() % 8) {
    case 0: return QStringLiteral("A(%1)").arg(int(uretec() % 60) - 5);
    case 1: return QStringLiteral("A(0%1)").arg(int(uretec() % 9));
    case 2: return uretec() % 20 == 0 ? QStringLiteral("A(99999)") : QStringLiteral("B(%1)").arg(uretec() % 7);
    case 3: return QStringLiteral("A(%1,5)").arg(uretec() % 4);  // an index only where the comma is decimal
    default: {
        QString ad;
        const int uzunluk = 1 + int(uretec() % 3);
        for (int c = 0; c < uzunluk; ++c)
            ad += harfler[qsizetype(uretec() % harfler.size())];
        return ad;
    }
    }
}

// A run's table refreshed again and again while rows are added, one at a time, a few, or
// many at once, and now and then with the default locale switched between a decimal comma
// and a point: after every refresh the rows stand exactly where the plain exchange sort,
// given the same history, leaves them.
TEST(DegiskenleriSirala, TablodaHizliYolDuzSiralamaylaAyni) {
    const QLocale varsayilan;
    std::mt19937 uretec(20261222);
    for (int calisma = 0; calisma < 300; ++calisma) {
        DegiskenTablosu tablo;
        tablo.Sifirla();
        SiraBilgisi bilgi;
        std::vector<DegiskenSatiri> beklenen(1);
        const int yenilemeler = 1 + int(uretec() % 30);
        for (int y = 0; y < yenilemeler; ++y) {
            const int eklenecek = uretec() % 10 == 0 ? 40 + int(uretec() % 30) : int(uretec() % 3);
            for (int e = 0; e < eklenecek; ++e) {
                const QString ad = rastgeleAd(uretec);
                if (tablo.Bul(ad) >= 0)
                    continue;
                tablo.Ekle(ad, QString::number(e));
                beklenen.back() = {ad, QString::number(e)};
                beklenen.emplace_back();
            }
            if (uretec() % 8 == 0)
                QLocale::setDefault(uretec() % 2 ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                 : QLocale(QLocale::Turkish, QLocale::Turkey));
            DegiskenleriSirala(tablo, bilgi);
            beklenen = duzSiralanmis(beklenen);
            ASSERT_EQ(tablo, beklenen) << "çalışma " << calisma << ", yenileme " << y;
            for (size_t i = 0; i + 1 < beklenen.size(); ++i)
                ASSERT_EQ(tablo.Bul(beklenen[i].Ad), qsizetype(i));
        }
    }
    QLocale::setDefault(varsayilan);
}

// Filled from the variable table again and again, the grid holds exactly what a fill of
// every row would give, including cells that keep their text because the value cannot be
// shown, across new runs and the clear command.
TEST(IzlemeIzgarasi, TablodanDoldurmaHerSatiriDoldurmaklaAyni) {
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    const QString degerler[] = {
        QStringLiteral("7"), QStringLiteral("2,5"),    QStringLiteral("1,2,3"), QStringLiteral("ali"),
        QString(),           QStringLiteral("-0,0005")};
    std::mt19937 uretec(7);
    DegiskenTablosu tablo;
    tablo.Sifirla();
    SiraBilgisi bilgi;
    const double sayilar[] = {7, 12, 123456, -3, 0, 2.5, 1e20};
    IzlemeIzgarasi hizli, tam;
    std::vector<QString> tutulanlar;       // copies of values and cells taken before a write
    std::vector<QString> tutulanMetinler;  // their characters, held apart
    for (int adim = 0; adim < 3000; ++adim) {
        const qsizetype n = qsizetype(tablo.size()) - 1;
        const QString deger = degerler[uretec() % std::size(degerler)];
        switch (uretec() % 10) {
        case 0:
        case 1: tablo.Ekle(QStringLiteral("v%1").arg(uretec() % 100000), deger); break;
        case 2: DegiskenleriSirala(tablo, bilgi); break;
        case 3:
            if (uretec() % 20 == 0) {
                tablo.Sifirla();  // a new run
            } else if (uretec() % 20 == 0) {
                hizli.BoyutAyarla(1);  // the clear command
                tam.BoyutAyarla(1);
            }
            break;
        case 4:
        case 5:
            // A number written into the row's own text, as the interpreter writes its results;
            // copies taken before keep their characters.
            if (n > 0) {
                const qsizetype satir = qsizetype(uretec() % n);
                if (uretec() % 4 == 0) {  // otherwise nothing shares the text: it is written in place
                    tutulanlar.push_back(tablo[size_t(satir)].Deger);
                    if (hizli.SatirSayisi() > 0)
                        tutulanlar.push_back(hizli.Hucre(int(uretec() % hizli.SatirSayisi()), 1));
                    for (size_t k = tutulanMetinler.size(); k < tutulanlar.size(); ++k)
                        tutulanMetinler.emplace_back(tutulanlar[k].constData(), tutulanlar[k].size());
                }
                tablo.YuvayaSayiYaz(tablo.YuvaBul(tablo.Ad(satir)), sayilar[uretec() % std::size(sayilar)], u',');
            }
            break;
        default:
            if (n > 0)
                tablo.DegerYaz(qsizetype(uretec() % n), deger);
        }
        hizli.Doldur(tablo, tr);
        tam.Doldur(tablo.Satirlar(), tr);
        for (size_t k = 0; k < tutulanlar.size(); ++k)
            ASSERT_EQ(tutulanlar[k], tutulanMetinler[k]) << adim;

        ASSERT_EQ(hizli.SatirSayisi(), tam.SatirSayisi()) << adim;
        for (int r = 0; r < tam.SatirSayisi(); ++r)
            for (int s = 0; s < 2; ++s)
                ASSERT_EQ(hizli.Hucre(r, s), tam.Hucre(r, s)) << adim << " " << r << " " << s;
    }
}

}  // namespace
}  // namespace orvanta
