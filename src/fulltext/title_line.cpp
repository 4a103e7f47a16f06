// FullText: the title line of an article lesson and the new-word marks under the labels.
#include "fulltext/fulltext.h"

#include "app/form1.h"
#include "fulltext/article_books.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"

namespace {

// The title mark of a sentence record: a grave accent anywhere in it.
constexpr QChar TitleMark = u'`';
// The title and the undoing search no further than this label.
constexpr int TitleSearchEnd = 100;

void setBold(RowLabel &label, bool bold)
{
    QFont font = label.font();
    if (font.bold() == bold)
        return;
    font.setBold(bold);
    label.setFont(font);
    if (label.AutoSize())
        label.adjustSize();
}

// Shows or hides element i of a word's pool; an element shown for the first time is made
// then, and `made` places it. Hiding one never made makes nothing.
template <typename Element, typename Made>
void showMadeOnFirstShow(ControlArray<Element> &pool, int i, bool shown, Made made)
{
    Element *element = pool.at(i);
    if (!shown) {
        if (element)
            element->hide();
        return;
    }
    if (!element) {
        element = &pool(i);
        made(*element);
    }
    element->show();
}

} // namespace

void FullText::ShapeSet(int i)
{
    LessonRows &r = m_main.lesson().opener().rows();
    // Only a word that shows its new-word mark has one.
    RowLabel *shape = r.WordShape.at(i);
    if (!shape)
        return;
    const RowLabel &label = r.AllWordTextLabel(i);
    shape->setGeometry(label.x(), label.y() + label.height(), label.width(), shape->height());
}

void FullText::showWordShape(int i, bool shown)
{
    showMadeOnFirstShow(m_main.lesson().opener().rows().WordShape, i, shown, [this, i](RowLabel &) { ShapeSet(i); });
}

void FullText::placeWordLine(int i)
{
    LessonRows &r = m_main.lesson().opener().rows();
    if (RowLine *line = r.AllWordLine.at(i))
        underline(*line, i);
    ShapeSet(i);
}

void FullText::underline(RowLine &line, int i)
{
    const RowLabel &label = m_main.lesson().opener().rows().AllWordTextLabel(i);
    const int foot = label.y() + label.height() + m_main.lesson().panels().px(15);
    const bool terminator = label.caption().startsWith(u'#');
    line.setLine(label.x(), terminator ? label.x() : label.x() + label.width(), foot, foot);
}

void FullText::showWordLine(int i, bool shown)
{
    showMadeOnFirstShow(m_main.lesson().opener().rows().AllWordLine, i, shown, [this, i](RowLine &line) {
        line.lower(); // the marks stand above the underlines
        underline(line, i);
    });
}

namespace {

// Labels 1 .. last run on from the template's right edge, each with its underline and
// its new-word mark.
void rerunFrom(FullText &text, LessonRows &r, int last, bool bold)
{
    for (int j = 1; j <= last; ++j) {
        RowLabel &label = r.AllWordTextLabel(j);
        setBold(label, bold);
        const RowLabel &before = r.AllWordTextLabel(j - 1);
        label.move(before.x() + before.advance(), label.y());
        text.placeWordLine(j);
    }
}

} // namespace

void FullText::ShowTip()
{
    LessonOpener &opener = m_main.lesson().opener();
    LessonRows &r = opener.rows();
    if (!m_main.BasicLabel.record(1).contains(TitleMark))
        return;
    const int end = std::min(TitleSearchEnd, opener.AllWordCount);
    int t = 0;
    for (int j = 1; j <= end; ++j) {
        if (r.AllWordTextLabel(j).caption().contains(u'#')) {
            t = j;
            break;
        }
    }
    if (t == 0)
        return;
    const int width = r.AllWordTextLabel(t).x() - r.AllWordTextLabel(1).x();
    const ArticleBooks &books = articleBooks();
    const int k = books.wideTitle.contains(m_main.CurrentBook) ? 5 : 3;
    RowLabel &anchor = r.AllWordTextLabel(0);
    const int half = m_main.lesson().panels().AllWordMainPicture->width() / 2;
    anchor.move(half - width / 2 - anchor.width() - k * anchor.width(), anchor.y());
    rerunFrom(*this, r, t, true);
}

void FullText::NoTip()
{
    LessonOpener &opener = m_main.lesson().opener();
    LessonRows &r = opener.rows();
    StudyPanels &panels = m_main.lesson().panels();
    RowLabel &anchor = r.AllWordTextLabel(0);
    anchor.move(panels.px(ShowIndexMode() == 0 ? 510 : 570) - anchor.width(), anchor.y());
    const int end = std::min(TitleSearchEnd, opener.AllWordCount);
    int b = end + 1;
    for (int j = 1; j <= end; ++j) {
        if (!r.AllWordTextLabel(j).font().bold()) {
            b = j;
            break;
        }
    }
    rerunFrom(*this, r, b - 1, false);
}
