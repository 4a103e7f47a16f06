// KeyShortcuts: the main window's keys in every study mode (key preview: before the focused box).
#include "modes/key_shortcuts.h"

#include "app/form1.h"

KeyShortcuts::KeyShortcuts(Form1 &main)
    : main(main)
{
}

KeyShortcuts::~KeyShortcuts() = default;

void KeyShortcuts::Form_KeyDown(int &, int) {}

void KeyShortcuts::Form_KeyUp(int &, int) {}
