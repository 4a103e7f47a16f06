// One mapping from Qt keys to Windows virtual-key codes, used wherever key codes are
// stored or compared.
#include "platform/virtual_keys.h"

namespace VirtualKeys {

// Turns Qt key events into plain numbers: a Windows key code, a modifier mask and a typed
// character code. The functions keep no state and do not depend on each other. The key code lookup
// goes from the special case to the general one: keypad keys first, then the contiguous runs of
// letters, digits and function keys, then a switch over single keys. A keypad key without an entry
// of its own falls through to the later steps, and an unknown key ends as 0.
int fromQtKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::KeypadModifier) {
        // With the keypad modifier Key_5 gives VK_NUMPAD0 + 5 = 0x65; without it the same key
        // reaches the digit range below and gives 0x35.
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return VK_NUMPAD0 + (key - Qt::Key_0);
        switch (key) {
        case Qt::Key_Asterisk: return VK_MULTIPLY;
        case Qt::Key_Plus: return VK_ADD;
        case Qt::Key_Minus: return VK_SUBTRACT;
        case Qt::Key_Period: return VK_DECIMAL;
        case Qt::Key_Slash: return VK_DIVIDE;
        case Qt::Key_Enter: return VK_RETURN;
        default: break; // navigation keys of the keypad map as the main ones
        }
    }
    // Both code sets number the letters in a row, so the offset carries over: Key_C lies 2 past
    // Key_A and gives 0x43.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return VK_A + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return VK_0 + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + (key - Qt::Key_F1);

    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Key_Backtab, though it is the same physical key.
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    // US layout punctuation keys; the shifted symbol gives the same key code.
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return VK_OEM_1;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return VK_OEM_PLUS;
    case Qt::Key_Comma:
    case Qt::Key_Less: return VK_OEM_COMMA;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return VK_OEM_MINUS;
    case Qt::Key_Period:
    case Qt::Key_Greater: return VK_OEM_PERIOD;
    case Qt::Key_Slash:
    case Qt::Key_Question: return VK_OEM_2;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return VK_OEM_3;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return VK_OEM_4;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return VK_OEM_5;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return VK_OEM_6;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return VK_OEM_7;
    // Shifted digits of the US layout.
    case Qt::Key_Exclam: return VK_0 + 1;
    case Qt::Key_At: return VK_0 + 2;
    case Qt::Key_NumberSign: return VK_0 + 3;
    case Qt::Key_Dollar: return VK_0 + 4;
    case Qt::Key_Percent: return VK_0 + 5;
    case Qt::Key_AsciiCircum: return VK_0 + 6;
    case Qt::Key_Ampersand: return VK_0 + 7;
    // Shift+8 on the main block; the keypad star has already returned VK_MULTIPLY above.
    case Qt::Key_Asterisk: return VK_0 + 8;
    case Qt::Key_ParenLeft: return VK_0 + 9;
    case Qt::Key_ParenRight: return VK_0;
    default: return 0;
    }
}

// Ctrl with Shift gives 2 | 1 = 3; the Meta and keypad modifiers leave the mask unchanged.
int shiftMask(Qt::KeyboardModifiers modifiers)
{
    int mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= 1;
    if (modifiers & Qt::ControlModifier)
        mask |= 2;
    if (modifiers & Qt::AltModifier)
        mask |= 4;
    return mask;
}

int keyAscii(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // Backspace and Enter are tested before the modifiers, so Ctrl+Backspace still gives 8.
    if (key == Qt::Key_Backspace)
        return 8;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return '\r';
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    // The size counts UTF-16 units, so a character stored as a surrogate pair has size 2 and gives
    // 0, as does an empty text.
    if (text.size() != 1 || !text.at(0).isPrint())
        return 0;
    return text.at(0).unicode();
}

} // namespace VirtualKeys
