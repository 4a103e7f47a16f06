// EventHook: runs a step each time a widget receives one kind of event, for events that
// have no signal (a show, a focus-in). The hook lives as long as the widget.
#pragma once

#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

class EventHook : public QObject
{
public:
    static void on(QObject &target, QEvent::Type type, std::function<void()> step)
    {
        target.installEventFilter(new EventHook(target, type, std::move(step)));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == m_type)
            m_step();
        return QObject::eventFilter(watched, event);
    }

private:
    EventHook(QObject &target, QEvent::Type type, std::function<void()> step)
        : QObject(&target), m_type(type), m_step(std::move(step))
    {
    }

    QEvent::Type m_type;
    std::function<void()> m_step;
};
