// OwnedWindow: a tool window on the screen only while its owner is, mapped after it and
// kept above it.
#include "platform/owned_window.h"

#include "platform/stacking_order.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace {

// Every press on a window of the program, seen before the toolkit hands it on (or keeps it
// from a window that a modal window blocks): a window manager that raises a window on a
// click has raised it by then, and the owned windows are raised again over it.
class Presses : public QAbstractNativeEventFilter
{
public:
    QList<OwnedWindow *> windows;
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type == "xcb_generic_event_t"
            && (static_cast<const xcb_generic_event_t *>(message)->response_type & 0x7f) == XCB_BUTTON_PRESS)
            for (OwnedWindow *window : std::as_const(windows))
                window->raiseLater();
        return false;
    }
};

Presses &presses()
{
    static Presses watch;
    static const bool installed = [] {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->installNativeEventFilter(&watch);
        return true;
    }();
    Q_UNUSED(installed);
    return watch;
}

} // namespace

OwnedWindow::OwnedWindow(QWidget &window, QWidget &owner)
    : m_window(window)
    , m_owner(owner)
{
    owner.installEventFilter(this);
    presses().windows.append(this);
}

OwnedWindow::~OwnedWindow()
{
    presses().windows.removeOne(this);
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
    if (appears)
        StackingOrder::raiseModalWindows();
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
    if (watched != &m_owner)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Hide:
        withdraw();
        break;
    case QEvent::Show:
    case QEvent::WindowStateChange:
        if (!ownerUp()) {
            withdraw();
        } else {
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
