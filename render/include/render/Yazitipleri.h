// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QStringList>
#include <array>

namespace orvanta {

// The three canvas fonts, one per zoom level: cell height 14, 28 and 42 pixels and an
// average character width of 5, 10 and 15 pixels. Made once at start-up.
using YazitipiDizisi = std::array<QFont, 3>;

QFont TuvalYazitipi(int seviye);  // seviye 0..2
YazitipiDizisi YazitipleriOlustur();

// A face with Turkish glyphs that stands for "Arial Tur".
QString ArialTurYerine();

// The system's fonts by name. Each stands for a list of faces, first choice first, of which
// Qt takes the first one installed; Liberation shares Arial's and Courier New's metrics.
enum class SistemYazitipi { Arial, CourierNew, MsSansSerif };
QStringList YerineGecenAileler(SistemYazitipi yazitipi);
// A font that asks for those faces in that order; Courier New ends with the platform's own
// fixed-pitch face. The size is left to the caller.
QFont SistemYazitipiOlustur(SistemYazitipi yazitipi);

}  // namespace orvanta
