// KeyFocus: the keyboard focus of each study mode (SetFoc, SetFocusTimer) and the detour return GoAll.
#include "modes/key_focus.h"

#include "app/form1.h"

KeyFocus::KeyFocus(Form1 &main)
    : main(main)
{
}

KeyFocus::~KeyFocus() = default;

void KeyFocus::SetFoc() {}

void KeyFocus::GoAll() {}
