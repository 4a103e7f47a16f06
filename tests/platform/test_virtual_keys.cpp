// The Qt key to Windows virtual-key mapping.
#include "platform/virtual_keys.h"

#include <gtest/gtest.h>

namespace {

TEST(VirtualKeys, MapsTheKeysOfTheKeyboardTable)
{
    using namespace VirtualKeys;
    // Shifted characters expect the code of the key that types them: Key_Less gives 0xBC like
    // Key_Comma, and Key_Exclam gives 0x31, the code of the digit 1. The keypad modifier matters
    // for digits and signs, so Key_5 with it is 0x65 rather than 0x35, while Home keeps 0x24. A
    // key without a mapping gives 0.
    const std::tuple<int, Qt::KeyboardModifiers, int> cases[] = {
        {Qt::Key_A, Qt::NoModifier, 0x41},
        {Qt::Key_Z, Qt::ShiftModifier, 0x5A},
        {Qt::Key_0, Qt::NoModifier, 0x30},
        {Qt::Key_5, Qt::KeypadModifier, 0x65},
        {Qt::Key_F1, Qt::NoModifier, 0x70},
        {Qt::Key_F12, Qt::NoModifier, 0x7B},
        {Qt::Key_PageUp, Qt::NoModifier, 0x21},
        {Qt::Key_PageDown, Qt::NoModifier, 0x22},
        {Qt::Key_Home, Qt::KeypadModifier, 0x24},
        {Qt::Key_Left, Qt::NoModifier, 0x25},
        {Qt::Key_Down, Qt::NoModifier, 0x28},
        {Qt::Key_Space, Qt::NoModifier, 0x20},
        {Qt::Key_Return, Qt::NoModifier, 0x0D},
        {Qt::Key_Enter, Qt::KeypadModifier, 0x0D},
        {Qt::Key_Escape, Qt::NoModifier, 0x1B},
        {Qt::Key_Backspace, Qt::NoModifier, 0x08},
        {Qt::Key_Control, Qt::ControlModifier, 0x11},
        {Qt::Key_Alt, Qt::AltModifier, 0x12},
        {Qt::Key_Comma, Qt::NoModifier, 0xBC},
        {Qt::Key_Less, Qt::ShiftModifier, 0xBC},
        {Qt::Key_Apostrophe, Qt::NoModifier, 0xDE},
        {Qt::Key_Exclam, Qt::ShiftModifier, 0x31},
        {Qt::Key_Minus, Qt::KeypadModifier, 0x6D},
        {Qt::Key_unknown, Qt::NoModifier, 0},
    };
    // EXPECT_EQ lets the remaining rows run after a mismatch; the failing Qt key is printed in
    // hex.
    for (const auto &[key, mods, expected] : cases)
        EXPECT_EQ(fromQtKey(key, mods), expected) << std::hex << key;
    // 5 is 1 + 4, leaving clear the bit 2 that Control alone sets below.
    EXPECT_EQ(shiftMask(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(shiftMask(Qt::ControlModifier), 2);
}

} // namespace
