// Form1: the window's own events, handed to the window chrome.
#include "app/form1.h"

#include "window/window_chrome.h"

#include <QEvent>
#include <QMouseEvent>
#include <QMoveEvent>

void Form1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    chrome().Form_Resize();
}

// A move the window system reports (a window manager's move, its maximise) comes as a
// spontaneous event; the program's own moves do not.
void Form1::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (event->spontaneous())
        chrome().outsideMove(event->oldPos());
}

void Form1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            chrome().Form_Activate();
        else
            chrome().Form_Deactivate();
    } else if (event->type() == QEvent::WindowStateChange) {
        // A state the window manager gave (maximised, full screen, back to normal).
        if (event->spontaneous())
            chrome().outsideState();
        chrome().Form_Resize();
    }
}

// The window's own mouse events are those over its background: a control that passes a
// press on (a panel, a label) starts no window drag, as a control's events are its own.
void Form1::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    m_pressOnWindow = childAt(pos) == nullptr;
    if (m_pressOnWindow)
        chrome().Form_MouseDown(event->button(), event->modifiers(), pos);
}

void Form1::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const bool own = event->buttons() == Qt::NoButton ? childAt(pos) == nullptr : m_pressOnWindow;
    if (own)
        chrome().Form_MouseMove(event->buttons(), event->modifiers(), pos);
}

void Form1::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressOnWindow)
        chrome().Form_MouseUp(event->button(), event->modifiers(), event->position().toPoint());
    if (event->buttons() == Qt::NoButton)
        m_pressOnWindow = false;
}

void Form1::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr)
        chrome().Form_DblClick();
}
