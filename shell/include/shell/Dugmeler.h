// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvanta {

// The buttons of the command toolbar DebugTool by their own numbers, counted from 1; the
// command a button runs is its number minus one. Numbers 5, 10 and 15 are separators.
enum class Komut : int {
    DosyaAc = 1,
    DosyaKaydet = 2,
    ResimKaydet = 3,
    Temizle = 4,
    Calistir = 6,
    AdimAt = 7,
    Durdur = 8,
    SurekliMod = 9,
    SolaKaydir = 11,
    SagaKaydir = 12,
    YukariKaydir = 13,
    AsagiKaydir = 14,
    IfadeGoster = 16,
    KaynakKodu = 17,
    Hakkinda = 18,
};
inline constexpr int kKomutDugmesiSayisi = 18;

// The buttons of the palette Toolbar1 by their own numbers; SeciliArac is the number minus
// one, which for a shape tool is the kind it places.
enum class Arac : int { Sec = 1, BaslaDur, VeriGirisi, Islem, Dongu, Karar, Cikti };
inline constexpr int kAracDugmesiSayisi = 7;

}  // namespace orvanta
