#include "render/Yazitipleri.h"

#include <QFontDatabase>
#include <QStringList>
#include <QFontMetrics>

namespace orvanta {

QString ArialTurYerine() {
    // Liberation Sans shares Arial's metrics and holds the Turkish letters.
    static const QString aile = [] {
        const QStringList aileler = QFontDatabase::families();
        for (const QString &aday : {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                    QStringLiteral("DejaVu Sans")})
            if (aileler.contains(aday))
                return aday;
        return QStringLiteral("Sans Serif");
    }();
    return aile;
}

QFont TuvalYazitipi(int seviye) {
    const int hucre = 14 * (seviye + 1);
    const int ortalama = 5 * (seviye + 1);
    QFont yazitipi(ArialTurYerine());
    yazitipi.setWeight(QFont::Normal);
    yazitipi.setStyleStrategy(QFont::PreferAntialias);
    // The size is given as a cell height (ascent + descent); find the pixel size that gives it.
    int piksel = hucre;
    yazitipi.setPixelSize(piksel);
    while (piksel > 1 && QFontMetrics(yazitipi).height() > hucre) {
        yazitipi.setPixelSize(--piksel);
    }
    // Narrow the face until its average character is as wide as asked.
    const int dogal = QFontMetrics(yazitipi).averageCharWidth();
    if (dogal > 0 && dogal != ortalama)
        yazitipi.setStretch(qBound(1, 100 * ortalama / dogal, 4000));
    return yazitipi;
}

YazitipiDizisi YazitipleriOlustur() { return {TuvalYazitipi(0), TuvalYazitipi(1), TuvalYazitipi(2)}; }

}  // namespace orvanta
