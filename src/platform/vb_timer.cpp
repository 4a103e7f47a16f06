// VbTimer: QTimer under the enable rules the study loop relies on.
#include "platform/vb_timer.h"

VbTimer::VbTimer(QObject *parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &VbTimer::fire);
}

VbTimer::VbTimer(int interval, bool oneShot, QObject *parent)
    : VbTimer(parent)
{
    // Set directly: the timer is still disabled here, so there is nothing to restart.
    m_interval = interval;
    m_oneShot = oneShot;
}

void VbTimer::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    apply();
}

void VbTimer::setInterval(int ms)
{
    if (ms < 0)
        ms = 0;
    if (ms == m_interval)
        return;
    m_interval = ms;
    apply();
}

void VbTimer::apply()
{
    m_timer.stop();
    // With an interval of 0 m_enabled stays true, so a later setInterval(50) starts the countdown
    // without another setEnabled.
    if (!m_enabled || m_interval <= 0)
        return;
    m_timer.setTimerType(m_interval < 100 ? Qt::PreciseTimer : Qt::CoarseTimer);
    m_timer.start(m_interval);
}

void VbTimer::fire()
{
    if (m_oneShot) {
        // Were the flag still true during Timer(), a handler's setEnabled(true) would return early
        // and start nothing.
        m_enabled = false;
        m_timer.stop();
    }
    Q_EMIT Timer();
}
