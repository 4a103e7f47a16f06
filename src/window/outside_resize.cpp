// WindowChrome: the window sized, moved or maximised from outside. The window has no system
// frame, but a window manager (a tiling desktop, a keyboard shortcut, a tool) may still size,
// move or maximise it: the frame and the windows over it follow at once, and once the change
// stands the panels are laid out as at the release of the window's own resize grip. A
// maximise from outside is the program's own maximised state, so the normal rectangle keeps
// the last normal size for "还原".
#include "window/window_chrome.h"

#include "app/form1.h"
#include "data/slot_names.h"
#include "platform/number_text.h"
#include "reference/reference.h"
#include "video/video.h"
#include "window/window_layout.h"

#include <utility>

bool WindowChrome::outsideChangeIgnored() const
{
    // The mini window lays out its own strip; a grip drag lays the window out at its
    // release; a minimised window shows nothing; before the first re-layout there is
    // nothing to follow.
    return m_main.mode() == StudyMode::MiniWindow || m_handleHeld || (m_main.windowState() & Qt::WindowMinimized)
        || !m_layout->LaidOutSize.isValid();
}

bool WindowChrome::outsideResizePending() const
{
    return !outsideChangeIgnored() && (m_outsideChange || m_main.size() != m_layout->LaidOutSize);
}

bool WindowChrome::systemMaximised() const
{
    return m_main.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

void WindowChrome::startSettle()
{
    if (!m_settle.isActive()) {
        m_placeBefore[0] = m_main.Slots.TM(Slot::WindowLeft);
        m_placeBefore[1] = m_main.Slots.TM(Slot::WindowTop);
    }
    m_settle.start(); // each further change waits again
}

void WindowChrome::outsideResize()
{
    if (outsideResizePending())
        startSettle();
}

void WindowChrome::outsideState()
{
    if (outsideChangeIgnored())
        return;
    m_outsideChange = true;
    startSettle();
}

void WindowChrome::outsideMove(QPoint from)
{
    if (m_main.pos() == from || outsideChangeIgnored())
        return;
    m_outsideChange = true;
    startSettle();
    showMaxOrRestore();
    windowsOverFollow();
    // A full-screen video keeps its screen.
    if (!m_main.video().fullScreen())
        videoWindowsFollow();
    // Stored at once, so that a lesson opened right after keeps the window where it is; the
    // place of a maximise is no normal place.
    if (WindowsMode == QLatin1String("0") && !systemMaximised() && m_main.geometry() != workArea())
        storePlaceIfMoved();
}

void WindowChrome::storePlaceIfMoved()
{
    const SettingSlots &slots = m_main.Slots;
    if (m_main.tw(NumberText::val(slots.TM(Slot::WindowLeft))) != m_main.x()
        || m_main.tw(NumberText::val(slots.TM(Slot::WindowTop))) != m_main.y())
        storePlace();
}

void WindowChrome::takeOutsideChange()
{
    if (!m_settle.isActive())
        return;
    m_settle.stop();
    settleOutsideChange(false);
}

void WindowChrome::settleOutsideChange(bool layOut)
{
    const bool outside = std::exchange(m_outsideChange, false);
    if (outsideChangeIgnored())
        return;
    const bool newSize = m_main.size() != m_layout->LaidOutSize;
    // A step of the program's own has laid the window out at this size meanwhile.
    if (!outside && !newSize)
        return;

    // The window manager's maximise, or a size from outside that fills the work area, is
    // the maximised state, with the restore button (the size-change handler shows it); a
    // normal size from outside ends it.
    const bool held = systemMaximised();
    const bool coversWorkArea = m_main.geometry() == workArea();
    if ((m_main.windowState() & Qt::WindowMaximized) || (newSize && coversWorkArea))
        WindowsMode = QStringLiteral("1");
    else if (WindowsMode == QLatin1String("1") && !held && !coversWorkArea)
        WindowsMode = QStringLiteral("0");
    const bool normal = WindowsMode == QLatin1String("0") && !held;
    if (!normal) {
        // The normal rectangle stays the last normal one, also where a move of this change
        // was stored before the window manager's state came.
        m_main.Slots.setTM(Slot::WindowLeft, m_placeBefore[0]);
        m_main.Slots.setTM(Slot::WindowTop, m_placeBefore[1]);
    }

    if (newSize && layOut) {
        tnk(SortedSentence::Kept);
        showBorders();
        m_main.reference().SetPictureSize();
    }
    if (normal) {
        if (newSize)
            storeSize();
        storePlaceIfMoved();
    }
}
