// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliDeneyi.h"
#include "SekilKur.h"
#include "codegen/Denetim.h"
#include "dil/FormDeposu.h"
#include "interpreter/Ifade.h"
#include "model/Dosya.h"
#include "model/Durum.h"

#include <gtest/gtest.h>

#include <QDir>

namespace orvanta {
namespace {

// Ends in a slash, so fixture names are appended directly.
const QString kVeri = QStringLiteral(ORVANTA_TEST_DATA "/lint/");

// One fixture per warning, each drawn so that it gives that warning alone.
TEST(Denetim, HerUyariIcinBirDiyagram) {
    // The fixture, the index of the shape the warning must point at, and its kind.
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
        // The count must be exactly one before u[0] is read. The message tests for an empty list
        // itself, because it is also built when no warning came.
        ASSERT_EQ(u.size(), 1u) << d.dosya << ": " << (u.empty() ? "" : u[0].aciklama.toStdString());
        EXPECT_EQ(u[0].sekil, d.sekil) << d.dosya;
        EXPECT_EQ(u[0].tur, d.tur) << d.dosya;
    }
    // With no shape at all the missing start cannot be pinned on one, so the index is -1, where
    // the fixture without a start gives 0.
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
    std::vector<Uyari> u = DiyagramiDenetle(n);
    ASSERT_EQ(u.size(), 2u);
    EXPECT_EQ(u[0].tur, UyariTuru::EsitYok);
    u.erase(u.begin());
    EXPECT_EQ(u[0].sekil, 1);
    EXPECT_EQ(u[0].tur, UyariTuru::DegerVerilmemis);
    EXPECT_EQ(u[0].aciklama, QStringLiteral("«q» okunuyor ama hiçbir nesne ona değer vermiyor"));
}

// The usual mistakes a run only shows late or never, one fixture each, with the message.
TEST(Denetim, AliskinHatalar) {
    struct Durum {
        const char *dosya;
        int sekil;
        UyariTuru tur;
        const char *aciklama;
    } const durumlar[] = {
        {"esit_yok.zev", 1, UyariTuru::EsitYok, "«x+1»: satırda = yok, atama çalışırken hata verir"},
        {"isaret_boslugu.zev", 1, UyariTuru::IsaretBoslugu,
         "«2 * -3»: - işaretinden önceki boşluk yüzünden işaret değil, işlem olarak okunur; ifade hesaplanamaz "
         "(boşluğu silin)"},
        {"dongu_kendisi.zev", 1, UyariTuru::DonguKendisi,
         "döngünün gövde bağlantısı döngünün kendisine gidiyor: döngü hiçbir şey yapmaz"},
        {"ayni_dal.zev", 2, UyariTuru::AyniDal,
         "koşulun iki dalı da aynı nesneye gidiyor: koşul hiçbir şeyi değiştirmez"},
        {"bitmeyen_dongu.zev", 2, UyariTuru::BitmeyenDongu,
         "döngünün içinde koşulun okuduğu adların hiçbiri değişmiyor: döngü bitmez"},
        {"sayac_degisiyor.zev", 2, UyariTuru::SayacDegisiyor,
         "«i» 1 numaralı döngünün sayacı; döngünün içinde ona değer vermek döngüyü bozar"},
        {"deger_almadan.zev", 4, UyariTuru::DegerAlmadan, "«x» başlangıçtan gelen bir yolda değer almadan okunuyor"},
        {"dizin_tam_degil.zev", 1, UyariTuru::DizinTamDegil, "«A(1/2)»: dizin 0,5 olur, oysa tam sayı olmalı"},
        {"dizi_degersiz.zev", 1, UyariTuru::DegerVerilmemis, "«ş(…)» okunuyor ama hiçbir nesne ona değer vermiyor"},
    };
    const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    for (const Durum &d : durumlar) {
        Nesneler n;
        DiyagramiBosalt(n);
        ASSERT_TRUE(DosyaYukle(n, kVeri + QString::fromUtf8(d.dosya), {})) << d.dosya;
        const std::vector<Uyari> u = DiyagramiDenetle(n, turkce);
        ASSERT_EQ(u.size(), 1u) << d.dosya << ": " << (u.empty() ? "" : u[0].aciklama.toStdString());
        EXPECT_EQ(u[0].sekil, d.sekil) << d.dosya;
        EXPECT_EQ(u[0].tur, d.tur) << d.dosya;
        EXPECT_EQ(u[0].aciklama, QString::fromUtf8(d.aciklama)) << d.dosya;
        // A depot kept between checks gives the same answer, the second time from its forms.
        FormDeposu depo;
        for (int kez = 0; kez < 2; ++kez) {
            const std::vector<Uyari> tekrar = DiyagramiDenetle(n, turkce, depo);
            ASSERT_EQ(tekrar.size(), 1u) << d.dosya;
            EXPECT_EQ(tekrar[0].aciklama, u[0].aciklama) << d.dosya;
        }
    }
}

// One assignment "x=..." between a start and a stop: the warnings of that kind.
std::vector<Uyari> atamaUyarilari(const QString &ifade, UyariTuru tur) {
    Nesneler n;
    DiyagramiBosalt(n);
    SekilEkle(n, SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1));
    SekilEkle(n, SekilKur(Islem, 10, 40, QStringLiteral("y=4\r\nx=") + ifade, 2));
    SekilEkle(n, SekilKur(BaslaDur, 10, 70, QStringLiteral("DUR")));
    std::vector<Uyari> u = DiyagramiDenetle(n, QLocale(QLocale::Turkish, QLocale::Turkey));
    std::erase_if(u, [tur](const Uyari &x) { return x.tur != tur; });
    return u;
}

// A blank before a sign is warned about exactly where the evaluator fails on it: after "*" or
// "/" the sign is split at and the left side fails; after "+", "-", "\" or "%" that operator
// splits first (it binds looser) and the right side is a signed number.
TEST(Denetim, IsaretOncesiBoslukYalnizcaHataVerdigindeUyarir) {
    struct Durum {
        const char *ifade;
        bool hata;
    } const durumlar[] = {
        {"2 * -3", true}, {"2 / -3", true},     {"2 \\ -3", false},   {"2 % -3", false}, {"2 * +3", true},
        {"y * -3", true}, {"(2 * -3)+1", true}, {"2*(y / -3)", true}, {"2 + -3", false}, {"2 - -3", false},
        {"2*-3", false},  {"2 *-3", false},     {"2 * (0-3)", false}, {"2 -3", false},   {"y - 3", false},
    };
    orvanta::Durum durum;
    DegiskenleriSifirla(durum);
    DilBaglami baglam{durum, {}, QLocale(QLocale::Turkish, QLocale::Turkey), 0};
    for (const Durum &d : durumlar) {
        const QString ifade = QString::fromUtf8(d.ifade);
        // What the evaluator does with it, y written as its value 4.
        EXPECT_EQ(IfadeHesapla(baglam, QString(ifade).replace(u'y', u'4')).durum == IfadeDurumu::Hata, d.hata)
            << d.ifade;
        EXPECT_EQ(atamaUyarilari(ifade, UyariTuru::IsaretBoslugu).size(), d.hata ? 1u : 0u) << d.ifade;
    }
}

// Every line that cannot run is one warning: without "=", or blank (the run fails there too).
TEST(Denetim, EsitsizVeBosSatirlar) {
    struct Durum {
        const char *metin;
        std::vector<QString> uyarilar;
    } const durumlar[] = {
        {"x=1\r\nx+1", {QStringLiteral("«x+1»: satırda = yok, atama çalışırken hata verir")}},
        {"x=1\r\n\r\ny=x", {QStringLiteral("2. satır boş: atama çalışırken hata verir")}},
        {"x=1\r\n  ", {QStringLiteral("2. satır boş: atama çalışırken hata verir")}},
        {"x=1\r\ny==x", {}},
        {"x=1", {}},
    };
    for (const Durum &d : durumlar) {
        Nesneler n;
        DiyagramiBosalt(n);
        SekilEkle(n, SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1));
        SekilEkle(n, SekilKur(Islem, 10, 40, QString::fromUtf8(d.metin), 2));
        SekilEkle(n, SekilKur(BaslaDur, 10, 70, QStringLiteral("DUR")));
        std::vector<QString> v;
        for (const Uyari &u : DiyagramiDenetle(n))
            if (u.tur == UyariTuru::EsitYok)
                v.push_back(u.aciklama);
        EXPECT_EQ(v, d.uyarilar) << d.metin;
    }
}

// A loop's body is what lies on its way back: a nested loop with the same variable writes
// it, a shape after the loop does not; a body with a way out of its own may end.
TEST(Denetim, DonguGovdeleri) {
    const auto uyarilar = [](const std::vector<Nesne> &sekiller, UyariTuru tur) {
        Nesneler n;
        DiyagramiBosalt(n);
        for (const Nesne &s : sekiller)
            SekilEkle(n, s);
        std::vector<int> v;
        for (const Uyari &u : DiyagramiDenetle(n))
            if (u.tur == tur)
                v.push_back(u.sekil);
        return v;
    };
    // 1: i=1,3,1 over 2: i=1,2,1 over 3: x=i; after both 4: i=0, then the stop.
    const std::vector<Nesne> icIce = {
        SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1),
        SekilKur(Dongu, 10, 40, QStringLiteral("i=1,3,1"), 4, 2),
        SekilKur(Dongu, 120, 40, QStringLiteral("i=1,2,1"), 1, 3),
        SekilKur(Islem, 230, 40, QStringLiteral("x=i"), 2),
        SekilKur(Islem, 10, 70, QStringLiteral("i=0"), 5),
        SekilKur(BaslaDur, 10, 100, QStringLiteral("DUR")),
    };
    EXPECT_EQ(uyarilar(icIce, UyariTuru::SayacDegisiyor), std::vector<int>{2});
    // A way out of the body: what follows it is no longer the loop's (3 leaves for 4).
    const std::vector<Nesne> kacan = {
        SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1),
        SekilKur(Dongu, 10, 40, QStringLiteral("i=1,3,1"), 5, 2),
        SekilKur(Islem, 120, 40, QStringLiteral("x=i*2"), 3),
        SekilKur(Karar, 230, 40, QStringLiteral("x>2"), 4, 1),
        SekilKur(Islem, 340, 40, QStringLiteral("i=5"), 5),
        SekilKur(BaslaDur, 10, 100, QStringLiteral("DUR")),
    };
    EXPECT_TRUE(uyarilar(kacan, UyariTuru::SayacDegisiyor).empty());

    // 2: k<5 loops over 3: a question that may leave for the stop; 4 goes back to 2.
    std::vector<Nesne> cikisli = {
        SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1), SekilKur(VeriGirisi, 10, 40, QStringLiteral("k,c"), 2),
        SekilKur(Karar, 10, 70, QStringLiteral("k<5"), 3, 5),   SekilKur(Karar, 120, 70, QStringLiteral("c=0"), 5, 4),
        SekilKur(Cikti, 230, 70, QStringLiteral("k"), 2),       SekilKur(BaslaDur, 10, 100, QStringLiteral("DUR")),
    };
    EXPECT_TRUE(uyarilar(cikisli, UyariTuru::BitmeyenDongu).empty());
    // Without the way out it never ends.
    cikisli[3].Sonraki = 4;
    EXPECT_EQ(uyarilar(cikisli, UyariTuru::BitmeyenDongu), std::vector<int>{2});
    // Given a value in the body, k may change.
    cikisli[4] = SekilKur(VeriGirisi, 230, 70, QStringLiteral("k"), 2);
    EXPECT_TRUE(uyarilar(cikisli, UyariTuru::BitmeyenDongu).empty());
}

// An index is judged only where its value is known: a whole number, a name, or a number
// written as it is (M(1,5) names a variable of its own) say nothing.
TEST(Denetim, DizinDegeriBilinenYerde) {
    struct Durum {
        const char *ifade;
        bool uyari;
    } const durumlar[] = {
        {"A(1/2)", true},  {"A(1/4*2)", true}, {"A(4/2)", false},
        {"A(y/3)", false}, {"A(1,5)", false},  {"A(7/2-1/2)", false},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(atamaUyarilari(QString::fromUtf8(d.ifade), UyariTuru::DizinTamDegil).size(), d.uyari ? 1u : 0u)
            << d.ifade;
        // Written to, the element's index is judged the same way.
        Nesneler n;
        DiyagramiBosalt(n);
        SekilEkle(n, SekilKur(BaslaDur, 10, 10, QStringLiteral("BAŞLA"), 1));
        SekilEkle(n, SekilKur(Islem, 10, 40, QStringLiteral("y=4\r\n%1=1").arg(QString::fromUtf8(d.ifade)), 2));
        SekilEkle(n, SekilKur(BaslaDur, 10, 70, QStringLiteral("DUR")));
        std::vector<Uyari> u = DiyagramiDenetle(n);
        std::erase_if(u, [](const Uyari &x) { return x.tur != UyariTuru::DizinTamDegil; });
        EXPECT_EQ(u.size(), d.uyari ? 1u : 0u) << d.ifade;
    }
}

TEST(LintKomutu, SatirlarVeCikisDurumlari) {
    // The clean file adds no line, so the output is just the line of the second file, and one file
    // with warnings is enough for status 1.
    const CliSonucu uyari = CliIleCalistir({QStringLiteral("lint"), kVeri + "temiz.zev", kVeri + "gruplama.zev"});
    EXPECT_EQ(uyari.durum, 1);
    // Grouped from the right, 3-2 is 1 and 10-1 is 9; the usual reading is 7-2, which is 5.
    EXPECT_EQ(uyari.cikti, kVeri + QStringLiteral("gruplama.zev: nesne 1 (İşlem) «x=10-3-2»: 10-3-2 bu dilde "
                                                  "10-(3-2) = 9 olarak hesaplanır; (10-3)-2 = 5 için parantez "
                                                  "kullanın\n"));
    EXPECT_TRUE(uyari.hata.isEmpty());

    const CliSonucu temiz = CliIleCalistir({QStringLiteral("lint"), kVeri + "temiz.zev"});
    EXPECT_EQ(temiz.durum, 0);
    EXPECT_TRUE(temiz.cikti.isEmpty());

    // An unreadable file is reported and the others are still checked.
    const CliSonucu yok = CliIleCalistir({QStringLiteral("lint"), kVeri + "yok.zev", kVeri + "gruplama.zev"});
    // The read error outranks the warnings of the other file: 2, not 1.
    EXPECT_EQ(yok.durum, 2);
    EXPECT_TRUE(yok.hata.contains(QStringLiteral("Dosya açılamadı!"))) << yok.hata.toStdString();
    EXPECT_TRUE(yok.cikti.contains(QStringLiteral("gruplama.zev: nesne 1")));

    // No file at all, and an unknown option before a valid file: both print the error and then the
    // usage of lint.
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
    // The patterns take the files whose names start with 0 or 1. entryList returns bare names, so
    // the directory is put back in front below.
    const QStringList ornekler =
        QDir(QStringLiteral(ORVANTA_ORNEKLER)).entryList({QStringLiteral("0*.zev"), QStringLiteral("1*.zev")});
    // Without this count a wrong directory would give an empty list, and the loop would pass
    // having checked nothing.
    ASSERT_EQ(ornekler.size(), 10);
    for (const QString &o : ornekler) {
        const CliSonucu s = CliIleCalistir({QStringLiteral("lint"), QStringLiteral(ORVANTA_ORNEKLER "/") + o});
        EXPECT_EQ(s.durum, 0) << o.toStdString() << "\n" << s.cikti.toStdString();
    }
}

}  // namespace
}  // namespace orvanta
