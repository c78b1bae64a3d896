// SPDX-License-Identifier: GPL-3.0-or-later
// The class-wide grader, through the real orvanta-cli: one row per diagram in the order
// given, a total line, and the exit status.
#include "CliSureci.h"
#include "SurecOlcumu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The folder paths end in a slash, so a file name can be appended directly.
const QString kVeri = QStringLiteral(ORVANTA_TEST_DATA "/check/");
const QString kOrnekler = QStringLiteral(ORVANTA_ORNEKLER "/");
const QString kCalisma = QStringLiteral(ORVANTA_TEST_DATA "/run/");

struct Sonuc {
    int kod;
    // Standard output split into lines. Empty output still gives one empty string, so a size of 1
    // does not prove that a row was printed.
    QStringList satirlar;
    QString hata;
};

// Runs the real program with "check" put before the given arguments and waits for its result.
Sonuc denetle(const QStringList &argumanlar) {
    const orvanta::SurecSonucu p =
        orvanta::SureciCalistir(QStringLiteral(ORVANTA_CLI), QStringList{QStringLiteral("check")} + argumanlar);
    QString cikti = QString::fromUtf8(p.cikti);
    // Only the final line end is dropped: "a\nb\n" becomes two rows, not two and an empty third.
    // Without this, satirlar.last() would not be the total line.
    if (cikti.endsWith(u'\n'))
        cikti.chop(1);
    return {p.kod, cikti.split(u'\n'), QString::fromUtf8(p.hata)};
}

TEST(Denetim, HerDiyagramBirSatir) {
    const QString durumlar = kVeri + QStringLiteral("durumlar");
    const Sonuc s =
        denetle({QStringLiteral("--cases"), durumlar, kOrnekler + "01_toplam.zev", kOrnekler + "02_faktoriyel.zev",
                 kVeri + "sonsuz.zev", kVeri + "cok_girdi.zev", kVeri + "yok.zev", kCalisma + "tanimsiz_degisken.zev"});
    EXPECT_EQ(s.kod, 1);
    ASSERT_EQ(s.satirlar.size(), 7) << s.satirlar.join(u'\n').toStdString();
    EXPECT_EQ(s.satirlar[0], kOrnekler + QStringLiteral("01_toplam.zev: 2/2 durum geçti"));
    EXPECT_EQ(s.satirlar[1], kOrnekler + QStringLiteral("02_faktoriyel.zev: 0/2 durum geçti; ilk başarısız: a_on "
                                                        "(1. satır farklı: beklenen «Toplam:, 55», gelen "
                                                        "«Faktöriyel:, 3628800»)"));
    EXPECT_TRUE(
        s.satirlar[2].endsWith(QStringLiteral("sonsuz.zev: 0/2 durum geçti; ilk başarısız: a_on "
                                              "(adım sınırı aşıldı (sonsuz döngü olabilir))")));
    EXPECT_TRUE(s.satirlar[3].endsWith(QStringLiteral("(verilen girdiden fazlası istendi)")));
    EXPECT_TRUE(
        s.satirlar[4].endsWith(QStringLiteral("yok.zev: 0/2 durum geçti; ilk başarısız: a_on (dosya okunamadı)")));
    // A failing shape is named as the run names it, with what went wrong in it.
    EXPECT_TRUE(
        s.satirlar[5].endsWith(QStringLiteral("tanimsiz_degisken.zev: 0/2 durum geçti; ilk başarısız: a_on (hata: "
                                              "nesne 1 (İşlem) «y=q+1»: q okunuyor ama değeri yok)")))
        << s.satirlar[5].toStdString();
    EXPECT_EQ(s.satirlar[6], QStringLiteral("Toplam: 1/6 diyagram tüm durumları geçti, 2/12 durum geçti"));
}

TEST(Denetim, HepsiGecinceSifir) {
    const Sonuc s =
        denetle({QStringLiteral("--cases"), kVeri + QStringLiteral("durumlar"), kOrnekler + "01_toplam.zev"});
    EXPECT_EQ(s.kod, 0);
    EXPECT_EQ(s.satirlar.last(), QStringLiteral("Toplam: 1/1 diyagram tüm durumları geçti, 2/2 durum geçti"));
}

TEST(Denetim, ZamanSiniri) {
    // The step limit is set so high that the 0.3 second limit is reached first. The option is
    // written with a point, while the message shows the Turkish decimal comma.
    const Sonuc s = denetle({QStringLiteral("--cases"), kVeri + QStringLiteral("durumlar"),
                             QStringLiteral("--max-steps"), QStringLiteral("2000000000"), QStringLiteral("--timeout"),
                             QStringLiteral("0.3"), kVeri + "sonsuz.zev"});
    EXPECT_EQ(s.kod, 1);
    EXPECT_TRUE(s.satirlar[0].endsWith(QStringLiteral("(zaman sınırı aşıldı (0,3 sn))")))
        << s.satirlar[0].toStdString();
}

// A day at most; the usage error says so instead of only "greater than 0".
TEST(Denetim, ZamanSiniriEnCokBirGun) {
    const QString durumlar = kVeri + QStringLiteral("durumlar");
    const QString dosya = kOrnekler + QStringLiteral("01_toplam.zev");
    // The limit itself is accepted: 24 * 60 * 60 = 86400. One second more is refused before any
    // grading.
    EXPECT_EQ(denetle({QStringLiteral("--cases"), durumlar, QStringLiteral("--timeout=86400"), dosya}).kod, 0);
    const Sonuc s = denetle({QStringLiteral("--cases"), durumlar, QStringLiteral("--timeout=86401"), dosya});
    EXPECT_EQ(s.kod, 2);
    EXPECT_TRUE(
        s.hata.startsWith(QStringLiteral("orvanta-cli: --timeout 0'dan büyük, en çok 86400 saniye olmalı: 86401\n")))
        << s.hata.toStdString();
}

TEST(Denetim, KullanimHatalari) {
    const QString durumlar = kVeri + QStringLiteral("durumlar");
    const QString dosya = kOrnekler + QStringLiteral("01_toplam.zev");
    // Each entry gets one thing wrong in an otherwise usable command. They must give status 2,
    // which keeps a mistaken call apart from the 1 of a diagram that fails its cases.
    const QStringList hatalar[] = {
        {dosya},
        {QStringLiteral("--cases"), durumlar},
        {QStringLiteral("--cases"), kVeri + QStringLiteral("yok"), dosya},
        {QStringLiteral("--cases"), kVeri + QStringLiteral("eksik"), dosya},  // an .in without its .out
        {QStringLiteral("--cases"), durumlar, QStringLiteral("--timeout"), QStringLiteral("0"), dosya},
        {QStringLiteral("--cases"), durumlar, QStringLiteral("--max-steps"), QStringLiteral("x"), dosya},
        {QStringLiteral("--cases"), durumlar, QStringLiteral("--hizli"), dosya},
    };
    for (const QStringList &a : hatalar) {
        const Sonuc s = denetle(a);
        EXPECT_EQ(s.kod, 2) << a.join(u' ').toStdString();
        EXPECT_TRUE(s.hata.startsWith(QStringLiteral("orvanta-cli: "))) << s.hata.toStdString();
    }
}

// A report read back by Python, an independent reader: CSV as a spreadsheet reads it, by the
// csv module, as a JSON array of rows; JSON by the json module, which refuses a control
// character or a lone surrogate in a string.
QJsonArray pythonIleOku(const QString &okuma, const QString &yol) {
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"),
                                             QStringLiteral("import csv, json, sys\n"
                                                            "with open(sys.argv[1], encoding='utf-8-sig', newline='') "
                                                            "as f:\n"
                                                            "    print(json.dumps(") +
                                                 okuma + QStringLiteral(", ensure_ascii=True))"),
                                             yol});
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        ADD_FAILURE() << python.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

QJsonArray csvOku(const QString &yol) { return pythonIleOku(QStringLiteral("list(csv.reader(f))"), yol); }
QJsonArray jsonOku(const QString &yol) { return pythonIleOku(QStringLiteral("json.load(f)"), yol); }

// The rows a report must hold for a small class: a passing diagram whose name needs
// quoting in CSV, one whose output differs, one whose shape fails.
struct RaporSatiri {
    // Held as text, the way CSV gives the values back; the JSON test converts the numbers. An
    // empty durum marks the summary row of a diagram, and an empty farkliSatir means that no
    // output line was found to differ.
    QString dosya, durum, sonuc, neden, farkliSatir, adim;
};

class Rapor : public ::testing::Test {
protected:
    void SetUp() override {
        ali = gecici.filePath(QStringLiteral("ali, \"veli\".zev"));
        ASSERT_TRUE(QFile::copy(kOrnekler + "01_toplam.zev", ali));
        const QString fark = kOrnekler + "02_faktoriyel.zev";
        const QString hata = kCalisma + "tanimsiz_degisken.zev";
        beklenen = {
            {ali, "a_on", "geçti", "", "", "14"},
            {ali, "b_uc", "geçti", "", "", "7"},
            {ali, "", "geçti", "2/2 durum geçti", "", "21"},
            {fark, "a_on", "kaldı", "1. satır farklı: beklenen «Toplam:, 55», gelen «Faktöriyel:, 3628800»", "1", "14"},
            {fark, "b_uc", "kaldı", "1. satır farklı: beklenen «Toplam:, 6», gelen «Faktöriyel:, 6»", "1", "7"},
            {fark, "", "kaldı", "0/2 durum geçti", "", "21"},
            {hata, "a_on", "kaldı", "hata: nesne 1 (İşlem) «y=q+1»: q okunuyor ama değeri yok", "", "1"},
            {hata, "b_uc", "kaldı", "hata: nesne 1 (İşlem) «y=q+1»: q okunuyor ama değeri yok", "", "1"},
            {hata, "", "kaldı", "0/2 durum geçti", "", "2"},
        };
        diyagramlar = {ali, fark, hata};
    }

    // Only the report's file name varies between calls; its extension selects the format. The
    // result is the check's own, so a report can be tested beside the exit status and rows.
    Sonuc raporla(const QString &ad) {
        return denetle(QStringList{QStringLiteral("--cases"), kVeri + QStringLiteral("durumlar"),
                                   QStringLiteral("--report=") + gecici.filePath(ad)} +
                       diyagramlar);
    }

    QTemporaryDir gecici;
    QString ali;
    QStringList diyagramlar;
    std::vector<RaporSatiri> beklenen;
};

TEST_F(Rapor, CsvTabloProgramininAcacagiGibi) {
    const Sonuc s = raporla(QStringLiteral("not.csv"));
    EXPECT_EQ(s.kod, 1);
    QFile f(gecici.filePath(QStringLiteral("not.csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray baytlar = f.readAll();
    EXPECT_TRUE(
        baytlar.startsWith("\xEF\xBB\xBF"
                           "dosya,durum,sonu\xC3\xA7,neden,ilk farkl\xC4\xB1 sat\xC4\xB1r,ad\xC4\xB1m,milisaniye\r\n"));

    const QJsonArray satirlar = csvOku(f.fileName());
    ASSERT_EQ(satirlar.size(), qsizetype(beklenen.size()) + 1);
    EXPECT_EQ(satirlar[0].toArray().size(), 7);
    for (size_t i = 0; i < beklenen.size(); ++i) {
        const QJsonArray r = satirlar[qsizetype(i) + 1].toArray();
        const RaporSatiri &b = beklenen[i];
        ASSERT_EQ(r.size(), 7) << i;
        EXPECT_EQ(r[0].toString(), b.dosya) << i;
        EXPECT_EQ(r[1].toString(), b.durum) << i;
        EXPECT_EQ(r[2].toString(), b.sonuc) << i;
        EXPECT_EQ(r[3].toString(), b.neden) << i;
        EXPECT_EQ(r[4].toString(), b.farkliSatir) << i;
        EXPECT_EQ(r[5].toString(), b.adim) << i;
        // Whole milliseconds, read alike in any locale.
        bool sayi = false;
        EXPECT_GE(r[6].toString().toLongLong(&sayi), 0) << i;
        EXPECT_TRUE(sayi) << r[6].toString().toStdString();
    }
}

TEST_F(Rapor, JsonNesneDizisi) {
    // The upper-case extension must be recognised too.
    EXPECT_EQ(raporla(QStringLiteral("not.JSON")).kod, 1);
    QFile f(gecici.filePath(QStringLiteral("not.JSON")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QJsonParseError hata;
    const QJsonDocument belge = QJsonDocument::fromJson(f.readAll(), &hata);
    ASSERT_EQ(hata.error, QJsonParseError::NoError);
    const QJsonArray dizi = belge.array();
    // The array has no heading element, so here the indexes match those of beklenen.
    ASSERT_EQ(dizi.size(), qsizetype(beklenen.size()));
    for (size_t i = 0; i < beklenen.size(); ++i) {
        const QJsonObject o = dizi[qsizetype(i)].toObject();
        const RaporSatiri &b = beklenen[i];
        EXPECT_EQ(o.size(), 7) << i;
        EXPECT_EQ(o[QStringLiteral("dosya")].toString(), b.dosya) << i;
        // What is an empty field in CSV must be null in JSON. A missing key would give an
        // undefined value, for which isNull is false, so the key has to be there.
        if (b.durum.isEmpty())
            EXPECT_TRUE(o[QStringLiteral("durum")].isNull()) << i;
        else
            EXPECT_EQ(o[QStringLiteral("durum")].toString(), b.durum) << i;
        EXPECT_EQ(o[QStringLiteral("sonuc")].toString(), b.sonuc) << i;
        EXPECT_EQ(o[QStringLiteral("neden")].toString(), b.neden) << i;
        if (b.farkliSatir.isEmpty())
            EXPECT_TRUE(o[QStringLiteral("ilk_farkli_satir")].isNull()) << i;
        else
            EXPECT_EQ(o[QStringLiteral("ilk_farkli_satir")].toInt(), b.farkliSatir.toInt()) << i;
        // toInt gives 0 for anything but a number, so steps written as the text "14" would fail
        // here.
        EXPECT_EQ(o[QStringLiteral("adim")].toInt(), b.adim.toInt()) << i;
        EXPECT_TRUE(o[QStringLiteral("saniye")].isDouble()) << i;
        EXPECT_GE(o[QStringLiteral("saniye")].toDouble(), 0.0) << i;
    }
}

TEST_F(Rapor, YazilamayanVeBilinmeyenBicim) {
    const Sonuc bicim = raporla(QStringLiteral("not.txt"));
    EXPECT_EQ(bicim.kod, 2);
    EXPECT_TRUE(bicim.hata.startsWith(QStringLiteral("orvanta-cli: rapor .csv ya da .json olmalı: ")))
        << bicim.hata.toStdString();
    EXPECT_FALSE(QFile::exists(gecici.filePath(QStringLiteral("not.txt"))));

    // The grading still shows; the report that cannot be written is said and fails the check.
    const Sonuc yazilamayan = raporla(QStringLiteral("yok/not.csv"));
    // The failed report outranks the failed diagrams: 2 instead of the 1 that the same grading
    // gives with a writable report.
    EXPECT_EQ(yazilamayan.kod, 2);
    // Three diagrams and the total line.
    EXPECT_EQ(yazilamayan.satirlar.size(), 4);
    EXPECT_TRUE(yazilamayan.hata.startsWith(QStringLiteral("orvanta-cli: rapor yazılamadı: ")))
        << yazilamayan.hata.toStdString();

    // A FIFO in the way stays a FIFO, not replaced by a regular file.
    const QString boru = gecici.filePath(QStringLiteral("boru.csv"));
    // Nothing reads from this FIFO, so an ordinary blocking open for writing would wait without
    // end. The check has to refuse it and return.
    ASSERT_EQ(mkfifo(boru.toLocal8Bit().constData(), 0600), 0);
    const Sonuc boruya = raporla(QStringLiteral("boru.csv"));
    EXPECT_EQ(boruya.kod, 2);
    EXPECT_TRUE(boruya.hata.startsWith(QStringLiteral("orvanta-cli: rapor yazılamadı: "))) << boruya.hata.toStdString();
    EXPECT_TRUE(QFileInfo(boru).exists() && !QFileInfo(boru).isFile());

    // Never in place of a diagram it grades.
    const QString ogrenci = gecici.filePath(QStringLiteral("ogrenci.json"));
    // The copy is named .json so that the format is accepted and the refusal can only come from
    // the report path being the graded diagram's own.
    ASSERT_TRUE(QFile::copy(kOrnekler + "01_toplam.zev", ogrenci));
    const Sonuc ustune = denetle(
        {QStringLiteral("--cases"), kVeri + QStringLiteral("durumlar"), QStringLiteral("--report"), ogrenci, ogrenci});
    EXPECT_EQ(ustune.kod, 2);
    QFile kopya(ogrenci), asil(kOrnekler + "01_toplam.zev");
    ASSERT_TRUE(kopya.open(QIODevice::ReadOnly) && asil.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopya.readAll(), asil.readAll());
}

// File names a student chooses, hostile to the summary (a line break that would forge a line,
// a terminal escape) and to a spreadsheet (a formula, also after blanks): the summary keeps
// one line per diagram, the CSV cell is text, and the JSON holds every name exactly.
TEST_F(Rapor, OgrenciAdlariSatirVeFormulOlamaz) {
    const struct {
        QString ad;
        QString ozet;   // how the summary line starts
        QString hucre;  // the CSV cell
    } durumlar[] = {
        {"ali\nveli.zev: 2", "ali\\nveli.zev: 2: ", "ali\nveli.zev: 2"},
        {"=1+1.zev", "=1+1.zev: ", "'=1+1.zev"},
        {"+1.zev", "+1.zev: ", "'+1.zev"},
        {"-1+2.zev", "-1+2.zev: ", "'-1+2.zev"},
        {"@SUM(1).zev", "@SUM(1).zev: ", "'@SUM(1).zev"},
        {" \t=HYPERLINK(\"x\",\"y\").zev", " \\t=HYPERLINK(\"x\",\"y\").zev: ", "' \t=HYPERLINK(\"x\",\"y\").zev"},
        {"\t\x1B[2J.zev", "\\t\\x1B[2J.zev: ", "'\t\x1B[2J.zev"},
        {"ad=soyad.zev", "ad=soyad.zev: ", "ad=soyad.zev"},
    };
    QStringList adlar;
    for (const auto &d : durumlar) {
        ASSERT_TRUE(QFile::copy(kOrnekler + "01_toplam.zev", gecici.filePath(d.ad))) << d.ad.toStdString();
        adlar << d.ad;
    }
    for (const QString &rapor : {QStringLiteral("not.csv"), QStringLiteral("not.json")}) {
        const orvanta::SurecSonucu s = orvanta::SureciCalistir(
            QStringLiteral(ORVANTA_CLI),
            QStringList{QStringLiteral("check"), QStringLiteral("--cases"), kVeri + QStringLiteral("durumlar"),
                        QStringLiteral("--report"), rapor, QStringLiteral("--")} +
                adlar,
            {}, gecici.path());
        EXPECT_EQ(s.kod, 0) << s.hata.toStdString();
        const QStringList ozet = QString::fromUtf8(s.cikti).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(ozet.size(), adlar.size() + 1) << s.cikti.toStdString();
        for (qsizetype i = 0; i < adlar.size(); ++i)
            EXPECT_EQ(ozet[i], durumlar[i].ozet + QStringLiteral("2/2 durum geçti"));
        const QJsonArray satirlar =
            rapor.endsWith(QStringLiteral(".csv")) ? csvOku(gecici.filePath(rapor)) : jsonOku(gecici.filePath(rapor));
        const qsizetype bas = rapor.endsWith(QStringLiteral(".csv")) ? 1 : 0;  // the CSV's header
        ASSERT_EQ(satirlar.size(), bas + 3 * adlar.size()) << rapor.toStdString();
        for (qsizetype i = 0; i < satirlar.size() - bas; ++i) {
            const auto &d = durumlar[i / 3];
            if (bas)
                EXPECT_EQ(satirlar[bas + i].toArray()[0].toString(), d.hucre) << i;
            else
                EXPECT_EQ(satirlar[i].toObject()[QStringLiteral("dosya")].toString(), d.ad) << i;
        }
    }
}

// A diagram printing a 10,000-character line a step for 100,000 steps: the case is stopped
// once its output is far past the expected, and the check's memory stays small.
TEST(Denetim, UzunCiktiDurdurulurBellekSinirli) {
    QTemporaryDir gecici;
    const QString ciktiYolu = gecici.filePath(QStringLiteral("cikti"));
    // Standard output goes to a file that is read back below, so the test does not have to hold it
    // while the check runs.
    const orvanta::SurecOlcumu o =
        orvanta::SureciOlc({QStringLiteral(ORVANTA_CLI), QStringLiteral("check"), QStringLiteral("--cases"),
                            kVeri + QStringLiteral("durumlar"), kVeri + QStringLiteral("uzun_satirlar.zev")},
                           QStringLiteral("/dev/null"), ciktiYolu);
    EXPECT_EQ(o.kod, 1);
    QFile ciktiDosyasi(ciktiYolu);
    ASSERT_TRUE(ciktiDosyasi.open(QIODevice::ReadOnly));
    const QString cikti = QString::fromUtf8(ciktiDosyasi.readAll());
    EXPECT_TRUE(cikti.contains(
        QStringLiteral("uzun_satirlar.zev: 0/2 durum geçti; ilk başarısız: a_on (çıktı beklenenden çok uzun)")))
        << cikti.toStdString();
    // 100 * 1024 KB is 100 MB. The whole output of one case would be 10,000 * 100,000 characters,
    // about 1 GB, so collecting it before comparing would go far over.
    EXPECT_LT(o.enBuyukKb, 100 * 1024);
}

// The test is the subreaper of whatever the check leaves: a child the check did not reap
// comes to the test, as a zombie or still running, where it can be seen.
class Yetimler {
public:
    Yetimler() { ::prctl(PR_SET_CHILD_SUBREAPER, 1); }
    ~Yetimler() {
        for (const pid_t c : orvanta::Cocuklari(::getpid()))
            ::waitpid(c, nullptr, 0);
        ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    }
};

// Ended by a signal while its children run, or ending a case at its time limit, the check
// kills the children and reaps every one before it ends: none is left, not even a zombie.
// Killed outright, it takes them with it (they die with their parent).
TEST(Denetim, CocuklarBitirilirVeToplanir) {
    const Yetimler yetimler;
    for (const int sinyal : {SIGTERM, SIGINT, SIGHUP, SIGKILL, 0}) {
        QProcess p;
        p.setProcessEnvironment(orvanta::ProgramOrtami());
        // A signal ignored from the start stays ignored; whatever the test runner ignores is
        // not the case here.
        p.setChildProcessModifier([] {
            for (const int s : {SIGTERM, SIGINT, SIGHUP})
                ::signal(s, SIG_DFL);
        });
        p.start(QStringLiteral(ORVANTA_CLI),
                {QStringLiteral("check"), QStringLiteral("--cases"), kVeri + QStringLiteral("durumlar"),
                 QStringLiteral("--max-steps"), QStringLiteral("2000000000"), QStringLiteral("--timeout"),
                 sinyal == 0 ? QStringLiteral("0.5") : QStringLiteral("60"), kVeri + QStringLiteral("sonsuz.zev")});
        ASSERT_TRUE(p.waitForStarted());
        const pid_t denetim = pid_t(p.processId());
        // The children's pids, once both cases run.
        QList<pid_t> cocuklar;
        for (int i = 0; i < 500 && cocuklar.size() < 2; ++i) {
            QThread::msleep(10);
            cocuklar = orvanta::Cocuklari(denetim);
        }
        ASSERT_EQ(cocuklar.size(), 2) << sinyal;
        if (sinyal != 0)
            ::kill(denetim, sinyal);
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), sinyal == 0 ? QProcess::NormalExit : QProcess::CrashExit) << sinyal;
        if (sinyal != SIGKILL) {
            EXPECT_EQ(orvanta::Cocuklari(::getpid()), QList<pid_t>()) << "left by the check after signal " << sinyal;
            continue;
        }
        // Killed outright: the children come to the test once they died with their parent.
        for (const pid_t c : cocuklar) {
            siginfo_t bilgi{};
            for (int i = 0; i < 500 && bilgi.si_pid == 0; ++i)
                if (::waitid(P_PID, id_t(c), &bilgi, WEXITED | WNOHANG) != 0 || bilgi.si_pid == 0)
                    QThread::msleep(10);
            EXPECT_EQ(bilgi.si_pid, c);
            EXPECT_EQ(bilgi.si_status, SIGKILL) << c;
        }
    }
}

}  // namespace
