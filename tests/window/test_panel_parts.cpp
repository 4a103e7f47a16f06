// The small parts of the panels that the re-layout places, on a real main window over a
// copied demo program folder: the bulb before each panel's help line, the fill-in's
// loading cover, the strip right of write what you hear's frame, the line over the video
// picture, the left pane's edge line and word browse's meaning question, each checked on
// screen after 最大化 in a panel made late, and again after the window is restored.
#include "app/form1.h"
#include "exercises/choice_meaning.h"
#include "exercises/exercises.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "playback/playback.h"
#include "video/video.h"
#include "window/window_chrome.h"
#include "window/window_layout.h"
#include "words/words.h"

#include "demo_form.h"
#include "layout_checks.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>

#include <cstdlib>

namespace {

using LayoutChecks::rectText;

// Each panel's help line and the icon before it, with the tab that opens the panel.
struct HintRow
{
    StudyMode tab;
    const char *writeMode; // the dictation variant the tab opens
    StudyMode opens;
    int icon, line;
};

constexpr HintRow HintRows[] = {
    {StudyMode::SentenceStudy, "2", StudyMode::SentenceStudy, 1, 38},
    {StudyMode::ListeningRecall, "2", StudyMode::ListeningRecall, 0, 41},
    {StudyMode::WordOrderDictation, "1", StudyMode::WriteWhatYouHear, 5, 14},
    {StudyMode::WordOrderDictation, "2", StudyMode::WordOrderDictation, 3, 42},
    {StudyMode::SentenceFillIn, "2", StudyMode::SentenceFillIn, 6, 48},
    {StudyMode::Ordering, "2", StudyMode::Ordering, 8, 65},
    {StudyMode::WordOrderDictation, "5", StudyMode::FreeSentenceSpelling, 15, 70},
    {StudyMode::TextRecall, "2", StudyMode::TextRecall, 4, 8},
    {StudyMode::FullText, "2", StudyMode::FullText, 65, 266},
};

class PanelPartsTest : public DemoFormTest
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link)); }

    void startMaximised()
    {
        start({.show = true, .quiet = true});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m()));
        sizeBefore = m().size();
        m().chrome().MaxCommand_Click();
        quiet();
        ASSERT_NE(m().size(), sizeBefore) << "最大化 changes the window's size";
    }
    void quiet()
    {
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
        QCoreApplication::processEvents();
    }
    void tab(StudyMode mode, const char *writeMode, StudyMode opens)
    {
        m().exercises().WriteMode = QString::fromLatin1(writeMode);
        m().form2().modeSwitch().TabImage_Click(int(mode));
        quiet();
        ASSERT_EQ(m().mode(), opens);
    }

    StudyPanels &p() { return m().lesson().panels(); }
    WindowLayout &layout() { return m().chrome().layout(); }
    int px(double twips) { return m().tw(twips * m().DpiRatio); }

    // The colour on screen at `at` inside `widget`.
    static QColor shownAt(QWidget &widget, QPoint at) { return widget.grab().toImage().pixelColor(at); }

    void expectIconBeforeLine(const HintRow &row)
    {
        SCOPED_TRACE(QStringLiteral("IconImage(%1) before Label1(%2)").arg(row.icon).arg(row.line).toStdString());
        QLabel &line = m().Label1(row.line);
        QLabel &icon = m().lesson().opener().IconImage(row.icon);
        QWidget *panel = p().modePanel(row.opens);
        ASSERT_TRUE(line.isVisible());
        ASSERT_FALSE(line.text().isEmpty());
        ASSERT_EQ(icon.parentWidget(), line.parentWidget());
        ASSERT_TRUE(icon.isVisible());
        EXPECT_EQ(icon.size(), QSize(px(225), px(225)));
        EXPECT_EQ(icon.x() + icon.width() + px(45), line.x()) << rectText(icon.geometry()) << rectText(line.geometry());
        EXPECT_LE(std::abs((icon.y() + icon.height() / 2) - (line.y() + line.height() / 2)), 1);
        // Inside the panel's frame and the panel.
        const QRect inPanel(icon.mapTo(panel, QPoint(0, 0)), icon.size());
        EXPECT_GE(inPanel.x(), layout().panelFrame(*panel).x()) << rectText(inPanel);
        EXPECT_TRUE(panel->rect().contains(inPanel)) << rectText(inPanel);
        // The bulb itself shows: yellow glass over a grey base.
        const QImage shown = icon.grab().toImage();
        const QColor glass = shown.pixelColor(icon.width() / 2, icon.height() * 35 / 100);
        EXPECT_GT(glass.red(), 200);
        EXPECT_GT(glass.green(), 150);
        EXPECT_LT(glass.blue(), 120);
        const QColor base = shown.pixelColor(icon.width() / 2, icon.height() * 80 / 100);
        EXPECT_LT(std::abs(base.red() - base.blue()), 40) << "a grey base";
    }

    QSize sizeBefore;
};

// Every panel entered for the first time after 最大化 shows its help line's bulb; after the
// window is restored each bulb follows its line again.
TEST_F(PanelPartsTest, EachHelpLineHasItsBulbInPanelsMadeLate)
{
    ASSERT_NO_FATAL_FAILURE(startMaximised());
    for (const HintRow &row : HintRows) {
        ASSERT_NO_FATAL_FAILURE(tab(row.tab, row.writeMode, row.opens));
        expectIconBeforeLine(row);
    }
    m().chrome().NormalCommand_Click();
    quiet();
    ASSERT_EQ(m().size(), sizeBefore);
    for (const HintRow &row : HintRows) {
        ASSERT_NO_FATAL_FAILURE(tab(row.tab, row.writeMode, row.opens));
        expectIconBeforeLine(row);
    }
}

// The fill-in's cover, 30 twips inside the panel's frame, hides the panel in its colour
// while it shows; write what you hear's strip stands right of its frame; the line over the
// video picture spans the picture; the left pane's edge line reaches 405 twips short of the
// window's bottom, over what it borders.
TEST_F(PanelPartsTest, CoverStripAndLinesFollowTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(startMaximised());
    const auto check = [&](const char *what) {
        SCOPED_TRACE(what);
        {
            ASSERT_NO_FATAL_FAILURE(tab(StudyMode::SentenceFillIn, "2", StudyMode::SentenceFillIn));
            QWidget &panel = *p().CurrentWordModePicture;
            QWidget &cover = m().Picture7(14);
            ASSERT_EQ(cover.parentWidget(), &panel);
            const int inset = px(30);
            EXPECT_EQ(cover.geometry(), layout().panelFrame(panel).adjusted(inset, inset, -inset, -inset))
                << rectText(cover.geometry());
            // Shown, it hides the sentence under it in the panel's colour.
            const QLabel &word = p().CurrentWordSenLabel(1);
            const QPoint onWord = word.mapTo(&panel, word.rect().center());
            ASSERT_NE(shownAt(panel, onWord), panel.palette().color(QPalette::Window)) << "the word shows";
            cover.show();
            EXPECT_EQ(shownAt(panel, onWord), panel.palette().color(QPalette::Window)) << "covered";
            cover.hide();
        }
        {
            ASSERT_NO_FATAL_FAILURE(tab(StudyMode::WordOrderDictation, "1", StudyMode::WriteWhatYouHear));
            QWidget &panel = *p().WriteModePicture;
            QWidget &strip = m().Picture7(13);
            ASSERT_EQ(strip.parentWidget(), &panel);
            ASSERT_TRUE(strip.isVisible());
            const QRect frame = layout().panelFrame(panel);
            EXPECT_EQ(strip.geometry(), QRect(frame.x() + frame.width(), strip.y(), px(1935), px(6045)))
                << rectText(strip.geometry());
            EXPECT_TRUE(m().Label1(24).text().isEmpty());
            EXPECT_EQ(m().Label1(24).parentWidget(), &strip);
            EXPECT_EQ(shownAt(strip, QPoint(1, strip.height() / 2)), panel.palette().color(QPalette::Window));
        }
        {
            // The video panel made now, in whatever mode shows.
            p().ready(StudyMode::VideoPlay);
            QLabel &line = m().Label1(50);
            ASSERT_EQ(line.parentWidget(), p().VideoModePicture);
            const QWidget &picture = *p().Picture8();
            EXPECT_EQ(line.geometry(), QRect(picture.x(), picture.y() - px(15), picture.width(), std::max(1, px(15))))
                << rectText(line.geometry()) << rectText(picture.geometry());
            EXPECT_EQ(p().VideoModePicture->width(), m().width() - px(90) - p().VideoModePicture->x());
        }
        {
            QLabel &edge = m().Label1(112);
            const QWidget &area = *m().video().Picture6;
            ASSERT_TRUE(edge.isVisible());
            EXPECT_EQ(edge.x(), area.x() + area.width());
            EXPECT_EQ(edge.y() + edge.height(), m().height() - px(405));
            EXPECT_EQ(m().childAt(edge.x(), edge.y() + edge.height() / 2), &edge) << "in front";
        }
    };
    check("maximised");
    m().chrome().NormalCommand_Click();
    quiet();
    check("restored");
}

// 词义选择's question takes the panel's new size at 最大化, before the next word: the size
// the next word would give it.
TEST_F(PanelPartsTest, MeaningQuestionTakesTheNewSize)
{
    start({.show = true, .quiet = true});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m()));
    ASSERT_NO_FATAL_FAILURE(tab(StudyMode::WordBrowse, "2", StudyMode::WordBrowse));
    m().words().setWordView(3);
    quiet();
    QWidget &question = m().exercises().meaningChoice().SelectModePicture();
    ASSERT_TRUE(question.isVisible());
    const QRect before = question.geometry();
    m().chrome().MaxCommand_Click();
    quiet();
    QWidget &panel = *p().VoiceModePicture;
    const QRect frame = layout().panelFrame(panel).adjusted(1, 1, -1, -1);
    const int top = m().Label1(144).y();
    const QRect expected(frame.x(), top, frame.width(), frame.bottom() + 1 - top);
    EXPECT_EQ(question.geometry(), expected) << rectText(question.geometry());
    EXPECT_NE(question.geometry(), before);
    // The next word keeps it there.
    m().words().VoiceModeCommand_Click(2);
    quiet();
    EXPECT_EQ(question.geometry(), expected);
}

} // namespace
