// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Klavye.h"

#include "editor/Tuslar.h"
#include "editor/Tuval.h"

#include <QKeyEvent>

namespace orvanta {

// Turns a Qt key event into the editor's own key press: a key code plus a shift state taken from
// the modifiers. Letters, digits and function keys are found by their distance from the first of
// their range, so Qt::Key_C becomes kTusA + 2; the target codes have to run consecutively in the
// same order. Other keys go through a switch, and one with no counterpart leaves with kTusYok but
// keeps its shift state.
TusBasimi SanalTus(const QKeyEvent &olay) {
    const auto m = olay.modifiers();
    TusBasimi t;
    t.Shift = int16_t(Tuval::ShiftDurumu(m));
    const int k = olay.key();
    // Only the digits and the asterisk, plus, minus, period and slash look at this; arrows, Home,
    // Delete and the like get one code wherever they are pressed.
    const bool tusTakimi = m & Qt::KeypadModifier;
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        t.Kod = int16_t(kTusA + (k - Qt::Key_A));
    else if (k >= Qt::Key_0 && k <= Qt::Key_9)
        t.Kod = int16_t((tusTakimi ? kTusTakimi0 : kTus0) + (k - Qt::Key_0));
    else if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        t.Kod = int16_t(kTusF1 + (k - Qt::Key_F1));
    else {
        switch (k) {
        case Qt::Key_Backspace: t.Kod = kTusGeri; break;
        case Qt::Key_Tab: t.Kod = kTusTab; break;
        case Qt::Key_Backtab:
            // Shift+Tab, which some window systems report without the Shift.
            t.Kod = kTusTab;
            // Or-ed in, so that other modifiers already in the state survive.
            t.Shift = int16_t(t.Shift | kShift);
            break;
        case Qt::Key_Menu: t.Kod = kTusMenu; break;
        case Qt::Key_Return:
        case Qt::Key_Enter: t.Kod = kTusEnter; break;
        case Qt::Key_Shift: t.Kod = kTusShift; break;
        case Qt::Key_Control: t.Kod = kTusCtrl; break;
        case Qt::Key_Alt: t.Kod = kTusAlt; break;
        case Qt::Key_Escape: t.Kod = kTusEscape; break;
        case Qt::Key_Space: t.Kod = kTusBosluk; break;
        case Qt::Key_PageUp: t.Kod = kTusPageUp; break;
        case Qt::Key_PageDown: t.Kod = kTusPageDown; break;
        case Qt::Key_End: t.Kod = kTusEnd; break;
        case Qt::Key_Home: t.Kod = kTusHome; break;
        case Qt::Key_Left: t.Kod = kTusSol; break;
        case Qt::Key_Up: t.Kod = kTusYukari; break;
        case Qt::Key_Right: t.Kod = kTusSag; break;
        case Qt::Key_Down: t.Kod = kTusAsagi; break;
        case Qt::Key_Insert: t.Kod = kTusInsert; break;
        case Qt::Key_Delete: t.Kod = kTusDelete; break;
        // The asterisk has a code only on the keypad; the four keys after it have one in either
        // place.
        case Qt::Key_Asterisk: t.Kod = tusTakimi ? kTusTakimiCarpi : kTusYok; break;
        case Qt::Key_Plus: t.Kod = tusTakimi ? kTusTakimiArti : kTusArti; break;
        case Qt::Key_Minus: t.Kod = tusTakimi ? kTusTakimiEksi : kTusEksi; break;
        case Qt::Key_Period: t.Kod = tusTakimi ? kTusTakimiNokta : kTusNokta; break;
        case Qt::Key_Slash: t.Kod = tusTakimi ? kTusTakimiBolu : kTusBolu; break;
        case Qt::Key_Comma: t.Kod = kTusVirgul; break;
        default: t.Kod = kTusYok; break;
        }
    }
    return t;
}

}  // namespace orvanta
