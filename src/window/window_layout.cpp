// WindowLayout: the full re-layout of the main window (WinMax) and the line-wrap rule.
#include "window/window_layout.h"

#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/sentence_show.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "video/video.h"
#include "words/words.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

#include <algorithm>

WindowLayout::WindowLayout(Form1 &main)
    : main(main)
{
    main.lesson().panels().steps().setFill(PanelStep::Layout, [this] { layOut(); });
    makeTagRows();
}

WindowLayout::~WindowLayout() = default;

int WindowLayout::px(double twips) const
{
    return main.tw(twips * main.DpiRatio);
}

StudyPanels &WindowLayout::panels() const
{
    return main.lesson().panels();
}

void WindowLayout::WinMax()
{
    ++WinMaxRuns;
    // The size step leaves the left column alone in video mode: the first switch out of it
    // lays the window out again (sck).
    if (main.mode() == StudyMode::VideoPlay)
        main.video().VideoLayoutMode = StudyMode::VideoPlay;
    const PanelSteps::Run run(panels().steps(), PanelStep::Layout);
    layOut();
    LaidOutSize = main.size();
}

void WindowLayout::layOut()
{
    // Each section reads what the earlier ones left, so the order matters.
    frameAndLists();
    sentenceAndDictation();
    // The video's sentence bar spans the video picture as just placed.
    if (panels().fills(StudyMode::VideoPlay))
        main.fulltext().SetPos();
    wordPanels();
    placePanelParts();
    // Word browse's meaning question covers the panel's frame below the meaning line.
    if (panels().fills(StudyMode::WordBrowse))
        main.words().placeQuestion();
    closingCalls();
    floatingAndBottomRows();
    if (panels().fills(StudyMode::WordOrderDictation))
        main.lesson().show().SetUseNum();
    // Every panel laid out: the text-recall rows covered again, the list at its top.
    if (panels().fills(StudyMode::TextRecall))
        main.fulltext().ResetCommand_Click();
}

void WindowLayout::alignFirstTextRow()
{
    LessonRows &rows = main.lesson().opener().rows();
    if (main.fulltext().om != 1 || !rows.AllWordTextLabel.exists(1) || !rows.AllVoiceImage.exists(1))
        return;
    const RowLabel &first = rows.AllWordTextLabel(1);
    RowLabel &voice = rows.AllVoiceImage(1);
    voice.move(voice.x(), first.y() + first.height() / 2 - voice.height() / 2 - px(15));
    if (RowLabel *horn = rows.HornImage.at(1))
        horn->move(horn->x(), voice.y() - px(30));
    if (RowLabel *number = rows.SenNumLabel.at(1); number && rows.SenNumLabel.exists(0))
        number->move(rows.SenNumLabel(0).x() - px(75), voice.y() - px(15));
}

void WindowLayout::placeStudyBadge()
{
    placeStudyBadge(main.Label1(160), main.Label1(162), main.Label1(161));
}

void WindowLayout::placeStudyBadge(QLabel &mark, QLabel &count, QLabel &done)
{
    const bool altFont = main.WinOrder != 0;
    mark.move(px(altFont ? 60 : 90), mark.y());
    count.move(px(altFont ? 210 : 255), count.y());
    done.move(count.x() + count.width() + px(30), done.y());
}

void WindowLayout::wrapLine(QLabel &label, int wrapWidth, int lineHeight, int slack)
{
    label.setWordWrap(false);
    label.adjustSize();
    if (wrapWidth <= 0 || label.width() <= wrapWidth)
        return;
    const int lines = (label.width() + slack) / wrapWidth + 1;
    label.setWordWrap(true);
    label.resize(wrapWidth, lines * lineHeight);
}

void WindowLayout::wrapSentenceLine(QLabel &label, int wrapWidth, bool chinese)
{
    QLabel &gauge = chinese ? chineseGauge() : englishGauge();
    const int line = std::max(gauge.height(), QFontMetrics(label.font()).lineSpacing());
    wrapLine(label, wrapWidth, line, px(45));
}

namespace {

// The gauge carries the font the start-up and the font menus gave it; its height follows.
QLabel &gauge(QLabel &label)
{
    if (label.text() != QStringLiteral("点击")) {
        label.setText(QStringLiteral("点击"));
        // Off the visible area: only its height is read.
        label.move(-5000, -5000);
    }
    label.adjustSize();
    return label;
}

} // namespace

QLabel &WindowLayout::englishGauge()
{
    return gauge(main.Label1(57));
}

QLabel &WindowLayout::chineseGauge()
{
    return gauge(main.Label1(53));
}
