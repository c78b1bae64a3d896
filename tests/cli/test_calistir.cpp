// SPDX-License-Identifier: GPL-3.0-or-later
// Golden runs: every NAME.zev with a NAME.out beside it, in tests/data/run/ and in the
// examples, runs through the real orvanta-cli in a Turkish locale with NAME.in as its input
// (and NAME.args before the file); its standard output must equal NAME.out, and its
// standard error and exit status NAME.err and NAME.code where those exist (exit 0 otherwise).
#include "CliSureci.h"
#include "HataTablosu.h"
#include "model/Dosya.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <QFileInfo>

#include <algorithm>
#include <csignal>
#include <functional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kKlasor = QStringLiteral(ORVANTA_TEST_DATA "/run/");
const QString kOrnekler = QStringLiteral(ORVANTA_ORNEKLER "/");

QByteArray oku(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void klasoruCalistir(const QString &klasor, int enAz) {
    int sayi = 0;
    for (const QString &diyagram : QDir(klasor).entryList({QStringLiteral("*.zev")}, QDir::Files, QDir::Name)) {
        const QString ad = klasor + diyagram.chopped(4);
        if (!QFile::exists(ad + ".out"))
            continue;
        ++sayi;
        QStringList argumanlar{QStringLiteral("run")};
        for (const QByteArray &a : oku(ad + ".args").split('\n'))
            if (!a.isEmpty())
                argumanlar << QString::fromUtf8(a);
        argumanlar << klasor + diyagram;

        const orvanta::SurecSonucu p =
            orvanta::SureciCalistir(QStringLiteral(ORVANTA_CLI), argumanlar, oku(ad + ".in"));
        const std::string ne = diyagram.toStdString();
        EXPECT_EQ(p.bitis, QProcess::NormalExit) << ne;
        EXPECT_EQ(QString::fromUtf8(p.cikti), QString::fromUtf8(oku(ad + ".out"))) << ne;
        const QString hata = QString::fromUtf8(p.hata);
        if (QFile::exists(ad + ".err")) {
            EXPECT_EQ(hata, QString::fromUtf8(oku(ad + ".err"))) << ne;
        }
        const int kod = QFile::exists(ad + ".code") ? oku(ad + ".code").trimmed().toInt() : 0;
        EXPECT_EQ(p.kod, kod) << ne << "\n" << hata.toStdString();
    }
    EXPECT_GE(sayi, enAz) << klasor.toStdString();
}

TEST(AltinCalismalar, HepsiBeklenenGibi) { klasoruCalistir(kKlasor, 10); }

TEST(AltinCalismalar, OrneklerBeklenenGibi) { klasoruCalistir(kOrnekler, 10); }

TEST(AltinCalismalar, OkunamayanDosyaVeKullanim) {
    const struct {
        QStringList argumanlar;
        int kod;
        QByteArray hataBasi;
    } durumlar[] = {
        {{QStringLiteral("run"), kKlasor + QStringLiteral("yok.zev")}, 2, ">> Dosya a\xC3\xA7\xC4\xB1lamad\xC4\xB1!\n"},
        {{QStringLiteral("run"), kKlasor + QStringLiteral("yok.zev"), QStringLiteral("--watch")}, 2, ">> Dosya"},
        {{QStringLiteral("run")}, 2, "orvanta-cli: "},
        {{QStringLiteral("run"), QStringLiteral("a.zev"), QStringLiteral("b.zev")}, 2, "orvanta-cli: "},
        {{QStringLiteral("run"), QStringLiteral("a.zev"), QStringLiteral("--max-steps"), QStringLiteral("-1")},
         2,
         "orvanta-cli: "},
        {{QStringLiteral("run"), QStringLiteral("a.zev"), QStringLiteral("--max-steps")}, 2, "orvanta-cli: "},
        {{QStringLiteral("run"), QStringLiteral("a.zev"), QStringLiteral("--hizli")}, 2, "orvanta-cli: "},
    };
    for (const auto &d : durumlar) {
        QProcess p;
        p.start(QStringLiteral(ORVANTA_CLI), d.argumanlar);
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), d.kod) << d.argumanlar.join(u' ').toStdString();
        EXPECT_TRUE(p.readAllStandardError().startsWith(d.hataBasi)) << d.argumanlar.join(u' ').toStdString();
        const QByteArray cikti = p.readAllStandardOutput();
        EXPECT_EQ(cikti, d.argumanlar.contains(QStringLiteral("--watch")) ? QByteArray("--watch--\n") : QByteArray());
    }
}

orvanta::SurecSonucu calistir(const QStringList &argumanlar) {
    return orvanta::SureciCalistir(QStringLiteral(ORVANTA_CLI), QStringList{QStringLiteral("run")} + argumanlar);
}

// Each diagram that fails in one shape: the reason line on standard error names the shape
// and then says what went wrong in it, the last line, after the run's log as it always was.
TEST(HataNedeni, NedenSatiriNeOlduguSoyler) {
    QTemporaryDir gecici;
    const QString yol = gecici.filePath(QStringLiteral("hata.zev"));
    for (const orvanta::HataDurumu &t : orvanta::HataDurumlari()) {
        ASSERT_TRUE(orvanta::DosyaKaydet(orvanta::HataDiyagrami(t), QStringLiteral("v.9.3.1"), yol, {}));
        const QByteArray girdi = t.girdiler.isEmpty() ? QByteArray() : (t.girdiler.join(u'\n') + u'\n').toUtf8();
        const orvanta::SurecSonucu p =
            orvanta::SureciCalistir(QStringLiteral(ORVANTA_CLI), {QStringLiteral("run"), yol}, girdi);
        const std::string ne = t.sekiller.back().metin;
        EXPECT_EQ(p.kod, 1) << ne;
        const QList<QByteArray> satirlar = p.hata.trimmed().split('\n');
        ASSERT_GE(satirlar.size(), 2) << ne;
        EXPECT_EQ(satirlar[satirlar.size() - 2], QStringLiteral(">> İşaretli nesnede problem oluştu!").toUtf8()) << ne;
        const QByteArray &son = satirlar.back();
        EXPECT_TRUE(son.startsWith("orvanta-cli: hata: nesne " + QByteArray::number(t.nesne) + " ("))
            << son.toStdString();
        EXPECT_TRUE(son.endsWith(QByteArray("»: ") + t.aciklama)) << son.toStdString() << "\n" << t.aciklama;
    }
}

// The desk-check table of a small loop: a row per executed shape, a row per change as the
// watch shows it (0,5 as 0,500), the run's own output untouched.
TEST(IzTablosu, KucukDonguAltinDosyayaEsit) {
    QTemporaryDir gecici;
    const QString iz = gecici.filePath(QStringLiteral("iz.tsv"));
    const orvanta::SurecSonucu duz = calistir({kKlasor + QStringLiteral("iz_dongu.zev")});
    const orvanta::SurecSonucu izli =
        calistir({QStringLiteral("--trace"), iz, kKlasor + QStringLiteral("iz_dongu.zev")});
    EXPECT_EQ(izli.kod, 0);
    EXPECT_EQ(izli.cikti, QByteArray("t:, 3\n"));
    EXPECT_EQ(izli.cikti, duz.cikti);
    EXPECT_EQ(izli.hata, duz.hata);
    EXPECT_EQ(QString::fromUtf8(oku(iz)), QString::fromUtf8(oku(kKlasor + QStringLiteral("iz_dongu.tsv"))));
}

// A run cut by its step budget leaves every row up to the cut, the last changes included.
TEST(IzTablosu, AdimSiniriSonrasiTam) {
    QTemporaryDir gecici;
    const QString iz = gecici.filePath(QStringLiteral("iz.tsv"));
    const orvanta::SurecSonucu c =
        calistir({QStringLiteral("--max-steps=4"), QStringLiteral("--trace=") + iz, kKlasor + "iz_dongu.zev"});
    EXPECT_EQ(c.kod, 3);
    EXPECT_TRUE(c.hata.endsWith(
        "orvanta-cli: ad\xC4\xB1m s\xC4\xB1n\xC4\xB1r\xC4\xB1 a\xC5\x9f\xC4\xB1ld\xC4\xB1: 4 ad\xC4\xB1m\n"))
        << c.hata.toStdString();
    const QList<QByteArray> altin = oku(kKlasor + QStringLiteral("iz_dongu.tsv")).split('\n');
    // Header, steps 1 to 4 and their changes: the loop's i=3 after step 4 too.
    EXPECT_EQ(oku(iz), altin.mid(0, 11).join('\n') + '\n');
}

// Without a trace the run takes the steps between the host's looks at its signal note by
// itself; with one the host is asked at every shape. Wherever the step budget cuts a long
// loop, and where a shape in it fails, both end alike: output, log, reason, step count, watch.
TEST(IzTablosu, IzsizCalismaIzliyleAyni) {
    QTemporaryDir gecici;
    const auto diyagram = [&gecici](const QByteArray &ad, const QByteArray &govde) {
        const QList<QByteArray> satirlar = {
            "v.9.3.1", "5",  "0",  "BASLA", "-1",         "1",   "1",  "10", "10", "1",  "t=0", "-1",  "2",
            "3",       "10", "40", "2",     "i=1,1000,1", "3",   "4",  "4",  "10", "70", "3",   govde, "-1",
            "2",       "3",  "10", "100",   "4",          "DUR", "-1", "-1", "1",  "10", "130"};
        const QString yol = gecici.filePath(QString::fromLatin1(ad));
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(satirlar.join("\r\n") + "\r\n");
        return yol;
    };
    const QString dongu = diyagram("dongu.zev", "t=t+i ;- u=t*2");
    const QString hatali = diyagram("hatali.zev", "t=t+i ;- v=10/(150-i)");
    const QString iz = gecici.filePath(QStringLiteral("iz.tsv"));
    const QList<QStringList> durumlar = {
        {hatali},
        {QStringLiteral("--max-steps=1"), dongu},
        {QStringLiteral("--max-steps=2"), dongu},
        {QStringLiteral("--max-steps=63"), dongu},
        {QStringLiteral("--max-steps=64"), dongu},
        {QStringLiteral("--max-steps=65"), dongu},
        {QStringLiteral("--max-steps=130"), dongu},
        {QStringLiteral("--max-steps=999"), dongu},
        {QStringLiteral("--max-steps=1001"), dongu},
        {dongu},
    };
    for (const QStringList &d : durumlar) {
        const QStringList argumanlar = QStringList{QStringLiteral("--watch"), QStringLiteral("--report-steps")} + d;
        const orvanta::SurecSonucu izsiz = calistir(argumanlar);
        const orvanta::SurecSonucu izli = calistir(QStringList{QStringLiteral("--trace"), iz} + argumanlar);
        const std::string ne = d.join(u' ').toStdString();
        EXPECT_EQ(izsiz.kod, izli.kod) << ne;
        EXPECT_EQ(izsiz.cikti, izli.cikti) << ne;
        EXPECT_EQ(izsiz.hata, izli.hata) << ne;
        EXPECT_TRUE(izsiz.cikti.contains("--watch--\n")) << ne;
    }
}

TEST(IzTablosu, AcilamayanDosya) {
    QTemporaryDir gecici;
    const orvanta::SurecSonucu c = calistir({QStringLiteral("--trace"), gecici.filePath(QStringLiteral("yok/iz.tsv")),
                                             kKlasor + QStringLiteral("iz_dongu.zev")});
    EXPECT_EQ(c.kod, 2);
    EXPECT_TRUE(c.hata.startsWith("orvanta-cli: iz dosyas\xC4\xB1 a\xC3\xA7\xC4\xB1lmad\xC4\xB1: "))
        << c.hata.toStdString();
    EXPECT_TRUE(c.cikti.isEmpty());

    // Never in place of the diagram it traces.
    const QString diyagram = gecici.filePath(QStringLiteral("iz.zev"));
    ASSERT_TRUE(QFile::copy(kKlasor + QStringLiteral("iz_dongu.zev"), diyagram));
    const orvanta::SurecSonucu ayni = calistir({QStringLiteral("--trace"), diyagram, diyagram});
    EXPECT_EQ(ayni.kod, 2);
    EXPECT_EQ(oku(diyagram), oku(kKlasor + QStringLiteral("iz_dongu.zev")));
}

// Output and log lines wait in a buffer, but never past the moment an answer is read: what
// the run printed before its question is out before the program waits.
TEST(BasliksizCikti, CevapOkunmadanOnceYazilmis) {
    QProcess p;
    p.start(QStringLiteral(ORVANTA_CLI), {QStringLiteral("run"), kKlasor + QStringLiteral("soru_sonra_girdi.zev")});
    ASSERT_TRUE(p.waitForStarted());
    QByteArray cikti;
    while (!cikti.contains('\n') && p.waitForReadyRead(30000))
        cikti += p.readAllStandardOutput();
    EXPECT_EQ(cikti, QByteArray("say\xC4\xB1?\n"));
    p.write("21\n");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(cikti + p.readAllStandardOutput(), QByteArray("say\xC4\xB1?\n42\n"));
    EXPECT_EQ(p.exitCode(), 0);
}

}  // namespace

namespace {

// A process of the real orvanta-cli as the tests start it, with the stop signals at their
// defaults whatever the test runner left ignored, and a change made in the child before it
// runs the program (a limit, a signal ignored).
struct CliSureci {
    QProcess p;
    explicit CliSureci(const QStringList &argumanlar, std::function<void()> cocukta = {}) {
        p.setProcessEnvironment(orvanta::ProgramOrtami());
        p.setChildProcessModifier([cocukta] {
            for (const int s : {SIGTERM, SIGINT, SIGHUP, SIGXCPU})
                ::signal(s, SIG_DFL);
            if (cocukta)
                cocukta();
        });
        p.start(QStringLiteral(ORVANTA_CLI), argumanlar);
    }
    // Ends a child the test gave up on, so that a failing test leaves nothing running.
    ~CliSureci() {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(10000);
        }
    }
};

// Under an address-space limit of 200 MiB every command that reads a diagram works as without
// it: the reader takes what the file needs, not the 256 MiB it would accept.
TEST(BellekSiniri, KomutlarCalisir) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves far more address space than the limit";
#endif
    const QString toplam = kOrnekler + QStringLiteral("01_toplam.zev");
    const QString hepsi = kOrnekler + QStringLiteral("tum_sekiller.zev");
    const QByteArray girdi = oku(kOrnekler + QStringLiteral("01_toplam.in"));
    for (const QStringList &argumanlar :
         {QStringList{QStringLiteral("run"), toplam}, QStringList{QStringLiteral("lint"), hepsi},
          QStringList{QStringLiteral("code"), hepsi},
          QStringList{QStringLiteral("code"), QStringLiteral("--lang=python"), hepsi}}) {
        const std::string ne = argumanlar.join(u' ').toStdString();
        const orvanta::SurecSonucu serbest = orvanta::SureciCalistir(QStringLiteral(ORVANTA_CLI), argumanlar, girdi);
        CliSureci sinirli(argumanlar, [] {
            const rlimit sinir{rlim_t(200) << 20, rlim_t(200) << 20};
            ::setrlimit(RLIMIT_AS, &sinir);
        });
        sinirli.p.write(girdi);
        sinirli.p.closeWriteChannel();
        ASSERT_TRUE(sinirli.p.waitForFinished(60000)) << ne;
        EXPECT_EQ(sinirli.p.exitStatus(), QProcess::NormalExit) << ne;
        EXPECT_EQ(sinirli.p.exitCode(), serbest.kod) << ne;
        EXPECT_EQ(sinirli.p.readAllStandardOutput(), serbest.cikti) << ne;
        EXPECT_EQ(sinirli.p.readAllStandardError(), serbest.hata) << ne;
        EXPECT_FALSE(serbest.cikti.isEmpty()) << ne;
    }
}

// The lines "1" to "n" and nothing else: what the endless printing loop prints in n rounds.
bool birdenSiraylaSatirlar(const QByteArray &cikti, long long n) {
    if (!cikti.endsWith('\n') && n > 0)
        return false;
    const QList<QByteArray> satirlar = cikti.split('\n');
    if (satirlar.size() != n + 1)
        return false;
    for (long long i = 0; i < n; ++i)
        if (satirlar[qsizetype(i)] != QByteArray::number(i + 1))
            return false;
    return true;
}

// A stop signal ends the run with status 128 + the signal, not by the signal: running or
// waiting for an answer, everything printed before it is on standard output, to the last
// line. The printing loop's step count shows that no line is missing: its start, then two
// shapes a printed line.
TEST(Sinyaller, YazilanHicbirSeyKaybolmaz) {
    const struct {
        const char *diyagram;
        int sinyal;
        const char *ad;
    } durumlar[] = {
        {"sonsuz_yazan.zev", SIGTERM, "SIGTERM"},     {"sonsuz_yazan.zev", SIGINT, "SIGINT"},
        {"sonsuz_yazan.zev", SIGHUP, "SIGHUP"},       {"sonsuz_yazan.zev", SIGXCPU, "SIGXCPU"},
        {"soru_sonra_girdi.zev", SIGTERM, "SIGTERM"}, {"soru_sonra_girdi.zev", SIGHUP, "SIGHUP"},
    };
    for (const auto &d : durumlar) {
        const std::string ne = std::string(d.diyagram) + " " + d.ad;
        const bool soru = QByteArray(d.diyagram).startsWith("soru");
        // The answer's input stays open: the run waits until the signal comes.
        CliSureci c(
            {QStringLiteral("run"), QStringLiteral("--report-steps"), kKlasor + QString::fromLatin1(d.diyagram)});
        QByteArray cikti;
        while (!cikti.contains('\n') && c.p.waitForReadyRead(30000))
            cikti += c.p.readAllStandardOutput();
        ASSERT_TRUE(cikti.contains('\n')) << ne;
        ::kill(pid_t(c.p.processId()), d.sinyal);
        ASSERT_TRUE(c.p.waitForFinished(30000)) << ne;
        cikti += c.p.readAllStandardOutput();
        const QByteArray hata = c.p.readAllStandardError();
        EXPECT_EQ(c.p.exitStatus(), QProcess::NormalExit) << ne;
        EXPECT_EQ(c.p.exitCode(), 128 + d.sinyal) << ne;
        const QByteArray neden = QByteArray("orvanta-cli: ") + d.ad + " sinyaliyle durduruldu\n";
        EXPECT_TRUE(hata.endsWith(neden)) << ne << "\n" << hata.toStdString();
        if (soru) {
            EXPECT_EQ(cikti, QByteArray("say\xC4\xB1?\n")) << ne;
            continue;
        }
        const QByteArray onEk = "orvanta-cli: ad\xC4\xB1mlar: ";
        const qsizetype bas = hata.lastIndexOf(onEk);
        ASSERT_GE(bas, 0) << ne << "\n" << hata.toStdString();
        const long long adimlar = hata.mid(bas + onEk.size(), hata.indexOf('\n', bas) - bas - onEk.size()).toLongLong();
        EXPECT_TRUE(birdenSiraylaSatirlar(cikti, (adimlar - 1) / 2))
            << ne << ": " << adimlar << " steps, " << cikti.count('\n') << " lines";
    }
}

// A signal ignored from the start stays ignored (nohup): the next one stops the run.
TEST(Sinyaller, YokSayilanYokSayilir) {
    CliSureci c({QStringLiteral("run"), kKlasor + QStringLiteral("sonsuz_yazan.zev")},
                [] { ::signal(SIGHUP, SIG_IGN); });
    c.p.closeWriteChannel();
    ASSERT_TRUE(c.p.waitForReadyRead(30000));
    ::kill(pid_t(c.p.processId()), SIGHUP);
    ::kill(pid_t(c.p.processId()), SIGTERM);
    ASSERT_TRUE(c.p.waitForFinished(30000));
    EXPECT_EQ(c.p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(c.p.exitCode(), 128 + SIGTERM);
    EXPECT_TRUE(c.p.readAllStandardError().endsWith("orvanta-cli: SIGTERM sinyaliyle durduruldu\n"));
}

// A grader's `timeout -s TERM`: timeout reports 124, and the output is whole to its last line.
TEST(Sinyaller, ZamanAsimiCiktiyiKorur) {
    QProcess p;
    p.setProcessEnvironment(orvanta::ProgramOrtami());
    p.start(QStringLiteral("timeout"),
            {QStringLiteral("-s"), QStringLiteral("TERM"), QStringLiteral("0.3"), QStringLiteral(ORVANTA_CLI),
             QStringLiteral("run"), kKlasor + QStringLiteral("sonsuz_yazan.zev")});
    if (!p.waitForStarted())
        GTEST_SKIP() << "no timeout program";
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 124);
    const QByteArray cikti = p.readAllStandardOutput();
    EXPECT_TRUE(birdenSiraylaSatirlar(cikti, cikti.count('\n')));
    EXPECT_GT(cikti.count('\n'), 0);
    EXPECT_TRUE(p.readAllStandardError().endsWith("orvanta-cli: SIGTERM sinyaliyle durduruldu\n"));
}

// Output goes out while the run goes on, not only when the buffer is full: a KILL, which no
// program can answer, still leaves what was printed before the last moments.
TEST(Sinyaller, CiktiCalisirkenCikar) {
    CliSureci c({QStringLiteral("run"), kKlasor + QStringLiteral("yazip_susan.zev")});
    c.p.closeWriteChannel();
    QByteArray cikti;
    while (!cikti.contains('\n') && c.p.waitForReadyRead(10000))
        cikti += c.p.readAllStandardOutput();
    EXPECT_EQ(c.p.state(), QProcess::Running);
    c.p.kill();
    ASSERT_TRUE(c.p.waitForFinished(30000));
    EXPECT_EQ(cikti + c.p.readAllStandardOutput(), QByteArray("ba\xC5\x9Flad\xC4\xB1\n"));
}

// A trace that cannot be written whole ends the run with status 2 and its reason line, after
// the run's own ending: a device with no room, a file that hits its size limit halfway.
TEST(IzTablosu, YazilamayanIzDurum2) {
    const QString eksik = QStringLiteral("orvanta-cli: iz dosyas\u0131 eksik yaz\u0131ld\u0131: ");
    {
        CliSureci c({QStringLiteral("run"), QStringLiteral("--trace"), QStringLiteral("/dev/full"),
                     kKlasor + QStringLiteral("iz_dongu.zev")});
        c.p.closeWriteChannel();
        ASSERT_TRUE(c.p.waitForFinished(30000));
        EXPECT_EQ(c.p.exitCode(), 2);
        EXPECT_EQ(c.p.readAllStandardOutput(), QByteArray("t:, 3\n"));
        EXPECT_TRUE(QString::fromUtf8(c.p.readAllStandardError()).endsWith(eksik + QStringLiteral("/dev/full\n")));
    }
    QTemporaryDir gecici;
    const QString iz = gecici.filePath(QStringLiteral("iz.tsv"));
    CliSureci c({QStringLiteral("run"), QStringLiteral("--max-steps=5000"), QStringLiteral("--trace"), iz,
                 kKlasor + QStringLiteral("sonsuz_yazan.zev")},
                [] {
                    const rlimit sinir{4096, 4096};
                    ::setrlimit(RLIMIT_FSIZE, &sinir);
                    ::signal(SIGXFSZ, SIG_IGN);
                });
    c.p.closeWriteChannel();
    ASSERT_TRUE(c.p.waitForFinished(30000));
    EXPECT_EQ(c.p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(c.p.exitCode(), 2);
    const QString hata = QString::fromUtf8(c.p.readAllStandardError());
    EXPECT_TRUE(hata.contains(eksik + iz + u'\n')) << hata.toStdString();
    EXPECT_TRUE(hata.endsWith(
        QStringLiteral("orvanta-cli: ad\u0131m s\u0131n\u0131r\u0131 a\u015F\u0131ld\u0131: 5000 ad\u0131m\n")))
        << hata.toStdString();
    EXPECT_EQ(QFileInfo(iz).size(), 4096);
}

// A FIFO as the trace: with no reader the run is refused at once rather than waiting for one;
// with a reader the table goes through it as into a file.
TEST(IzTablosu, BoruOkuyanaGore) {
    QTemporaryDir gecici;
    const QString boru = gecici.filePath(QStringLiteral("iz.boru"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(boru).constData(), 0600), 0);
    const QStringList argumanlar{QStringLiteral("run"), QStringLiteral("--trace"), boru,
                                 kKlasor + QStringLiteral("iz_dongu.zev")};
    {
        CliSureci c(argumanlar);
        c.p.closeWriteChannel();
        ASSERT_TRUE(c.p.waitForFinished(10000)) << "waits for a reader";
        EXPECT_EQ(c.p.exitCode(), 2);
        EXPECT_TRUE(
            c.p.readAllStandardError().startsWith("orvanta-cli: iz dosyas\xC4\xB1 a\xC3\xA7\xC4\xB1lmad\xC4\xB1: "));
        EXPECT_TRUE(c.p.readAllStandardOutput().isEmpty());
    }
    const int okuyan = ::open(QFile::encodeName(boru).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(okuyan, 0);
    CliSureci c(argumanlar);
    c.p.closeWriteChannel();
    ASSERT_TRUE(c.p.waitForFinished(30000));
    EXPECT_EQ(c.p.exitCode(), 0) << c.p.readAllStandardError().toStdString();
    QByteArray tablo(1 << 16, '\0');
    const ssize_t n = ::read(okuyan, tablo.data(), size_t(tablo.size()));
    ::close(okuyan);
    tablo.resize(std::max<ssize_t>(n, 0));
    EXPECT_EQ(QString::fromUtf8(tablo), QString::fromUtf8(oku(kKlasor + QStringLiteral("iz_dongu.tsv"))));
}

}  // namespace
