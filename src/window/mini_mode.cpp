// MiniMode: the mini window: entering, playing sentence by sentence, its layout and menu, leaving.
#include "window/mini_mode.h"

#include "app/form1.h"

MiniMode::MiniMode(Form1 &main)
    : main(main)
{
}

MiniMode::~MiniMode() = default;

void MiniMode::MiniClose() {}

void MiniMode::SetMiniMode() {}
