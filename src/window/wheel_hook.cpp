// WheelHook: the wheel turns of the main window as view steps.
#include "window/wheel_hook.h"

#include "app/form1.h"
#include "fulltext/fulltext.h"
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

namespace {

// Height of the up button above a view's thumb track, twips (as the thumbs are laid out).
constexpr int UpButtonHeight = 255;

// Moves `content` by `step` pixels within `view` (down for a positive step), keeping the
// content over the whole view, and the thumb in proportion.
void scrollBy(StudyPanels &panels, QWidget &view, QWidget &content, QLabel &thumb, int step)
{
    const int viewHeight = view.height();
    const int contentHeight = content.height();
    const int lowest = std::min(0, viewHeight - contentHeight);
    const int place = std::clamp(content.y() + step, lowest, 0);
    content.move(content.x(), place);
    if (contentHeight <= viewHeight)
        return;
    const int upButton = panels.px(UpButtonHeight);
    const int track = viewHeight - thumb.height() - upButton;
    const int percent = int(std::floor(-double(place) / (contentHeight - viewHeight) * 100));
    thumb.move(thumb.x(), view.y() + percent * track / 100 + upButton);
}

} // namespace

void PanelMouse::WheelChange1()
{
    const StudyMode mode = main.mode();
    if (mode != StudyMode::FullText && mode != StudyMode::TextRecall)
        return;
    StudyPanels &panels = main.lesson().panels();
    QWidget *view = mode == StudyMode::FullText ? panels.AllWordTextPicture : panels.TextPicture;
    QWidget *content = mode == StudyMode::FullText ? panels.AllWordMainPicture : panels.MainPicture;
    QLabel *thumb = mode == StudyMode::FullText ? panels.AllWordMoveImage : panels.MoveImage;
    if (view && content && thumb && !thumb->isHidden()) {
        hideCard();
        main.Picture7(16).hide();
        const int step = main.tw(500 * main.DpiRatio);
        scrollBy(panels, *view, *content, *thumb, MouseWheel1 == QLatin1String("-") ? -step : step);
    }
    main.fulltext().SetNumForm();
}
