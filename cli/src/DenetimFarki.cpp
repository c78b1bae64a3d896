// SPDX-License-Identifier: GPL-3.0-or-later
// What `orvanta-cli check` tells of a failing case: a unified diff the student can read, and
// the comparisons other than line by line.
#include "Denetim.h"

#include <QLocale>

#include <algorithm>

namespace orvanta {
namespace {

// Equal lines shown before the first difference, and lines of the diff at most.
constexpr size_t kOnBaglam = 3;
// Caps both the lines read past the first difference and the rows printed, so each window has at
// most 3 + 20 = 23 lines and the table in duzenleme stays small.
constexpr size_t kFarkSatiri = 20;

struct FarkSatiri {
    char tur;  // ' ', '-', '+'
    QByteArray metin;
};

// The shortest edit between two short windows of lines, by their longest common subsequence.
std::vector<FarkSatiri> duzenleme(const std::vector<QByteArray> &a, const std::vector<QByteArray> &b) {
    const size_t n = a.size(), m = b.size();
    // uzunluk[i][j] is the length of the longest common subsequence of a from i and b from j; the
    // spare row and column of zeros keep i + 1 and j + 1 in range at the ends.
    std::vector<std::vector<int>> uzunluk(n + 1, std::vector<int>(m + 1, 0));
    // Filled from the end backwards, so that the walk below can go forwards and read at each step
    // what either choice still leaves to match.
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            uzunluk[i][j] = a[i] == b[j] ? uzunluk[i + 1][j + 1] + 1 : std::max(uzunluk[i + 1][j], uzunluk[i][j + 1]);
    std::vector<FarkSatiri> r;
    size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && a[i] == b[j]) {
            r.push_back({' ', a[i++]});
            ++j;
        } else if (j == m || (i < n && uzunluk[i + 1][j] >= uzunluk[i][j + 1])) {
            // A tie removes before it adds: a = {x}, b = {y} gives 0 >= 0, so -x comes first, then
            // +y.
            r.push_back({'-', a[i++]});
        } else {
            r.push_back({'+', b[j++]});
        }
    }
    return r;
}

// "3" for one line, "3,4" for a range, "2,0" for none after line 2, as diff writes them.
QString aralik(size_t bas, size_t adet) {
    if (adet == 1)
        return QString::number(bas + 1);
    return QStringLiteral("%1,%2").arg(adet == 0 ? bas : bas + 1).arg(adet);
}

}  // namespace

// bulunan may start late: it holds the found lines from index bulunanBasi on, and those before
// count as equal to beklenen, so bulunanBasi must not pass beklenen.size(). The text is empty when
// nothing differs.
QString BirlesikFark(const std::vector<QByteArray> &beklenen, const std::vector<QByteArray> &bulunan,
                     size_t bulunanBasi) {
    const auto bulunanSatir = [&](size_t i) -> const QByteArray & {
        return i < bulunanBasi ? beklenen[i] : bulunan[i - bulunanBasi];
    };
    const size_t bulunanSonu = bulunanBasi + bulunan.size();
    size_t ilk = std::min(bulunanBasi, beklenen.size());
    while (ilk < bulunanSonu && ilk < beklenen.size() && bulunanSatir(ilk) == beklenen[ilk])
        ++ilk;
    if (ilk == bulunanSonu && ilk == beklenen.size())
        return {};
    // The test comes before the subtraction because size_t would wrap below zero: ilk 10 gives 7,
    // ilk 2 gives 0.
    const size_t bas = ilk >= kOnBaglam ? ilk - kOnBaglam : 0;
    std::vector<QByteArray> a, b;
    for (size_t i = bas; i < std::min(beklenen.size(), ilk + kFarkSatiri); ++i)
        a.push_back(beklenen[i]);
    for (size_t i = bas; i < std::min(bulunanSonu, ilk + kFarkSatiri); ++i)
        b.push_back(bulunanSatir(i));
    std::vector<FarkSatiri> satirlar = duzenleme(a, b);
    if (satirlar.size() > kFarkSatiri)
        satirlar.resize(kFarkSatiri);
    // No more than the leading context's worth of equal lines after the last change.
    size_t sonDegisiklik = 0;
    for (size_t i = 0; i < satirlar.size(); ++i)
        if (satirlar[i].tur != ' ')
            sonDegisiklik = i;
    // With the last change in row 5, rows 0 to 8 stay; std::min keeps resize from adding blank
    // rows.
    satirlar.resize(std::min(satirlar.size(), sonDegisiklik + 1 + kOnBaglam));
    // Counted after both cuts, since the header must match the rows printed: bas 7 with three
    // shared lines, one '-' and one '+' gives "@@ -8,4 +8,4 @@".
    size_t eski = 0, yeni = 0;
    for (const FarkSatiri &s : satirlar) {
        eski += s.tur != '+';
        yeni += s.tur != '-';
    }
    QString metin =
        QStringLiteral("--- beklenen\n+++ bulunan\n@@ -%1 +%2 @@\n").arg(aralik(bas, eski), aralik(bas, yeni));
    for (const FarkSatiri &s : satirlar)
        metin += QLatin1Char(s.tur) + QString::fromUtf8(s.metin) + u'\n';
    return metin;
}

namespace {

// Blanks at the line ends and the empty lines left out.
std::vector<QByteArray> kirpik(const std::vector<QByteArray> &satirlar) {
    std::vector<QByteArray> r;
    for (const QByteArray &s : satirlar) {
        qsizetype son = s.size();
        while (son > 0 && (s[son - 1] == ' ' || s[son - 1] == '\t' || s[son - 1] == '\r'))
            --son;
        if (son > 0)
            r.push_back(s.left(son));
    }
    return r;
}

// The numbers of a text in order, written with the decimal separator the run used.
QStringList sayilar(const QString &metin) {
    // Escaped because a bare '.' would match any character. With a decimal comma "3,14" is one
    // number, with a point it is 3 and 14.
    const QString ayrac = QRegularExpression::escape(QLocale().decimalPoint());
    const QRegularExpression sayi(QStringLiteral("[-+]?\\d+(?:%1\\d+)?(?:[eE][-+]?\\d+)?").arg(ayrac));
    QStringList r;
    for (auto it = sayi.globalMatch(metin); it.hasNext();)
        r << it.next().captured();
    return r;
}

QString birlestir(const std::vector<QByteArray> &satirlar) {
    QByteArray b;
    for (const QByteArray &s : satirlar)
        b += s + '\n';
    b.chop(1);
    return QString::fromUtf8(b);
}

}  // namespace

void CiktiyiDegerlendir(const DenetimDurumu &durum, const QByteArray &cikti, DenetimSonucu &sonuc) {
    const std::vector<QByteArray> satirlar = DenetimSatirlari(cikti);
    switch (durum.ayar.karsilastirma) {
    case Karsilastirma::Tam:
    case Karsilastirma::Kirpik: {
        const bool kirp = durum.ayar.karsilastirma == Karsilastirma::Kirpik;
        // Line numbers in the result and in the diff count the trimmed lists here, with the empty
        // lines gone.
        const std::vector<QByteArray> beklenen = kirp ? kirpik(durum.beklenen) : durum.beklenen;
        CiktiKarsilastirici k(beklenen);
        for (const QByteArray &s : kirp ? kirpik(satirlar) : satirlar)
            k.Ekle(s + '\n');
        k.Bitir();
        sonuc.gecti = k.Esit();
        sonuc.neden = k.Neden();
        sonuc.farkliSatir = k.FarkliSatir();
        sonuc.fark = k.Fark();
        return;
    }
    case Karsilastirma::Sayilar: {
        const QStringList beklenen = sayilar(birlestir(durum.beklenen));
        const QStringList gelen = sayilar(birlestir(satirlar));
        const QLocale yerel;
        sonuc.gecti = true;
        // Runs to the longer list, so a missing or an extra number fails too, and ends at the
        // first mismatch.
        for (qsizetype i = 0; i < std::max(beklenen.size(), gelen.size()) && sonuc.gecti; ++i) {
            if (i >= gelen.size()) {
                sonuc.neden = QStringLiteral("sayı eksik: %1. sayı %2 bekleniyordu").arg(i + 1).arg(beklenen[i]);
            } else if (i >= beklenen.size()) {
                sonuc.neden = QStringLiteral("fazla sayı: %1. sayı %2").arg(i + 1).arg(gelen[i]);
            } else {
                const double b = yerel.toDouble(beklenen[i]), g = yerel.toDouble(gelen[i]);
                // Inclusive: at tolerans 0.5, 2 against 2.5 passes and 2 against 2.75 does not.
                // The continue passes over the gecti = false below.
                if (std::abs(b - g) <= durum.ayar.tolerans)
                    continue;
                sonuc.neden =
                    QStringLiteral("%1. sayı farklı: beklenen %2, gelen %3").arg(i + 1).arg(beklenen[i], gelen[i]);
            }
            sonuc.gecti = false;
        }
        break;
    }
    case Karsilastirma::Duzenli:
        sonuc.gecti = durum.ayar.desen.match(birlestir(satirlar)).hasMatch();
        if (!sonuc.gecti)
            sonuc.neden = QStringLiteral("çıktı beklenen kalıba uymuyor");
        return;
    }
    // Reached from the number comparison alone, as the other cases return above. The diff compares
    // whole lines as text, so it can also show lines whose numbers were within the tolerance.
    if (!sonuc.gecti)
        sonuc.fark = BirlesikFark(durum.beklenen, satirlar);
}

}  // namespace orvanta
