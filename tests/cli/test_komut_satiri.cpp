// SPDX-License-Identifier: GPL-3.0-or-later
// The command lines of both programs, through the real programs: help and version on
// standard output with status 0, the "--name=value" form, "--" before a file whose name
// looks like an option, and usage errors that name the option on standard error with
// status 2. The window program answers without a display.
#include "CliSureci.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

// The three paths come from macros that must expand to string literals: adjacent literals are
// joined at compile time, which is how the example's file name is appended to its directory below.
const QString kCli = QStringLiteral(ORVANTA_CLI);
const QString kPencere = QStringLiteral(ORVANTA_PENCERE);
const QString kOrnek = QStringLiteral(ORVANTA_ORNEKLER "/01_toplam.zev");

// One finished run: the exit status and both streams, decoded as UTF-8 so that the Turkish texts
// can be compared as QString.
struct Cikti {
    int kod;
    QString cikti;
    QString hata;
};

// Runs the program to its end with "3\n" on standard input, whether or not it reads it; the
// example diagram needs that number and prints 6 for it. An empty klasor names no particular
// working directory.
Cikti calistir(const QString &program, const QStringList &argumanlar, const QString &klasor = {}) {
    const orvanta::SurecSonucu s = orvanta::SureciCalistir(program, argumanlar, "3\n", klasor);
    return {s.kod, QString::fromUtf8(s.cikti), QString::fromUtf8(s.hata)};
}

// Tells which stream a row's text is expected on.
enum Akis { Cikis, Hata };

TEST(KomutSatiri, YardimSurumVeKullanimHatalari) {
    const struct {
        QString program;
        QStringList argumanlar;
        int kod;
        Akis akis;       // where the text goes; the other stream stays empty
        QString bas;     // what the text starts with
        QString icerir;  // and holds
    } durumlar[] = {
        {kCli, {"--help"}, 0, Cikis, "kullanım: orvanta-cli KOMUT", "orvanta-cli check --cases KLASÖR"},
        {kCli, {"-h"}, 0, Cikis, "kullanım: orvanta-cli KOMUT", "--version"},
        {kCli, {"--version"}, 0, Cikis, "orvanta-cli 9.3.1\n", ""},
        // A command's --version is the program's, before the command looks at its options.
        {kCli, {"run", "--version"}, 0, Cikis, "orvanta-cli 9.3.1\n", ""},
        {kCli, {"check", "--cases", "yok", "--version", kOrnek}, 0, Cikis, "orvanta-cli 9.3.1\n", ""},
        {kCli, {"export", "--version"}, 0, Cikis, "orvanta-cli 9.3.1\n", ""},
        {kCli, {"run", "--", "--version"}, 2, Hata, "", "Dosya açılamadı!"},
        {kCli, {"run", "--help"}, 0, Cikis, "kullanım: orvanta-cli run", "--trace DOSYA.tsv"},
        {kCli, {"check", "-h"}, 0, Cikis, "kullanım: orvanta-cli check", "--report DOSYA.csv|DOSYA.json"},
        {kCli, {"export", "--help"}, 0, Cikis, "kullanım: orvanta-cli export", "--zoom N"},
        {kCli, {"convert", "--help"}, 0, Cikis, "kullanım: orvanta-cli convert", "-h, --help"},
        {kCli, {"run", "--max-steps=2", kOrnek}, 3, Hata, "", "orvanta-cli: adım sınırı aşıldı: 2 adım\n"},
        {kCli, {"run", kOrnek, "--max-steps", "2"}, 3, Hata, "", "orvanta-cli: adım sınırı aşıldı: 2 adım\n"},
        {kCli,
         {"run", "--hizli", kOrnek},
         2,
         Hata,
         "orvanta-cli: bilinmeyen seçenek: --hizli\nkullanım: orvanta-cli run",
         "--max-steps N"},
        {kCli, {"run", kOrnek, "--max-steps"}, 2, Hata, "orvanta-cli: --max-steps bir değer bekler\nkullanım: ", ""},
        {kCli, {"run", "--watch=1", kOrnek}, 2, Hata, "orvanta-cli: --watch bir değer almaz\n", ""},
        {kCli, {"check", "--cases"}, 2, Hata, "orvanta-cli: --cases bir değer bekler\nkullanım: orvanta-cli check", ""},
        {kCli, {"--hizli"}, 2, Hata, "orvanta-cli: bilinmeyen seçenek: --hizli\nkullanım: orvanta-cli KOMUT", ""},
        {kCli, {"calistir"}, 2, Hata, "orvanta-cli: bilinmeyen komut: calistir\n", ""},
        {kPencere, {"--help"}, 0, Cikis, "kullanım: orvanta [seçenekler] [--] [DOSYA.zev]", "--version"},
        {kPencere, {"-h"}, 0, Cikis, "kullanım: orvanta ", ""},
        {kPencere, {"--version"}, 0, Cikis, "orvanta 9.3.1\n", ""},
        {kPencere, {"-platform", "offscreen", "--version"}, 0, Cikis, "orvanta 9.3.1\n", ""},
        {kPencere, {"--hizli"}, 2, Hata, "orvanta: bilinmeyen seçenek: --hizli\nkullanım: orvanta ", ""},
    };
    for (const auto &d : durumlar) {
        const std::string ne = (d.program + u' ' + d.argumanlar.join(u' ')).toStdString();
        const Cikti c = calistir(d.program, d.argumanlar);
        EXPECT_EQ(c.kod, d.kod) << ne;
        const QString &metin = d.akis == Cikis ? c.cikti : c.hata;
        EXPECT_TRUE(metin.startsWith(d.bas)) << ne << "\n" << metin.toStdString();
        EXPECT_TRUE(metin.contains(d.icerir)) << ne << "\n" << metin.toStdString();
        if (d.akis == Hata && d.kod == 2) {
            EXPECT_TRUE(c.cikti.isEmpty()) << ne;
        }
        if (d.akis == Cikis) {
            EXPECT_TRUE(c.hata.isEmpty()) << ne << "\n" << c.hata.toStdString();
        }
    }
}

// "--" ends the options: a diagram named "--watch" runs, and the watch is not printed.
TEST(KomutSatiri, CiftTireSecenekleriBitirir) {
    // The copy is named "--watch" and is given by bare name from inside this directory. A full
    // path would not begin with dashes and so would not test the separator.
    QTemporaryDir gecici;
    ASSERT_TRUE(QFile::copy(kOrnek, gecici.filePath(QStringLiteral("--watch"))));
    const Cikti c = calistir(kCli, {"run", "--", "--watch"}, gecici.path());
    EXPECT_EQ(c.kod, 0) << c.hata.toStdString();
    // Both streams are compared whole: the result on standard output, the closing notice on
    // standard error. A watch table would show up as extra text here.
    EXPECT_EQ(c.cikti, QStringLiteral("Toplam:, 6\n"));
    EXPECT_EQ(c.hata, QStringLiteral(">> Program akışı bitti...\n"));

    // The same word twice: before "--" it is the option, after it the file. The watch then follows
    // the program's own output under its "--watch--" heading.
    const Cikti izlemeli = calistir(kCli, {"run", "--watch", "--", "--watch"}, gecici.path());
    EXPECT_EQ(izlemeli.kod, 0);
    EXPECT_TRUE(izlemeli.cikti.startsWith(QStringLiteral("Toplam:, 6\n--watch--\n"))) << izlemeli.cikti.toStdString();
}

// Standard output that cannot be written is a failure with its reason, never a success: a
// grader reading the output would take the cut answer for the student's.
TEST(KomutSatiri, YazilamayanCiktiBasariSayilmaz) {
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "/dev/full yok";
    const QString uyarili = QStringLiteral(ORVANTA_TEST_VERI "/lint/deger_verilmemis.zev");
    const QStringList durumlar[] = {
        {"run", kOrnek},   {"code", kOrnek}, {"code", "--lang", "python", kOrnek},
        {"lint", uyarili}, {"--help"},       {"import", QStringLiteral(ORVANTA_TEST_VERI "/iceaktar/toplam.py")},
    };
    for (const QStringList &argumanlar : durumlar) {
        QProcess p;
        p.setProcessEnvironment(orvanta::ProgramOrtami());
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
        p.start(kCli, argumanlar);
        p.write("3\n");
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(60000)) << argumanlar.join(u' ').toStdString();
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 2) << argumanlar.join(u' ').toStdString();
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).endsWith("orvanta-cli: standart çıktı yazılamadı\n"))
            << argumanlar.join(u' ').toStdString();
    }
}

// Standard error holds only the programs' own lines: Qt's English warnings (no runtime
// folder of the user's own) are dropped, and the window program without a display says so
// in Turkish with status 2 instead of Qt's abort.
TEST(KomutSatiri, StandartHatadaYalnizKendiSatirlari) {
    QTemporaryDir gecici;
    ASSERT_TRUE(gecici.isValid());
    const auto calistirOrtamsiz = [](const QString &program, const QStringList &argumanlar) {
        QProcessEnvironment ortam = orvanta::ProgramOrtami();
        ortam.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        QProcess p;
        p.setProcessEnvironment(ortam);
        p.start(program, argumanlar);
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(60000));
        return Cikti{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                     QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    };
    // The lines that are not the program's own: a reason ("orvanta-cli: …") or a log line.
    const auto yabancilar = [](const QString &hata) {
        QStringList sonuc;
        for (const QString &satir : hata.split(u'\n', Qt::SkipEmptyParts))
            if (!satir.startsWith(QStringLiteral("orvanta-cli: ")) && !satir.startsWith(QStringLiteral(">> ")))
                sonuc << satir;
        return sonuc;
    };
    for (const char *uzanti : {"png", "svg", "pdf", "emf"}) {
        const QString hedef = gecici.filePath(QStringLiteral("resim.") + QLatin1String(uzanti));
        const Cikti c = calistirOrtamsiz(kCli, {"export", kOrnek, hedef});
        EXPECT_EQ(c.kod, 0) << uzanti;
        EXPECT_EQ(yabancilar(c.hata), QStringList()) << uzanti;
        // The vector pictures and PNG say nothing when they are written.
        if (QLatin1String(uzanti) != QLatin1String("emf")) {
            EXPECT_EQ(c.hata, QString()) << uzanti;
        }
    }
    // A picture that cannot be written: the reason in the program's words alone.
    const Cikti yazilamadi = calistirOrtamsiz(kCli, {"export", kOrnek, gecici.filePath("yok/resim.png")});
    EXPECT_EQ(yazilamadi.kod, 2);
    EXPECT_EQ(yazilamadi.hata, QStringLiteral(">> Dosya açılmadı!\n"));
    const Cikti ekransiz = calistirOrtamsiz(kPencere, {kOrnek});
    EXPECT_EQ(ekransiz.kod, 2);
    EXPECT_EQ(ekransiz.hata,
              QStringLiteral("orvanta: pencere açılamadı: ekran bulunamadı (DISPLAY ya da WAYLAND_DISPLAY)\n"));
}

}  // namespace
