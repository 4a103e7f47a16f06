// WheelHook: the wheel turns of the main window as view steps.
#include "window/wheel_hook.h"

#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "fulltext/scroll_bars.h"
#include "lesson/study_panels.h"
#include "lesson/lesson_view.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QApplication>
#include <QLabel>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

int WheelSteps::add(int delta)
{
    if ((delta > 0 && m_rest < 0) || (delta < 0 && m_rest > 0))
        m_rest = 0;
    m_rest += delta;
    const int steps = m_rest / Notch; // towards zero: the remainder keeps its sign
    m_rest -= steps * Notch;
    return steps;
}

WheelHook::WheelHook(Form1 &main)
    : m_main(main)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

WheelHook::~WheelHook() = default;

bool WheelHook::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel || watched != &m_main)
        return false;
    const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
    if (delta == 0)
        return false;
    PanelMouse &mouse = m_main.chrome().mouse();
    for (int steps = m_steps.add(delta), n = std::abs(steps); n > 0; --n) {
        mouse.MouseWheel1 = steps < 0 ? QStringLiteral("-") : QStringLiteral("+");
        mouse.WheelChange1();
    }
    event->accept();
    return true;
}

void PanelMouse::WheelChange1()
{
    main.fulltext().scrollBars().WheelChange1(MouseWheel1);
}
