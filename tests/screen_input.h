// Input as a learner gives it: a press at a control's place on screen, delivered to the
// widget found there (so a covered or misplaced control is not reached), the pointer moved
// onto a place, and text typed into the box that has the focus, key by key or committed by
// an input method.
#pragma once

#include <QApplication>
#include <QCursor>
#include <QInputMethodEvent>
#include <QTest>
#include <QWidget>

namespace ScreenInput {

// The widget on screen at the centre of `control`, or null when none is.
inline QWidget *widgetOver(const QWidget *control)
{
    return QApplication::widgetAt(control->mapToGlobal(control->rect().center()));
}

// A click at the centre of `control` on whatever widget is there; the widget clicked (null
// when the place is off every window).
inline QWidget *click(const QWidget *control, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint global = control->mapToGlobal(control->rect().center());
    QWidget *found = QApplication::widgetAt(global);
    if (found)
        QTest::mouseClick(found, button, {}, found->mapFromGlobal(global));
    return found;
}

// The pointer moved onto `at` (in `control`'s own coordinates) as a person moves it: two
// moves, from a pixel beside it, delivered to the control's window there, which hands them
// to the widget under the pointer; with `screenPointer` the screen's pointer is put there
// first (a tip may stand by it; the platform hands that move to the window there). The
// widget found at that place.
inline QWidget *moveOnto(const QWidget &control, QPoint at, bool screenPointer = true)
{
    QWidget *top = control.window();
    const QPoint place = control.mapTo(top, at);
    if (screenPointer) {
        QCursor::setPos(top->mapToGlobal(place));
        QApplication::processEvents();
    }
    QTest::mouseMove(top->windowHandle(), place + QPoint(-1, 0));
    QTest::mouseMove(top->windowHandle(), place);
    QApplication::processEvents();
    return top->childAt(place);
}

// Whether `found` is `control` or lies inside it (a text box's viewport, a label's child).
inline bool isOrInside(const QWidget *found, const QWidget *control)
{
    return found && (found == control || control->isAncestorOf(found));
}

// Keys typed into the widget of `window` that has the focus.
inline void type(QWidget &window, const QString &text)
{
    if (QWidget *focus = window.focusWidget())
        QTest::keyClicks(focus, text);
}

// `keys` typed one by one, `paceMs` apart, into whichever widget of `window` has the focus
// when each comes ("\b" a Backspace, "\r" a Return), as the window's key handling sees
// them; false when a key found no widget with the focus.
inline bool typeKeys(QWidget &window, const QString &keys, int paceMs = 0)
{
    for (QChar c : keys) {
        QWidget *focus = window.focusWidget();
        if (!focus)
            return false;
        if (c == u'\b')
            QTest::keyClick(focus, Qt::Key_Backspace);
        else if (c == u'\r')
            QTest::keyClick(focus, Qt::Key_Return);
        else
            QTest::keyClick(focus, c.toLatin1());
        if (paceMs > 0)
            QTest::qWait(paceMs);
    }
    return true;
}

// Text committed by an input method (Chinese) into the widget of `window` with the focus.
inline void commit(QWidget &window, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    if (QWidget *focus = window.focusWidget())
        QApplication::sendEvent(focus, &event);
}

} // namespace ScreenInput
