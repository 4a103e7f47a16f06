// WindowLayout: the full re-layout of the main window (WinMax) and the word-browse tag row.
#include "window/window_layout.h"

#include "app/form1.h"

WindowLayout::WindowLayout(Form1 &main)
    : main(main)
{
}

WindowLayout::~WindowLayout() = default;

void WindowLayout::WinMax() {}

void WindowLayout::SetCnTop() {}
