// A learner's press on a control: delivered to the control's window at the point where the
// control stands, so that the window finds the widget there as it does for a real mouse;
// a control hidden from the pointer (covered, or inside a widget the mouse goes through)
// never sees it.
#pragma once

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace ScreenPress {

// The point in the middle of `control`, in its window.
inline QPoint placeOf(const QWidget &control)
{
    return control.mapTo(control.window(), control.rect().center());
}

// The widget the window finds at the middle of `control`: the control itself when a press
// there reaches it.
inline QWidget *widgetAt(const QWidget &control)
{
    return control.window()->childAt(placeOf(control));
}

// A left click at the middle of `control`, through its window; the widget that took it.
inline QWidget *click(const QWidget &control)
{
    QWidget *window = control.window();
    const QPoint at = placeOf(control);
    QWidget *found = window->childAt(at);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    return found;
}

} // namespace ScreenPress
