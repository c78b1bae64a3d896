// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliDeneyi.h"
#include "SekilKur.h"
#include "app/KomutSatiri.h"
#include "codegen/Anlatim.h"
#include "model/Dosya.h"

#include <gtest/gtest.h>

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace orvanta {
namespace {

// Runs the import, convert and describe commands and checks their exit status, both output streams
// and the files they leave behind. Most tests hand an argument list to calistir and read the
// result from a Sonuc; CliProgrami starts the built executable instead, to see the raw bytes and
// the process's own exit code. Two tests go beneath the commands: one holds KomutSatiri against
// QCommandLineParser, the other calls DiyagramiAnlat on shapes built in memory. Output files go to
// a QTemporaryDir made by the test that needs it, and the data under kVeri is only read.
const QString kVeri = QStringLiteral(ORVANTA_TEST_DATA "/model/");

using Sonuc = CliSonucu;

Sonuc calistir(const QStringList &argumanlar) { return CliIleCalistir(argumanlar); }

// Gives an empty array both for a file that cannot be opened and for an empty one; the tests that
// care whether a file is there ask QFile::exists.
QByteArray oku(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// import: the diagram to a file or standard output; a program outside the subset writes
// nothing and names its place.
TEST(CliIceAktar, DosyayaVeStandartCiktiya) {
    QTemporaryDir klasor;
    const QString program = klasor.filePath(QStringLiteral("odev.py"));
    QFile f(program);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x = int(input())\nprint(x * 2)\n");
    // QFile buffers its writes, so the program must be closed, and thereby flushed, before the
    // command reads it.
    f.close();
    const QString hedef = klasor.filePath(QStringLiteral("odev.zev"));
    const Sonuc dosyaya = calistir({QStringLiteral("import"), program, QStringLiteral("-o"), hedef});
    EXPECT_EQ(dosyaya.durum, 0) << dosyaya.hata.toStdString();
    // Without -o the same diagram goes to standard output, where its first line is the version
    // line that starts with "v.".
    const Sonuc cikti = calistir({QStringLiteral("import"), program});
    EXPECT_EQ(cikti.durum, 0);
    EXPECT_TRUE(cikti.cikti.startsWith(QStringLiteral("v.")));
    Nesneler n;
    ASSERT_TRUE(DiyagramiCoz(n, oku(hedef)));
    // Two lines of Python become four shapes. The print is the one at index 2, and its expression
    // has lost its spaces: x * 2 is stored as x*2.
    EXPECT_EQ(SekilSayisi(n), 4);
    EXPECT_EQ(n[2].Icerik, QStringLiteral("x*2"));
}

TEST(CliIceAktar, DesteklenmeyenProgramHicbirSeyYazmaz) {
    QTemporaryDir klasor;
    const QString program = klasor.filePath(QStringLiteral("odev.py"));
    QFile f(program);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x = 1\nwhile x:\n    x = max(x, 2)\n");
    f.close();
    const QString hedef = klasor.filePath(QStringLiteral("odev.zev"));
    const Sonuc s = calistir({QStringLiteral("import"), program, QStringLiteral("-o"), hedef});
    EXPECT_EQ(s.durum, 2);
    EXPECT_EQ(s.hata, QStringLiteral("orvanta-cli: ") + program +
                          QStringLiteral(":3:9: işlev çağrısı «max(…)» desteklenmiyor\n"));
    EXPECT_FALSE(QFile::exists(hedef));
    EXPECT_TRUE(s.cikti.isEmpty());

    // No odev.txt was ever written, yet the message is about the extension: the name is judged
    // before a missing file is reported.
    const Sonuc uzanti = calistir({QStringLiteral("import"), klasor.filePath(QStringLiteral("odev.txt"))});
    EXPECT_EQ(uzanti.durum, 2);
    EXPECT_TRUE(uzanti.hata.contains(QStringLiteral(".py ya da .c olmalı")));
    const Sonuc yardim = calistir({QStringLiteral("import"), QStringLiteral("--help")});
    EXPECT_EQ(yardim.durum, 0);
    EXPECT_TRUE(yardim.cikti.contains(QStringLiteral("PROGRAM.py|PROGRAM.c")));
}

TEST(CliDonustur, EskiDuzeniGuncelDuzeneYazar) {
    QTemporaryDir gecici;
    const QString hedef = gecici.filePath(QStringLiteral("yeni.zev"));
    const Sonuc s = calistir({QStringLiteral("convert"), kVeri + "eski.zev", hedef});
    EXPECT_EQ(s.durum, 0);
    EXPECT_TRUE(s.cikti.isEmpty());
    EXPECT_TRUE(s.hata.isEmpty());
    const QByteArray b = oku(hedef);
    // The version line and the shape count 6 come first, then the seven lines of the first shape,
    // from 0 to the second 10, each ended by CR LF.
    EXPECT_TRUE(b.startsWith("v.9.3.1\r\n6\r\n0\r\nS0\r\n-1\r\n1\r\n1\r\n10\r\n10\r\n")) << b.left(60).toStdString();
    // Two header lines and seven lines for each of the six shapes make 44 line ends; a lost or
    // extra field in any shape changes the count.
    EXPECT_EQ(b.count("\r\n"), 2 + 7 * 6);
}

TEST(CliDonustur, GuncelDuzenAynenKalir) {
    QTemporaryDir gecici;
    const QString hedef = gecici.filePath(QStringLiteral("kopya.zev"));
    EXPECT_EQ(calistir({QStringLiteral("convert"), kVeri + "ornek.zev", hedef}).durum, 0);
    // The comparison is byte for byte, so line ends, spacing and the version line of a file
    // already in the current layout must survive the round trip.
    EXPECT_EQ(oku(hedef), oku(kVeri + "ornek.zev"));
}

TEST(CliDonustur, OkunamayanVeYazilamayanDosya) {
    QTemporaryDir gecici;
    const Sonuc okunamayan =
        calistir({QStringLiteral("convert"), gecici.filePath("yok.zev"), gecici.filePath("b.zev")});
    EXPECT_EQ(okunamayan.durum, 2);
    EXPECT_EQ(okunamayan.hata, QStringLiteral(">> Dosya açılamadı!\n"));
    // The source is read before the target is opened, so a failed read leaves no empty target
    // behind.
    EXPECT_FALSE(QFile::exists(gecici.filePath("b.zev")));

    const Sonuc bozuk = calistir({QStringLiteral("convert"), kVeri + "bad_bos.zev", gecici.filePath("b.zev")});
    EXPECT_EQ(bozuk.durum, 2);
    EXPECT_EQ(bozuk.hata, QStringLiteral(">> Dosya açılamadı!\n"));

    // The folder yok does not exist, so the target cannot be opened. This message differs from the
    // one for reading by a single letter, açılmadı against açılamadı, which is why whole strings
    // are compared.
    const Sonuc yazilamayan = calistir({QStringLiteral("convert"), kVeri + "ornek.zev", gecici.filePath("yok/b.zev")});
    EXPECT_EQ(yazilamayan.durum, 2);
    EXPECT_EQ(yazilamayan.hata, QStringLiteral(">> Dosya açılmadı!\n"));
}

// Arguments none of which starts with "-" are read without the parser: what they set must be
// what the parser would have made of them, a default value included.
TEST(CliKomutSatiri, SeceneksizArgumanlarAyristiriciylaAyni) {
    // One option of each kind: a flag, one that takes a value, and one that takes a value and has
    // the default "c".
    const QCommandLineOption bayrak(QStringLiteral("watch"), QStringLiteral("a"));
    const QCommandLineOption degerli(QStringLiteral("max-steps"), QStringLiteral("b"), QStringLiteral("N"));
    const QCommandLineOption varsayilanli(QStringLiteral("lang"), QStringLiteral("c"), QStringLiteral("DİL"),
                                          QStringLiteral("c"));
    // The lists that could go wrong without the parser: none at all, an empty argument, a space
    // inside a name, and "=" or "-" in the middle of one.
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
        // QCommandLineParser::parse takes the first entry for the program's name and skips it,
        // while Oku gets the arguments alone; hence the empty string in front.
        ASSERT_TRUE(ayristirici.parse(QStringList{QString()} + argumanlar));
        const std::string ad = argumanlar.join(u'|').toStdString();
        EXPECT_EQ(satir.Konumlular(), ayristirici.positionalArguments()) << ad;
        for (const QCommandLineOption &s : {bayrak, degerli, varsayilanli}) {
            // No option is given in any list, so Var must be false for all three, and Deger must
            // be empty for the first two and "c" for the one with a default.
            EXPECT_EQ(satir.Var(s), ayristirici.isSet(s)) << ad;
            EXPECT_EQ(satir.Deger(s), ayristirici.value(s)) << ad;
        }
        EXPECT_FALSE(satir.Var(QStringLiteral("help"))) << ad;
    }
}

TEST(CliKullanim, HatalarOrvantaCliIleBaslar) {
    // In order: no command, an unknown command, then convert with no operand, with one, and with
    // three where it takes two.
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
    // Compared as bytes, so the text must leave the process as UTF-8: C3 A7 is ç and C4 B1 is ı.
    EXPECT_EQ(p.readAllStandardError(), QByteArray(">> Dosya a\xC3\xA7\xC4\xB1lamad\xC4\xB1!\n"));

    p.start(QStringLiteral(ORVANTA_CLI), {QStringLiteral("convert"), kVeri + "ornek.zev", gecici.filePath("b.zev")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(oku(gecici.filePath("b.zev")), oku(kVeri + "ornek.zev"));
}

// Each example told as a reader follows it; the golden texts were read through by hand.
TEST(CliAnlat, OrneklerOkunduguSirayla) {
    const QDir ornekler(QStringLiteral(ORVANTA_ORNEKLER));
    // Takes the names that begin with 0 or 1, sorted by name.
    const QStringList adlar = ornekler.entryList({QStringLiteral("[01]*.zev")}, QDir::Files, QDir::Name);
    // Fixes the number of examples: an empty or wrong folder would otherwise pass without a single
    // comparison, and a new example needs its golden text and a new count here.
    ASSERT_EQ(adlar.size(), 10);
    for (const QString &ad : adlar) {
        // Drops the four characters of ".zev", so 01_toplam.zev is compared with
        // anlat/01_toplam.txt.
        const QString kok = ad.chopped(4);
        const Sonuc s = calistir({QStringLiteral("describe"), ornekler.filePath(ad)});
        EXPECT_EQ(s.durum, 0) << kok.toStdString();
        EXPECT_TRUE(s.hata.isEmpty()) << kok.toStdString();
        EXPECT_EQ(s.cikti, QString::fromUtf8(oku(QStringLiteral(ORVANTA_TEST_DATA "/anlat/") + kok + ".txt")))
            << kok.toStdString();
    }
}

TEST(CliAnlat, BaslangicsizUlasilmayanVeBos) {
    struct Durum {
        const char *ad;
        std::vector<Nesne> sekiller;
        QString beklenen;
    };
    // The last argument of SekilKur is the index, from 0, of the shape it leads to; left out,
    // there is no link. The numbers in the text follow the walk and start at 1: in the last row
    // the path runs through indexes 0, 2, 3 and 1, so the DUR at index 1 is told as number 4. A
    // line break inside a shape is told as "; ".
    const Durum durumlar[] = {
        {"boş", {}, QStringLiteral("Diyagram boş.\n")},
        {"başla yok",
         {SekilKur(Islem, 10, 10, QStringLiteral("a=1"), 1), SekilKur(BaslaDur, 10, 40, QStringLiteral("DUR"))},
         QStringLiteral("Başla şekli yok; şekiller sırayla:\n1. İşlem: a=1.\n2. Dur.\n")},
        {"ulaşılmayan ve bağsız karar",
         {SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1), SekilKur(Karar, 10, 40, QStringLiteral("a>1"), 0),
          SekilKur(Cikti, 120, 10, QStringLiteral("a"))},
         QStringLiteral("1. Başla.\n2. Karar a>1: evetse 1 numaraya geri döner, hayırsa bağ yok.\n"
                        "Başla'dan ulaşılmayan şekiller:\n3. Çıktı: a; sonrası bağlı değil.\n")},
        {"gövdesiz döngü, ileri atlama",
         {SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 2), SekilKur(BaslaDur, 10, 40, QStringLiteral("DUR")),
          SekilKur(Dongu, 10, 70, QStringLiteral("i=1,2,1"), 3),
          SekilKur(Islem, 10, 100, QStringLiteral("x=1\r\ny=2"), 1)},
         QStringLiteral("1. Başla.\n2. Döngü i=1,2,1: içinde şekil yok; bitince 3.\n3. İşlem: x=1; y=2.\n4. Dur.\n")},
    };
    for (const auto &d : durumlar) {
        Nesneler n = d.sekiller;
        // DiyagramiAnlat gets the shapes followed by one default Nesne, which must not be told as
        // a shape: the first row passes just that one and reads "Diyagram boş."
        n.emplace_back();
        EXPECT_EQ(DiyagramiAnlat(n), d.beklenen) << d.ad;
    }
}

TEST(CliAnlat, KullanimVeOkunamayanDosya) {
    EXPECT_EQ(calistir({QStringLiteral("describe")}).durum, 2);
    const Sonuc yardim = calistir({QStringLiteral("describe"), QStringLiteral("--help")});
    EXPECT_EQ(yardim.durum, 0);
    EXPECT_TRUE(yardim.cikti.contains(QStringLiteral("describe [--] DOSYA.zev"))) << yardim.cikti.toStdString();
    // A file that cannot be read puts its message on standard error alone, so a caller that
    // captures the description gets nothing instead of an error text.
    const Sonuc yok = calistir({QStringLiteral("describe"), kVeri + "olmayan.zev"});
    EXPECT_EQ(yok.durum, 2);
    EXPECT_TRUE(yok.cikti.isEmpty());
    EXPECT_FALSE(yok.hata.isEmpty());
}

}  // namespace
}  // namespace orvanta
