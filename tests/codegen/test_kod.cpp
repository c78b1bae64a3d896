// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliDeneyi.h"
#include "codegen/IfadeAgaci.h"
#include "codegen/KodUretici.h"
#include "model/Dosya.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <QTemporaryDir>

namespace orvanta {
namespace {

const QString kVeri = QStringLiteral(ORVANTA_TEST_DATA "/codegen/");

QString oku(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A shape linked on to sonraki, at the end of the diagram.
void ekle(Nesneler &n, int tip, const QString &metin, int sonraki) {
    Nesne s;
    s.Tip = tip;
    s.Icerik = metin;
    s.Sonraki = int16_t(sonraki);
    s.Dal = -1;
    SekilEkle(n, s);
}

Nesneler yukle(const QString &ad) {
    Nesneler n;
    DiyagramiBosalt(n);
    EXPECT_TRUE(DosyaYukle(n, kVeri + ad, {}));
    return n;
}

// The program part of the generated text of small diagrams, pinned (the helpers before it run
// in the differential test). A changed text is written beside the test program (".yeni"), to
// be looked at and copied over the golden file when it is right.
TEST(KodUretici, AltinDosyalar) {
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    struct Durum {
        const char *diyagram;
        KodDili dil;
        const char *altin;
    } const durumlar[] = {
        {"gruplama.zev", KodDili::C, "gruplama.c"},
        {"gruplama.zev", KodDili::Python, "gruplama.py"},
        {"ortaya_atlama.zev", KodDili::C, "ortaya_atlama.c"},
        {"ortaya_atlama.zev", KodDili::Python, "ortaya_atlama.py"},
        {"kotu_metin.zev", KodDili::C, "kotu_metin.c"},
    };
    for (const Durum &d : durumlar) {
        const QString tum = KodUret(yukle(QString::fromUtf8(d.diyagram)), d.dil, tr);
        const QString kod = tum.mid(tum.indexOf(QStringLiteral("---- Diyagram ----")));
        const QString altin = oku(kVeri + QString::fromUtf8(d.altin));
        if (kod != altin) {
            QFile yeni(QDir::current().filePath(QString::fromUtf8(d.altin) + QStringLiteral(".yeni")));
            if (yeni.open(QIODevice::WriteOnly))
                yeni.write(kod.toUtf8());
        }
        EXPECT_EQ(kod.toStdString(), altin.toStdString()) << d.altin;
    }
}

// The comments name the language's rule where its grouping differs from the usual one, and
// only there.
TEST(KodUretici, GruplamaFarki) {
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    struct Durum {
        const char *ifade;
        const char *dilde;  // nullptr: the two readings agree
        const char *olagan;
        const char *kural;
    } const durumlar[] = {
        {"10-3-2", "10-(3-2)", "(10-3)-2", "işlemler sağdan gruplanır"},
        {"8/2/2", "8/(2/2)", "(8/2)/2", "işlemler sağdan gruplanır"},
        {"7+8\\2", "(7+8)\\2", "7+(8\\2)", "% ve \\ işlemleri en son yapılır"},
        {"a-b-c", "a-(b-c)", "(a-b)-c", "işlemler sağdan gruplanır"},
        {"10-2-3+1", "(10-(2-3))+1", "((10-2)-3)+1", "işlemler sağdan gruplanır"},
        {"10-3+2", nullptr, nullptr, nullptr},
        {"6/3*2", nullptr, nullptr, nullptr},
        {"a+b-c", nullptr, nullptr, nullptr},  // a+(b-c) is (a+b)-c
        {"2^3^2", nullptr, nullptr, nullptr},
        {"10-5-0", nullptr, nullptr, nullptr},  // the same value either way
        {"10-(3-2)", nullptr, nullptr, nullptr},
        {"x", nullptr, nullptr, nullptr},
        {"-x", nullptr, nullptr, nullptr},  // fails in the language: no reading to compare
    };
    for (const Durum &d : durumlar) {
        const std::optional<GruplamaFarki> f = GruplamaFarkiBul(QString::fromUtf8(d.ifade), tr);
        if (!d.dilde) {
            EXPECT_FALSE(f) << d.ifade << " " << (f ? f->dilde.toStdString() : "");
            continue;
        }
        ASSERT_TRUE(f) << d.ifade;
        EXPECT_EQ(f->dilde, QString::fromUtf8(d.dilde)) << d.ifade;
        EXPECT_EQ(f->olagan, QString::fromUtf8(d.olagan)) << d.ifade;
        EXPECT_EQ(f->kural, QString::fromUtf8(d.kural)) << d.ifade;
    }
    const std::optional<GruplamaFarki> f = GruplamaFarkiBul(QStringLiteral("10-3-2"), tr);
    ASSERT_TRUE(f && f->dildeDeger && f->olaganDeger);
    EXPECT_EQ(*f->dildeDeger, 9);
    EXPECT_EQ(*f->olaganDeger, 5);
}

// Links that form no loop of the language: labels and goto, a state machine; only there.
TEST(KodUretici, YapiKurmayanBaglantilar) {
    const Nesneler atlama = yukle(QStringLiteral("ortaya_atlama.zev"));
    const QString c = KodUret(atlama, KodDili::C);
    EXPECT_TRUE(c.contains(QStringLiteral("goto s5;"))) << c.toStdString();
    EXPECT_TRUE(c.contains(QStringLiteral("\ns5:;"))) << c.toStdString();
    const QString py = KodUret(atlama, KodDili::Python);
    EXPECT_TRUE(py.contains(QStringLiteral("while ov_durum >= 0:"))) << py.toStdString();

    const QString duz = KodUret(yukle(QStringLiteral("gruplama.zev")), KodDili::C);
    EXPECT_FALSE(duz.contains(QStringLiteral("goto")));
}

// A diagram that cannot run still gives code, with the reason at its place.
TEST(KodUretici, CalismayanDiyagram) {
    Nesneler bos;
    DiyagramiBosalt(bos);
    for (KodDili dil : {KodDili::C, KodDili::Python}) {
        const QString kod = KodUret(bos, dil);
        EXPECT_TRUE(kod.contains(QStringLiteral("başlangıç nesnesi yok"))) << kod.toStdString();
        EXPECT_TRUE(kod.contains(dil == KodDili::C ? QStringLiteral("return 2;") : QStringLiteral("sys.exit(2)")));
        const QString kopuk = KodUret(yukle(QStringLiteral("kotu_metin.zev")), dil);
        EXPECT_TRUE(kopuk.contains(QStringLiteral("bağlantı yok: program burada biter"))) << kopuk.toStdString();
    }
}

// A shape's text goes into the code as it is, also where it looks like a placeholder of a
// format.
TEST(KodUretici, MetinYerTutucuSayilmaz) {
    Nesneler n;
    DiyagramiBosalt(n);
    ekle(n, BaslaDur, QStringLiteral("BAŞLA"), 1);
    ekle(n, VeriGirisi, QStringLiteral("a%1"), 2);
    ekle(n, BaslaDur, QStringLiteral("DUR"), -1);
    for (KodDili dil : {KodDili::C, KodDili::Python}) {
        const QString kod = KodUret(n, dil);
        EXPECT_TRUE(kod.contains(QStringLiteral("ov_girdi_oku(\"a%1\", 1)"))) << kod.toStdString();
    }
}

// Loops nested deeper than Python allows blocks make the Python one state machine; C takes
// them as they are. 19 loops with a body are still Python's own.
TEST(KodUretici, PythonIcinCokDerinDonguler) {
    for (const int kDerinlik : {20, 22}) {
        Nesneler n;
        DiyagramiBosalt(n);
        Nesne basla;
        basla.Tip = BaslaDur;
        basla.Icerik = QStringLiteral("BAŞLA");
        basla.Sonraki = 1;
        basla.Dal = -1;
        SekilEkle(n, basla);
        for (int k = 0; k < kDerinlik; ++k) {
            Nesne d;
            d.Tip = Dongu;
            d.Icerik = QStringLiteral("i%1=1,2,1").arg(k);
            d.Dal = int16_t(k + 2);                // the next loop is the body
            d.Sonraki = int16_t(k == 0 ? -1 : k);  // back to the enclosing loop
            SekilEkle(n, d);
        }
        n[size_t(kDerinlik)].Dal = -1;
        const QString py = KodUret(n, KodDili::Python);
        const QString pyProgram = py.mid(py.indexOf(QStringLiteral("---- Diyagram")));
        EXPECT_EQ(pyProgram.contains(QStringLiteral("while ov_i >= 0:")), kDerinlik > 21) << kDerinlik;
        EXPECT_EQ(pyProgram.count(QStringLiteral(".suruyor(")), kDerinlik - 1) << kDerinlik;
        EXPECT_FALSE(pyProgram.contains(QStringLiteral("ov_hata(0)")));
        const QString c = KodUret(n, KodDili::C);
        // The innermost loop has no body, so no round to write.
        EXPECT_EQ(c.mid(c.indexOf(QStringLiteral("---- Diyagram"))).count(QStringLiteral("for (")), kDerinlik - 1);
    }
}

// The text with each shape's lines is KodUret's text, byte for byte, in every form; a line
// whose comment names shape N as its source is among N's lines; a decision's and a loop's
// own lines are theirs, not their body's.
TEST(KodUretici, SekillerinSatirlari) {
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    QStringList dosyalar;
    for (const QString &ad : QDir(QStringLiteral(ORVANTA_ORNEKLER)).entryList({QStringLiteral("*.zev")}))
        dosyalar << QStringLiteral(ORVANTA_ORNEKLER "/") + ad;
    for (const QString &ad : QDir(kVeri).entryList({QStringLiteral("*.zev")}))
        dosyalar << kVeri + ad;
    ASSERT_GT(dosyalar.size(), 10);
    const QRegularExpression kaynak(QStringLiteral("(?:/\\* |# )(\\d+): "));
    for (const QString &yol : dosyalar) {
        Nesneler n;
        DiyagramiBosalt(n);
        ASSERT_TRUE(DosyaYukle(n, yol, {})) << yol.toStdString();
        for (KodDili dil : {KodDili::C, KodDili::Python})
            for (KodBicimi bicim : {KodBicimi::Yapili, KodBicimi::DurumMakinesi}) {
                const std::string ne = QFileInfo(yol).fileName().toStdString() +
                                       (dil == KodDili::C ? " C" : " Python") +
                                       (bicim == KodBicimi::Yapili ? "" : " durum makinesi");
                const IzliKod k = IzliKodUret(n, dil, tr, bicim);
                ASSERT_EQ(k.metin.toStdString(), KodUret(n, dil, tr, bicim).toStdString()) << ne;
                ASSERT_EQ(k.sekilSatirlari.size(), n.size()) << ne;
                const QStringList satirlar = k.metin.split(u'\n');
                ASSERT_GE(k.programSatiri, 0) << ne;
                EXPECT_TRUE(satirlar[k.programSatiri].contains(QStringLiteral("---- Diyagram ----"))) << ne;
                int adli = 0;
                for (int i = 0; i < int(satirlar.size()); ++i) {
                    const QRegularExpressionMatch m = kaynak.match(satirlar[i]);
                    if (!m.hasMatch() || i < k.programSatiri)
                        continue;
                    ++adli;
                    const std::vector<int> &onun = k.sekilSatirlari.at(size_t(m.captured(1).toInt()));
                    EXPECT_NE(std::find(onun.begin(), onun.end(), i), onun.end())
                        << ne << ": " << satirlar[i].toStdString();
                }
                EXPECT_GT(adli, 0) << ne;
            }
    }

    // A shape's text that holds what a mark looks like stays in the text as KodUret writes it.
    Nesneler isaretli;
    DiyagramiBosalt(isaretli);
    const QString isaret = QChar(1) + QStringLiteral("1") + QChar(2);
    ekle(isaretli, BaslaDur, QStringLiteral("BAŞLA"), 1);
    ekle(isaretli, VeriGirisi, QStringLiteral("a") + isaret, 2);
    ekle(isaretli, Cikti, QStringLiteral("'") + isaret + QStringLiteral("',a"), 3);
    ekle(isaretli, BaslaDur, QStringLiteral("DUR"), -1);
    for (KodDili dil : {KodDili::C, KodDili::Python}) {
        const IzliKod k = IzliKodUret(isaretli, dil);
        EXPECT_EQ(k.metin.toStdString(), KodUret(isaretli, dil).toStdString());
        EXPECT_EQ(k.sekilSatirlari[2].size(), 1u);
    }

    Nesneler toplam;
    DiyagramiBosalt(toplam);
    ASSERT_TRUE(DosyaYukle(toplam, QStringLiteral(ORVANTA_ORNEKLER "/01_toplam.zev"), {}));
    struct Beklenen {
        KodDili dil;
        int sekil;
        QStringList satirlar;  // the shape's lines, trimmed
    } const beklenenler[] = {
        {KodDili::C, 1, {u"ov_girdi_oku(\"n\", 1);  /* 1: n */"_qs, u"n = ov_girdi(1, 0);"_qs}},
        {KodDili::C,
         3,
         {u"{"_qs, u"ov_dongu ov_d3 = ov_dongu_kur(3, 1, n, 1);  /* 3: i=1,n,1 */"_qs,
          u"for (i = ov_d3.bas; ov_dongu_suruyor(3, &ov_d3, i); i = ov_dongu_ilerle(3, &ov_d3, i)) {"_qs, u"}"_qs,
          u"}"_qs}},
        {KodDili::C, 4, {u"toplam = ov_deger(4, ov_y15(toplam + i));  /* 4: toplam=toplam+i */"_qs}},
        {KodDili::Python,
         3,
         {u"ov_d3 = ov_dongu(3, 1, n, 1)  # 3: i=1,n,1"_qs, u"i = ov_d3.bas"_qs, u"while ov_d3.suruyor(i):"_qs,
          u"i = ov_d3.ilerle(i)"_qs}},
    };
    for (const Beklenen &b : beklenenler) {
        const IzliKod k = IzliKodUret(toplam, b.dil, tr);
        const QStringList satirlar = k.metin.split(u'\n');
        QStringList bulunan;
        for (int i : k.sekilSatirlari.at(size_t(b.sekil)))
            bulunan << satirlar[i].trimmed();
        EXPECT_EQ(bulunan.join(u'\n').toStdString(), b.satirlar.join(u'\n').toStdString()) << b.sekil;
    }
}

TEST(KodKomutu, DosyayaYaziyorVeHatalariBildiriyor) {
    QTemporaryDir gecici;
    const QString hedef = gecici.filePath(QStringLiteral("g.py"));
    const CliSonucu yazdi = CliIleCalistir({QStringLiteral("code"), kVeri + "gruplama.zev", QStringLiteral("--lang"),
                                            QStringLiteral("python"), QStringLiteral("-o"), hedef});
    EXPECT_EQ(yazdi.durum, 0);
    EXPECT_TRUE(yazdi.cikti.isEmpty());
    EXPECT_TRUE(oku(hedef).startsWith(QStringLiteral("# Orvanta")));

    const CliSonucu cikti = CliIleCalistir({QStringLiteral("code"), kVeri + "gruplama.zev"});
    EXPECT_EQ(cikti.durum, 0);
    EXPECT_TRUE(cikti.cikti.contains(QStringLiteral("int main(void)")));

    struct Durum {
        QStringList argumanlar;
        const char *hata;
    } const hatalar[] = {
        {{QStringLiteral("code")}, "code bir diyagram dosyası bekler"},
        {{QStringLiteral("code"), kVeri + "gruplama.zev", QStringLiteral("--lang"), QStringLiteral("pascal")},
         "--lang c ya da python olmalı: pascal"},
        {{QStringLiteral("code"), kVeri + "gruplama.zev", QStringLiteral("--yok")}, "bilinmeyen seçenek: --yok"},
        {{QStringLiteral("code"), kVeri + "gruplama.zev", QStringLiteral("-o")}, "-o bir değer bekler"},
        {{QStringLiteral("code"), kVeri + "yok.zev"}, "Dosya açılamadı!"},
        {{QStringLiteral("code"), kVeri + "gruplama.zev", QStringLiteral("-o"), gecici.filePath("yok/g.c")},
         "Dosya açılmadı!"},
    };
    for (const Durum &d : hatalar) {
        const CliSonucu s = CliIleCalistir(d.argumanlar);
        EXPECT_EQ(s.durum, 2) << d.hata;
        EXPECT_TRUE(s.hata.contains(QString::fromUtf8(d.hata))) << s.hata.toStdString();
        EXPECT_TRUE(s.cikti.isEmpty()) << d.hata;
    }
}

}  // namespace
}  // namespace orvanta
