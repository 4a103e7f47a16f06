// FullText: the flow layouts of the full text, with and without the Chinese lines.
#include "fulltext/fulltext.h"

#include "app/form1.h"
#include "fulltext/scroll_bars.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "words/words.h"

#include <QAction>

#include <cmath>

namespace {

// Design places, twips: the top of the first line, the left of the speaker icons, and the
// strip right of the content that the scroll bar takes.
constexpr int FirstTop = 140;
constexpr int VoiceLeft = 210;
constexpr int NumberLeft = 270;
constexpr int BarStrip = 300;

bool isTerminator(const RowLabel &label)
{
    return label.caption().startsWith(u'#');
}

// A label may start a new line when its caption is empty or starts with a letter.
bool passesLetterTest(const RowLabel &label)
{
    const QString caption = label.caption();
    if (caption.isEmpty())
        return true;
    const QChar first = caption.at(0).toLower();
    return first >= u'a' && first <= u'z';
}

int rightOf(const QWidget &w)
{
    return w.x() + w.width();
}

int bottomOf(const QWidget &w)
{
    return w.y() + w.height();
}

// The height of a sentence's block in the text panel: from its first line's top to its
// last line's foot, the last word's foot at least. The template label's own height is no
// line's: a row as high as it cut off its descenders and let the Chinese cover under it
// rise into the English.
int recallBlockHeight(LessonRows &r, const RowLabel &lastWord, const RowLabel &terminator, int sentenceTop)
{
    return std::max(r.AllWordTextLabel(0).height() + terminator.y() - sentenceTop, bottomOf(lastWord) - sentenceTop);
}

} // namespace

namespace FullTextFlow {

// The note icon after a sentence's last token `last`, at the height `top`: 30 twips right
// of it, or into it when the token ends in blanks.
void placeNote(StudyPanels &panels, RowLabel &note, const RowLabel &last, int top)
{
    int offset = panels.px(30);
    const QString caption = last.caption();
    if (caption.endsWith(QStringLiteral("  ")))
        offset = -panels.px(135);
    else if (caption.endsWith(u' '))
        offset = -panels.px(45);
    note.move(rightOf(last) + offset, top);
}

// Sizes a Chinese line to its text; wider than `limit` it takes that width and the lines
// the width needs, counted from its natural width and one line's height.
void wrapChinese(RowLabel &line, int limit, int lineHeight, int slack)
{
    const int natural = line.fitTo(limit);
    if (!line.wordWrap())
        return;
    const int lines = (natural + slack) / limit + 1;
    // Never shorter than the wrapped text needs, so no line is cut off.
    line.resize(limit, std::max(lineHeight * lines, line.wrappedHeight(limit)));
}

} // namespace FullTextFlow

void FullText::flowPrologue(bool chinese)
{
    LessonOpener &opener = m_main.lesson().opener();
    StudyPanels &panels = m_main.lesson().panels();
    LessonRows &r = opener.rows();
    for (int i = 1; i <= LessonImage.UBound(); ++i)
        if (QLabel *picture = LessonImage.at(i))
            picture->hide();
    for (int i = 1; i <= r.CharLabel.UBound(); ++i)
        if (RowLabel *speaker = r.CharLabel.at(i))
            speaker->hide();
    NoTip();
    Form2 &menus = m_main.form2();
    if (menus.ShowIndex)
        menus.ShowIndex->setEnabled(true);
    if (menus.ShowNumForm)
        menus.ShowNumForm->setEnabled(true);

    QWidget &content = *panels.AllWordMainPicture;
    content.setGeometry(0, 0, std::max(0, panels.AllWordTextPicture->width() - panels.px(BarStrip)), content.height());
    panels.AllWordMoveImage->move(panels.AllWordMoveImage->x(), panels.px(255));
    RowLabel &anchor = r.AllWordTextLabel(0);
    // The template is the height of one line of the text in its font: the recall blocks
    // are measured by it, and its caption is empty.
    anchor.resize(anchor.width(), anchor.sizeHint().height());
    anchor.move(panels.px(ShowIndexMode() == 0 ? 510 : 570) - anchor.width(), panels.px(FirstTop));
    if (chinese)
        ChineseLineWidth = std::max(0, panels.MainPicture->width() - r.EnglishTextLabel(0).x() - panels.px(60));
    // Without the Chinese every line goes; the flow with it hides, at its end, the lines
    // it did not show.
    if (!chinese)
        for (int n = 1; n <= m_main.AllSenCount; ++n)
            r.AllChineseLabel(n).hide();

    // The number template at its design left, moved by the restored shift; the speaker
    // icons of every sentence at theirs.
    RowLabel &numberModel = r.SenNumLabel(0);
    numberModel.move(panels.px(NumberLeft) + m_main.tw(SenNumLabel0Shift), numberModel.y());
    for (int n = 1; n <= m_main.AllSenCount; ++n)
        r.AllVoiceImage(n).move(panels.px(VoiceLeft), r.AllVoiceImage(n).y());
    if (opener.AllWordCount >= 1) {
        RowLabel &voice = r.AllVoiceImage(1);
        const int height = r.AllWordTextLabel(1).height();
        voice.move(voice.x(), panels.px(FirstTop) + height / 2 - voice.height() / 2 - panels.px(15));
        RowLabel &number = r.SenNumLabel(1);
        number.setCaption(QStringLiteral("01."));
        number.adjustSize();
        number.move(numberModel.x() - panels.px(75), voice.y() - panels.px(15));
    }
}

namespace {

// Caption and left of the number of sentence n; its top follows the speaker icon.
void placeHead(StudyPanels &panels, LessonRows &r, int n, int firstTop, int firstHeight)
{
    RowLabel &number = r.SenNumLabel(n);
    number.setCaption(n < 10 ? QStringLiteral("0%1.").arg(n) : QStringLiteral("%1.").arg(n));
    number.adjustSize();
    RowLabel &voice = r.AllVoiceImage(n);
    voice.move(voice.x(), firstTop + firstHeight / 2 - voice.height() / 2 - panels.px(15));
    number.move(r.SenNumLabel(0).x() - panels.px(n < 100 ? 75 : 165), voice.y() - panels.px(15));
}

} // namespace

void FullText::ShowEnglishChinese()
{
    LessonOpener &opener = m_main.lesson().opener();
    StudyPanels &panels = m_main.lesson().panels();
    LessonRows &r = opener.rows();
    flowPrologue(true);
    const QWidget &content = *panels.AllWordMainPicture;
    const int lineStart = rightOf(r.AllWordTextLabel(0));
    const int limit = content.width() - panels.px(BarStrip);
    const int chineseLine = r.AllChineseLabel(0).fontMetrics().height();
    const int chineseGap = panels.px(m_main.AllYaHei ? 30 : 75);
    int n = 1;
    int textEnd = 0;
    // The text panel's rows take each sentence's size in this flow.
    int sentenceTop = opener.AllWordCount >= 1 ? r.AllWordTextLabel(0).y() : 0;
    int widest = 0;
    int recallBottom = panels.px(FirstTop) - panels.px(75);
    int chineseShown = 0;
    bool beforeEnds = false; // the label before this one is a sentence's terminator
    for (int i = 1; i <= opener.AllWordCount; ++i) {
        RowLabel &before = r.AllWordTextLabel(i - 1);
        RowLabel &label = r.AllWordTextLabel(i);
        const bool terminator = isTerminator(label);
        if (i > 1 && beforeEnds) {
            ++n;
            // The closed sentence's terminator heads this one, under its Chinese line.
            before.move(lineStart + panels.px(15), bottomOf(r.AllChineseLabel(n - 1)) + panels.px(75));
            placeHead(panels, r, n, before.y(), label.height());
            sentenceTop = before.y();
            widest = 0;
        }
        // Each label is moved once, to the end of the line or to the next line; only the
        // words show (a terminator stays hidden).
        QPoint at(before.x() + before.advance(), before.y());
        if (at.x() + label.width() > limit && passesLetterTest(label))
            at = QPoint(lineStart, bottomOf(before) + panels.px(30));
        label.move(at);
        if (!terminator) {
            label.show();
            widest = std::max(widest, rightOf(label) - lineStart);
        } else {
            placeRecallBlock(n, widest, recallBlockHeight(r, before, label, sentenceTop), panels.px(75), chineseGap,
                             recallBottom);
            RowLabel &line = r.AllChineseLabel(n);
            FullTextFlow::wrapChinese(line, ChineseLineWidth, chineseLine, panels.px(45));
            line.move(lineStart, bottomOf(before) + chineseGap);
            line.show();
            chineseShown = std::max(chineseShown, n);
            textEnd = bottomOf(line);
            FullTextFlow::placeNote(panels, r.NoteImage(n), before, before.y());
        }
        placeWordLine(i);
        if (terminator)
            label.hide();
        beforeEnds = terminator;
    }
    // The lines this layout did not reach go; those it reached stayed shown from the layout
    // before instead of being hidden and shown again.
    for (int m = chineseShown + 1; m <= m_main.AllSenCount; ++m)
        r.AllChineseLabel(m).hide();
    stackRows();
    sizeContent(textEnd);
    flowEpilogue();
}

void FullText::OnlyShowEnglish()
{
    LessonOpener &opener = m_main.lesson().opener();
    StudyPanels &panels = m_main.lesson().panels();
    LessonRows &r = opener.rows();
    flowPrologue(false);
    const QWidget &content = *panels.AllWordMainPicture;
    const int lineStart = rightOf(r.AllWordTextLabel(0));
    const int limit = content.width() - panels.px(BarStrip);
    const int count = opener.AllWordCount;
    int n = 1;
    int textEnd = 0;
    // The text panel's rows take each sentence's size in this flow.
    int sentenceTop = count >= 1 ? r.AllWordTextLabel(0).y() : 0;
    int widest = 0;
    int recallBottom = panels.px(FirstTop) - panels.px(60);
    bool beforeEnds = false; // the label before this one is a sentence's terminator
    for (int i = 1; i <= count; ++i) {
        RowLabel &before = r.AllWordTextLabel(i - 1);
        RowLabel &label = r.AllWordTextLabel(i);
        const bool terminator = isTerminator(label);
        // Each label is moved once: to the end of the line, to the next line, or under
        // the sentence before; only the words show.
        QPoint at(before.x() + before.advance(), before.y());
        if (at.x() + label.width() > limit && passesLetterTest(label))
            at = QPoint(lineStart, bottomOf(before) + panels.px(30));
        const bool opens = i > 1 && beforeEnds;
        if (opens)
            at = QPoint(lineStart, before.y() + label.height() + panels.px(165));
        label.move(at);
        if (!terminator)
            label.show();
        if (opens) {
            ++n;
            if (i > 2)
                FullTextFlow::placeNote(panels, r.NoteImage(n - 1), r.AllWordTextLabel(i - 2), before.y());
            placeHead(panels, r, n, label.y(), label.height());
            sentenceTop = label.y();
            widest = 0;
        }
        if (!terminator)
            widest = std::max(widest, rightOf(label) - lineStart);
        else
            placeRecallBlock(n, widest, recallBlockHeight(r, before, label, sentenceTop), panels.px(60),
                             panels.px(60), recallBottom);
        placeWordLine(i);
        if (terminator)
            label.hide();
        else
            textEnd = std::max(textEnd, bottomOf(label));
        beforeEnds = terminator;
    }
    if (count >= 2)
        FullTextFlow::placeNote(panels, r.NoteImage(n), r.AllWordTextLabel(count - 1), r.AllWordTextLabel(count).y());
    stackRows();
    sizeContent(textEnd);
    flowEpilogue();
}

void FullText::sizeContent(int textEnd)
{
    // The content ends 90 twips below the text; the lesson word list, once built, goes
    // below the text and the content grows to hold it.
    StudyPanels &panels = m_main.lesson().panels();
    QWidget &content = *panels.AllWordMainPicture;
    content.resize(content.width(), textEnd + panels.px(90));
    SetVScroll();
    m_main.words().SetWordTop();
}

void FullText::flowEpilogue()
{
    LessonRows &r = m_main.lesson().opener().rows();
    const QAction *item = m_main.form2().ShowIndex;
    const bool numbers = item && item->text() == u"隐藏句子序号";
    for (int n = 1; n <= m_main.AllSenCount; ++n) {
        r.SenNumLabel(n).setVisible(numbers);
        r.AllVoiceImage(n).setVisible(!numbers);
    }
    SetKeyImage();
}
