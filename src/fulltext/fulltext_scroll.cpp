// FullText: the scroll thumbs of the full text and of the text panel, and centring the
// current sentence in them.
#include "fulltext/fulltext.h"

#include "app/form1.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"

#include <QLabel>

#include <cmath>

namespace {

// Width and height of a scroll thumb, and the height of the up button above its track,
// twips.
constexpr int ThumbWidth = 180;
constexpr int ThumbHeight = 600;
constexpr int UpButtonHeight = 255;

// The thumb of `view` stands in the strip to the right of its content, within the view.
void showThumb(StudyPanels &panels, QWidget &view, QLabel &thumb, bool on)
{
    if (on) {
        thumb.setAutoFillBackground(true);
        QPalette palette = thumb.palette();
        palette.setColor(QPalette::Window, QColor(176, 186, 204));
        thumb.setPalette(palette);
        thumb.resize(panels.px(ThumbWidth), panels.px(ThumbHeight));
        thumb.move(view.x() + view.width() - panels.px(ThumbWidth + 60), thumb.y());
        thumb.raise();
    }
    thumb.setVisible(on);
}

// Moves the thumb of `view` along its track in proportion to how far `content` is
// scrolled (the content is taller than the view).
void placeThumb(StudyPanels &panels, const QWidget &view, const QWidget &content, QLabel &thumb)
{
    const int hidden = content.height() - view.height();
    if (hidden <= 0)
        return;
    const int upButton = panels.px(UpButtonHeight);
    const int track = view.height() - thumb.height() - upButton;
    const int percent = int(std::floor(-double(content.y()) / hidden * 100));
    thumb.move(thumb.x(), view.y() + percent * track / 100 + upButton);
}

// Centres the point `top` of `content` in `view` while the content is taller, keeping
// the content over the whole view, and moves the thumb in proportion. The up and down
// buttons are the ends of the view.
void centre(StudyPanels &panels, QWidget &view, QWidget &content, QLabel &thumb, int top)
{
    const int viewHeight = view.height();
    const int contentHeight = content.height();
    if (contentHeight <= viewHeight)
        return;
    const int place = std::clamp(viewHeight / 2 - top, viewHeight - contentHeight, 0);
    content.move(content.x(), place);
    placeThumb(panels, view, content, thumb);
}

} // namespace

void FullText::SetVScroll()
{
    StudyPanels &panels = m_main.lesson().panels();
    showThumb(panels, *panels.AllWordTextPicture, *panels.AllWordMoveImage,
              panels.AllWordMainPicture->height() > panels.AllWordTextPicture->height());
    showThumb(panels, *panels.TextPicture, *panels.MoveImage,
              panels.MainPicture->height() > panels.TextPicture->height());
}

void FullText::TextScrollSen()
{
    StudyPanels &panels = m_main.lesson().panels();
    const RowLabel *row = m_main.lesson().opener().rows().EnglishTextLabel.at(m_main.f);
    if (!row)
        return;
    centre(panels, *panels.TextPicture, *panels.MainPicture, *panels.MoveImage, row->y());
}

void FullText::AllSen()
{
    StudyPanels &panels = m_main.lesson().panels();
    LessonRows &rows = m_main.lesson().opener().rows();
    const RowLabel *label = rows.AllWordTextLabel.at(m_main.lesson().show().AllWordIndex);
    if (!label)
        return;
    centre(panels, *panels.AllWordTextPicture, *panels.AllWordMainPicture, *panels.AllWordMoveImage, label->y());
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
    placeThumb(panels, view, content, *panels.AllWordMoveImage);
}
