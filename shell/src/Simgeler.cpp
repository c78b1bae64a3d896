// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Simgeler.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>

namespace orvanta {
namespace {

// Draws the program's icons in code instead of loading images. Each public function hands a
// drawing lambda to one helper, which prepares a transparent square and a dark pen, runs the
// lambda and wraps the result as an icon. Coordinates in the lambdas are plain pixels of this 32
// by 32 square, so changing the size alone would crop or shrink nothing to fit.
constexpr int kBoyut = 32;

template <typename Ciz> QIcon simge(Ciz ciz) {
    QPixmap resim(kBoyut, kBoyut);
    // A new pixmap's contents are undefined, so the fill is needed even where nothing gets drawn.
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 30, 30), 2));
    ciz(p);
    // The painter has to let go of the pixmap before the icon takes it.
    p.end();
    return QIcon(resim);
}

void ok(QPainter &p, QPointF bas, QPointF son) {
    p.drawLine(bas, son);
    // Unit vector along the arrow; the lower bound of 1 keeps two equal points from dividing by
    // zero. From (5, 16) to (27, 16) it is (1, 0), its normal (0, 1), and the head's corners are
    // (27, 16), (20, 21) and (20, 11).
    const QPointF yon = (son - bas) / std::max(1.0, std::hypot((son - bas).x(), (son - bas).y()));
    const QPointF dik(-yon.y(), yon.x());
    // The head is filled in the pen's colour, and this brush stays set for whatever the caller
    // draws next.
    p.setBrush(p.pen().color());
    p.drawPolygon(QPolygonF({son, son - yon * 7 + dik * 5, son - yon * 7 - dik * 5}));
}

// Draws the flowchart shape for types 1 to 6; another number draws nothing.
void sekil(QPainter &p, int tip) {
    p.setBrush(QColor(252, 252, 252));
    const QRectF r(3, 10, 26, 12);
    switch (tip) {
    case 1: p.drawRoundedRect(r, 6, 6); break;
    case 2: p.drawPolygon(QPolygonF({{6, 10}, {29, 10}, {26, 22}, {3, 22}})); break;
    case 3: p.drawRect(r); break;
    // Pointed ends wider than on the canvas, or the loop reads as a terminal at icon size.
    case 4: p.drawPolygon(QPolygonF({{9, 10}, {23, 10}, {30, 16}, {23, 22}, {9, 22}, {2, 16}})); break;
    case 5: p.drawPolygon(QPolygonF({{16, 6}, {30, 16}, {16, 26}, {2, 16}})); break;
    case 6: {
        QPainterPath yol;
        yol.moveTo(3, 10);
        yol.lineTo(29, 10);
        yol.lineTo(29, 16);
        // The right edge stops at y 16 and the curve sweeps down to (21, 22), giving the
        // torn-paper corner; the rest of the bottom is straight.
        yol.cubicTo(26, 16, 22, 17, 21, 22);
        yol.lineTo(3, 22);
        yol.closeSubpath();
        p.drawPath(yol);
        break;
    }
    default: break;
    }
}

}  // namespace

QIcon PaletSimgesi(Arac dugme) {
    return simge([dugme](QPainter &p) {
        if (dugme == Arac::Sec) {
            p.setBrush(Qt::white);
            p.drawPolygon(QPolygonF({{9, 4}, {9, 26}, {14, 21}, {18, 29}, {22, 27}, {18, 19}, {25, 19}}));
        } else {
            // Relies on the tools' order matching the shape types one place lower: a tool of value
            // 2 draws shape 1.
            sekil(p, int(dugme) - 1);
        }
    });
}

QIcon HizSimgesi(int hiz, int enYuksek) {
    return simge([hiz, enYuksek](QPainter &p) {
        const QPointF merkez(16, 22);
        // Qt counts arc angles in sixteenths of a degree; this is the upper half of a circle of
        // radius 13 around the needle's pivot.
        p.drawArc(QRectF(3, 9, 26, 26), 0, 180 * 16);
        // From 170 degrees at the slowest to 10 at the quickest, and past it when unbounded.
        const double oran = hiz <= 0 ? 1.1 : double(hiz - 1) / std::max(1, enYuksek - 1);
        // With a top speed of 11, speed 6 gives a ratio of 0.5 and 90 degrees, straight up. Zero
        // or less gives 1.1 and -6 degrees, just below the right end of the dial. A top speed of 1
        // divides by 1, not by zero.
        const double aci = (170.0 - 160.0 * oran) * M_PI / 180.0;
        p.setPen(QPen(hiz <= 0 ? QColor(200, 0, 0) : QColor(30, 30, 30), 2.5));
        // The sine is negated because y grows downwards on the pixmap.
        p.drawLine(merkez, merkez + QPointF(std::cos(aci), -std::sin(aci)) * 11);
        p.setBrush(QColor(30, 30, 30));
        p.drawEllipse(merkez, 2, 2);
    });
}

// Pen and brush changes last until the end of a drawing, so within a case each one comes just
// before the parts it colours. A command with no case gets a fully transparent icon.
QIcon KomutSimgesi(Komut dugme) {
    return simge([dugme](QPainter &p) {
        switch (dugme) {
        case Komut::DosyaAc:
            p.setBrush(QColor(240, 200, 90));
            p.drawPolygon(QPolygonF({{3, 9}, {12, 9}, {15, 12}, {29, 12}, {29, 26}, {3, 26}}));
            break;
        case Komut::DosyaKaydet:
            p.setBrush(QColor(70, 110, 200));
            p.drawRect(5, 5, 22, 22);
            p.setBrush(Qt::white);
            p.drawRect(10, 5, 12, 8);
            break;
        case Komut::ResimKaydet:
            p.setBrush(Qt::white);
            p.drawRect(4, 6, 24, 20);
            p.setBrush(QColor(80, 160, 80));
            p.drawPolygon(QPolygonF({{6, 24}, {14, 14}, {19, 20}, {22, 16}, {26, 24}}));
            break;
        case Komut::Temizle:
            p.setBrush(QColor(230, 120, 120));
            p.drawPolygon(QPolygonF({{6, 20}, {18, 8}, {27, 17}, {17, 27}, {10, 27}}));
            break;
        case Komut::Calistir:
            p.setBrush(QColor(60, 170, 60));
            p.drawPolygon(QPolygonF({{9, 5}, {27, 16}, {9, 27}}));
            break;
        case Komut::AdimAt:
            p.setBrush(QColor(60, 170, 60));
            p.drawPolygon(QPolygonF({{6, 6}, {19, 16}, {6, 26}}));
            p.drawRect(21, 6, 5, 20);
            break;
        case Komut::Durdur:
            p.setBrush(QColor(200, 50, 50));
            p.drawRect(7, 7, 18, 18);
            break;
        case Komut::SurekliMod:
            p.setBrush(QColor(60, 170, 60));
            p.drawPolygon(QPolygonF({{3, 6}, {15, 16}, {3, 26}}));
            p.drawPolygon(QPolygonF({{16, 6}, {28, 16}, {16, 26}}));
            break;
        case Komut::SolaKaydir: ok(p, {27, 16}, {5, 16}); break;
        case Komut::SagaKaydir: ok(p, {5, 16}, {27, 16}); break;
        case Komut::YukariKaydir: ok(p, {16, 27}, {16, 5}); break;
        case Komut::AsagiKaydir: ok(p, {16, 5}, {16, 27}); break;
        case Komut::IfadeGoster:
            p.setFont(QFont(QStringLiteral("Sans Serif"), 14, QFont::Bold));
            p.drawRect(3, 7, 26, 18);
            p.drawText(QRectF(3, 7, 26, 18), Qt::AlignCenter, QStringLiteral("X="));
            break;
        case Komut::KaynakKodu:
            p.setFont(QFont(QStringLiteral("Monospace"), 11, QFont::Bold));
            p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("</>"));
            break;
        case Komut::Hakkinda:
            p.setBrush(QColor(70, 110, 200));
            p.drawEllipse(4, 4, 24, 24);
            // Set after the disc, so its outline stays dark and only the question mark is white.
            p.setPen(QPen(Qt::white, 3));
            p.setFont(QFont(QStringLiteral("Sans Serif"), 14, QFont::Bold));
            p.drawText(QRectF(4, 4, 24, 24), Qt::AlignCenter, QStringLiteral("?"));
            break;
        default: break;
        }
    });
}

QIcon ProgramSimgesi() {
    return simge([](QPainter &p) {
        p.setBrush(QColor(252, 252, 252));
        p.drawRoundedRect(QRectF(6, 2, 20, 7), 3, 3);
        // The connectors span the gaps exactly, y 9 to 13 and 23 to 25, so moving a shape means
        // moving its line too.
        p.drawLine(16, 9, 16, 13);
        p.drawPolygon(QPolygonF({{16, 13}, {26, 18}, {16, 23}, {6, 18}}));
        p.drawLine(16, 23, 16, 25);
        p.drawRect(QRectF(6, 25, 20, 6));
    });
}

}  // namespace orvanta
