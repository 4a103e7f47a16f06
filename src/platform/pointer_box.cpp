// PointerBox: passes the moves over a box's parts on to the box.
#include "platform/pointer_box.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {

// A part may keep a move to itself (a control-array element stops its mouse events, a
// control may take them), and the toolkit drops a move without a button at a widget that
// does not track the mouse. So each part tracks it, and its moves are handed to the box
// here; a move the part passes up as well then comes to the box a second time and stops
// there.
class Forwarder : public QObject
{
public:
    explicit Forwarder(QWidget &box)
        : QObject(&box), m_box(box)
    {
        box.setMouseTracking(true);
        box.installEventFilter(this);
        adoptChildren(box);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::ChildAdded && type != QEvent::MouseMove)
            return false;
        auto *widget = static_cast<QWidget *>(watched); // only widgets are watched
        if (widget != &m_box && !m_box.isAncestorOf(widget)) {
            widget->removeEventFilter(this); // a part taken out of the box
            return false;
        }
        if (type == QEvent::ChildAdded) {
            QObject *child = static_cast<QChildEvent *>(event)->child();
            if (child->isWidgetType())
                adopt(*static_cast<QWidget *>(child));
            return false;
        }
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const Move move{mouse->timestamp(), mouse->globalPosition(), mouse->buttons()};
        if (widget == &m_box)
            return !m_forwarding && move == m_last;
        if (move == m_last)
            return false; // handed on from a part inside this one already
        m_last = move;
        QMouseEvent moved(QEvent::MouseMove, m_box.mapFromGlobal(mouse->globalPosition()), mouse->scenePosition(),
                          mouse->globalPosition(), mouse->button(), mouse->buttons(), mouse->modifiers(),
                          mouse->pointingDevice());
        moved.setTimestamp(mouse->timestamp());
        m_forwarding = true;
        QCoreApplication::sendEvent(&m_box, &moved);
        m_forwarding = false;
        return false;
    }

private:
    struct Move
    {
        quint64 timestamp = 0;
        QPointF global{-1e9, -1e9};
        Qt::MouseButtons buttons;
        bool operator==(const Move &other) const
        {
            return timestamp == other.timestamp && global == other.global && buttons == other.buttons;
        }
    };

    void adopt(QWidget &part)
    {
        part.setMouseTracking(true);
        part.installEventFilter(this);
        adoptChildren(part);
    }

    void adoptChildren(QWidget &parent)
    {
        for (QObject *child : parent.children())
            if (child->isWidgetType())
                adopt(*static_cast<QWidget *>(child));
    }

    QWidget &m_box;
    Move m_last;
    bool m_forwarding = false;
};

} // namespace

void PointerBox::install(QWidget &box)
{
    new Forwarder(box);
}
