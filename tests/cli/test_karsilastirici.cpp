// SPDX-License-Identifier: GPL-3.0-or-later
// The check's comparison as the output arrives, in pieces cut anywhere: the same verdict
// and reason as comparing the whole output at the end would give.
#include "Denetim.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

struct Sonuc {
    bool esit;
    long long satir;
    QString neden;
};

// The output fed in pieces of n bytes.
Sonuc karsilastir(const QByteArray &beklenen, const QByteArray &cikti, qsizetype n) {
    const std::vector<QByteArray> satirlar = DenetimSatirlari(beklenen);
    CiktiKarsilastirici k(satirlar);
    for (qsizetype i = 0; i < cikti.size(); i += n)
        EXPECT_TRUE(k.Ekle(cikti.mid(i, n)));
    k.Bitir();
    return {k.Esit(), k.FarkliSatir(), k.Neden()};
}

TEST(CiktiKarsilastirici, ParcalarNeredeBolunurseBolunsunAyniSonuc) {
    const QString uzun = QString(1000, u'x') + QStringLiteral("…");
    const struct {
        QByteArray beklenen;
        QByteArray cikti;
        long long satir;  // 0: equal
        QString neden;
    } durumlar[] = {
        {"a\nbc\n", "a\nbc\n", 0, ""},
        {"a\nbc\n", "a\r\nbc\r\n", 0, ""},
        {"a\nbc", "a\nbc", 0, ""},
        {"a\r\n", "a\n", 0, ""},
        {"a\nb\n", "a\n", 2, "çıktı eksik: 2. satır «b» bekleniyordu"},
        {"a\n", "a\nz\n", 2, "fazla çıktı: 2. satır «z»"},
        {"a\nb\n", "a\nc\nd\n", 2, "2. satır farklı: beklenen «b», gelen «c»"},
        // An output of one empty line counts as none, as it always has.
        {"", "\n", 0, ""},
        {"", "\r\n", 0, ""},
        {"a\n", "\n", 1, "çıktı eksik: 1. satır «a» bekleniyordu"},
        {"", "\n\n", 1, "fazla çıktı: 1. satır «»"},
        {"\n\na\n", "\n\na\n", 0, ""},
        {"a\n", "\nb\n", 1, "1. satır farklı: beklenen «a», gelen «»"},
        // Only the CR before the LF is the line end's.
        {"a\r\n", "a\r\r\n", 1, "1. satır farklı: beklenen «a», gelen «a\r»"},
        {"a", "a\r", 1, "1. satır farklı: beklenen «a», gelen «a\r»"},
        {"ğü\n", "ğü\n", 0, ""},
        // A Windows editor's byte order mark opens the expected file, never the output.
        {"\xEF\xBB\xBF"
         "7\r\n",
         "7\n", 0, ""},
        {"\xEF\xBB\xBF", "", 0, ""},
        // A long line is shown cut.
        {"a\n", QByteArray(100000, 'x') + "\n", 1, "1. satır farklı: beklenen «a», gelen «" + uzun + "»"},
        {"a\n", "a\n" + QByteArray(5000, 'x'), 2, "fazla çıktı: 2. satır «" + uzun + "»"},
    };
    for (const auto &d : durumlar) {
        for (const qsizetype n : {qsizetype(1), qsizetype(2), qsizetype(7), qsizetype(1 << 20)}) {
            const std::string ne = (d.beklenen + " | " + d.cikti.left(40)).toStdString() + " / " + std::to_string(n);
            const Sonuc s = karsilastir(d.beklenen, d.cikti, n);
            EXPECT_EQ(s.esit, d.satir == 0) << ne;
            EXPECT_EQ(s.satir, d.satir) << ne;
            EXPECT_EQ(s.neden, d.neden) << ne;
        }
    }
}

// Past the expected output by more than 1 MiB or by more than 1,000 lines, the case is to
// be stopped.
TEST(CiktiKarsilastirici, BeklenenidenCokOtesindeDurdurur) {
    const std::vector<QByteArray> beklenen = DenetimSatirlari("a\nb\n");
    {
        CiktiKarsilastirici k(beklenen);
        EXPECT_TRUE(k.Ekle(QByteArray(4 + (1 << 20), 'x')));
        EXPECT_FALSE(k.Ekle("x"));
    }
    {
        CiktiKarsilastirici k(beklenen);
        for (int i = 0; i < 1002; ++i)
            EXPECT_TRUE(k.Ekle("\n")) << i;
        EXPECT_FALSE(k.Ekle("\n"));
    }
}

QByteArray numarali(int bas, int son, const char *onEk = "") {
    QByteArray b;
    for (int i = bas; i <= son; ++i)
        b += onEk + QByteArray::number(i) + '\n';
    return b;
}

// The diff a student reads: unified, labelled in Turkish, three equal lines before the first
// difference and at most 20 lines in all; the same whether the output came whole or in
// pieces as the comparison keeps it.
TEST(BirlesikFark, IlkFarkinCevresi) {
    const struct {
        QByteArray beklenen;
        QByteArray cikti;
        QString fark;
    } durumlar[] = {
        {"a\nb\n", "a\nb\n", ""},
        {"Toplam:, 55\n", "Toplam:, 3628800\n",
         "--- beklenen\n+++ bulunan\n@@ -1 +1 @@\n-Toplam:, 55\n+Toplam:, 3628800\n"},
        // The lines before are context; an extra line shows as one.
        {numarali(1, 8), numarali(1, 5) + "x\n" + numarali(6, 8),
         "--- beklenen\n+++ bulunan\n@@ -3,6 +3,7 @@\n 3\n 4\n 5\n+x\n 6\n 7\n 8\n"},
        {"a\nb\nc\n", "a\n", "--- beklenen\n+++ bulunan\n@@ -1,3 +1 @@\n a\n-b\n-c\n"},
        {"", "z\n", "--- beklenen\n+++ bulunan\n@@ -0,0 +1 @@\n+z\n"},
        // A long difference is cut at 20 lines.
        {numarali(1, 100), numarali(1, 50) + numarali(51, 100, "y"),
         "--- beklenen\n+++ bulunan\n@@ -48,20 +48,3 @@\n 48\n 49\n 50\n" + QString::fromLatin1(numarali(51, 67, "-")) +
             ""},
    };
    for (const auto &d : durumlar) {
        const std::vector<QByteArray> beklenen = DenetimSatirlari(d.beklenen);
        EXPECT_EQ(BirlesikFark(beklenen, DenetimSatirlari(d.cikti)).toStdString(), d.fark.toStdString())
            << d.cikti.left(60).toStdString();
        for (const qsizetype n : {qsizetype(1), qsizetype(5), qsizetype(1 << 20)}) {
            CiktiKarsilastirici k(beklenen);
            for (qsizetype i = 0; i < d.cikti.size(); i += n)
                k.Ekle(d.cikti.mid(i, n));
            k.Bitir();
            EXPECT_EQ(k.Fark().toStdString(), d.fark.toStdString()) << d.cikti.left(60).toStdString() << " / " << n;
        }
    }
}

}  // namespace
}  // namespace orvanta
