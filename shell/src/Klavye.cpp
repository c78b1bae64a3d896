/*
 * Turns a Qt key event into the key code and modifier bits that frmMain passes on to Form_KeyDown.
 * Letters, digits and function keys are computed from ranges, the rest come from a table, and a
 * key found in neither gives code 0.
 */
#include "shell/Klavye.h"

#include <QKeyEvent>

namespace orvanta {

TusBasimi SanalTus(const QKeyEvent &olay) {
    const auto m = olay.modifiers();
    TusBasimi t;
    // Shift counts 1, Ctrl 2 and Alt 4, so Ctrl+Shift arrives as 3. Other modifiers, such as Meta,
    // leave no bit.
    t.Shift = int16_t(((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) |
                      ((m & Qt::AltModifier) ? 4 : 0));
    const int k = olay.key();
    // Qt gives a keypad key the same key value as its twin in the main block; this flag tells them
    // apart. Digit 5 becomes 53 on the top row and 96 + 5 = 101 on the keypad.
    const bool tusTakimi = m & Qt::KeypadModifier;
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        t.Kod = int16_t(k);  // same codes as the virtual keys
    else if (k >= Qt::Key_0 && k <= Qt::Key_9)
        t.Kod = int16_t(tusTakimi ? 96 + (k - Qt::Key_0) : k);
    else if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        t.Kod = int16_t(112 + (k - Qt::Key_F1));
    else {
        switch (k) {
        case Qt::Key_Backspace: t.Kod = 8; break;
        case Qt::Key_Tab: t.Kod = 9; break;
        case Qt::Key_Return:
        case Qt::Key_Enter: t.Kod = 13; break;
        case Qt::Key_Shift: t.Kod = 16; break;
        case Qt::Key_Control: t.Kod = 17; break;
        case Qt::Key_Alt: t.Kod = 18; break;
        case Qt::Key_Escape: t.Kod = 27; break;
        case Qt::Key_Space: t.Kod = 32; break;
        case Qt::Key_PageUp: t.Kod = 33; break;
        case Qt::Key_PageDown: t.Kod = 34; break;
        case Qt::Key_End: t.Kod = 35; break;
        case Qt::Key_Home: t.Kod = 36; break;
        case Qt::Key_Left: t.Kod = 37; break;
        case Qt::Key_Up: t.Kod = 38; break;
        case Qt::Key_Right: t.Kod = 39; break;
        case Qt::Key_Down: t.Kod = 40; break;
        case Qt::Key_Insert: t.Kod = 45; break;
        case Qt::Key_Delete: t.Kod = 46; break;
        // Away from the keypad an asterisk has no code here and gives 0.
        case Qt::Key_Asterisk: t.Kod = tusTakimi ? 106 : 0; break;
        case Qt::Key_Plus: t.Kod = tusTakimi ? 107 : 187; break;
        case Qt::Key_Minus: t.Kod = tusTakimi ? 109 : 189; break;
        case Qt::Key_Period: t.Kod = tusTakimi ? 110 : 190; break;
        case Qt::Key_Slash: t.Kod = tusTakimi ? 111 : 191; break;
        case Qt::Key_Comma: t.Kod = 188; break;
        default: t.Kod = 0; break;
        }
    }
    return t;
}

}  // namespace orvanta
