// WindowChrome: a size given to the window from outside. The window has no system frame,
// but a window manager (a tiling desktop, a resize by a tool) may still size it: the frame
// follows at once, and once the size stands the panels are laid out as at the release of
// the window's own resize grip.
#include "window/window_chrome.h"

#include "app/form1.h"
#include "window/window_layout.h"

void WindowChrome::outsideResize()
{
    if (outsideResizePending())
        m_settle.start(); // each further change waits again
}

bool WindowChrome::outsideResizePending() const
{
    // The mini window lays out its own strip; a grip drag lays the window out at its
    // release; before the first re-layout there is nothing to follow.
    if (m_main.mode() == StudyMode::MiniWindow || m_handleHeld || (m_main.windowState() & Qt::WindowMinimized))
        return false;
    const QSize laidOut = m_layout->LaidOutSize;
    return laidOut.isValid() && m_main.size() != laidOut;
}

void WindowChrome::outsideResizeSettled()
{
    if (outsideResizePending())
        resizeHandleUp();
}
