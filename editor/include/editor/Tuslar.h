// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace orvanta {

// The codes the system's own input handlers compare: the key rules and the canvas handlers
// receive key presses as Windows virtual-key codes, modifier keys as the shift set and mouse
// buttons as the button set, whatever the window system reported.

// Virtual-key codes. A letter's code is its capital's ASCII code, a digit's on the main
// keyboard the digit's; the numeric keypad and the function keys have their own runs.
inline constexpr int16_t kTusGeri = 8;  // Backspace
inline constexpr int16_t kTusTab = 9;
inline constexpr int16_t kTusEnter = 13;
inline constexpr int16_t kTusShift = 16;
inline constexpr int16_t kTusCtrl = 17;
inline constexpr int16_t kTusAlt = 18;
inline constexpr int16_t kTusEscape = 27;
inline constexpr int16_t kTusBosluk = 32;
inline constexpr int16_t kTusPageUp = 33;
inline constexpr int16_t kTusPageDown = 34;
inline constexpr int16_t kTusEnd = 35;
inline constexpr int16_t kTusHome = 36;
inline constexpr int16_t kTusSol = 37;
inline constexpr int16_t kTusYukari = 38;
inline constexpr int16_t kTusSag = 39;
inline constexpr int16_t kTusAsagi = 40;
inline constexpr int16_t kTusInsert = 45;
inline constexpr int16_t kTusDelete = 46;
inline constexpr int16_t kTus0 = 48;
inline constexpr int16_t kTus1 = 49;
inline constexpr int16_t kTus2 = 50;
inline constexpr int16_t kTus3 = 51;
inline constexpr int16_t kTus4 = 52;
inline constexpr int16_t kTus5 = 53;
inline constexpr int16_t kTus6 = 54;
inline constexpr int16_t kTusA = 65;
inline constexpr int16_t kTusC = 67;
inline constexpr int16_t kTusL = 76;
inline constexpr int16_t kTusO = 79;
inline constexpr int16_t kTusP = 80;
inline constexpr int16_t kTusS = 83;
inline constexpr int16_t kTusX = 88;
inline constexpr int16_t kTusY = 89;
inline constexpr int16_t kTusZ = 90;
inline constexpr int16_t kTusMenu = 93;     // the context menu key
inline constexpr int16_t kTusTakimi0 = 96;  // keypad 0 to 9 are 96 to 105
inline constexpr int16_t kTusTakimiCarpi = 106;
inline constexpr int16_t kTusTakimiArti = 107;
inline constexpr int16_t kTusTakimiEksi = 109;
inline constexpr int16_t kTusTakimiNokta = 110;
inline constexpr int16_t kTusTakimiBolu = 111;
inline constexpr int16_t kTusF1 = 112;  // F1 to F24 are 112 to 135
inline constexpr int16_t kTusF2 = 113;
inline constexpr int16_t kTusF4 = 115;
inline constexpr int16_t kTusF5 = 116;
inline constexpr int16_t kTusF6 = 117;
inline constexpr int16_t kTusF7 = 118;
inline constexpr int16_t kTusF8 = 119;
inline constexpr int16_t kTusF9 = 120;
inline constexpr int16_t kTusF10 = 121;
inline constexpr int16_t kTusF12 = 123;
inline constexpr int16_t kTusArti = 187;  // = and + on the main keyboard
inline constexpr int16_t kTusVirgul = 188;
inline constexpr int16_t kTusEksi = 189;
inline constexpr int16_t kTusNokta = 190;
inline constexpr int16_t kTusBolu = 191;
inline constexpr int16_t kTusYok = 0;  // a key the rules have no code for

// The shift set: the modifier keys held, one bit each. The rules compare the whole set.
inline constexpr int16_t kShiftYok = 0;
inline constexpr int16_t kShift = 1;
inline constexpr int16_t kCtrl = 2;
inline constexpr int16_t kAlt = 4;

// The mouse button set: the one button pressed or released, or all buttons held in a move.
inline constexpr int kDugmeYok = 0;
inline constexpr int kSolDugme = 1;
inline constexpr int kSagDugme = 2;
inline constexpr int kOrtaDugme = 4;

}  // namespace orvanta
