// SPDX-License-Identifier: GPL-3.0-or-later
// What `orvanta-cli check` gives a grading system, through the real program: every report
// format read back by an independent reader, the settings of durumlar.json, the pinned
// decimal separator, the rows as they come, and the bound on children.
#include "CliSureci.h"
#include "SurecOlcumu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Runs the built program on small classes of diagrams and compares its exit status, output and
// reports with literal expectations. yaz and kopyala fill a temporary folder, denetle runs check
// inside it under a chosen LANG, and raporuOku turns a report of any format into one JSON array,
// so a single loop can compare them all. Sinif sets up four students and two cases, to which its
// tests add durumlar.json when they want settings. Tests that must watch the program while it runs
// start their own QProcess. The programs python3, prove, perl and script have to be found on the
// path.
const QString kVeri = QStringLiteral(ORVANTA_TEST_DATA "/check/");
const QString kOrnekler = QStringLiteral(ORVANTA_ORNEKLER "/");
const QString kCli = QStringLiteral(ORVANTA_CLI);

// Replaces the file if it exists. The content is on disk when this returns, because the destructor
// of f closes and flushes it. A failed ASSERT_TRUE leaves only this helper, not the test that
// called it.
void yaz(const QString &yol, const QByteArray &icerik) {
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << yol.toStdString();
    f.write(icerik);
}

void kopyala(const QString &kaynak, const QString &hedef) {
    // QFile::copy refuses to overwrite, so an older file of that name has to go first; removing
    // one that is not there does no harm.
    QFile::remove(hedef);
    ASSERT_TRUE(QFile::copy(kaynak, hedef)) << hedef.toStdString();
}

// Runs check with klasor as its working directory, so tests can pass bare file names and find the
// same names in the rows and reports. The default language is Turkish because the expected texts
// write numbers with a comma, as in "3,5/3,5 puan".
orvanta::SurecSonucu denetle(const QString &klasor, const QStringList &argumanlar,
                             const QString &dil = QStringLiteral("tr_TR.UTF-8")) {
    QProcess p;
    QProcessEnvironment ortam = orvanta::ProgramOrtami();
    ortam.insert(QStringLiteral("LANG"), dil);
    p.setProcessEnvironment(ortam);
    p.setWorkingDirectory(klasor);
    p.start(kCli, QStringList{QStringLiteral("check")} + argumanlar);
    // Closes the child's standard input, so anything that reads it meets the end of input instead
    // of waiting for the test.
    p.closeWriteChannel();
    // A run that outlasts a minute comes back as status -1, which no test expects, and the
    // destructor of p kills the process.
    if (!p.waitForFinished(60000))
        return {-1, QProcess::CrashExit, {}, {}};
    return {p.exitCode(), p.exitStatus(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// The report's cases as tests/cli/rapor_oku.py reads them.
QJsonArray raporuOku(const QString &bicim, const QString &yol) {
    // A reader that fails is recorded with ADD_FAILURE, since the fatal assertions cannot be used
    // in a function that returns a value. The empty array returned then stops the caller, because
    // each caller asserts the number of cases before it indexes them.
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral(ORVANTA_RAPOR_OKU), bicim, yol});
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        ADD_FAILURE() << bicim.toStdString() << ": " << python.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

// A class: a passing student, one whose output differs, one whose name a report must escape
// (it passes), and one that passes the first case but not the second.
class Sinif : public ::testing::Test {
protected:
    void SetUp() override {
        kopyala(kOrnekler + "01_toplam.zev", gecici.filePath(QStringLiteral("ali.zev")));
        kopyala(kOrnekler + "02_faktoriyel.zev", gecici.filePath(QStringLiteral("veli.zev")));
        kopyala(kOrnekler + "01_toplam.zev", gecici.filePath(kTuhaf));
        kopyala(kVeri + "sabit_on.zev", gecici.filePath(QStringLiteral("ayse.zev")));
        // Only the inputs and expected outputs are copied, not a durumlar.json, so each test
        // starts with unscored cases and writes the settings itself.
        ASSERT_TRUE(QDir(gecici.path()).mkdir(QStringLiteral("durumlar")));
        for (const char *ad : {"a_on.in", "a_on.out", "b_uc.in", "b_uc.out"})
            kopyala(kVeri + "durumlar/" + ad, gecici.filePath(QStringLiteral("durumlar/") + ad));
    }

    // The angle brackets, the ampersand and the quotes have a meaning in XML, the double quote
    // also in CSV and JSON, and # starts a directive in a TAP line.
    const QString kTuhaf = QStringLiteral("<&\"'#>.zev");
    // The order matters twice: results are compared by position, and kTuhaf must be declared above
    // because members are initialised in the order of their declaration.
    const QStringList kOgrenciler = {QStringLiteral("ali.zev"), QStringLiteral("veli.zev"), kTuhaf,
                                     QStringLiteral("ayse.zev")};
    QTemporaryDir gecici;
};

// Every format from the same grading, with and without durumlar.json: each case's result,
// its points, and what its failure text shows (the reason, the message and the diff of a
// visible case; nothing of a hidden one's output).
TEST_F(Sinif, HerBicimGeriOkunur) {
    struct Beklenen {
        QString d, k;
        bool gecti;
        double puan, en;
    };
    // The same grading under two settings. Without durumlar.json a case counts 1 point if passed
    // and 0 if not; with it a_on counts 2 and b_uc 0.5. ayse.zev, which passes only a_on,
    // therefore goes from 1 of 2 points to 2 of 2.5.
    const struct {
        const char *ayarlar;  // durumlar.json; none when empty
        std::vector<Beklenen> durumlar;
    } siniflar[] = {
        {"",
         {{"ali.zev", "a_on", true, 1, 1},
          {"ali.zev", "b_uc", true, 1, 1},
          {"veli.zev", "a_on", false, 0, 1},
          {"veli.zev", "b_uc", false, 0, 1},
          {kTuhaf, "a_on", true, 1, 1},
          {kTuhaf, "b_uc", true, 1, 1},
          {"ayse.zev", "a_on", true, 1, 1},
          {"ayse.zev", "b_uc", false, 0, 1}}},
        {R"({"a_on": {"points": 2, "message": "Döngünün sınırına bak."}, "b_uc": {"points": 0.5, "hidden": true}})",
         {{"ali.zev", "a_on", true, 2, 2},
          {"ali.zev", "b_uc", true, 0.5, 0.5},
          {"veli.zev", "a_on", false, 0, 2},
          {"veli.zev", "b_uc", false, 0, 0.5},
          {kTuhaf, "a_on", true, 2, 2},
          {kTuhaf, "b_uc", true, 0.5, 0.5},
          {"ayse.zev", "a_on", true, 2, 2},
          {"ayse.zev", "b_uc", false, 0, 0.5}}},
    };
    // The entry without settings has to come first: once durumlar.json is written it stays in the
    // folder for the rest of the test.
    for (const auto &sinif : siniflar) {
        const bool puanli = *sinif.ayarlar != 0;
        if (puanli)
            yaz(gecici.filePath(QStringLiteral("durumlar/durumlar.json")), sinif.ayarlar);
        for (const QString bicim : {"junit", "tap", "gradescope", "csv", "json"}) {
            // The name has no extension, so the format can come only from --format. It is also the
            // same for all five formats, so each run has to replace the report of the one before.
            const QString rapor = gecici.filePath(QStringLiteral("rapor"));
            const orvanta::SurecSonucu s =
                denetle(gecici.path(), QStringList{QStringLiteral("--cases=durumlar"), QStringLiteral("--diff"),
                                                   QStringLiteral("--format"), bicim, QStringLiteral("--report"), rapor,
                                                   QStringLiteral("--")} +
                                           kOgrenciler);
            const std::string ne = bicim.toStdString() + (puanli ? " puanlı" : "");
            // Three of the eight cases fail, and a failed case makes the status 1; 2 is kept for
            // usage errors and the like.
            EXPECT_EQ(s.kod, 1) << ne << s.hata.toStdString();
            const QJsonArray okunan = raporuOku(bicim, rapor);
            // Four diagrams with two cases each give eight entries in every format. The CSV and
            // JSON reports also hold a row for each diagram as a whole, which must not show up
            // among the cases.
            ASSERT_EQ(okunan.size(), qsizetype(sinif.durumlar.size())) << ne;
            for (size_t i = 0; i < sinif.durumlar.size(); ++i) {
                const Beklenen &b = sinif.durumlar[i];
                const QJsonObject o = okunan[qsizetype(i)].toObject();
                const std::string yer = ne + " " + std::to_string(i);
                EXPECT_EQ(o[QStringLiteral("d")].toString(), b.d) << yer;
                EXPECT_EQ(o[QStringLiteral("k")].toString(), b.k) << yer;
                EXPECT_EQ(o[QStringLiteral("gecti")].toBool(), b.gecti) << yer;
                // The formats that carry a case's points: Gradescope always, the others with
                // durumlar.json (JUnit only per suite).
                if (bicim == QStringLiteral("gradescope") || (puanli && bicim != QStringLiteral("junit"))) {
                    // The default of -1 keeps a missing value apart from a real 0, which is what a
                    // failed case earns.
                    EXPECT_DOUBLE_EQ(o[QStringLiteral("puan")].toDouble(-1), b.puan) << yer;
                    EXPECT_DOUBLE_EQ(o[QStringLiteral("en")].toDouble(-1), b.en) << yer;
                } else {
                    // isNull is false for a key that is not there, so the reader has to report the
                    // missing points as an explicit null.
                    EXPECT_TRUE(o[QStringLiteral("puan")].isNull()) << yer;
                }
                const QString metin = o[QStringLiteral("metin")].toString();
                // Only the second entry hides b_uc; in the first the same case is visible and must
                // show its diff.
                const bool gizli = puanli && b.k == QStringLiteral("b_uc");
                if (b.gecti) {
                    EXPECT_FALSE(metin.contains(QStringLiteral("beklenen"))) << yer;
                } else if (gizli) {
                    // The expected line of b_uc begins with "Toplam", and so does what ayse.zev
                    // prints, so the word would give away either side. The reason, the diff and
                    // its header must all be left out.
                    EXPECT_FALSE(metin.contains(QStringLiteral("Toplam"))) << yer << metin.toStdString();
                    EXPECT_FALSE(metin.contains(QStringLiteral("+++ bulunan"))) << yer;
                } else {
                    EXPECT_TRUE(metin.contains(QStringLiteral("satır farklı: beklenen «Toplam:, "))) << yer;
                    // One line against one line gives the short hunk header "@@ -1 +1 @@", with
                    // the expected line first after a minus sign.
                    EXPECT_TRUE(metin.contains(QStringLiteral("--- beklenen\n+++ bulunan\n@@ -1 +1 @@\n-Toplam:, ")))
                        << yer << metin.toStdString();
                    // The message is for the student: in the formats a grading system shows.
                    const bool ogrenciye = bicim != QStringLiteral("csv") && bicim != QStringLiteral("json");
                    // Only a_on has a message, so of the visible failures just veli.zev in a_on
                    // under the second settings must carry it, and there only in JUnit, TAP and
                    // Gradescope.
                    EXPECT_EQ(metin.contains(QStringLiteral("Döngünün sınırına bak.")), puanli && ogrenciye) << yer;
                }
            }
        }
    }
}

// Without durumlar.json the summary is today's; with it every row and the total count the
// points, and a hidden case shows no reason.
TEST_F(Sinif, OzetPuanlari) {
    // The same arguments are used for both runs; the only thing that changes in between is
    // durumlar.json.
    const QStringList argumanlar = QStringList{QStringLiteral("--cases=durumlar"), QStringLiteral("--")} + kOgrenciler;
    const orvanta::SurecSonucu once = denetle(gecici.path(), argumanlar);
    // Index 3 is ayse.zev, the last student. Its output for b_uc is still the 55 that is right for
    // a_on, so the reason shows 6 against 55.
    EXPECT_EQ(QString::fromUtf8(once.cikti).split(u'\n')[3],
              QStringLiteral("ayse.zev: 1/2 durum geçti; ilk başarısız: b_uc (1. satır farklı: beklenen «Toplam:, "
                             "6», gelen «Toplam:, 55»)"));
    yaz(gecici.filePath(QStringLiteral("durumlar/durumlar.json")),
        R"({"a_on": {"points": 2}, "b_uc": {"points": 1.5, "hidden": true, "message": "Girdiyi kullan."}})");
    const orvanta::SurecSonucu s = denetle(gecici.path(), argumanlar);
    EXPECT_EQ(s.kod, 1);
    const QStringList satirlar = QString::fromUtf8(s.cikti).split(u'\n');
    // Four rows, the total, and the empty piece that split leaves after the last line break.
    ASSERT_EQ(satirlar.size(), 6) << s.cikti.toStdString();
    EXPECT_EQ(satirlar[0], QStringLiteral("ali.zev: 2/2 durum geçti, 3,5/3,5 puan"));
    // The case is hidden, so its message stands where the differing line was shown before; neither
    // 6 nor 55 appears. Of 2 + 1.5 points only the 2 of a_on are earned.
    EXPECT_EQ(satirlar[3],
              QStringLiteral("ayse.zev: 1/2 durum geçti, 2/3,5 puan; ilk başarısız: b_uc (Girdiyi kullan.)"));
    // Two students earn 3.5 each, veli.zev 0 and ayse.zev 2, which makes 9; four times 3.5 makes
    // 14. The cases add up to 2 + 0 + 2 + 1 = 5 of 8.
    EXPECT_EQ(satirlar[4], QStringLiteral("Toplam: 2/4 diyagram tüm durumları geçti, 5/8 durum geçti, 9/14 puan"));
}

// Student-controlled text that XML 1.0 cannot hold as it is: a control character in a file
// name is shown escaped, and the markup characters do not break the document.
TEST_F(Sinif, JunitDenetimKarakterleri) {
    const QString ad = QStringLiteral("a\x01<b>\x1B.zev");
    kopyala(kOrnekler + "02_faktoriyel.zev", gecici.filePath(ad));
    const orvanta::SurecSonucu s = denetle(
        gecici.path(),
        {QStringLiteral("--cases=durumlar"), QStringLiteral("--report=-"), QStringLiteral("--format=junit"), ad});
    EXPECT_EQ(s.kod, 1);
    const QString yol = gecici.filePath(QStringLiteral("rapor.xml"));
    // Standard output is stored untouched and parsed as XML, so a single summary line mixed into
    // it would make the reader fail.
    yaz(yol, s.cikti);
    const QJsonArray okunan = raporuOku(QStringLiteral("junit"), yol);
    ASSERT_EQ(okunan.size(), 2) << s.cikti.toStdString();
    // The control characters come back as the visible text \x01 and \x1B, for XML 1.0 has no way
    // to write them, while <b> comes back as itself once the reader has undone the escaping.
    EXPECT_EQ(okunan[0].toObject()[QStringLiteral("d")].toString(), QStringLiteral("a\\x01<b>\\x1B.zev"));
    // The summary goes to standard error when the report has standard output.
    EXPECT_TRUE(QString::fromUtf8(s.hata).contains(QStringLiteral("0/2 durum geçti"))) << s.hata.toStdString();
}

// A student's output that XML, YAML and JSON must escape (ESC, a control character that XML
// 1.0 cannot hold, markup, a quote and a backslash) comes back through every reader, prove too.
TEST_F(Sinif, CiktidakiDenetimKarakterleri) {
    const QString ad = QStringLiteral("kacis.zev");
    kopyala(kVeri + "kacisli_cikti.zev", gecici.filePath(ad));
    // The first line the diagram prints. The case a_on expects "Toplam:, 55", so the characters in
    // front make it fail and put the whole line into the diff.
    const QString cikti = QStringLiteral("\x1B<\x01\"\\Toplam:, 55");
    for (const QString bicim : {"junit", "tap", "gradescope", "json"}) {
        const QString yol = gecici.filePath(QStringLiteral("rapor.") + bicim);
        const orvanta::SurecSonucu s =
            denetle(gecici.path(), {QStringLiteral("--cases=durumlar"), QStringLiteral("--diff"),
                                    QStringLiteral("--format"), bicim, QStringLiteral("--report"), yol, ad});
        EXPECT_EQ(s.kod, 1);
        const QJsonArray okunan = raporuOku(bicim, yol);
        ASSERT_EQ(okunan.size(), 2) << bicim.toStdString();
        const QString metin = okunan[0].toObject()[QStringLiteral("metin")].toString();
        // XML shows what it cannot hold as \x1B; the others carry it as it is.
        const QString gorunen = bicim == QStringLiteral("junit") ? QStringLiteral("\\x1B<\\x01\"\\Toplam:, 55") : cikti;
        // Looks for a complete added line of the diff, from its plus sign to its line break, so
        // that a character lost or doubled at either end is noticed as well.
        EXPECT_TRUE(metin.contains(QStringLiteral("\n+") + gorunen + u'\n')) << bicim.toStdString() << "\n"
                                                                             << metin.toStdString();
        if (bicim != QStringLiteral("tap"))
            continue;
        QProcess prove;
        // With --exec cat, prove runs "cat" on the report and takes what it prints for the output
        // of a test program, so the file is judged as a TAP stream.
        prove.start(QStringLiteral("prove"), {QStringLiteral("--exec"), QStringLiteral("cat"), yol});
        ASSERT_TRUE(prove.waitForFinished(30000));
        const QByteArray okunanTap = prove.readAllStandardOutput() + prove.readAllStandardError();
        // Both cases must be counted as failed, and the absence of parse errors shows that prove
        // accepts the plan, the numbering and the layout of the YAML blocks. Its two streams are
        // joined so that it does not matter which one carries which line.
        EXPECT_TRUE(okunanTap.contains("Failed: 2)")) << okunanTap.toStdString();
        EXPECT_FALSE(okunanTap.contains("Parse errors")) << okunanTap.toStdString();
        // The YAML block as prove's own parser decodes it.
        QProcess perl;
        // Clearing $/ makes Perl read the whole file at once. The loop prints the diff field of
        // the first YAML block and stops there, which is the block of a_on.
        perl.start(QStringLiteral("perl"),
                   {QStringLiteral("-MTAP::Parser"), QStringLiteral("-e"),
                    QStringLiteral("local $/; open(my $f, '<', $ARGV[0]); my $p = TAP::Parser->new({tap => <$f>});"
                                   "while (my $r = $p->next) { if ($r->is_yaml) { print $r->data->{diff}; last } }"),
                    yol});
        ASSERT_TRUE(perl.waitForFinished(30000));
        // The control characters must come out raw here: the parser has turned the YAML escapes
        // back into the bytes the student's diagram printed.
        EXPECT_TRUE(perl.readAllStandardOutput().contains(("\n+" + cikti + u'\n').toUtf8()));
    }
}

// Every field of durumlar.json at work on one diagram's output ("Toplam:, 55" for 10).
TEST(DurumAyarlari, HerAlan) {
    QTemporaryDir gecici;
    // Rows that set one rule against its counterpart. The same padded text passes with trim and
    // fails with exact. 55,0004 and 55 are 0.0004 apart, which is within 0.001 but not within
    // 0.0001. A pattern has to match the entire output: "Top[a-z]+:, 5" fits the beginning of
    // "Toplam:, 55" and still fails. The last field is only the beginning of the reason and is
    // empty for a pass.
    const struct {
        const char *ad;
        const char *beklenen;
        const char *ayar;
        bool gecti;
        const char *neden;
    } durumlar[] = {
        {"kirpik", "Toplam:, 55  \t\n\n\n", R"({"compare": "trim"})", true, ""},
        {"kirpik_tam", "Toplam:, 55  \t\n\n\n", R"({"compare": "exact"})", false, "1. satır farklı"},
        {"kirpik_bos_satir", "\nToplam:, 55\n", R"({"compare": "trim"})", true, ""},
        {"sayi", "toplam=55,0004\n", R"({"compare": "numbers", "tolerance": 0.001})", true, ""},
        {"sayi_dar", "toplam=55,0004\n", R"({"compare": "numbers", "tolerance": 0.0001})", false,
         "1. sayı farklı: beklenen 55,0004, gelen 55"},
        {"sayi_eksik", "55 ve 56\n", R"({"compare": "numbers"})", false, "sayı eksik: 2. sayı 56 bekleniyordu"},
        {"duzenli", "Top[a-z]+:, \\d+\n", R"({"compare": "regex"})", true, ""},
        {"duzenli_yarim", "Top[a-z]+:, 5\n", R"({"compare": "regex"})", false, "çıktı beklenen kalıba uymuyor"},
        {"adim", "Toplam:, 55\n", R"({"max_steps": 3})", false, "adım sınırı aşıldı"},
        {"zaman", "Toplam:, 55\n", R"({"timeout": 0.2, "max_steps": 1000000000})", true, ""},
    };
    QByteArray json = "{\n";
    for (const auto &d : durumlar) {
        yaz(gecici.filePath(QString::fromLatin1(d.ad) + QStringLiteral(".in")), "10\n");
        yaz(gecici.filePath(QString::fromLatin1(d.ad) + QStringLiteral(".out")), d.beklenen);
        // JSON allows no comma after the last entry, so the address of d is compared with that of
        // the last row to leave it out there.
        json += QByteArray("  \"") + d.ad + "\": " + d.ayar + (&d == &durumlar[std::size(durumlar) - 1] ? "\n" : ",\n");
    }
    yaz(gecici.filePath(QStringLiteral("durumlar.json")), json + "}\n");
    const QString rapor = gecici.filePath(QStringLiteral("rapor.json"));
    // Two diagrams go through the same settings: 01_toplam.zev for the table above, and the
    // endless sonsuz.zev for the two limits checked at the end.
    const orvanta::SurecSonucu s = denetle(gecici.path(), {QStringLiteral("--cases=."), QStringLiteral("--report"),
                                                           rapor, kOrnekler + "01_toplam.zev", kVeri + "sonsuz.zev"});
    EXPECT_EQ(s.kod, 1) << s.hata.toStdString();
    QFile f(rapor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QHash<QString, QJsonObject> satirlar;
    for (const QJsonValue v : QJsonDocument::fromJson(f.readAll()).array()) {
        const QJsonObject o = v.toObject();
        // A row whose durum is null sums up a whole diagram; only the rows of single cases are
        // kept.
        if (!o[QStringLiteral("durum")].isNull())
            satirlar.insert(
                o[QStringLiteral("dosya")].toString().section(u'/', -1) + u':' + o[QStringLiteral("durum")].toString(),
                o);
    }
    for (const auto &d : durumlar) {
        const QJsonObject o = satirlar.value(QStringLiteral("01_toplam.zev:") + QString::fromLatin1(d.ad));
        EXPECT_EQ(o[QStringLiteral("sonuc")].toString(), d.gecti ? QStringLiteral("geçti") : QStringLiteral("kaldı"))
            << d.ad << " " << o[QStringLiteral("neden")].toString().toStdString();
        // For a passing row d.neden is empty and this holds for any text; the result above is what
        // counts there.
        EXPECT_TRUE(o[QStringLiteral("neden")].toString().startsWith(QString::fromUtf8(d.neden)))
            << d.ad << " " << o[QStringLiteral("neden")].toString().toStdString();
    }
    // The case's own limits: a loop stopped by its time limit, not the command's.
    EXPECT_EQ(satirlar.value(QStringLiteral("sonsuz.zev:zaman"))[QStringLiteral("neden")].toString(),
              QStringLiteral("zaman sınırı aşıldı (0,2 sn)"));
    // The run is cut off at exactly the three steps the case allows, and the report gives that
    // count.
    EXPECT_EQ(satirlar.value(QStringLiteral("sonsuz.zev:adim"))[QStringLiteral("adim")].toInt(), 3);
}

// An invalid file is refused before any case runs, naming the line and the field.
TEST(DurumAyarlari, GecersizDosyalar) {
    QTemporaryDir gecici;
    // The folder is complete and gradable without settings, so the only thing left to refuse is
    // the durumlar.json each row writes.
    for (const char *ad : {"a_on.in", "a_on.out", "b_uc.in", "b_uc.out"})
        kopyala(kVeri + "durumlar/" + ad, gecici.filePath(QString::fromLatin1(ad)));
    yaz(gecici.filePath(QStringLiteral("c_desen.in")), "");
    // The open parenthesis makes this an invalid regular expression. It matters only in the last
    // row, which asks for regex; elsewhere the line is plain expected text.
    yaz(gecici.filePath(QStringLiteral("c_desen.out")), "Toplam:, (\n");
    // The line breaks in each text put the faulty key on a known line. In the row with "points":
    // -1 the key follows three breaks, so the message has to say 4 and name b_uc.points, not the
    // line where b_uc opens.
    const struct {
        const char *icerik;
        const char *hata;  // after "orvanta-cli: KLASÖR/durumlar.json:"
    } durumlar[] = {
        {"{\n  \"a_on\": {\n    \"points\": 1,,\n  }\n}", "3: geçerli bir JSON değil"},
        {"[]", "1: durum adlarından ayarlara bir JSON nesnesi olmalı"},
        {"{\n  \"a_on\": {},\n  \"yok\": {}\n}", "3: yok: klasörde böyle bir durum yok"},
        {"{\n  \"a_on\": 3\n}", "2: a_on: ayarlar bir JSON nesnesi olmalı"},
        {"{\n  \"a_on\": {\n    \"puan\": 1\n  }\n}", "3: a_on.puan: bilinmeyen alan"},
        {"{\"a_on\": {},\n \"b_uc\": {\n  \"hidden\": false,\n  \"points\": -1}}",
         "4: b_uc.points: 0 ya da daha büyük bir sayı olmalı"},
        {"{\"a_on\": {\"points\": \"2\"}}", "1: a_on.points: 0 ya da daha büyük bir sayı olmalı"},
        {"{\"a_on\": {\n\"hidden\": \"evet\"}}", "2: a_on.hidden: true ya da false olmalı"},
        {"{\"a_on\": {\n\"message\": 5}}", "2: a_on.message: bir metin olmalı"},
        {"{\"a_on\": {\n\"compare\": \"fuzzy\"}}", "2: a_on.compare: exact, trim, numbers ya da regex olmalı"},
        {"{\"a_on\": {\"compare\": \"trim\",\n\"tolerance\": 1}}",
         "2: a_on.tolerance: yalnız \"compare\": \"numbers\" ile verilir"},
        {"{\"a_on\": {\"compare\": \"numbers\",\n\"tolerance\": -1}}",
         "2: a_on.tolerance: 0 ya da daha büyük bir sayı olmalı"},
        {"{\"a_on\": {\n\"max_steps\": 1.5}}", "2: a_on.max_steps: 0 ya da daha büyük bir tamsayı olmalı"},
        {"{\"a_on\": {\n\"timeout\": 0}}", "2: a_on.timeout: 0'dan büyük, en çok 86400 saniye olmalı"},
        {"{\"a_on\": {\n\"timeout\": 86401}}", "2: a_on.timeout: 0'dan büyük, en çok 86400 saniye olmalı"},
        {"{\"a_on\": {},\n\"c_desen\": {\"compare\": \"regex\"}}",
         "2: c_desen.compare: c_desen.out geçerli bir düzenli ifade değil: "},
    };
    for (const auto &d : durumlar) {
        yaz(gecici.filePath(QStringLiteral("durumlar.json")), d.icerik);
        const orvanta::SurecSonucu s =
            denetle(gecici.path(), {QStringLiteral("--cases"), gecici.path(), kOrnekler + "01_toplam.zev"});
        // Status 2 separates a refused settings file from a class that was graded and failed,
        // which gives 1.
        EXPECT_EQ(s.kod, 2) << d.icerik;
        EXPECT_TRUE(s.cikti.isEmpty()) << d.icerik;  // no case ran
        const QString hata = QString::fromUtf8(s.hata);
        // Only the beginning is compared, because the text that follows may carry details, as
        // after the colon of the regular expression error. The folder appears just as it was
        // passed to --cases.
        EXPECT_TRUE(hata.startsWith(QStringLiteral("orvanta-cli: ") + gecici.path() +
                                    QStringLiteral("/durumlar.json:") + QString::fromUtf8(d.hata)))
            << d.icerik << "\n"
            << hata.toStdString();
    }
}

// --decimal fixes the separator whatever LANG says, in run and in the runs check starts;
// without it the locale decides as before.
TEST(Ondalik, IkiDildeDeAyni) {
    const QString yarim = kVeri + QStringLiteral("yarim.zev");
    for (const QString dil : {"tr_TR.UTF-8", "en_US.UTF-8", "C.UTF-8"}) {
        // Of the three locales only the Turkish one writes a decimal comma.
        const bool virgul = dil.startsWith(QStringLiteral("tr"));
        // The empty entry stands for a run without --decimal, where the locale decides.
        for (const QString ondalik : {"", "comma", "point"}) {
            QProcess p;
            QProcessEnvironment ortam = orvanta::ProgramOrtami();
            ortam.insert(QStringLiteral("LANG"), dil);
            p.setProcessEnvironment(ortam);
            QStringList argumanlar{QStringLiteral("run")};
            if (!ondalik.isEmpty())
                argumanlar << QStringLiteral("--decimal") << ondalik;
            p.start(kCli, argumanlar << yarim);
            p.write("1\n");
            p.closeWriteChannel();
            ASSERT_TRUE(p.waitForFinished(30000));
            // The option wins whenever it is given: tr_TR with point prints 0.5, and en_US with
            // comma prints 0,5.
            const bool beklenenVirgul = ondalik.isEmpty() ? virgul : ondalik == QStringLiteral("comma");
            EXPECT_EQ(p.readAllStandardOutput(), beklenenVirgul ? "Toplam:, 0,5\n" : "Toplam:, 0.5\n")
                << dil.toStdString() << " " << ondalik.toStdString();
        }
        // check hands it to its runs: the same cases pass in either locale.
        QTemporaryDir gecici;
        yaz(gecici.filePath(QStringLiteral("bir.in")), "1\n");
        yaz(gecici.filePath(QStringLiteral("bir.out")), "Toplam:, 0.5\n");
        // The expected output is written with a point. Under tr_TR it can match only if check
        // passes --decimal on to the run.
        EXPECT_EQ(
            denetle(gecici.path(), {QStringLiteral("--cases=."), QStringLiteral("--decimal=point"), yarim}, dil).kod, 0)
            << dil.toStdString();
        // The counterpart: with a comma the run prints "0,5", the text differs from "0.5", and the
        // case fails in each locale, so the pass above is not due to a comparison that overlooks
        // the separator.
        EXPECT_EQ(
            denetle(gecici.path(), {QStringLiteral("--cases=."), QStringLiteral("--decimal=comma"), yarim}, dil).kod, 1)
            << dil.toStdString();
    }
    // An unknown word is refused with status 2 and quoted in the message, not replaced by the
    // locale's choice.
    const orvanta::SurecSonucu yanlis =
        orvanta::SureciCalistir(kCli, {QStringLiteral("run"), QStringLiteral("--decimal=nokta"), yarim});
    EXPECT_EQ(yanlis.kod, 2);
    EXPECT_TRUE(yanlis.hata.startsWith("orvanta-cli: --decimal comma ya da point olmal\xC4\xB1: nokta\n"));
    // The generated program reads and writes with the pinned separator too.
    for (const QString ondalik : {"comma", "point"}) {
        const orvanta::SurecSonucu kod =
            orvanta::SureciCalistir(kCli, {QStringLiteral("code"), QStringLiteral("--decimal"), ondalik,
                                           QStringLiteral("-o"), QStringLiteral("-"), yarim});
        EXPECT_EQ(kod.kod, 0);
        // Checks the separator written into the generated source, without compiling it.
        EXPECT_TRUE(
            kod.cikti.contains(ondalik == QStringLiteral("comma") ? "OV_AYRAC[] = \",\"" : "OV_AYRAC[] = \".\""))
            << ondalik.toStdString();
    }
}

// "-" is standard output; "./-" a file of that name.
TEST(StandartCikti, TireCiktidir) {
    QTemporaryDir gecici;
    const QString ornek = kOrnekler + QStringLiteral("01_toplam.zev");
    const orvanta::SurecSonucu kod = orvanta::SureciCalistir(
        kCli, {QStringLiteral("code"), QStringLiteral("-o"), QStringLiteral("-"), ornek}, {}, gecici.path());
    EXPECT_EQ(kod.kod, 0);
    EXPECT_TRUE(kod.cikti.startsWith("/* Orvanta"));
    // Run in the temporary folder, so that a dash taken for a file name would create the file
    // there and not in the tests' own directory.
    const orvanta::SurecSonucu donustur =
        orvanta::SureciCalistir(kCli, {QStringLiteral("convert"), ornek, QStringLiteral("-")}, {}, gecici.path());
    EXPECT_EQ(donustur.kod, 0);
    ASSERT_EQ(
        orvanta::SureciCalistir(kCli, {QStringLiteral("convert"), ornek, QStringLiteral("./-")}, {}, gecici.path()).kod,
        0);
    QFile dosya(gecici.filePath(QStringLiteral("-")));
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    // Both ways of writing must give the same bytes, with the line ends unchanged on standard
    // output too.
    EXPECT_EQ(donustur.cikti, dosya.readAll());
    // The file asked for as "./-" is the only one in the folder; the code command has left none
    // under another name.
    EXPECT_EQ(QDir(gecici.path()).entryList(QDir::Files), QStringList{QStringLiteral("-")});
}

// A row as soon as its diagram's cases are done: the quick diagram's row arrives while the
// slow one still runs.
TEST(Ilerleme, SatirlarBitenceGelir) {
    QProcess p;
    p.setProcessEnvironment(orvanta::ProgramOrtami());
    // The step limit is set so high that only the three seconds end sonsuz.zev, which leaves time
    // to see the first row arrive.
    p.start(kCli, {QStringLiteral("check"), QStringLiteral("--cases"), kVeri + QStringLiteral("durumlar"),
                   QStringLiteral("--max-steps=2000000000"), QStringLiteral("--timeout=3"),
                   kOrnekler + QStringLiteral("01_toplam.zev"), kVeri + QStringLiteral("sonsuz.zev")});
    p.closeWriteChannel();
    QByteArray cikti;
    // Collects output until the first line break. The loop also ends when nothing arrives for ten
    // seconds or the process is gone, and the check below then fails with what was read.
    while (!cikti.contains('\n') && p.waitForReadyRead(10000))
        cikti += p.readAllStandardOutput();
    // endsWith also shows that nothing follows the quick diagram's row yet.
    EXPECT_TRUE(cikti.endsWith("01_toplam.zev: 2/2 durum geçti\n")) << cikti.toStdString();
    // The slow diagram's cases still run until their time limit.
    EXPECT_EQ(p.state(), QProcess::Running);
    ASSERT_TRUE(p.waitForFinished(30000));
    // This reads only what came after the first row: the slow diagram's row and the total, in
    // which two cases of the quick diagram pass and two of the slow one do not.
    EXPECT_TRUE(p.readAllStandardOutput().endsWith("2/4 durum geçti\n"));
}

// On a terminal standard error keeps a count of the cases done.
TEST(Ilerleme, TerminaldeSayac) {
    QProcess p;
    p.setProcessEnvironment(orvanta::ProgramOrtami());
    // The order of the redirections is essential: standard error is first pointed at the terminal
    // and only then is standard output thrown away. The other way round both would end up in
    // /dev/null. The diagram is named twice, so two cases each make the four that are counted.
    const QString komut =
        QStringLiteral("'%1' check --cases '%2' '%3' '%3' 2>&1 >/dev/null")
            .arg(kCli, kVeri + QStringLiteral("durumlar"), kOrnekler + QStringLiteral("01_toplam.zev"));
    // script runs the command on a pseudo-terminal, which a plain QProcess pipe is not, and
    // without a terminal there would be no counter to see. Its own record of the session goes to
    // /dev/null.
    p.start(QStringLiteral("script"), {QStringLiteral("-qec"), komut, QStringLiteral("/dev/null")});
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(30000));
    const QByteArray cikti = p.readAllStandardOutput();
    // Each count starts with a carriage return, so it is drawn over the one before; all four must
    // have been written, not just the last.
    for (const char *sayi : {"\r1/4", "\r2/4", "\r3/4", "\r4/4"})
        EXPECT_TRUE(cikti.contains(sayi)) << sayi << " in " << cikti.toStdString();
    // At the end the cursor goes back to the start and ESC [K erases the line, so no counter stays
    // on the screen.
    EXPECT_TRUE(cikti.endsWith("\r\x1B[K")) << cikti.toStdString();
}

// --jobs 1: one child at a time, every case still run.
TEST(Isler, BirerBirer) {
    QProcess p;
    p.setProcessEnvironment(orvanta::ProgramOrtami());
    const QString sonsuz = kVeri + QStringLiteral("sonsuz.zev");
    // Two endless diagrams with two cases each, all stopped after a quarter of a second: one at a
    // time, the four take about a second, long enough to be sampled many times.
    p.start(kCli, {QStringLiteral("check"), QStringLiteral("--jobs=1"), QStringLiteral("--cases"),
                   kVeri + QStringLiteral("durumlar"), QStringLiteral("--max-steps=2000000000"),
                   QStringLiteral("--timeout=0.25"), sonsuz, sonsuz});
    ASSERT_TRUE(p.waitForStarted());
    QSet<pid_t> gorulen;
    qsizetype enCok = 0;
    // waitForFinished serves as the clock here: it returns false after 5 ms while the process
    // lives, and the children are counted in between.
    while (!p.waitForFinished(5)) {
        const QList<pid_t> cocuklar = orvanta::Cocuklari(pid_t(p.processId()));
        const QSet<pid_t> simdi(cocuklar.cbegin(), cocuklar.cend());
        enCok = std::max(enCok, simdi.size());
        gorulen += simdi;
    }
    // Exactly one: more would break the bound, and 0 would mean that the samples had seen no child
    // at all.
    EXPECT_EQ(enCok, 1);
    // Counts different process ids over the whole run. A child that comes and goes between two
    // samples is not seen, so three of the four are enough here; the total below shows that all
    // four cases were run.
    EXPECT_GE(gorulen.size(), 3);
    EXPECT_TRUE(p.readAllStandardOutput().endsWith("0/4 durum geçti\n"));
    // Zero children could never finish a case, so --jobs=0 is a usage error with status 2.
    const orvanta::SurecSonucu yanlis =
        orvanta::SureciCalistir(kCli, {QStringLiteral("check"), QStringLiteral("--jobs=0"), QStringLiteral("--cases"),
                                       kVeri + QStringLiteral("durumlar"), sonsuz});
    EXPECT_EQ(yanlis.kod, 2);
}

}  // namespace
