// SPDX-License-Identifier: GPL-3.0-or-later
// A diagram read from arbitrary bytes and recorded as an EMF picture, the way the export
// command writes it; then every record of the file is walked. The file must be whole: a
// header that counts the bytes and records there are, records of sizes that tile the file
// exactly, every point list and text inside its record, and the end record last.
#include "FuzzDiyagrami.h"
#include "render/ResimDisaAktarma.h"
#include "render/Yazitipleri.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

// A little-endian field; one that does not lie wholly inside the file is a fault.
uint32_t u32(const QByteArray &b, qsizetype yer) {
    if (yer < 0 || yer + 4 > b.size())
        std::abort();
    uint32_t v = 0;
    for (qsizetype i = 3; i >= 0; --i)
        v = (v << 8) | uchar(b.at(yer + i));
    return v;
}

// Record types whose size follows from a count they hold, and where the count sits.
void kayitDenetle(const QByteArray &b, qsizetype bas, uint32_t tur, uint32_t boyut) {
    const auto icinde = [&](uint64_t son) {
        if (son > boyut)
            std::abort();
    };
    switch (tur) {
    case 3:  // POLYGON
    case 5:  // POLYBEZIERTO
        icinde(28 + 8 * uint64_t(u32(b, bas + 24)));
        break;
    case 84: {  // EXTTEXTOUTW
        const uint64_t karakter = u32(b, bas + 44);
        icinde(uint64_t(u32(b, bas + 48)) + 2 * karakter);
        icinde(uint64_t(u32(b, bas + 72)) + 4 * karakter);
        break;
    }
    default: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    orvanta::FuzzUygulamasi<QGuiApplication>();
    static const QTemporaryDir klasor;
    static const orvanta::YazitipiDizisi yazitipleri = orvanta::YazitipleriOlustur();
    const std::optional<orvanta::Nesneler> nesneler = orvanta::FuzzDiyagrami(data, size);
    if (!nesneler)
        return 0;

    const QString yol = klasor.filePath(QStringLiteral("f.emf"));
    if (!orvanta::DiyagramResmiYaz(*nesneler, yol, yazitipleri, {}))
        std::abort();
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        std::abort();
    const QByteArray b = dosya.readAll();

    if (u32(b, 0) != 1 || u32(b, 40) != 0x464D4520 || u32(b, 48) != uint32_t(b.size()))
        std::abort();
    uint32_t kayitlar = 0;
    uint32_t sonTur = 0;
    for (qsizetype yer = 0; yer < b.size();) {
        const uint32_t tur = u32(b, yer);
        const uint32_t boyut = u32(b, yer + 4);
        if (boyut < 8 || boyut % 4 != 0 || uint64_t(yer) + boyut > uint64_t(b.size()))
            std::abort();
        kayitDenetle(b, yer, tur, boyut);
        sonTur = tur;
        ++kayitlar;
        yer += boyut;
    }
    if (kayitlar != u32(b, 52) || sonTur != 14)
        std::abort();
    return 0;
}
