// Form1: the window's own events, handed to the window chrome.
#include "app/form1.h"

#include "window/window_chrome.h"

#include <QEvent>
#include <QMouseEvent>

void Form1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    chrome().Form_Resize();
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
        chrome().Form_Resize();
    }
}

void Form1::mousePressEvent(QMouseEvent *event)
{
    chrome().Form_MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void Form1::mouseMoveEvent(QMouseEvent *event)
{
    chrome().Form_MouseMove(event->buttons(), event->modifiers(), event->position().toPoint());
}

void Form1::mouseReleaseEvent(QMouseEvent *event)
{
    chrome().Form_MouseUp(event->button(), event->modifiers(), event->position().toPoint());
}

void Form1::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        chrome().Form_DblClick();
}
