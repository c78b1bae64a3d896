// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Yazitipleri.h"

#include <QFontDatabase>
#include <QStringList>
#include <QFontMetrics>

#include <array>
#include <utility>

namespace orvanta {

QStringList YerineGecenAileler(SistemYazitipi yazitipi) {
    switch (yazitipi) {
    case SistemYazitipi::Arial:
        return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    case SistemYazitipi::CourierNew: return {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")};
    case SistemYazitipi::MsSansSerif:
        return {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    }
    return {};
}

QFont SistemYazitipiOlustur(SistemYazitipi yazitipi) {
    QStringList aileler = YerineGecenAileler(yazitipi);
    if (yazitipi == SistemYazitipi::CourierNew) {
        QFont sabit = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        aileler << sabit.family();
        sabit.setFamilies(aileler);
        return sabit;
    }
    QFont f(aileler.first());
    f.setFamilies(aileler);
    return f;
}

QString ArialTurYerine() {
    // The canvas measures its font and the picture names its face, so both must be the face
    // actually drawn: it is chosen here once rather than left to Qt's fallback.
    static const QString aile = [] {
        const QStringList kurulu = QFontDatabase::families();
        for (const QString &aday : YerineGecenAileler(SistemYazitipi::Arial))
            if (kurulu.contains(aday))
                return aday;
        return QStringLiteral("Sans Serif");
    }();
    return aile;
}

namespace {

// The font of zoom level 1 in pixels: its cell height and its average character width. Each
// further level adds them again.
constexpr int kHucreYuksekligi = 14;
constexpr int kOrtalamaGenislik = 5;

// Letter weights per thousand, with the space, of the classic average-width definition.
constexpr std::array<std::pair<char, int>, 27> kHarfAgirliklari = {{
    {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14}, {'h', 42}, {'i', 63},
    {'j', 3},  {'k', 6},  {'l', 35}, {'m', 20}, {'n', 56},  {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49},
    {'s', 56}, {'t', 71}, {'u', 31}, {'v', 10}, {'w', 18},  {'x', 3},  {'y', 18}, {'z', 2},  {' ', 166},
}};

double agirlikliOrtalamaGenislik(const QFont &yazitipi) {
    const QFontMetricsF olcu(yazitipi);
    double toplam = 0;
    int agirlik = 0;
    for (const auto &[harf, a] : kHarfAgirliklari) {
        toplam += olcu.horizontalAdvance(QChar(harf)) * a;
        agirlik += a;
    }
    return toplam / agirlik;
}

}  // namespace

QFont TuvalYazitipi(int seviye) {
    const int hucre = kHucreYuksekligi * (seviye + 1);
    const int ortalama = kOrtalamaGenislik * (seviye + 1);
    QFont yazitipi(ArialTurYerine());
    yazitipi.setWeight(QFont::Normal);
    yazitipi.setStyleStrategy(QFont::PreferAntialias);
    // The size is given as a cell height (ascent + descent); find the pixel size that gives it.
    int piksel = hucre;
    yazitipi.setPixelSize(piksel);
    while (piksel > 1 && QFontMetrics(yazitipi).height() > hucre) {
        yazitipi.setPixelSize(--piksel);
    }
    // Narrow the face until its average character is as wide as asked. "Average" is meant
    // as the classic font tables meant it, letters weighted by how often they occur; a
    // face's own average over all its glyphs (Liberation Sans reports one far wider than
    // Arial's) would squeeze the text much more than intended.
    const double dogal = agirlikliOrtalamaGenislik(yazitipi);
    if (dogal > 0)
        yazitipi.setStretch(qBound(1, qRound(100.0 * ortalama / dogal), 4000));
    return yazitipi;
}

YazitipiDizisi YazitipleriOlustur() { return {TuvalYazitipi(0), TuvalYazitipi(1), TuvalYazitipi(2)}; }

}  // namespace orvanta
