// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Yuzey.h"

#include <QByteArray>
#include <QFont>
#include <cstdint>
#include <utility>
#include <vector>

namespace orvanta {

// A picture's frame: left, top, right and bottom, in the unit its use names.
struct EmfCercevesiT {
    int32_t Sol = 0;
    int32_t Ust = 0;
    int32_t Sag = 0;
    int32_t Alt = 0;
};

// The device a picture is recorded against: the screen's size in pixels and in millimetres.
struct EkranOlcusu {
    int32_t GenislikPiksel = 0;
    int32_t YukseklikPiksel = 0;
    int32_t GenislikMm = 0;
    int32_t YukseklikMm = 0;
};

// Where there is no screen: 1920 × 1440 pixels on 508 × 381 mm, exactly 96 dots per inch.
inline constexpr EkranOlcusu kBasvuruEkrani{1920, 1440, 508, 381};

// A Windows enhanced metafile recorded in memory, one record per drawing call, in the
// surface's pixels as logical units. Bitir ends it and gives the bytes of the file.
//
// Objects are made in the picture when first selected and reused after; the pens and
// brushes are deleted when the picture ends, the font is not (it outlives a redraw).
class EmfYazici final : public Yuzey {
public:
    // sinirlar: the picture's area in pixels of the device; cerceve: the same area in
    // hundredths of a millimetre. The description is empty.
    EmfYazici(const EmfCercevesiT &sinirlar, const EmfCercevesiT &cerceve, const EkranOlcusu &ekran);

    // Deletes the pens and brushes, writes the end record and fills in the header's
    // totals. Drawing calls after it change nothing.
    QByteArray Bitir();

    // Nothing of a metafile can be rubbed out: the picture starts again, empty, with the
    // device's defaults.
    void Temizle() override;
    void KalemSec(const QPen &kalem) override;
    void DolguRengi(const QColor &renk) override;
    void YaziRengi(const QColor &renk) override;
    void SeffafArkaPlan() override;
    void YazitipiSec(const QFont &yazitipi) override;
    void YuvarlakDikdortgen(const Kutu &kutu, int elipsGenislik, int elipsYukseklik) override;
    void Cokgen(std::span<const QPoint> noktalar) override;
    void Dikdortgen(const Kutu &kutu) override;
    void Yol(std::span<const QPoint> noktalar, std::span<const YolNoktasi> turler) override;
    void Cizgi(int x1, int y1, int x2, int y2) override;
    void MetinYaz(const QString &metin, const Kutu &kutu) override;

private:
    void basla();
    void basligiYaz();
    void nesneSec(uint32_t indeks);
    // The index of the object made for anahtar; the first time, yaz records its making.
    template <typename Anahtar, typename Yaz>
    uint32_t nesne(std::vector<std::pair<Anahtar, uint32_t>> &tablo, const Anahtar &anahtar, Yaz yaz);

    EmfCercevesiT sinirlar_;
    EmfCercevesiT cerceve_;
    EkranOlcusu ekran_;

    QByteArray baytlar_;
    uint32_t kayitSayisi_ = 0;
    uint32_t nesneSayisi_ = 0;  // indices 1 … nesneSayisi_ are taken; 0 is the picture's own
    std::vector<std::pair<QPen, uint32_t>> kalemler_;
    std::vector<std::pair<QColor, uint32_t>> fircalar_;
    std::vector<std::pair<QFont, uint32_t>> yazitipleri_;
    QFont yazitipi_;
    bool yazitipiSecili_ = false;
    bool hizaYazildi_ = false;
    bool seffaf_ = false;
    bool bitti_ = false;
};

}  // namespace orvanta
