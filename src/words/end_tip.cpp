// Words: the tip "点击这里或按Home键返回首句" Picture7(17) in word browse, where the button row
// is on top: it stands on the line under the row, right of the headword and its tags,
// which it would otherwise cover.
#include "words/words.h"

#include "app/form1.h"
#include "exercises/tip_place.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/event_hook.h"
#include "platform/image_button.h"

#include <algorithm>
#include <limits>

void Words::wireEndTip()
{
    // Placed each time it is shown, whichever part of the program shows it.
    EventHook::on(m_main.Picture7(17), QEvent::Show, [this] { placeEndTip(); });
}

void Words::placeEndTip()
{
    Form1 &main = m_main;
    StudyPanels &p = main.lesson().panels();
    QWidget &tip = main.Picture7(17);
    QWidget *panel = p.VoiceModePicture;
    QWidget *home = p.SenModePicture;
    if (!home || tip.parentWidget() != &main)
        return;
    // Its designed place: the panels' left, and the top the lesson-end captions gave it
    // (off the window while the end buttons do not lead to the next lesson).
    if (tip.y() != m_endTipPlacedTop)
        m_endTipDesignedTop = tip.y();
    const QPoint panels = home->mapTo(&main, QPoint(0, 0));
    if (main.mode() != StudyMode::WordBrowse || !panel || !p.built(StudyMode::WordBrowse) || m_endTipDesignedTop < 0) {
        tip.move(panels.x(), m_endTipDesignedTop);
        m_endTipPlacedTop = std::numeric_limits<int>::min();
        // The dictation, fill-in and ordering panels put it under their contents.
        if (TipPlace::placeEndTip(main))
            m_endTipPlacedTop = tip.y();
        return;
    }
    // Just under the button row, right of what stands on that line.
    const QPoint origin = panel->mapTo(&main, QPoint(0, 0));
    const QWidget &row = p.button(QStringLiteral("VoiceModeCommand(1)"));
    const int top = row.y() + row.height() + main.tw(30 * main.DpiRatio);
    const QRect band(0, top, panel->width(), tip.height());
    int right = 0;
    for (const QWidget *child : panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->geometry().intersects(band) && child->height() < panel->height() / 2)
            right = std::max(right, child->x() + child->width());
    const int gap = main.tw(120 * main.DpiRatio);
    const int margin = main.tw(300 * main.DpiRatio);
    int left = std::max(right + gap, 0);
    left = std::min(left, std::max(0, panel->width() - margin - tip.width()));
    tip.move(origin.x() + left, origin.y() + top);
    m_endTipPlacedTop = tip.y();
}
