// Windows virtual-key codes: the stored and compared key codes of the keyboard table.
#pragma once

#include <QString>
#include <Qt>

namespace VirtualKeys {

enum Code : int {
    VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11,
    VK_MENU = 0x12, VK_PAUSE = 0x13, VK_CAPITAL = 0x14, VK_ESCAPE = 0x1B, VK_SPACE = 0x20,
    VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25,
    VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E,
    VK_0 = 0x30, VK_A = 0x41, VK_NUMPAD0 = 0x60, VK_MULTIPLY = 0x6A, VK_ADD = 0x6B,
    VK_SUBTRACT = 0x6D, VK_DECIMAL = 0x6E, VK_DIVIDE = 0x6F, VK_F1 = 0x70, VK_F24 = 0x87,
    VK_NUMLOCK = 0x90, VK_SCROLL = 0x91, VK_OEM_1 = 0xBA, VK_OEM_PLUS = 0xBB,
    VK_OEM_COMMA = 0xBC, VK_OEM_MINUS = 0xBD, VK_OEM_PERIOD = 0xBE, VK_OEM_2 = 0xBF,
    VK_OEM_3 = 0xC0, VK_OEM_4 = 0xDB, VK_OEM_5 = 0xDC, VK_OEM_6 = 0xDD, VK_OEM_7 = 0xDE,
};

// The virtual-key code of a Qt key; keys on the keypad (Qt::KeypadModifier) give the
// VK_NUMPAD codes. 0 for a key without a code.
int fromQtKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The character code a key press of `key` with `text` types, as the typing boxes' key
// handlers see it: 8 Backspace, 13 Enter, the printable character itself; 0 for a key
// that types no character or is held with Ctrl, Alt or Meta.
int keyAscii(int key, Qt::KeyboardModifiers modifiers, const QString &text);

// The Shift, Ctrl and Alt bit mask (1, 2, 4) of Qt modifiers.
int shiftMask(Qt::KeyboardModifiers modifiers);

} // namespace VirtualKeys
