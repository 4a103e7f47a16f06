// MouseRelay: forwards the mouse events of watched widgets with their index.
#include "platform/mouse_relay.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

void MouseRelay::watch(QWidget *widget, int index, bool track)
{
    if (!m_indexes.contains(widget))
        connect(widget, &QObject::destroyed, this, [this](QObject *gone) {
            m_indexes.remove(gone);
            m_secondPress.remove(gone);
        });
    m_indexes.insert(widget, index);
    if (track)
        widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

bool MouseRelay::eventFilter(QObject *watched, QEvent *event)
{
    // Every event of every watched widget passes here (each show, move and paint of
    // thousands of row labels): the others go before the widget is looked up.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Enter:
    case QEvent::Leave:
        break;
    default:
        return false;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    const auto found = m_indexes.constFind(widget);
    if (found == m_indexes.constEnd())
        return false;
    const int index = found.value();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        Q_EMIT MouseDown(index, mouse->button(), mouse->modifiers(), mouse->position().toPoint());
        break;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        Q_EMIT MouseMove(index, mouse->buttons(), mouse->modifiers(), mouse->position().toPoint());
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint pos = mouse->position().toPoint();
        // The widget may be hidden or deleted by the release's handler; the click follows
        // only while it still stands under the pointer.
        QPointer<QWidget> alive(widget);
        // The release that ends a double click gives no second click.
        const bool second = m_secondPress.remove(widget);
        Q_EMIT MouseUp(index, mouse->button(), mouse->modifiers(), pos);
        if (alive && !second && mouse->button() == Qt::LeftButton && alive->rect().contains(pos))
            Q_EMIT Click(index);
        break;
    }
    case QEvent::MouseButtonDblClick: {
        // Double-click order: press, release, click, double click, release; the second press
        // raises no press of its own.
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_secondPress.insert(widget);
            Q_EMIT DblClick(index);
        }
        break;
    }
    case QEvent::Enter:
        Q_EMIT MouseEnter(index);
        break;
    case QEvent::Leave:
        Q_EMIT MouseLeave(index);
        break;
    default:
        break;
    }
    return false;
}
