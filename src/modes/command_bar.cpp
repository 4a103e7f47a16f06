// CommandBar: the command buttons Command12 of the main window's small panels and the settings icons.
#include "modes/command_bar.h"

#include "app/form1.h"

CommandBar::CommandBar(Form1 &main)
    : main(main)
{
}

CommandBar::~CommandBar() = default;

void CommandBar::Command12_Click(int) {}
