#include "CliDeneyi.h"
#include "app/KomutSatiri.h"

#include <gtest/gtest.h>

#include <QCommandLineParser>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace orvanta {
namespace {

const QString kVeri = QStringLiteral(ORVANTA_TEST_DATA "/model/");

using Sonuc = CliSonucu;

Sonuc calistir(const QStringList &argumanlar) { return CliIleCalistir(argumanlar); }

QByteArray oku(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(CliDonustur, EskiDuzeniGuncelDuzeneYazar) {
    QTemporaryDir gecici;
    const QString hedef = gecici.filePath(QStringLiteral("yeni.zev"));
    const Sonuc s = calistir({QStringLiteral("convert"), kVeri + "eski.zev", hedef});
    EXPECT_EQ(s.durum, 0);
    EXPECT_TRUE(s.cikti.isEmpty());
    EXPECT_TRUE(s.hata.isEmpty());
    const QByteArray b = oku(hedef);
    EXPECT_TRUE(b.startsWith("v.9.3.1\r\n6\r\n0\r\nS0\r\n-1\r\n1\r\n1\r\n10\r\n10\r\n")) << b.left(60).toStdString();
    EXPECT_EQ(b.count("\r\n"), 2 + 7 * 6);
}

TEST(CliDonustur, GuncelDuzenAynenKalir) {
    QTemporaryDir gecici;
    const QString hedef = gecici.filePath(QStringLiteral("kopya.zev"));
    EXPECT_EQ(calistir({QStringLiteral("convert"), kVeri + "ornek.zev", hedef}).durum, 0);
    EXPECT_EQ(oku(hedef), oku(kVeri + "ornek.zev"));
}

TEST(CliDonustur, OkunamayanVeYazilamayanDosya) {
    QTemporaryDir gecici;
    const Sonuc okunamayan =
        calistir({QStringLiteral("convert"), gecici.filePath("yok.zev"), gecici.filePath("b.zev")});
    EXPECT_EQ(okunamayan.durum, 2);
    EXPECT_EQ(okunamayan.hata, QStringLiteral(">> Dosya açılamadı!\n"));
    EXPECT_FALSE(QFile::exists(gecici.filePath("b.zev")));

    const Sonuc bozuk = calistir({QStringLiteral("convert"), kVeri + "bad_bos.zev", gecici.filePath("b.zev")});
    EXPECT_EQ(bozuk.durum, 2);
    EXPECT_EQ(bozuk.hata, QStringLiteral(">> Dosya açılamadı!\n"));

    const Sonuc yazilamayan = calistir({QStringLiteral("convert"), kVeri + "ornek.zev", gecici.filePath("yok/b.zev")});
    EXPECT_EQ(yazilamayan.durum, 2);
    EXPECT_EQ(yazilamayan.hata, QStringLiteral(">> Dosya açılmadı!\n"));
}

// Arguments none of which starts with "-" are read without the parser: what they set must be
// what the parser would have made of them, a default value included.
TEST(CliKomutSatiri, SeceneksizArgumanlarAyristiriciylaAyni) {
    const QCommandLineOption bayrak(QStringLiteral("watch"), QStringLiteral("a"));
    const QCommandLineOption degerli(QStringLiteral("max-steps"), QStringLiteral("b"), QStringLiteral("N"));
    const QCommandLineOption varsayilanli(QStringLiteral("lang"), QStringLiteral("c"), QStringLiteral("DİL"),
                                          QStringLiteral("c"));
    const QStringList durumlar[] = {
        {},
        {QStringLiteral("a.zev")},
        {QString()},
        {QStringLiteral("a.zev"), QStringLiteral("b c.zev")},
        {QStringLiteral("x=y"), QStringLiteral("ç-ö.zev")},
    };
    for (const QStringList &argumanlar : durumlar) {
        KomutSatiri satir(QStringLiteral("deneme"));
        QCommandLineParser ayristirici;
        for (const QCommandLineOption &s : {bayrak, degerli, varsayilanli}) {
            satir.Ekle(s);
            ayristirici.addOption(s);
        }
        ASSERT_EQ(satir.Oku(argumanlar), KomutSatiri::Sonuc::Devam);
        ASSERT_TRUE(ayristirici.parse(QStringList{QString()} + argumanlar));
        const std::string ad = argumanlar.join(u'|').toStdString();
        EXPECT_EQ(satir.Konumlular(), ayristirici.positionalArguments()) << ad;
        for (const QCommandLineOption &s : {bayrak, degerli, varsayilanli}) {
            EXPECT_EQ(satir.Var(s), ayristirici.isSet(s)) << ad;
            EXPECT_EQ(satir.Deger(s), ayristirici.value(s)) << ad;
        }
        EXPECT_FALSE(satir.Var(QStringLiteral("help"))) << ad;
    }
}

TEST(CliKullanim, HatalarOrvantaCliIleBaslar) {
    const QStringList durumlar[] = {
        {},
        {QStringLiteral("donustur")},
        {QStringLiteral("convert")},
        {QStringLiteral("convert"), QStringLiteral("a.zev")},
        {QStringLiteral("convert"), QStringLiteral("a.zev"), QStringLiteral("b.zev"), QStringLiteral("c.zev")},
    };
    for (const QStringList &argumanlar : durumlar) {
        const Sonuc s = calistir(argumanlar);
        EXPECT_EQ(s.durum, 2) << argumanlar.join(u' ').toStdString();
        EXPECT_TRUE(s.hata.startsWith(QStringLiteral("orvanta-cli: "))) << s.hata.toStdString();
        EXPECT_TRUE(s.cikti.isEmpty());
    }
}

TEST(CliProgrami, CikisDurumuVeUtf8Hata) {
    QTemporaryDir gecici;
    QProcess p;
    p.start(QStringLiteral(ORVANTA_CLI),
            {QStringLiteral("convert"), gecici.filePath("yok.zev"), gecici.filePath("b.zev")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_EQ(p.readAllStandardError(), QByteArray(">> Dosya a\xC3\xA7\xC4\xB1lamad\xC4\xB1!\n"));

    p.start(QStringLiteral(ORVANTA_CLI), {QStringLiteral("convert"), kVeri + "ornek.zev", gecici.filePath("b.zev")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(oku(gecici.filePath("b.zev")), oku(kVeri + "ornek.zev"));
}

}  // namespace
}  // namespace orvanta
