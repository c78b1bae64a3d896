// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace orvanta {

// The colours the windows set themselves, whatever the style's palette, and the contrast
// they are held to: WCAG 2.1's 4.5:1 for text.

// The message log: white on a grey a little darker than the described one, whose 3.9:1 falls
// short of the rule.
inline constexpr QRgb kGunlukYazisi = qRgb(255, 255, 255);
inline constexpr QRgb kGunlukZemini = qRgb(112, 112, 112);
// The shape's lines marked in the code box: dark text on the pale red, also under a dark
// style whose text is light.
inline constexpr QRgb kKodIsaretZemini = qRgb(255, 205, 205);
inline constexpr QRgb kKodIsaretYazisi = qRgb(0, 0, 0);
inline constexpr double kEnAzKontrast = 4.5;

// The contrast ratio of two colours as WCAG 2.1 defines it, from 1 to 21.
double KontrastOrani(const QColor &a, const QColor &b);

// Grey text that reads on a background: darker on a light one, lighter on a dark one.
QColor IkincilYaziRengi(const QColor &zemin);

}  // namespace orvanta
