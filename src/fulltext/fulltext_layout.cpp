// FullText: the flow layout of the full text and the sentence rows of the text panel.
#include "fulltext/fulltext.h"

#include "app/form1.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"

#include <QAction>

namespace {

// Design places of the full text, twips: the left of the text column, the top of the
// first line, the gap between the lines of a sentence, between a sentence and its
// Chinese line and between sentences.
constexpr int TextLeft = 855;
constexpr int FirstTop = 140;
constexpr int LineGap = 30;
constexpr int ChineseGap = 45;
constexpr int SentenceGap = 165;
constexpr int NumberLeft = 270;
constexpr int VoiceLeft = 210;
constexpr int KeyLeft = 30;
constexpr int BottomMargin = 300;

bool isTerminator(const RowLabel &label)
{
    return label.caption().startsWith(u'#');
}

// Sizes an auto-sized label to its caption on one line, or, when that is wider than
// `limit`, to `limit` wide and as many lines tall as the wrapped caption needs.
void wrapTo(RowLabel &label, int limit)
{
    label.setWordWrap(false);
    label.adjustSize();
    if (limit > 0 && label.width() > limit) {
        label.setWordWrap(true);
        label.resize(limit, label.heightForWidth(limit));
    }
}

} // namespace

void FullText::ShowEnglishChinese()
{
    flowFullText(true);
}

void FullText::OnlyShowEnglish()
{
    flowFullText(false);
}

void FullText::flowFullText(bool chinese)
{
    LessonOpener &opener = m_main.lesson().opener();
    StudyPanels &panels = m_main.lesson().panels();
    LessonRows &r = opener.rows();
    QWidget &content = *panels.AllWordMainPicture;
    const auto px = [&panels](double twips) { return panels.px(twips); };

    const int lineStart = px(TextLeft);
    const int right = content.width() - px(LineGap * 4);
    ChineseLineWidth = std::max(0, content.width() - lineStart - px(60));
    const bool numbers = m_main.form2().ShowIndex && m_main.form2().ShowIndex->text() == u"隐藏句子序号";

    int n = 1;           // the sentence being laid out
    int x = lineStart;   // left of the next label
    int y = px(FirstTop); // top of the current line
    int lineHeight = 0;
    int lastWord = 0;    // last word label of the sentence
    bool sentenceStarts = true;
    const int count = opener.AllWordCount;

    // The number, speaker icon and key icon stand at the left of a sentence's first line.
    // The number template stands at its design left, moved right by the restored shift.
    RowLabel &numberModel = r.SenNumLabel(0);
    numberModel.move(px(NumberLeft) + m_main.tw(SenNumLabel0Shift), numberModel.y());
    const auto placeHead = [&](int sentence, int top, int height) {
        RowLabel &voice = r.AllVoiceImage(sentence);
        voice.move(px(VoiceLeft), top + height / 2 - voice.height() / 2 - px(15));
        RowLabel &number = r.SenNumLabel(sentence);
        number.setCaption(sentence < 10 ? QStringLiteral("0%1.").arg(sentence) : QStringLiteral("%1.").arg(sentence));
        number.adjustSize();
        number.move(std::max(0, numberModel.x() - px(sentence < 100 ? 75 : 165)), top + (height - number.height()) / 2);
        number.setVisible(numbers);
        voice.setVisible(!numbers);
        RowLabel &key = r.KeyImage(sentence);
        key.move(px(KeyLeft), top + height / 2 - key.height() / 2);
    };

    for (int k = 1; k <= count; ++k) {
        RowLabel &label = r.AllWordTextLabel(k);
        if (isTerminator(label)) {
            const int bottom = y + lineHeight;
            // The note icon follows the sentence's last word.
            if (lastWord > 0) {
                const RowLabel &last = r.AllWordTextLabel(lastWord);
                r.NoteImage(n).move(last.x() + last.width() + px(LineGap), last.y());
            }
            RowLabel &line = r.AllChineseLabel(n);
            int next = bottom + px(SentenceGap);
            if (chinese && !line.caption().isEmpty()) {
                wrapTo(line, ChineseLineWidth);
                line.move(lineStart, bottom + px(ChineseGap));
                line.show();
                next = line.y() + line.height() + px(SentenceGap);
            } else {
                line.hide();
            }
            // The hidden terminator stands at the head of the next sentence, where the
            // scrolling centres the view on that sentence.
            label.hide();
            label.move(lineStart + px(15), next);
            ++n;
            x = lineStart;
            y = next;
            lineHeight = 0;
            lastWord = 0;
            sentenceStarts = true;
            continue;
        }

        const int width = label.width();
        if (x > lineStart && x + width > right) {
            y += lineHeight + px(LineGap);
            x = lineStart;
            lineHeight = 0;
        }
        label.move(x, y);
        label.show();
        x += width;
        lineHeight = std::max(lineHeight, label.height());
        lastWord = k;
        if (sentenceStarts) {
            placeHead(n, y, label.height());
            sentenceStarts = false;
        }
        // The underline along the label's foot and the new-word mark under its middle.
        const int foot = label.y() + label.height() - 1;
        r.AllWordLine(k).setLine(label.x(), label.x() + label.width() - 1, foot, foot);
        RowLabel &shape = r.WordShape(k);
        shape.move(label.x() + (label.width() - shape.width()) / 2, foot - shape.height() / 2);
    }
    if (lineHeight > 0)
        y += lineHeight;

    content.resize(content.width(), std::max(y + px(BottomMargin), px(BottomMargin)));
}

void FullText::placeSentenceRows()
{
    LessonOpener &opener = m_main.lesson().opener();
    StudyPanels &panels = m_main.lesson().panels();
    LessonRows &r = opener.rows();
    QWidget &content = *panels.MainPicture;
    const auto px = [&panels](double twips) { return panels.px(twips); };
    const int wrap = opener.SentenceRowWrapWidth;

    int y = px(FirstTop);
    for (int i = 1; i <= m_main.AllSenCount; ++i) {
        RowLabel &english = r.EnglishTextLabel(i);
        RowLabel &chinese = r.ChineseTextLabel(i);
        // A row wider than the wrap width takes that width and whole lines more.
        english.setWordWrap(false);
        english.adjustSize();
        if (wrap > 0 && english.width() > wrap) {
            const int natural = english.width();
            const int lineHeight = english.height();
            english.setWordWrap(true);
            english.resize(wrap, (natural / wrap + 1) * lineHeight);
        }
        english.move(r.EnglishTextLabel(0).x(), y);
        // The box lies over the row in front of it, a little wider; a wrapped row keeps
        // its box on the first line, the label shows the lines under it.
        QLineEdit &box = r.Text2(i);
        box.setFont(english.font());
        box.setTextMargins(0, 0, 0, 0);
        box.setAutoFillBackground(true);
        const int boxHeight = english.wordWrap() ? english.fontMetrics().height() : english.height();
        box.setGeometry(english.x(), y, english.width() + px(30), boxHeight);
        box.raise();
        r.HornImage(i).move(std::max(0, english.x() - r.HornImage(i).width() - px(30)),
                            y + (english.fontMetrics().height() - r.HornImage(i).height()) / 2);

        int bottom = english.y() + english.height();
        if (!chinese.caption().isEmpty()) {
            wrapTo(chinese, wrap);
            chinese.move(r.ChineseTextLabel(0).x(), bottom + px(ChineseGap));
            bottom = chinese.y() + chinese.height();
        }
        const int foot = bottom + px(SentenceGap) / 2;
        r.SenLine(i).setLine(english.x(), english.x() + std::max(english.width(), chinese.width()), foot, foot);
        y = bottom + px(SentenceGap);
    }
    content.resize(content.width(), std::max(y + px(BottomMargin), px(BottomMargin)));
}

void FullText::layoutLesson()
{
    ++LayoutRuns;
    // Before the first lesson there is nothing to place.
    if (m_main.lesson().opener().AllWordCount == 0 && m_main.AllSenCount == 0) {
        SetVScroll();
        return;
    }
    if (AllChineseCheck == u"0")
        OnlyShowEnglish();
    else
        ShowEnglishChinese();
    placeSentenceRows();
    SetVScroll();
}
