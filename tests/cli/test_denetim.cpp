// The class-wide grader, through the real orvanta-cli: one row per diagram in the order
// given, a total line, and the exit status.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace {

const QString kVeri = QStringLiteral(ORVANTA_TEST_DATA "/check/");
const QString kOrnekler = QStringLiteral(ORVANTA_ORNEKLER "/");

struct Sonuc {
    int kod;
    QStringList satirlar;
    QString hata;
};

Sonuc denetle(const QStringList &argumanlar) {
    QProcess p;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("LANG"), QStringLiteral("tr_TR.UTF-8"));
    p.setProcessEnvironment(ortam);
    p.start(QStringLiteral(ORVANTA_CLI), QStringList{QStringLiteral("check")} + argumanlar);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(120000));
    QString cikti = QString::fromUtf8(p.readAllStandardOutput());
    if (cikti.endsWith(u'\n'))
        cikti.chop(1);
    return {p.exitCode(), cikti.split(u'\n'), QString::fromUtf8(p.readAllStandardError())};
}

TEST(Denetim, HerDiyagramBirSatir) {
    const QString durumlar = kVeri + QStringLiteral("durumlar");
    const Sonuc s =
        denetle({QStringLiteral("--cases"), durumlar, kOrnekler + "01_toplam.zev", kOrnekler + "02_faktoriyel.zev",
                 kVeri + "sonsuz.zev", kVeri + "cok_girdi.zev", kVeri + "yok.zev"});
    EXPECT_EQ(s.kod, 1);
    ASSERT_EQ(s.satirlar.size(), 6) << s.satirlar.join(u'\n').toStdString();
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
    EXPECT_EQ(s.satirlar[5], QStringLiteral("Toplam: 1/5 diyagram tüm durumları geçti, 2/10 durum geçti"));
}

TEST(Denetim, HepsiGecinceSifir) {
    const Sonuc s =
        denetle({QStringLiteral("--cases"), kVeri + QStringLiteral("durumlar"), kOrnekler + "01_toplam.zev"});
    EXPECT_EQ(s.kod, 0);
    EXPECT_EQ(s.satirlar.last(), QStringLiteral("Toplam: 1/1 diyagram tüm durumları geçti, 2/2 durum geçti"));
}

TEST(Denetim, ZamanSiniri) {
    const Sonuc s = denetle({QStringLiteral("--cases"), kVeri + QStringLiteral("durumlar"),
                             QStringLiteral("--max-steps"), QStringLiteral("2000000000"), QStringLiteral("--timeout"),
                             QStringLiteral("0.3"), kVeri + "sonsuz.zev"});
    EXPECT_EQ(s.kod, 1);
    EXPECT_TRUE(s.satirlar[0].endsWith(QStringLiteral("(zaman sınırı aşıldı (0,3 sn))")))
        << s.satirlar[0].toStdString();
}

TEST(Denetim, KullanimHatalari) {
    const QString durumlar = kVeri + QStringLiteral("durumlar");
    const QString dosya = kOrnekler + QStringLiteral("01_toplam.zev");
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

}  // namespace
