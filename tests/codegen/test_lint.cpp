// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliDeneyi.h"
#include "SekilKur.h"
#include "codegen/Denetim.h"
#include "model/Dosya.h"

#include <gtest/gtest.h>

#include <QDir>

namespace orvanta {
namespace {

const QString kVeri = QStringLiteral(ORVANTA_TEST_DATA "/lint/");

// One fixture per warning, each drawn so that it gives that warning alone.
TEST(Denetim, HerUyariIcinBirDiyagram) {
    struct Durum {
        const char *dosya;
        int sekil;
        UyariTuru tur;
    } const durumlar[] = {
        {"baslangic_yok.zev", 0, UyariTuru::BaslangicYok},
        {"ulasilamaz.zev", 4, UyariTuru::Ulasilamaz},
        {"sonraki_yok.zev", 4, UyariTuru::SonrakiYok},
        {"yanlis_dali_yok.zev", 2, UyariTuru::YanlisDaliYok},
        {"dongu_govdesiz.zev", 1, UyariTuru::DonguGovdesiz},
        {"dongu_donmuyor.zev", 1, UyariTuru::DonguDonmuyor},
        {"bag_disarida.zev", 2, UyariTuru::BagDisarida},
        {"dur_yok.zev", 0, UyariTuru::DurYok},
        {"deger_verilmemis.zev", 1, UyariTuru::DegerVerilmemis},
        {"dongu_iki_parca.zev", 1, UyariTuru::DonguMetni},
        {"dongu_sifir_adim.zev", 1, UyariTuru::DonguMetni},
        {"cikti_boslugu.zev", 1, UyariTuru::CiktiBoslugu},
        {"gruplama.zev", 1, UyariTuru::Gruplama},
    };
    for (const Durum &d : durumlar) {
        Nesneler n;
        DiyagramiBosalt(n);
        ASSERT_TRUE(DosyaYukle(n, kVeri + QString::fromUtf8(d.dosya), {})) << d.dosya;
        const std::vector<Uyari> u = DiyagramiDenetle(n);
        ASSERT_EQ(u.size(), 1u) << d.dosya << ": " << (u.empty() ? "" : u[0].aciklama.toStdString());
        EXPECT_EQ(u[0].sekil, d.sekil) << d.dosya;
        EXPECT_EQ(u[0].tur, d.tur) << d.dosya;
    }
    Nesneler bos;
    DiyagramiBosalt(bos);
    const std::vector<Uyari> u = DiyagramiDenetle(bos);
    ASSERT_EQ(u.size(), 1u);
    EXPECT_EQ(u[0].sekil, -1);
    EXPECT_EQ(u[0].tur, UyariTuru::BaslangicYok);
}

// Empty expressions and names read only after a line that cannot run: an empty assignment and
// an empty output item read nothing, and every line of an assignment is read.
TEST(Denetim, BosIfadelerVeSonrakiSatirlar) {
    Nesneler n;
    DiyagramiBosalt(n);
    SekilEkle(n, SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1));
    SekilEkle(n, SekilKur(Islem, 10, 40, QStringLiteral("x=\r\nbozuk\r\ny=q"), 2));
    SekilEkle(n, SekilKur(Cikti, 10, 70, QStringLiteral(",x"), 3));
    SekilEkle(n, SekilKur(BaslaDur, 10, 100, QStringLiteral("DUR")));
    const std::vector<Uyari> u = DiyagramiDenetle(n);
    ASSERT_EQ(u.size(), 1u);
    EXPECT_EQ(u[0].sekil, 1);
    EXPECT_EQ(u[0].tur, UyariTuru::DegerVerilmemis);
    EXPECT_EQ(u[0].aciklama, QStringLiteral("«q» okunuyor ama hiçbir nesne ona değer vermiyor"));
}

TEST(LintKomutu, SatirlarVeCikisDurumlari) {
    const CliSonucu uyari = CliIleCalistir({QStringLiteral("lint"), kVeri + "temiz.zev", kVeri + "gruplama.zev"});
    EXPECT_EQ(uyari.durum, 1);
    EXPECT_EQ(uyari.cikti, kVeri + QStringLiteral("gruplama.zev: nesne 1 (İşlem) «x=10-3-2»: 10-3-2 bu dilde "
                                                  "10-(3-2) = 9 olarak hesaplanır; (10-3)-2 = 5 için parantez "
                                                  "kullanın\n"));
    EXPECT_TRUE(uyari.hata.isEmpty());

    const CliSonucu temiz = CliIleCalistir({QStringLiteral("lint"), kVeri + "temiz.zev"});
    EXPECT_EQ(temiz.durum, 0);
    EXPECT_TRUE(temiz.cikti.isEmpty());

    // An unreadable file is reported and the others are still checked.
    const CliSonucu yok = CliIleCalistir({QStringLiteral("lint"), kVeri + "yok.zev", kVeri + "gruplama.zev"});
    EXPECT_EQ(yok.durum, 2);
    EXPECT_TRUE(yok.hata.contains(QStringLiteral("Dosya açılamadı!"))) << yok.hata.toStdString();
    EXPECT_TRUE(yok.cikti.contains(QStringLiteral("gruplama.zev: nesne 1")));

    for (const QStringList &kullanim :
         {QStringList{QStringLiteral("lint")},
          QStringList{QStringLiteral("lint"), QStringLiteral("--yok"), kVeri + "temiz.zev"}}) {
        const CliSonucu k = CliIleCalistir(kullanim);
        EXPECT_EQ(k.durum, 2) << kullanim.join(u' ').toStdString();
        EXPECT_TRUE(k.hata.startsWith(QStringLiteral("orvanta-cli: "))) << k.hata.toStdString();
        EXPECT_TRUE(k.hata.contains(QStringLiteral("kullanım: orvanta-cli lint"))) << k.hata.toStdString();
    }
}

// The ten examples are what a teacher would hand out: nothing to point at.
TEST(LintKomutu, OrneklerTemiz) {
    const QStringList ornekler =
        QDir(QStringLiteral(ORVANTA_ORNEKLER)).entryList({QStringLiteral("0*.zev"), QStringLiteral("1*.zev")});
    ASSERT_EQ(ornekler.size(), 10);
    for (const QString &o : ornekler) {
        const CliSonucu s = CliIleCalistir({QStringLiteral("lint"), QStringLiteral(ORVANTA_ORNEKLER "/") + o});
        EXPECT_EQ(s.durum, 0) << o.toStdString() << "\n" << s.cikti.toStdString();
    }
}

}  // namespace
}  // namespace orvanta
