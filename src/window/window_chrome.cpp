// WindowChrome: the main window's frame and states.
#include "window/window_chrome.h"

#include "app/form1.h"
#include "window/mini_mode.h"
#include "window/panel_mouse.h"
#include "window/window_layout.h"

WindowChrome::WindowChrome(Form1 &main)
    : m_main(main)
    , m_layout(std::make_unique<WindowLayout>(main))
    , m_mini(std::make_unique<MiniMode>(main))
    , m_mouse(std::make_unique<PanelMouse>(main))
{
}

WindowChrome::~WindowChrome() = default;

void WindowChrome::SetModeCommand()
{
    m_mouse->SetModeCommand();
}

void WindowChrome::MiniClose()
{
    m_mini->MiniClose();
}

void WindowChrome::tnk() {}

void WindowChrome::Form_Resize() {}

void WindowChrome::Form_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {}

void WindowChrome::Form_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, QPoint) {}

void WindowChrome::Form_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {}

void WindowChrome::Form_DblClick() {}

void WindowChrome::Form_Activate() {}

void WindowChrome::Form_Deactivate() {}
