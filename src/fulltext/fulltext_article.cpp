// FullText: the article layout, running paragraphs with lesson pictures and speakers.
#include "fulltext/fulltext.h"
#include "platform/font_points.h"

#include "app/form1.h"
#include "fulltext/article_books.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/program_folder.h"

#include <QAction>
#include <QPixmap>

namespace {

// Marks of a sentence record, read from its terminator label.
constexpr QChar ParagraphEnd = u'|';
// Read only in dialogue lessons, where it makes the paragraph it closes take the next lesson
// picture.
constexpr QChar PictureMark = u'{';
// Read only in dialogue lessons, where a title without a picture gets a gap of 150 below it
// instead of 90.
constexpr QChar TitleMark = u'`';
// The shift of the second sentence searches no further than this label.
constexpr int SecondSentenceSearchEnd = 1000;

// A terminator is kept hidden but is still given a place, because the next token is positioned
// from it.
bool isTerminator(const RowLabel &label)
{
    return label.caption().startsWith(u'#');
}

int rightOf(const QWidget &w)
{
    return w.x() + w.width();
}

int bottomOf(const QWidget &w)
{
    return w.y() + w.height();
}

// A token may wrap when its caption ends in a lower-case letter.
bool endsInSmallLetter(const RowLabel &label)
{
    const QString caption = label.caption();
    return !caption.isEmpty() && caption.back() >= u'a' && caption.back() <= u'z';
}

// Lesson picture n of the current lesson, \Picture\<lesson>\<n>.gif; null when missing.
QPixmap lessonPicture(int lesson, int n)
{
    const QString path = ProgramPath(u"\\Picture").add(QString::number(lesson)).add(QString::number(n), u".gif").path();
    QPixmap picture;
    if (!path.isEmpty())
        picture.load(path);
    return picture;
}

} // namespace

// Places each token from the one before it in a single pass, so the anchor, token 0, must stand
// right before the loop starts. Speakers and pictures are placed in the same pass, and the content
// height is taken from where the text ends.
void FullText::ShowTextMode()
{
    LessonOpener &opener = m_main.lesson().opener();
    StudyPanels &panels = m_main.lesson().panels();
    LessonRows &r = opener.rows();
    const ArticleBooks &books = articleBooks();
    const bool dialogue = books.dialogueLesson(m_main.CurrentBook, m_main.LessonIndex);
    const bool evenLessonBook = books.dialogueEven.contains(m_main.CurrentBook) && m_main.LessonIndex % 2 == 0;
    const int count = opener.AllWordCount;
    // Leaves before any widget is touched, so a lesson without words keeps the layout as it was.
    if (count < 1)
        return;

    Form2 &menus = m_main.form2();
    if (menus.ShowIndex)
        menus.ShowIndex->setEnabled(false);
    if (menus.ShowNumForm)
        menus.ShowNumForm->setEnabled(false);
    QWidget &content = *panels.AllWordMainPicture;
    content.setGeometry(0, 0, std::max(0, panels.AllWordTextPicture->width() - panels.px(300)), content.height());
    panels.AllWordMoveImage->move(panels.AllWordMoveImage->x(), panels.px(255));
    RowLabel &anchor = r.AllWordTextLabel(0);
    anchor.move(anchor.x(), panels.px(140));

    int picture = 0;
    int speaker = 0;
    if (dialogue) {
        LessonImageCount = 0;
        // Element 0 is kept, as its left is set below. loadPicture then numbers its elements from
        // 1 again.
        for (int i = LessonImage.UBound(); i >= 1; --i)
            LessonImage.unload(i);
        // The speaker labels in their column: the template's left, bold Arial, dark grey.
        RowLabel &model = r.CharLabel(0);
        model.move(panels.px(500), model.y());
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(FontPoints::control(10.5, m_main.DpiRatio));
        font.setBold(true);
        double widest = 0;
        // The font is set before adjustSize, so the widest name is measured as it will be drawn.
        // Each name stays hidden until the loop below reaches its sentence's terminator.
        for (int n = 1; n <= m_main.AllSenCount; ++n) {
            RowLabel &name = r.CharLabel(n);
            name.hide();
            name.setFont(font);
            name.setForeColor(QColor(0x40, 0x40, 0x40));
            name.adjustSize();
            name.move(model.x(), name.y());
            widest = std::max<double>(widest, name.width());
        }
        opener.CharLabelMaxWidth = widest;
        const RowLabel &first = r.CharLabel(1);
        // The widest name is added on top of the first name's right edge, so the text clears the
        // longest name whichever sentence it belongs to. This must come before lineStart is read
        // from the anchor.
        anchor.move(first.x() + first.width() + panels.px(30) + int(opener.CharLabelMaxWidth), anchor.y());
        QLabel &model0 = LessonImage(0);
        model0.move(anchor.x() - panels.px(90), model0.y());
    } else {
        anchor.move(panels.px(855), anchor.y());
    }
    for (int n = 1; n <= m_main.AllSenCount; ++n) {
        r.AllChineseLabel(n).hide();
        r.SenNumLabel(n).hide();
        r.AllVoiceImage(n).hide();
        // Note and key icons are pushed out to the left instead of being hidden, so their
        // visibility is left alone.
        r.NoteImage(n).move(-panels.px(580), r.NoteImage(n).y());
        r.KeyImage(n).move(-panels.px(580), r.KeyImage(n).y());
    }

    const int lineStart = rightOf(anchor);
    // An article paragraph opens at the anchor's right edge, 855 or more, and its wrapped lines
    // return to 360, which indents the first line. In a dialogue both are the same, so the text
    // hangs beside the speaker column.
    const int wrapLeft = dialogue ? lineStart : panels.px(360);
    const int limit = content.width() - panels.px(300);
    // A lesson picture element after a paragraph, shown when `shown` has a picture.
    const auto loadPicture = [&](int top, bool marked) -> QLabel & {
        ++LessonImageCount;
        QLabel &element = LessonImage(LessonImageCount);
        element.move(element.x(), top);
        // Each call uses up an element, but the file number grows only on a mark: with marks on
        // the first and third paragraphs, elements 1 and 3 show files 1 and 2.
        QPixmap pixmap = marked ? lessonPicture(m_main.LessonIndex, ++picture) : QPixmap();
        element.setPixmap(pixmap);
        element.adjustSize();
        // A missing or unreadable picture shows nothing, and the text goes on as without one.
        element.setVisible(!pixmap.isNull());
        return element;
    };

    for (int i = 1; i <= count; ++i) {
        RowLabel &before = r.AllWordTextLabel(i - 1);
        RowLabel &label = r.AllWordTextLabel(i);
        const bool terminator = isTerminator(label);
        label.move(before.x() + before.advance(), before.y());
        if (!terminator) // a terminator stays hidden
            label.show();
        // A token such as "end." stays on its line even past the limit, while "end" wraps; this
        // keeps punctuation from opening a line.
        if (rightOf(label) > limit && endsInSmallLetter(label))
            label.move(wrapLeft, label.y() + label.height() + panels.px(60));
        if (terminator) {
            // Pulling the terminator back by 15 also pulls the next token, which is placed from
            // it.
            label.move(before.x() + before.advance() - panels.px(15), label.y());
            if (dialogue) {
                ++speaker;
                // Finds the sentence's first token by walking back to the previous terminator:
                // with terminators at 5 and 9, the stop at 9 gives 6. Without an earlier one it is
                // token 1.
                int first = 1;
                for (int j = i - 1; j >= 1; --j)
                    if (isTerminator(r.AllWordTextLabel(j))) {
                        first = j + 1;
                        break;
                    }
                RowLabel &name = r.CharLabel(speaker);
                const RowLabel &token = r.AllWordTextLabel(first);
                // Centres the name on the line of the sentence's first token, then raises it by
                // 15. That token was placed in an earlier turn of the loop, so its top already
                // includes a paragraph break.
                name.move(name.x(), token.y() + r.AllWordTextLabel(1).height() / 2 - name.height() / 2 - panels.px(15));
                name.show();
            }
        }
        // The break is noticed one token late, from the caption before, so this token is first set
        // on the old line and then moved down. The test on i keeps the anchor out.
        if (i > 1 && before.caption().contains(ParagraphEnd)) {
            if (dialogue) {
                QLabel &element = loadPicture(bottomOf(label) + panels.px(60), before.caption().contains(PictureMark));
                const int gap = before.caption().contains(TitleMark) ? 150 : 90;
                // isHidden() reads the element's own state, so the choice also holds while the
                // panel around it is not on screen.
                const int top = !element.isHidden()
                    ? bottomOf(element) + panels.px(60)
                    : before.y() + label.height() + panels.px(gap);
                label.move(lineStart, top);
            } else {
                label.move(lineStart, before.y() + label.height() + panels.px(60));
            }
        }
        // Comes after the moves above, so it works from the place this pass settles on.
        placeWordLine(i);
        if (terminator)
            label.hide();
    }

    const RowLabel &last = r.AllWordTextLabel(count);
    int textEnd = last.y() + r.AllWordTextLabel(1).height();
    if (dialogue) {
        // The picture after the last sentence, and the text's end below it.
        QLabel &element = loadPicture(textEnd + panels.px(60), last.caption().contains(PictureMark));
        if (!element.isHidden())
            textEnd = bottomOf(element) + panels.px(135);
    }
    sizeContent(textEnd);
    ShowTip();

    // The further book's even lessons: the second sentence starts at the speaker column.
    if (evenLessonBook) {
        const int end = std::min(SecondSentenceSearchEnd, count);
        int t = 0;
        for (int j = 1; j <= end; ++j)
            if (r.AllWordTextLabel(j).caption().contains(u'#')) {
                t = j;
                break;
            }
        // Zero means no terminator was found, and t equal to end means that no token follows it
        // within the search.
        if (t > 0 && t < end) {
            // One shift serves the whole sentence, so its spacing is kept: with its first token at
            // 900 and the column at 500, a token at 1000 goes to 600.
            const int shift = r.AllWordTextLabel(t + 1).x() - r.CharLabel(1).x();
            for (int j = t + 1; j <= end; ++j) {
                RowLabel &label = r.AllWordTextLabel(j);
                label.move(label.x() - shift, label.y());
                // The underline must move by the same amount as its token; a token may have none.
                if (RowLine *line = r.AllWordLine.at(j))
                    line->setLine(line->X1 - shift, line->X2 - shift, line->Y1, line->Y2);
                ShapeSet(j);
                // The second terminator is shifted too before the loop stops, and the sentences
                // after it stay in place.
                if (label.caption().contains(u'#'))
                    break;
            }
        }
    }
}
