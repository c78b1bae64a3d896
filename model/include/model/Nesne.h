// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

namespace orvanta {

// Stored as a 32-bit value; 0 is never a real shape, it is the select tool.
enum SekilTipi : int32_t {
    SecimAraci = 0,
    BaslaDur = 1,
    VeriGirisi = 2,
    Islem = 3,
    Dongu = 4,
    Karar = 5,
    Cikti = 6,
};

// One shape. A default-constructed record is a "freshly created slot": links 0, not -1.
struct Nesne {
    int16_t X = 0;
    int16_t Y = 0;
    int16_t Sonraki = 0;
    int32_t Tip = 0;
    QString Icerik;
    int16_t Dal = 0;
    // A breakpoint of the window's debugger: part of the open work only, never of a file.
    bool KesmeNoktasi = false;

    friend bool operator==(const Nesne &, const Nesne &) = default;
};

}  // namespace orvanta
