// PanelMouse: the mouse over the Picture7, Label1 and icon arrays, the title-bar links, the wheel and the dictation button rows.
#include "window/panel_mouse.h"

#include "app/form1.h"

PanelMouse::PanelMouse(Form1 &main)
    : main(main)
{
}

PanelMouse::~PanelMouse() = default;

void PanelMouse::SetModeCommand() {}
