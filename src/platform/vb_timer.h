// A timer with the enable semantics the study loop relies on.
#pragma once

#include <QObject>
#include <QTimer>

// Enabling a timer that already runs does not restart it; disabling and enabling again
// restarts it; an interval of 0 never fires; a one-shot timer disables itself before its
// handler runs, so the handler may enable it again. Intervals under 100 ms use a precise
// timer (the 10 ms sentence-end watch depends on it).
class VbTimer : public QObject
{
    Q_OBJECT

public:
    explicit VbTimer(QObject *parent = nullptr);
    VbTimer(int interval, bool oneShot, QObject *parent = nullptr);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);

    int interval() const { return m_interval; }
    // A new interval on a running timer restarts its countdown; the same value changes nothing.
    void setInterval(int ms);

    bool oneShot() const { return m_oneShot; }
    void setOneShot(bool oneShot) { m_oneShot = oneShot; }

    // True while the underlying timer is counting (enabled with an interval above 0).
    bool isCounting() const { return m_timer.isActive(); }

Q_SIGNALS:
    void Timer();

private:
    void apply();
    void fire();

    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = false;
    bool m_oneShot = false;
};
