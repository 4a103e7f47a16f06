// What the dictations' score strip Picture7(27) reads on screen.
#pragma once

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"

#include <QLabel>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>

// The strip's row of the sentence score as it reads on screen: the texts shown inside the
// strip on that row, from left to right ("本句得分：100（完成）每句平均：100"); a text that
// its label's width cuts short is marked "(cut)", and a hidden strip reads "(no strip)".
inline QString scoreRowOnScreen(Form1 &main)
{
    QWidget &strip = main.Picture7(27);
    const QLabel *score = main.lesson().panels().ScoreLabel;
    if (!strip.isVisible() || !score)
        return QStringLiteral("(no strip)");
    const QRect row(score->mapTo(&strip, QPoint(0, 0)), score->size());
    QMap<int, QString> texts;
    for (const QLabel *label : strip.findChildren<QLabel *>()) {
        const QRect place(label->mapTo(&strip, QPoint(0, 0)), label->size());
        if (!label->isVisible() || label->text().isEmpty() || !strip.rect().contains(place)
            || place.center().y() < row.top() || place.center().y() > row.bottom())
            continue;
        const bool cut = place.width() < label->fontMetrics().horizontalAdvance(label->text());
        texts[place.left()] = label->text() + (cut ? QStringLiteral("(cut)") : QString());
    }
    return QStringList(texts.values()).join(QString());
}
