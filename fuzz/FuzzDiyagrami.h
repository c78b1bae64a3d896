// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the diagram fuzz targets share: the input read as a diagram file, as DosyaYukle reads
// one, and a Qt application for the targets that lay out text.
#include "model/Diyagram.h"
#include "model/Dosya.h"

#include <QByteArray>
#include <QLocale>
#include <cstdint>
#include <optional>

namespace orvanta {

inline std::optional<Nesneler> FuzzDiyagrami(const uint8_t *data, size_t size) {
    static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    Nesneler nesneler;
    DiyagramiBosalt(nesneler);
    if (!DiyagramiCoz(nesneler, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), turkce))
        return std::nullopt;
    return nesneler;
}

// One application for the whole process, on the offscreen platform.
template <typename App> void FuzzUygulamasi() {
    static int argc = 1;
    static char ad[] = "fuzz";
    static char *argv[] = {ad, nullptr};
    if (!App::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static App uygulama(argc, argv);
    }
}

}  // namespace orvanta
