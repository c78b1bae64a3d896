#pragma once

#include <QFont>
#include <array>

namespace orvanta {

// The three canvas fonts, one per zoom level: cell height 14, 28 and 42 pixels and an
// average character width of 5, 10 and 15 pixels. Made once at start-up.
using YazitipiDizisi = std::array<QFont, 3>;

QFont TuvalYazitipi(int seviye);  // seviye 0..2
YazitipiDizisi YazitipleriOlustur();

// A face with Turkish glyphs that stands for "Arial Tur".
QString ArialTurYerine();

}  // namespace orvanta
