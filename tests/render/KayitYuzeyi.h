// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Yuzey.h"

#include <QString>
#include <QStringList>

namespace orvanta {

// A surface that writes down every call as one line of text, so tests compare drawings as
// lists: "Cizgi 60,30 60,40", "Cokgen 20,10 110,10 100,30 10,30", "Kalem #ff0000" ...
class KayitYuzeyi final : public Yuzey {
public:
    // Lines stay in call order. Tests that reuse a surface clear this list themselves, since
    // Temizle adds a line to it.
    QStringList Kayitlar;

    // Only the lines that start with one of the given words, in order.
    QStringList Suz(const QStringList &sozcukler) const {
        // The whole word before the first space has to match, so "Yol" does not pick up
        // "YuvarlakDikdortgen" lines.
        QStringList sonuc;
        for (const QString &k : Kayitlar)
            if (sozcukler.contains(k.section(u' ', 0, 0)))
                sonuc << k;
        return sonuc;
    }

    // Recorded like the other calls and not carried out, so a test can see where in the order the
    // clearing came.
    void Temizle() override { Kayitlar << QStringLiteral("Temizle"); }
    void KalemSec(const QPen &kalem) override {
        // Colour and width are the only parts of the pen written down; a change of line style
        // would not show in a test.
        Kayitlar << QStringLiteral("Kalem %1 %2").arg(kalem.color().name()).arg(kalem.width());
    }
    void DolguRengi(const QColor &renk) override { Kayitlar << QStringLiteral("Dolgu ") + renk.name(); }
    void YaziRengi(const QColor &renk) override { Kayitlar << QStringLiteral("YaziRengi ") + renk.name(); }
    void SeffafArkaPlan() override { Kayitlar << QStringLiteral("SeffafArkaPlan"); }
    void YazitipiSec(const QFont &yazitipi) override { Kayitlar << QStringLiteral("Yazitipi ") + yazitipi.family(); }
    void YuvarlakDikdortgen(const Kutu &k, int g, int y) override {
        Kayitlar << QStringLiteral("YuvarlakDikdortgen ") + kutu(k) + QStringLiteral(" %1x%2").arg(g).arg(y);
    }
    void Cokgen(std::span<const QPoint> noktalar) override {
        QString s = QStringLiteral("Cokgen");
        for (const QPoint &p : noktalar)
            s += u' ' + nokta(p);
        Kayitlar << s;
    }
    void Dikdortgen(const Kutu &k) override { Kayitlar << QStringLiteral("Dikdortgen ") + kutu(k); }
    void Yol(std::span<const QPoint> noktalar, std::span<const YolNoktasi> turler) override {
        QString s = QStringLiteral("Yol");
        // Stops at the shorter span, so unequal lengths never read past an end. The number before
        // the colon is the point's type, as in "6:10,40".
        for (size_t i = 0; i < noktalar.size() && i < turler.size(); ++i)
            s += QStringLiteral(" %1:").arg(int(turler[i])) + nokta(noktalar[i]);
        Kayitlar << s;
    }
    void Cizgi(int x1, int y1, int x2, int y2) override {
        Kayitlar << QStringLiteral("Cizgi ") + nokta({x1, y1}) + u' ' + nokta({x2, y2});
    }
    void MetinYaz(const QString &metin, const Kutu &k) override {
        // The quotes make empty text and outer spaces visible. The box is appended after arg, so a
        // percent sign in the text cannot swallow it.
        Kayitlar << QStringLiteral("Metin '%1' ").arg(metin) + kutu(k);
    }

private:
    static QString nokta(const QPoint &p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); }
    // Two corners, not a corner and a size: a box 100 wide and 20 high at 10,40 reads "10,40
    // 110,60".
    static QString kutu(const Kutu &k) { return nokta({k.Sol, k.Ust}) + u' ' + nokta({k.Sag, k.Alt}); }
};

}  // namespace orvanta
