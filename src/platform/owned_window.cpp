// OwnedWindow: a tool window on the screen only while its owner is, mapped after it and
// kept above it.
#include "platform/owned_window.h"

#include "platform/stacking_order.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

OwnedWindow::OwnedWindow(QWidget &window, QWidget &owner)
    : m_window(window)
    , m_owner(owner)
{
    owner.installEventFilter(this);
    watchPresses();
}

void OwnedWindow::watchPresses()
{
    // A native window takes every press on its widget and the widget's controls but those
    // with native windows of their own (a video picture).
    if (QWindow *window = m_owner.windowHandle(); window && window != m_ownerWindow) {
        m_ownerWindow = window;
        window->installEventFilter(this);
    }
    if (QWindow *window = m_window.windowHandle()) {
        m_ownWindows = window->findChildren<QWindow *>();
        m_ownWindows.append(window);
        for (QWindow *own : std::as_const(m_ownWindows))
            own->installEventFilter(this);
    }
}

bool OwnedWindow::ownerUp() const
{
    return m_owner.isVisible() && !(m_owner.windowState() & Qt::WindowMinimized);
}

void OwnedWindow::setVisible(bool visible)
{
    m_wanted = visible;
    if (!visible && m_window.isVisible() && ownerUp()) {
        // Hidden at the end of this pass of the event loop, unless shown again before (a
        // layout that hides the video and places it again): unmapping a window and mapping
        // it at once races a window manager's own withdrawal of it against the new map,
        // which can leave it off the screen.
        if (!m_settling) {
            m_settling = true;
            QMetaObject::invokeMethod(this, [this] { settle(); }, Qt::QueuedConnection);
        }
        return;
    }
    if (visible && !ownerUp())
        return;
    const bool appears = visible && !m_window.isVisible();
    if (appears) {
        // The owner's native window may have been made anew since (a change of its window
        // flags makes it again): the window is transient for the one on the screen.
        QWindow *own = m_window.windowHandle();
        QWindow *owner = m_owner.windowHandle();
        if (own && owner && own->transientParent() != owner)
            own->setTransientParent(owner);
    }
    m_window.QWidget::setVisible(visible);
    if (appears) {
        watchPresses();
        StackingOrder::raiseModalWindows();
    }
}

void OwnedWindow::settle()
{
    m_settling = false;
    if (!m_wanted)
        withdraw();
}

void OwnedWindow::withdraw()
{
    if (m_window.isVisible())
        m_window.QWidget::setVisible(false);
}

void OwnedWindow::comeBack()
{
    if (m_wanted && ownerUp() && !m_window.isVisible())
        setVisible(true);
}

void OwnedWindow::raiseLater()
{
    // After the window manager's own restacking of the owner, which comes with the change.
    if (m_raising)
        return;
    m_raising = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_raising = false;
            if (!m_window.isVisible())
                return;
            if (m_raise) {
                m_raise();
            } else {
                m_window.raise();
                StackingOrder::raiseModalWindows();
            }
        },
        Qt::QueuedConnection);
}

bool OwnedWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_owner) {
        // A window manager that raises a window on a click raises the owner, or this
        // window alone over the others the owner has.
        if (event->type() == QEvent::MouseButtonPress
            && (watched == m_ownerWindow || m_ownWindows.contains(static_cast<QWindow *>(watched))))
            raiseLater();
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::Hide:
        withdraw();
        break;
    case QEvent::Show:
    case QEvent::WindowStateChange:
        if (!ownerUp()) {
            withdraw();
        } else {
            watchPresses();
            // The owner's show maps its window only after this event: the owned window is
            // mapped after it, once the owner's own handling has run.
            QMetaObject::invokeMethod(this, [this] { comeBack(); }, Qt::QueuedConnection);
            raiseLater();
        }
        break;
    case QEvent::ActivationChange:
        if (m_owner.isActiveWindow())
            raiseLater();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
