// SPDX-License-Identifier: GPL-3.0-or-later
// A file whose name is not UTF-8 (a windows-1254 "öğrenci.zev" from an archive made on
// Windows: F6 F0 72 ...) through the real orvanta-cli: it opens in every command, its name
// is shown escaped, and no output is written under another name.
#include "CliSureci.h"
#include "HamAdlar.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace orvanta {
namespace {

const QString kOrnekler = QStringLiteral(ORVANTA_ORNEKLER "/");
const QString kVeri = QStringLiteral(ORVANTA_TEST_DATA "/");
const QByteArray kAd = "\xF6\xF0renci.zev";
const QString kGorunen = QStringLiteral("\\xF6\\xF0renci.zev");

QByteArray oku(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The command line is the shell's, so that the name reaches the program as its bytes (QProcess
// would pass it through Qt's encoding): $A is the name, "$CLI" the program.
SurecSonucu kabukla(const HamGeciciKlasor &klasor, const QString &komut, const QByteArray &girdi = {}) {
    return SureciCalistir(QStringLiteral("/bin/sh"),
                          {QStringLiteral("-c"), QStringLiteral("CLI=$1; A=$(printf '\\366\\360renci.zev'); ") + komut,
                           QStringLiteral("sh"), QStringLiteral(ORVANTA_CLI)},
                          girdi, klasor.Yolu());
}

SurecSonucu dogrudan(const QStringList &argumanlar, const QByteArray &girdi = {}) {
    return SureciCalistir(QStringLiteral(ORVANTA_CLI), argumanlar, girdi);
}

TEST(UtfOlmayanAd, HerKomutAcar) {
    HamGeciciKlasor klasor;
    ASSERT_TRUE(klasor.Yaz(kAd, oku(kOrnekler + "01_toplam.zev")));
    ASSERT_TRUE(klasor.Yaz("uyarili_" + kAd, oku(kVeri + "run/bag_yok.zev")));

    const SurecSonucu run = kabukla(klasor, QStringLiteral("\"$CLI\" run -- \"$A\""), "3\n");
    EXPECT_EQ(run.kod, 0) << run.hata.constData();
    EXPECT_EQ(run.cikti, dogrudan({QStringLiteral("run"), kOrnekler + "01_toplam.zev"}, "3\n").cikti);

    const SurecSonucu code = kabukla(klasor, QStringLiteral("\"$CLI\" code --lang python -- \"$A\""));
    EXPECT_EQ(code.kod, 0) << code.hata.constData();
    EXPECT_EQ(code.cikti, dogrudan({QStringLiteral("code"), QStringLiteral("--lang"), QStringLiteral("python"),
                                    kOrnekler + "01_toplam.zev"})
                              .cikti);

    const SurecSonucu convert = kabukla(klasor, QStringLiteral("\"$CLI\" convert -- \"$A\" kopya.zev"));
    EXPECT_EQ(convert.kod, 0) << convert.hata.constData();
    EXPECT_EQ(oku(klasor.Yolu() + "/kopya.zev"), oku(kOrnekler + "01_toplam.zev"));
    const SurecSonucu export_ = kabukla(klasor, QStringLiteral("\"$CLI\" export -- \"$A\" resim.svg"));
    EXPECT_EQ(export_.kod, 0) << export_.hata.constData();
    EXPECT_TRUE(oku(klasor.Yolu() + "/resim.svg").contains("<svg"));

    // Its warnings and an unreadable one's reason name each file as it is, its bytes escaped.
    const SurecSonucu lint = kabukla(klasor, QStringLiteral("\"$CLI\" lint -- \"uyarili_$A\" \"yok_$A\""));
    EXPECT_EQ(lint.kod, 2);
    const QStringList uyarilar = QString::fromUtf8(lint.cikti).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(uyarilar.size(), 2) << lint.cikti.constData();
    for (const QString &u : uyarilar)
        EXPECT_TRUE(u.startsWith(QStringLiteral("uyarili_") + kGorunen + QStringLiteral(": nesne ")))
            << u.toStdString();
    EXPECT_EQ(QString::fromUtf8(lint.hata), QStringLiteral("yok_") + kGorunen + QStringLiteral(": Dosya açılamadı!\n"));
}

// Qt would write such a name as another ("??renci.zev"): every writer refuses it, says why,
// and leaves the folder as it was.
TEST(UtfOlmayanAd, YazilmazBaskaAdaDaYazilmaz) {
    HamGeciciKlasor klasor;
    ASSERT_TRUE(klasor.Yaz("girdi.zev", oku(kOrnekler + "01_toplam.zev")));
    ASSERT_TRUE(QDir(klasor.Yolu()).mkdir(QStringLiteral("durumlar")));
    for (const char *ad : {"a_on.in", "a_on.out"})
        ASSERT_TRUE(QFile::copy(kVeri + "check/durumlar/" + ad, klasor.Yolu() + "/durumlar/" + ad));
    const QStringList once = QDir(klasor.Yolu()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const struct {
        QString komut;
        QString hedef;  // as the reason names it
    } durumlar[] = {
        {QStringLiteral("convert girdi.zev \"$A\""), kGorunen},
        {QStringLiteral("code -o \"$A.c\" girdi.zev"), kGorunen + QStringLiteral(".c")},
        {QStringLiteral("export girdi.zev \"$A.png\""), kGorunen + QStringLiteral(".png")},
        {QStringLiteral("run --trace \"$A.tsv\" girdi.zev"), kGorunen + QStringLiteral(".tsv")},
        {QStringLiteral("check --cases durumlar --report \"$A.csv\" girdi.zev"), kGorunen + QStringLiteral(".csv")},
    };
    for (const auto &d : durumlar) {
        const SurecSonucu s = kabukla(klasor, QStringLiteral("\"$CLI\" ") + d.komut, "3\n");
        EXPECT_EQ(s.kod, 2) << d.komut.toStdString();
        EXPECT_TRUE(QString::fromUtf8(s.hata).endsWith(
            QStringLiteral("orvanta-cli: adı UTF-8 olmayan bir dosyaya yazılamaz: ") + d.hedef + u'\n'))
            << d.komut.toStdString() << "\n"
            << s.hata.constData();
        EXPECT_EQ(QDir(klasor.Yolu()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), once)
            << d.komut.toStdString();
    }
}

// The diagram's name and the cases' names (windows-1254 "çift" and "üç" are E7 69 66 74
// and FC E7) come from
// argv and from the folder listing with their bytes; the summary and the JSON report show
// them escaped.
TEST(UtfOlmayanAd, CheckDiyagramVeDurumlari) {
    HamGeciciKlasor klasor;
    ASSERT_TRUE(klasor.Yaz(kAd, oku(kOrnekler + "01_toplam.zev")));
    ASSERT_TRUE(QDir(klasor.Yolu()).mkdir(QStringLiteral("durumlar")));
    ASSERT_TRUE(klasor.Yaz("durumlar/\xE7ift.in", oku(kVeri + "check/durumlar/a_on.in")));
    ASSERT_TRUE(klasor.Yaz("durumlar/\xE7ift.out", oku(kVeri + "check/durumlar/a_on.out")));
    ASSERT_TRUE(klasor.Yaz("durumlar/\xFC\xE7.in", oku(kVeri + "check/durumlar/b_uc.in")));
    ASSERT_TRUE(klasor.Yaz("durumlar/\xFC\xE7.out", oku(kVeri + "check/durumlar/b_uc.out")));

    const SurecSonucu s =
        kabukla(klasor, QStringLiteral("\"$CLI\" check --cases durumlar --report=rapor.json -- \"$A\" \"yok_$A\""));
    EXPECT_EQ(s.kod, 1) << s.hata.constData();
    EXPECT_EQ(QString::fromUtf8(s.cikti),
              kGorunen + QStringLiteral(": 2/2 durum geçti\n") + QStringLiteral("yok_") + kGorunen +
                  QStringLiteral(": 0/2 durum geçti; ilk başarısız: \\xE7ift (dosya okunamadı)\n") +
                  QStringLiteral("Toplam: 1/2 diyagram tüm durumları geçti, 2/4 durum geçti\n"));

    QJsonParseError hata;
    const QJsonArray rapor = QJsonDocument::fromJson(oku(klasor.Yolu() + "/rapor.json"), &hata).array();
    ASSERT_EQ(hata.error, QJsonParseError::NoError);
    ASSERT_EQ(rapor.size(), 6);
    EXPECT_EQ(rapor[0].toObject()[QStringLiteral("dosya")].toString(), kGorunen);
    EXPECT_EQ(rapor[0].toObject()[QStringLiteral("durum")].toString(), QStringLiteral("\\xE7ift"));
    EXPECT_EQ(rapor[0].toObject()[QStringLiteral("sonuc")].toString(), QStringLiteral("geçti"));
    EXPECT_EQ(rapor[1].toObject()[QStringLiteral("durum")].toString(), QStringLiteral("\\xFC\\xE7"));
}

}  // namespace
}  // namespace orvanta
