// FullTextMouse: the outlines around the phrase tokens of the full text.
#include "fulltext/fulltext_mouse.h"

#include "app/form1.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"

#include <QFrame>

namespace {

void outline(RowLabel &label, bool on)
{
    // Setting a frame re-measures and repaints the label even when nothing changes.
    const QFrame::Shape shape = on ? QFrame::Box : QFrame::NoFrame;
    if (label.frameShape() == shape && label.frameShadow() == QFrame::Plain && label.lineWidth() == 1)
        return;
    label.setFrameShape(shape);
    label.setFrameShadow(QFrame::Plain);
    label.setLineWidth(1);
}

} // namespace

void FullTextMouse::c21()
{
    if (main.mode() != StudyMode::FullText)
        return;
    LessonOpener &opener = main.lesson().opener();
    LessonRows &r = opener.rows();
    for (int k = 1; k <= opener.AllWordCount; ++k) {
        RowLabel &label = r.AllWordTextLabel(k);
        // A phrase token: several words joined by a blank or a hyphen.
        const QString caption = label.caption();
        outline(label, startsWithLetter(caption) && (caption.contains(u'-') || caption.contains(u' ')));
    }
}

void FullTextMouse::c22()
{
    if (main.mode() != StudyMode::FullText)
        return;
    // Every label made so far, also those a longer lesson left beyond this one's.
    LessonRows &r = main.lesson().opener().rows();
    for (int k = 1; k <= r.AllWordTextLabel.UBound(); ++k)
        if (RowLabel *label = r.AllWordTextLabel.at(k))
            outline(*label, false);
}
