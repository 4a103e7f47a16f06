// FullText: the scroll bars of the full text and of the text panel, and centring the
// current sentence in them.
#include "fulltext/fulltext.h"

#include "app/form1.h"
#include "fulltext/scroll_bars.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"

namespace {

// Brings the point `top` of `content` to the middle of `view` while the content is
// taller, never past either end, and the thumb along.
void centre(ScrollBars &bars, ScrollBars::View which, QWidget &view, QWidget &content, int top)
{
    const int viewHeight = view.height();
    const int contentHeight = content.height();
    if (contentHeight <= viewHeight)
        return;
    content.move(content.x(), std::clamp(viewHeight / 2 - top, viewHeight - contentHeight, 0));
    bars.placeThumb(which);
}

} // namespace

ScrollBars &FullText::scrollBars()
{
    if (!m_scrollBars)
        m_scrollBars = std::make_unique<ScrollBars>(m_main);
    return *m_scrollBars;
}

void FullText::SetVScroll()
{
    StudyPanels &panels = m_main.lesson().panels();
    ScrollBars &bars = scrollBars();
    bars.layOut();
    bars.setShown(ScrollBars::FullTextView, panels.AllWordMainPicture->height() > panels.AllWordTextPicture->height());
    bars.setShown(ScrollBars::TextView, panels.MainPicture->height() > panels.TextPicture->height());
}

void FullText::TextScrollSen()
{
    StudyPanels &panels = m_main.lesson().panels();
    const RowLabel *row = m_main.lesson().opener().rows().EnglishTextLabel.at(m_main.f);
    if (!row)
        return;
    centre(scrollBars(), ScrollBars::TextView, *panels.TextPicture, *panels.MainPicture, row->y());
}

void FullText::AllSen()
{
    StudyPanels &panels = m_main.lesson().panels();
    LessonRows &rows = m_main.lesson().opener().rows();
    // AllSenAnchor: the label closing the sentence before the current one (the template
    // for sentence 1).
    const RowLabel *label = rows.AllWordTextLabel.at(m_main.lesson().show().AllWordIndex);
    if (!label)
        return;
    centre(scrollBars(), ScrollBars::FullTextView, *panels.AllWordTextPicture, *panels.AllWordMainPicture, label->y());
    if (om == 1 && m_main.f == 1)
        panels.AllWordMainPicture->move(panels.AllWordMainPicture->x(), 0);
}

void FullText::KeepSentenceInView()
{
    StudyPanels &panels = m_main.lesson().panels();
    LessonRows &rows = m_main.lesson().opener().rows();
    // The last full-text label underlined as part of the current sentence, else the template.
    int index = 0;
    for (int i = m_main.lesson().opener().AllWordCount; i >= 1; --i) {
        const RowLine *line = rows.AllWordLine.at(i);
        if (line && !line->isHidden()) {
            index = i;
            break;
        }
    }
    const RowLabel *label = rows.AllWordTextLabel.at(index);
    QWidget &view = *panels.AllWordTextPicture;
    QWidget &content = *panels.AllWordMainPicture;
    if (!label || label->y() + content.y() + label->height() <= view.height())
        return;
    // Half a view further down while that much text is still below, else to the end.
    const int half = view.height() / 2;
    const int below = content.height() - view.height() + content.y();
    const int top = below >= half ? content.y() - half : view.height() - content.height();
    content.move(content.x(), std::min(0, top));
    scrollBars().placeThumb(ScrollBars::FullTextView);
}
