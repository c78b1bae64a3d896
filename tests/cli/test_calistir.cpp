// Golden runs: every tests/data/run/NAME.zev runs through the real orvanta-cli with
// NAME.in as its input (and NAME.args before the file); its standard output, standard error
// and exit status must equal NAME.out, NAME.err and NAME.code.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

const QString kKlasor = QStringLiteral(ORVANTA_TEST_DATA "/run/");

QByteArray oku(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(AltinCalismalar, HepsiBeklenenGibi) {
    const QStringList diyagramlar = QDir(kKlasor).entryList({QStringLiteral("*.zev")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(diyagramlar.isEmpty());
    for (const QString &diyagram : diyagramlar) {
        const QString ad = kKlasor + diyagram.chopped(4);
        QStringList argumanlar{QStringLiteral("run")};
        for (const QByteArray &a : oku(ad + ".args").split('\n'))
            if (!a.isEmpty())
                argumanlar << QString::fromUtf8(a);
        argumanlar << kKlasor + diyagram;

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
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << diyagram.toStdString();
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(oku(ad + ".out")))
            << diyagram.toStdString();
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()), QString::fromUtf8(oku(ad + ".err")))
            << diyagram.toStdString();
        EXPECT_EQ(p.exitCode(), oku(ad + ".code").trimmed().toInt()) << diyagram.toStdString();
    }
}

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
        {{QStringLiteral("run"), QStringLiteral("a.zev"), QStringLiteral("--max-steps"), QStringLiteral("-1")}, 2, "orvanta-cli: "},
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
