// WheelHook: the wheel turns of the main window as view steps.
#include "window/wheel_hook.h"

#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "fulltext/scroll_bars.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QWheelEvent>

WheelHook::WheelHook(Form1 &main)
    : m_main(main)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

WheelHook::~WheelHook() = default;

bool WheelHook::scrollsItself(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QAbstractSlider *>(w)
            || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w))
            return true;
    return false;
}

bool WheelHook::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != &m_main)
        return false;
    // The toolkit hands a turn first to the control under the pointer (the one delivery
    // marked as coming from the system), then on to its parents until one takes it. The
    // full text's labels and panels keep their mouse events from their parents, so the
    // turn is taken where it lands; a turn sent to the window itself is judged by what
    // lies under the pointer there.
    const auto *wheel = static_cast<QWheelEvent *>(event);
    const QWidget *under = widget;
    if (!event->spontaneous()) {
        if (widget != &m_main)
            return false; // passed on from a control below, already judged there
        under = m_main.childAt(wheel->position().toPoint());
    }
    if (scrollsItself(under, &m_main))
        return false;
    const QPoint angle = wheel->angleDelta();
    const int delta = angle.y() != 0 ? angle.y() : wheel->pixelDelta().y();
    if (delta == 0 && (angle.x() != 0 || wheel->phase() != Qt::NoScrollPhase))
        return false; // a horizontal turn, or a touchpad's start or end of a gesture
    PanelMouse &mouse = m_main.chrome().mouse();
    mouse.MouseWheel1 = delta < 0 ? QStringLiteral("-") : QStringLiteral("+");
    mouse.WheelChange1();
    event->accept();
    return true;
}

void PanelMouse::WheelChange1()
{
    main.fulltext().scrollBars().WheelChange1(MouseWheel1);
}
