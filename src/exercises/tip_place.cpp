// TipPlace: keeping a tip clear of a panel's top-line labels and of the panel's contents.
#include "exercises/tip_place.h"

#include "app/form1.h"
#include "data/study_mode.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/event_hook.h"

#include <QWidget>

#include <algorithm>

namespace TipPlace {

QRect clearOf(QRect place, std::initializer_list<const QWidget *> labels, int gap)
{
    for (const QWidget *label : labels) {
        if (!label || !label->isVisible() || !place.intersects(label->geometry()))
            continue;
        // By where the label starts: a wide label that starts left of the tip still pushes
        // it right, into the panel, not out over its left edge; so does one with no room
        // left of it for the tip.
        if (label->x() <= place.x() || label->x() - 1 - gap - place.width() < 0)
            place.moveLeft(label->geometry().right() + 1 + gap);
        else
            place.moveRight(label->x() - 1 - gap);
    }
    return place;
}

void underContent(QWidget &tip, const QWidget &panel, int left, int gap)
{
    QWidget *host = tip.parentWidget();
    if (!host || tip.y() < 0 || panel.parentWidget() != host)
        return;
    const QRect area = panel.geometry();
    const int middle = area.y() + area.height() / 2;
    // What stands in the panel's upper half: its own controls, and the boxes of the window
    // that float over it. Controls as tall as half the panel are its frames and views.
    int bottom = area.y();
    const auto take = [&](const QWidget &w, QPoint offset) {
        const QRect r = w.geometry().translated(offset);
        if (&w == &tip || w.isHidden() || w.isWindow() || r.height() >= area.height() / 2 || !r.intersects(area)
            || r.y() >= middle)
            return;
        bottom = std::max(bottom, r.y() + r.height());
    };
    for (const QWidget *child : panel.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        take(*child, area.topLeft());
    for (const QWidget *sibling : host->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (sibling != &panel)
            take(*sibling, QPoint(0, 0));
    const int top = std::min(bottom + gap, area.y() + area.height() - tip.height() - gap);
    const int x = std::min(area.x() + left, area.x() + area.width() - tip.width() - gap);
    tip.move(std::max(area.x(), x), std::max(area.y(), top));
    tip.raise();
}

bool placeEndTip(Form1 &main)
{
    // The lesson's captions move the tip back to its designed top while it shows (at the
    // last sentence the sentence show shows it, then sets the captions): it follows.
    QWidget &tip = main.Picture7(17);
    if (!tip.property("placedUnderContent").toBool()) {
        tip.setProperty("placedUnderContent", true);
        Form1 *m = &main;
        EventHook::on(tip, QEvent::Move, [m] {
            if (m->Picture7(17).isVisible())
                placeEndTip(*m);
        });
    }
    StudyPanels &panels = main.lesson().panels();
    const StudyMode mode = main.mode();
    if (!isDictation(mode) && mode != StudyMode::SentenceFillIn && mode != StudyMode::Ordering)
        return false;
    const QWidget *panel = panels.modePanel(mode);
    if (!panel)
        return false;
    // The sentence rows start 390 twips into the panels.
    underContent(tip, *panel, main.tw(390 * main.DpiRatio), main.tw(90 * main.DpiRatio));
    return true;
}

void showEndTip(Form1 &main)
{
    // Placed as it shows (placeEndTip runs on its showing).
    main.Picture7(17).show();
    main.Picture7(17).raise();
    main.Timer25(7).setEnabled(true);
}

} // namespace TipPlace
