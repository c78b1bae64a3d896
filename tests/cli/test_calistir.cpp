// Golden runs: every NAME.zev with a NAME.out beside it, in tests/data/run/ and in the
// examples, runs through the real orvanta-cli in a Turkish locale with NAME.in as its input
// (and NAME.args before the file); its standard output must equal NAME.out, and its
// standard error and exit status NAME.err and NAME.code where those exist (exit 0 otherwise).
#include "CliSureci.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <functional>

#include <sys/resource.h>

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

// A process of the real orvanta-cli as the tests start it, with a change made in the child
// before it runs the program (a limit, a signal left ignored).
struct CliSureci {
    QProcess p;
    explicit CliSureci(const QStringList &argumanlar, std::function<void()> cocukta = {}) {
        p.setProcessEnvironment(orvanta::ProgramOrtami());
        if (cocukta)
            p.setChildProcessModifier(cocukta);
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

}  // namespace
