// Opening the daily points, lesson review and study progress windows: each is made when it
// is not open and only brought forward when it is.
#include "scores/scores.h"

#include "app/form1.h"
#include "scores/daily_points_window.h"
#include "scores/progress_window.h"
#include "scores/review_window.h"

#include <utility>

namespace {

template<typename Window, typename... Args>
Window *bringUp(QPointer<Window> &window, Form1 &main, Args &&...args)
{
    if (!window) {
        window = new Window(std::forward<Args>(args)...);
        window->move(main.geometry().center() - window->rect().center());
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace

void Scores::showForm23()
{
    bringUp(m_form23, m_main, m_main, &m_main);
}

void Scores::showForm24()
{
    bringUp(m_form24, m_main, m_main);
}

void Scores::showForm3()
{
    bringUp(m_form3, m_main, m_main);
}

Form23 *Scores::form23() const
{
    return m_form23;
}

Form24 *Scores::form24() const
{
    return m_form24;
}

Form3 *Scores::form3() const
{
    return m_form3;
}
