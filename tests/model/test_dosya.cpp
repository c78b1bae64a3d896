#include "model/Diyagram.h"
#include "model/Dosya.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace orvanta {
namespace {

const QString kVeri = QStringLiteral(ORVANTA_TEST_DATA "/model/");

QByteArray oku(const QString &yol) {
    QFile f(yol);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << yol.toStdString();
    return f.readAll();
}

void yaz(const QString &yol, const QByteArray &b) {
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(b), b.size());
}

struct Gunluk {
    QStringList satirlar;
    MesajYazici yazici() {
        return [this](const QString &m) { satirlar << m; };
    }
};

Nesneler yukle(const QString &ad, Gunluk *gunluk = nullptr) {
    Nesneler d;
    DiyagramiBosalt(d);
    Gunluk yerel;
    EXPECT_TRUE(DosyaYukle(d, kVeri + ad, (gunluk ? gunluk : &yerel)->yazici())) << ad.toStdString();
    return d;
}

Nesne kayit(int16_t x, int16_t y, int32_t tip, const QString &icerik, int16_t sonraki, int16_t dal) {
    Nesne n;
    n.X = x;
    n.Y = y;
    n.Tip = tip;
    n.Icerik = icerik;
    n.Sonraki = sonraki;
    n.Dal = dal;
    return n;
}

class DosyaTesti : public ::testing::Test {
protected:
    QTemporaryDir gecici;
    QString yol(const QString &ad) const { return gecici.filePath(ad); }
};

TEST_F(DosyaTesti, OrnekDosyaBaytBaytGeriYazilir) {
    const Nesneler d = yukle(QStringLiteral("ornek.zev"));
    ASSERT_EQ(SekilSayisi(d), 2);
    EXPECT_EQ(d[0], kayit(10, 10, BaslaDur, QStringLiteral("BAŞLA"), 1, -1));
    EXPECT_EQ(d[1], kayit(10, 40, BaslaDur, QStringLiteral("DUR"), -1, -1));
    EXPECT_EQ(d[2], Nesne{});

    Gunluk g;
    ASSERT_TRUE(DosyaKaydet(d, QStringLiteral("v.9.3.1"), yol("geri.zev"), g.yazici()));
    EXPECT_TRUE(g.satirlar.isEmpty());
    const QByteArray yazilan = oku(yol("geri.zev"));
    EXPECT_EQ(yazilan, oku(kVeri + "ornek.zev"));
    EXPECT_TRUE(
        yazilan.contains(QByteArray("\r\nBA\xDE"
                                    "LA\r\n")));
}

TEST_F(DosyaTesti, BosDiyagramIkiSatir) {
    Nesneler d;
    DiyagramiBosalt(d);
    ASSERT_TRUE(DosyaKaydet(d, QStringLiteral("v.9.3.1"), yol("bos.zev"), {}));
    EXPECT_EQ(oku(yol("bos.zev")), QByteArray("v.9.3.1\r\n0\r\n"));
    Nesneler geri(5);
    ASSERT_TRUE(DosyaYukle(geri, yol("bos.zev"), {}));
    EXPECT_EQ(geri, Nesneler(1));
}

TEST_F(DosyaTesti, CokSatirliMetinAyiracIleYazilir) {
    Nesneler d;
    DiyagramiBosalt(d);
    SekilEkle(d, kayit(10, 10, Islem, QStringLiteral("A\r\nB\r\nC"), -1, -1));
    // Lone line breaks would split the record; they take the separator too.
    SekilEkle(d, kayit(10, 40, Islem, QStringLiteral("X\rY\nZ"), -1, -1));
    SekilEkle(d, kayit(10, 70, Cikti, QStringLiteral("ŞĞİ Ω"), -1, -1));
    ASSERT_TRUE(DosyaKaydet(d, QStringLiteral("v.9.3.1"), yol("m.zev"), {}));
    const QByteArray b = oku(yol("m.zev"));
    EXPECT_EQ(b.count("\r\n"), 2 + 7 * 3);
    EXPECT_EQ(b.count('\n'), 2 + 7 * 3);
    EXPECT_TRUE(b.contains("\r\nA ;- B ;- C\r\n"));
    EXPECT_TRUE(b.contains("\r\nX ;- Y ;- Z\r\n"));
    EXPECT_TRUE(b.contains("\r\n\xDE\xD0\xDD ?\r\n"));

    Nesneler geri;
    ASSERT_TRUE(DosyaYukle(geri, yol("m.zev"), {}));
    EXPECT_EQ(geri[0].Icerik, QStringLiteral("A\r\nB\r\nC"));
    EXPECT_EQ(geri[1].Icerik, QStringLiteral("X\r\nY\r\nZ"));
    EXPECT_EQ(geri[2].Icerik, QStringLiteral("ŞĞİ ?"));
}

TEST_F(DosyaTesti, KaydetYukleHerAlaniKorur) {
    Nesneler d;
    DiyagramiBosalt(d);
    SekilEkle(d, kayit(-32768, 32767, BaslaDur, QStringLiteral("BAŞLA"), 1, -1));
    SekilEkle(d, kayit(120, 40, Dongu, QStringLiteral("i=1,10,1"), 2, 3));
    SekilEkle(d, kayit(0, 0, 99, QString(), -1, 900));  // unknown kind and far link kept as they are
    SekilEkle(d, kayit(230, 70, Karar, QStringLiteral("a ;- b"), 0, 1));
    ASSERT_TRUE(DosyaKaydet(d, QStringLiteral("v.9.3.1"), yol("h.zev"), {}));
    Nesneler geri;
    ASSERT_TRUE(DosyaYukle(geri, yol("h.zev"), {}));
    Nesneler beklenen = d;
    beklenen[3].Icerik = QStringLiteral("a\r\nb");  // a stored separator comes back as a line break
    EXPECT_EQ(geri, beklenen);
}

TEST_F(DosyaTesti, AyiracSatirSonunaDonusur) {
    const Nesneler d = yukle(QStringLiteral("ayirac.zev"));
    EXPECT_EQ(d[0].Icerik, QStringLiteral("X=1\r\nY=2\r\nZ=3"));
}

TEST_F(DosyaTesti, EskiDuzenTipTablosu) {
    const Nesneler d = yukle(QStringLiteral("eski.zev"));
    ASSERT_EQ(SekilSayisi(d), 6);
    const int32_t beklenen[] = {BaslaDur, VeriGirisi, Islem, Dongu, Karar, Cikti};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(d[size_t(i)].Tip, beklenen[i]) << i;
        EXPECT_EQ(d[size_t(i)].Icerik, QStringLiteral("S%1").arg(i));
        EXPECT_EQ(d[size_t(i)].Y, 10 + 30 * i);
    }
    // Saved again, the file has the current layout.
    ASSERT_TRUE(DosyaKaydet(d, QStringLiteral("v.9.3.1"), yol("yeni.zev"), {}));
    EXPECT_TRUE(oku(yol("yeni.zev")).startsWith("v.9.3.1\r\n6\r\n0\r\nS0\r\n-1\r\n1\r\n1\r\n"));
}

TEST_F(DosyaTesti, EskiDuzendeCevrilemeyenTipSifirKalir) {
    const Nesneler d = yukle(QStringLiteral("eski_bozuk_tip.zev"));
    ASSERT_EQ(SekilSayisi(d), 2);
    EXPECT_EQ(d[0].Tip, Dongu);
    EXPECT_EQ(d[1].Tip, 0);
    EXPECT_EQ(d[1].Y, 40);
}

TEST_F(DosyaTesti, IndeksSatirlariDenetlenmez) {
    const Nesneler d = yukle(QStringLiteral("yanlis_indeks.zev"));
    ASSERT_EQ(SekilSayisi(d), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d[size_t(i)].Icerik, QStringLiteral("T%1").arg(i));
        EXPECT_EQ(d[size_t(i)].X, 10 + 110 * i);
    }
}

TEST_F(DosyaTesti, KesikDosyaTazeYuvalarlaTamamlanir) {
    const Nesneler d = yukle(QStringLiteral("kesik.zev"));
    ASSERT_EQ(SekilSayisi(d), 5);
    EXPECT_EQ(d[0], kayit(10, 10, Islem, QStringLiteral("K0"), 1, -1));
    EXPECT_EQ(d[1], kayit(10, 40, Islem, QStringLiteral("K1"), 2, -1));
    EXPECT_EQ(d[2], kayit(0, 0, 0, QStringLiteral("K2"), -1, 5));
    EXPECT_EQ(d[3], Nesne{});
    EXPECT_EQ(d[4], Nesne{});
    EXPECT_EQ(d[5], Nesne{});
}

TEST_F(DosyaTesti, UzakBaglarOlduguGibiSaklanir) {
    const Nesneler d = yukle(QStringLiteral("uzak_bag.zev"));
    EXPECT_EQ(d[0].Sonraki, 900);
    EXPECT_EQ(d[1].Dal, -32768);
    EXPECT_EQ(d[1].Sonraki, 32767);
    EXPECT_EQ(BagHedefi(d, d[0].Sonraki), -1);
    ASSERT_TRUE(DosyaKaydet(d, QStringLiteral("v.9.3.1"), yol("u.zev"), {}));
    EXPECT_EQ(oku(yol("u.zev")), oku(kVeri + "uzak_bag.zev"));
}

TEST_F(DosyaTesti, CevrilemeyenAlanTazeDegerdeKalir) {
    const Nesneler d = yukle(QStringLiteral("alan_hatalari.zev"));
    ASSERT_EQ(SekilSayisi(d), 1);
    EXPECT_EQ(d[0].Dal, 0);      // blank line
    EXPECT_EQ(d[0].Sonraki, 0);  // text
    EXPECT_EQ(d[0].Tip, 0);      // beyond 16 bits
    EXPECT_EQ(d[0].X, 2);        // 1,5 rounds to the even 2
    EXPECT_EQ(d[0].Y, 2);        // 2,5 rounds to the even 2
}

TEST_F(DosyaTesti, SatirSonlari) {
    // LF alone ends a line, a lone CR stays in its line, the last line needs no end.
    const Nesneler d = yukle(QStringLiteral("lf.zev"));
    ASSERT_EQ(SekilSayisi(d), 1);
    EXPECT_EQ(d[0].Icerik, QStringLiteral("A\rB"));
    EXPECT_EQ(d[0].Y, 10);
}

TEST_F(DosyaTesti, TanimsizBaytlarAyniDonuyor) {
    const Nesneler d = yukle(QStringLiteral("tanimsiz_bayt.zev"));
    EXPECT_EQ(d[0].Icerik, QString::fromUtf16(u"\u0081\u008D\u008E\u008F\u0090\u009D\u009E"));
    ASSERT_TRUE(DosyaKaydet(d, QStringLiteral("v.9.3.1"), yol("t.zev"), {}));
    EXPECT_EQ(oku(yol("t.zev")), oku(kVeri + "tanimsiz_bayt.zev"));
}

TEST_F(DosyaTesti, KullanilamayanSayiSatiriDiyagramiBirakir) {
    const char *dosyalar[] = {"bad_bos.zev",       "bad_sadece_surum.zev", "bad_sayi_metin.zev",
                              "bad_sayi_eksi.zev", "bad_sayi_buyuk.zev",   "bad_sayi_bos.zev"};
    for (const char *ad : dosyalar) {
        Nesneler d;
        DiyagramiBosalt(d);
        SekilEkle(d, kayit(10, 10, BaslaDur, QStringLiteral("BAŞLA"), -1, -1));
        const Nesneler once = d;
        Gunluk g;
        EXPECT_FALSE(DosyaYukle(d, kVeri + QString::fromLatin1(ad), g.yazici())) << ad;
        EXPECT_EQ(d, once) << ad;
        EXPECT_EQ(g.satirlar, QStringList{QStringLiteral("Dosya açılamadı!")}) << ad;
    }
}

TEST_F(DosyaTesti, AcilamayanDosya) {
    for (const QString &p : {yol("yok.zev"), gecici.path()}) {
        Nesneler d(3);
        Gunluk g;
        EXPECT_FALSE(DosyaYukle(d, p, g.yazici()));
        EXPECT_EQ(d.size(), 3u);
        EXPECT_EQ(g.satirlar, QStringList{QStringLiteral("Dosya açılamadı!")});
    }
}

TEST_F(DosyaTesti, YazilamayanDosya) {
    Nesneler d;
    DiyagramiBosalt(d);
    for (const QString &p : {yol("yok/klasor/a.zev"), gecici.path()}) {
        Gunluk g;
        EXPECT_FALSE(DosyaKaydet(d, QStringLiteral("v.9.3.1"), p, g.yazici()));
        EXPECT_EQ(g.satirlar, QStringList{QStringLiteral("Dosya açılmadı!")});
    }
}

TEST_F(DosyaTesti, YarimKalanYazmaEskiDosyayiBozmaz) {
    const QByteArray eski = oku(kVeri + "ornek.zev");
    yaz(yol("hedef.zev"), eski);

    Nesneler d;
    DiyagramiBosalt(d);
    for (int i = 0; i < 2000; ++i)
        SekilEkle(d, kayit(10, int16_t(10 + i), Islem, QStringLiteral("X=%1").arg(i), -1, -1));

    // Files may not grow past 4 KiB in this process for a moment, so the write fails midway.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit once{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &once), 0);
    rlimit sinir = once;
    sinir.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &sinir), 0);
    Gunluk g;
    const bool sonuc = DosyaKaydet(d, QStringLiteral("v.9.3.1"), yol("hedef.zev"), g.yazici());
    setrlimit(RLIMIT_FSIZE, &once);

    EXPECT_FALSE(sonuc);
    EXPECT_EQ(g.satirlar, QStringList{QStringLiteral("Dosya açılmadı!")});
    EXPECT_EQ(oku(yol("hedef.zev")), eski);
    EXPECT_EQ(QDir(gecici.path()).entryList(QDir::Files), QStringList{QStringLiteral("hedef.zev")});
}

TEST_F(DosyaTesti, OtuzIkiBinSekilGidipGelir) {
    Nesneler d;
    DiyagramiBosalt(d);
    for (int i = 0; i < 32767; ++i)
        SekilEkle(d, kayit(int16_t(10 + 110 * (i % 50)), int16_t(10 + 30 * (i / 50)), 1 + i % 6,
                           QStringLiteral("X=%1").arg(i), int16_t(i + 1 < 32767 ? i + 1 : -1), -1));
    ASSERT_TRUE(DosyaKaydet(d, QStringLiteral("v.9.3.1"), yol("b.zev"), {}));
    Nesneler geri;
    ASSERT_TRUE(DosyaYukle(geri, yol("b.zev"), {}));
    EXPECT_EQ(geri, d);
}

}  // namespace
}  // namespace orvanta
