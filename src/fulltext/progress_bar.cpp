// FullText: the sentence progress bar under the video picture, one segment per sentence.
#include "fulltext/fulltext.h"

#include "app/form1.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"

namespace {

// The template segment's design: left, width and height in twips, and its colour.
constexpr int SegmentLeft = -45;
constexpr int SegmentWidth = 135;
constexpr int SegmentHeight = 60;
const QColor SegmentColour(172, 193, 223);

} // namespace

void FullText::SetPos()
{
    StudyPanels &panels = m_main.lesson().panels();
    if (!panels.fills(StudyMode::VideoPlay))
        return; // the video panel lays its bar out when it catches up
    LessonRows &r = m_main.lesson().opener().rows();
    const QWidget &video = *panels.Picture8();
    RowLabel &model = r.Label3(0);
    if (!m_segmentDesigned) {
        // Element 0 carries the design; the video-size menus move it to -45 or -120.
        model.setGeometry(panels.px(SegmentLeft), model.y(), panels.px(SegmentWidth), panels.px(SegmentHeight));
        model.setOpaque(true);
        model.setBackColor(SegmentColour);
        m_segmentDesigned = true;
    }
    model.move(model.x(), video.y() + video.height());
    const int count = m_main.AllSenCount;
    const int overlap = panels.px(15);
    for (int i = 1; i <= count; ++i) {
        RowLabel &segment = r.Label3(i);
        const RowLabel &before = r.Label3(i - 1);
        segment.setOpaque(true);
        segment.resize(video.width() / count + overlap, panels.px(SegmentHeight));
        segment.move(before.x() + before.width() - overlap, before.y());
        segment.show();
    }
    if (count >= 1) {
        RowLabel &last = r.Label3(count);
        const int rest = video.x() + video.width() - last.x();
        if (rest >= 0)
            last.resize(rest, last.height());
    }
    QWidget &tip = m_main.Picture7(36);
    tip.move(tip.x(), model.y() + panels.px(230));
}
