// FullText: the sentence rows of the text panel, and the layout pass of the open lesson.
#include "fulltext/fulltext.h"
#include "fulltext/text_recall.h"

#include "app/form1.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/stacking_order.h"

#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace {

// Design places of the rows, twips: the top of the first row, the gap between a row and
// its Chinese line and between rows, and the room under the last row.
constexpr int FirstTop = 140;
constexpr int ChineseGap = 45;
constexpr int SentenceGap = 165;
constexpr int BottomMargin = 300;

} // namespace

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
        english.fitTo(wrap);
        english.move(r.EnglishTextLabel(0).x(), y);
        // The box lies over the row in front of it, a little wider; a wrapped row keeps
        // its box on the first line, the label shows the lines under it.
        QLineEdit &box = r.Text2(i);
        box.setFont(english.font());
        box.setTextMargins(0, 0, 0, 0);
        box.setAutoFillBackground(true);
        const int boxHeight = english.wordWrap() ? english.fontMetrics().height() : english.height();
        box.setGeometry(english.x(), y, english.width() + px(30), boxHeight);
        m_rowsRaised.push_back(&box);
        r.HornImage(i).move(std::max(0, english.x() - r.HornImage(i).width() - px(30)),
                            y + (english.fontMetrics().height() - r.HornImage(i).height()) / 2);

        int bottom = english.y() + english.height();
        if (!chinese.caption().isEmpty()) {
            chinese.fitTo(wrap);
            if (chinese.wordWrap())
                chinese.resize(wrap, chinese.wrappedHeight(wrap));
            chinese.move(r.ChineseTextLabel(0).x(), bottom + px(ChineseGap));
            bottom = chinese.y() + chinese.height();
        }
        // The pad behind the Chinese line gives its cover a margin.
        RowLabel &pad = r.ChinesePointLabel(i);
        pad.setAutoSize(false);
        pad.setGeometry(chinese.x(), chinese.y() - px(15), chinese.width(), chinese.height() + px(75));
        m_rowsLowered.push_back(&pad);
        const int foot = bottom + px(SentenceGap) / 2;
        r.SenLine(i).setLine(english.x(), english.x() + std::max(english.width(), chinese.width()), foot, foot);
        y = bottom + px(SentenceGap);
    }
    // The raises and lowers wait for the full text's flow, which stacks these rows again
    // (layoutLesson applies them where it does not).
    content.resize(content.width(), std::max(y + px(BottomMargin), px(BottomMargin)));
}

void FullText::stackRows()
{
    StackingOrder::raiseInOrder(std::exchange(m_rowsRaised, {}));
    StackingOrder::lowerInOrder(std::exchange(m_rowsLowered, {}));
}

void FullText::placeRecallBlock(int k, int width, int height, int gap, int chineseGap, int &bottom)
{
    StudyPanels &panels = m_main.lesson().panels();
    LessonRows &r = m_main.lesson().opener().rows();
    const auto px = [&panels](double twips) { return panels.px(twips); };
    if (k < 1 || k > m_main.AllSenCount)
        return;
    RowLabel &english = r.EnglishTextLabel(k);
    // Its cover (the back style) stays as the text-recall exercise set it. More than one
    // line of its font high, the block wraps.
    english.setAutoSize(false);
    const int line = english.fontMetrics().height();
    english.setWordWrap(height > line * 3 / 2);
    english.setGeometry(r.EnglishTextLabel(0).x(), bottom + gap, std::max(1, width), std::max(1, height));
    // The box over the row's first line, a little wider than the block, and high enough
    // for its text's descenders with the box's margin of one pixel above and below.
    QLineEdit &box = r.Text2(k);
    box.setFont(english.font());
    box.setTextMargins(0, 0, 0, 0);
    box.setAutoFillBackground(true);
    box.setGeometry(english.x(), english.y(), english.width() + px(30),
                    std::max(english.wordWrap() ? line : english.height(), line + 2));
    m_rowsRaised.push_back(&box);
    RowLabel &horn = r.HornImage(k);
    horn.move(std::max(0, english.x() - horn.width() - px(30)), english.y() + r.EnglishTextLabel(0).height() / 2 - horn.height() / 2);
    // The sentence's line under the box, which reaches a pixel below a one-line block.
    const int blockBottom = std::max(english.y() + english.height(), box.y() + box.height());
    r.SenLine(k).setLine(english.x(), english.x() + english.width(), blockBottom, blockBottom);

    RowLabel &chinese = r.ChineseTextLabel(k);
    bottom = blockBottom;
    if (!chinese.caption().isEmpty()) {
        const int limit = ChineseLineWidth;
        chinese.fitTo(limit);
        if (chinese.wordWrap())
            chinese.resize(limit, chinese.wrappedHeight(limit));
        chinese.move(r.ChineseTextLabel(0).x(), blockBottom + chineseGap);
        m_rowsRaised.push_back(&chinese);
        bottom = chinese.y() + chinese.height();
    }
    RowLabel &pad = r.ChinesePointLabel(k);
    pad.setAutoSize(false);
    pad.setGeometry(chinese.x(), chinese.y() - px(15), chinese.width(), chinese.height() + px(75));
    m_rowsLowered.push_back(&pad);
    QWidget &content = *panels.MainPicture;
    content.resize(content.width(), bottom + px(180));
}

void FullText::layoutLesson()
{
    ++LayoutRuns;
    // Before the first lesson there is nothing to place.
    if (m_main.lesson().opener().AllWordCount == 0 && m_main.AllSenCount == 0) {
        SetVScroll();
        return;
    }
    placeSentenceRows();
    recall().place();
    placeChineseSwitch();
    SetEnglishMode();
    stackRows();
    SetVScroll();
    SetPos();
}
