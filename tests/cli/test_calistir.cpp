// Golden runs: every NAME.zev with a NAME.out beside it, in tests/data/run/ and in the
// examples, runs through the real orvanta-cli in a Turkish locale with NAME.in as its input
// (and NAME.args before the file); its standard output must equal NAME.out, and its
// standard error and exit status NAME.err and NAME.code where those exist (exit 0 otherwise).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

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

        QProcess p;
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("LANG"), QStringLiteral("tr_TR.UTF-8"));
        ortam.remove(QStringLiteral("LC_ALL"));
        ortam.remove(QStringLiteral("LC_NUMERIC"));
        p.setProcessEnvironment(ortam);
        p.start(QStringLiteral(ORVANTA_CLI), argumanlar);
        ASSERT_TRUE(p.waitForStarted());
        p.write(oku(ad + ".in"));
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(60000)) << diyagram.toStdString();
        const std::string ne = diyagram.toStdString();
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << ne;
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(oku(ad + ".out"))) << ne;
        const QString hata = QString::fromUtf8(p.readAllStandardError());
        if (QFile::exists(ad + ".err")) {
            EXPECT_EQ(hata, QString::fromUtf8(oku(ad + ".err"))) << ne;
        }
        const int kod = QFile::exists(ad + ".code") ? oku(ad + ".code").trimmed().toInt() : 0;
        EXPECT_EQ(p.exitCode(), kod) << ne << "\n" << hata.toStdString();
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

}  // namespace
