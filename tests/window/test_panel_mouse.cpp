// The mouse over the main window's shared arrays and links, the wheel and the dictation
// button rows: the row places in practice and test mode, and on the real main window over
// a copied demo program folder the wheel's one step per turn, the hover, press and drag of
// the panels and labels, the timing panel's points written into the sentence record, the
// title-bar link and the mail link.
#include "app/form1.h"
#include "data/record_fields.h"
#include "data/slot_names.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/key_focus.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "platform/text_codec.h"
#include "playback/playback.h"
#include "window/dictation_rows.h"
#include "window/panel_mouse.h"
#include "video/video.h"
#include "window/window_chrome.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

// --- Dictation rows ---------------------------------------------------------------------

TEST(DictationRows, DictationRowPlacesInPracticeAndTest)
{
    // Each row feeds DictationRows::compute and gives the full set of expected left edges, in
    // twips. Equal numbers are places shared by two buttons: 0 and 2 share 1230, 4 and 5 share
    // 4815, 1 and 9 share 15.
    const struct {
        const char *what;
        bool test;
        double r;
        bool fillEnabled;
        // From button 3 on the places are 1185 apart, a width of 1170 and a gap of 15: 2445, 3630,
        // 4815, 6000, 7185. In the test row button 7 takes 3630, the place of 6, and button 8
        // takes 4815, the place of 4 and 5.
        std::array<double, 10> lefts;
        // In practice button 4 shows only once button 5 is used up; in test mode it shows although
        // button 5 is still enabled.
        bool write4Visible;
    } rows[] = {
        {"practice, fill button usable", false, 1, true,
         {1230, 15, 1230, 2445, 4815, 4815, 3630, 6000, 7185, 15}, false},
        {"practice, fill button used up", false, 1, false,
         {1230, 15, 1230, 2445, 4815, 4815, 3630, 6000, 7185, 15}, true},
        {"test: hint over previous word, restart over go-on", true, 1, true,
         {1230, 15, 1230, 2445, 4815, 4815, 3630, 3630, 4815, 15}, true},
        {"practice at 1.25: the first place stays at 15", false, 1.25, true,
         {1537.5, 15, 1537.5, 3056.25, 6018.75, 6018.75, 4537.5, 7500, 8981.25, 15}, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh Input for each row, so no value of the row before carries over.
        DictationRows::Input in;
        in.test = row.test;
        in.r = row.r;
        in.write5Enabled = row.fillEnabled;
        const DictationRows::Places places = DictationRows::compute(in);
        for (int i = 0; i < 10; ++i)
            EXPECT_DOUBLE_EQ(places.writeLeft[i], row.lefts[i]) << "WriteCommand(" << i << ")";
        // The wide buttons account for the first places: 15 + 1200 + 15 = 1230, and 1230 + 1200 +
        // 15 = 2445, where button 3 begins.
        for (int i : {0, 1, 2, 9})
            EXPECT_DOUBLE_EQ(places.writeWidth[i], 1200 * row.r) << i;
        for (int i = 3; i <= 8; ++i)
            EXPECT_DOUBLE_EQ(places.writeWidth[i], 1170 * row.r) << i;
        // The value is optional, and reading an empty one is undefined, so the ASSERT has to leave
        // the test before the next line reads it.
        ASSERT_TRUE(places.write4Visible.has_value());
        EXPECT_EQ(*places.write4Visible, row.write4Visible);
    }
}

TEST(DictationRows, SpellingRowFollowsItsReplayButton)
{
    // Four different measures, so that a place worked out from the wrong button's width gives a
    // different number.
    DictationRows::Input in;
    in.back3Left = 3000;
    in.back3Width = 1200;
    in.back7Width = 1100;
    in.back4Width = 1000;
    // Practice: 3, 7, 4, 5 side by side, 15 twips apart.
    DictationRows::Places practice = DictationRows::compute(in);
    // Each place is the one before plus its button's width and the gap: 3000 + 1200 + 15 = 4215,
    // then 4215 + 1100 + 15 = 5330, then 5330 + 1000 + 15 = 6345.
    EXPECT_DOUBLE_EQ(practice.back7Left, 4215);
    EXPECT_DOUBLE_EQ(practice.back4Left, 5330);
    EXPECT_DOUBLE_EQ(practice.back5Left, 6345);
    // Test: 4 over 7, then 5; the last place stays empty. Again: the same row.
    in.test = true;
    // Computed twice from the same input: a place that built on the result of the run before would
    // drift on the second run.
    for (int run = 0; run < 2; ++run) {
        const DictationRows::Places test = DictationRows::compute(in);
        EXPECT_DOUBLE_EQ(test.back7Left, 4215) << run;
        EXPECT_DOUBLE_EQ(test.back4Left, 4215) << run;
        // Button 5 takes the place button 4 has in practice, 4215 + 1100 + 15 = 5330. The step is
        // still the width of button 7; with the 1000 of button 4, which now stands there, it would
        // be 5230.
        EXPECT_DOUBLE_EQ(test.back5Left, 5330) << run;
    }
    // Back to practice: every button at its practice place again.
    in.test = false;
    const DictationRows::Places again = DictationRows::compute(in);
    EXPECT_DOUBLE_EQ(again.back4Left, practice.back4Left);
    EXPECT_DOUBLE_EQ(again.back5Left, practice.back5Left);
}

// --- On the main window -----------------------------------------------------------------

class PanelMouseTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        // An ASSERT inside a helper leaves only that helper. The macro carries its failure up, so
        // that the form is not started over a folder that was not set up.
        ASSERT_NO_FATAL_FAILURE(useDemo());
        start({.show = true});
        // Lets the events queued by showing the window run before a test places its elements.
        QCoreApplication::processEvents();
        ASSERT_FALSE(m().CurrentBook.isEmpty()) << "the demo's lesson opens at start";
    }

    PanelMouse &mouse() { return m().chrome().mouse(); }

    // An element put where the pointer can reach it, on top, in a panel that shows (a
    // widget in a hidden panel gets no mouse events).
    QWidget &place(QWidget &w, QRect rect)
    {
        // The rectangle is in the coordinates of the widget's parent, not of the main window.
        w.setGeometry(rect);
        // Climbs from the element to the main window, which is itself left alone. Every level is
        // shown and raised, since one hidden or covered ancestor is enough to hide the element.
        for (QWidget *widget = &w; widget && widget != form.get(); widget = widget->parentWidget()) {
            widget->show();
            widget->raise();
        }
        return w;
    }

    // A move with `buttons` held, as the window system reports it.
    static void moveWith(QWidget &w, QPoint pos, Qt::MouseButtons buttons)
    {
        // A move has no button that caused it, hence NoButton; the buttons held down go in the
        // next argument, and that is what tells a drag from a hover.
        QMouseEvent move(QEvent::MouseMove, QPointF(pos), w.mapToGlobal(QPointF(pos)), Qt::NoButton, buttons, {});
        // sendEvent returns after the handlers have run, so a test can check the result on its
        // next line without waiting.
        QApplication::sendEvent(&w, &move);
    }
};

TEST_F(PanelMouseTest, FloatingPanelDragsOnlyWithTheLeftButton)
{
    const struct {
        const char *what;
        int panel;
        Qt::MouseButton button;
        QPoint moveBy;
        bool moves;
    } rows[] = {
        {"timing panel, left button", 20, Qt::LeftButton, {30, 12}, true},
        {"study overview, left button", 46, Qt::LeftButton, {-10, 20}, true},
        {"exam centre, right button", 84, Qt::RightButton, {30, 12}, false},
        {"results strip is no drag handle", 55, Qt::LeftButton, {30, 12}, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // The same starting rectangle for each row, so that the expected places all count from
        // (200, 200).
        QWidget &panel = place(m().Picture7(row.panel), QRect(200, 200, 120, 80));
        const QPoint press(10, 10);
        QTest::mousePress(&panel, row.button, {}, press);
        // The origin is taken even where no drag may follow, as with the right button or on the
        // results strip. DragX alone therefore does not show that a drag is going on.
        EXPECT_EQ(m().chrome().DragX, 10) << "any button moves the drag origin";
        // The point is relative to the panel, so the panel moves by the pointer less the origin:
        // (40, 22) less (10, 10) takes it from (200, 200) to (230, 212) in the first row.
        moveWith(panel, press + row.moveBy, row.button);
        EXPECT_EQ(panel.pos(), row.moves ? QPoint(200, 200) + row.moveBy : QPoint(200, 200));
        QTest::mouseRelease(&panel, row.button, {}, press + row.moveBy);
        panel.hide();
    }
}

TEST_F(PanelMouseTest, StudyCountBadgeShowsItsTip)
{
    const struct {
        const char *what;
        // badge, tip and gradeTip are indices into Picture7; label, count and check are indices
        // into Label1.
        int badge, tip, label, count, check, gradeTip;
        const char *studied;
        bool mastered;
        const char *caption;
    } rows[] = {
        {"word browse, mastered", 48, 74, 304, 162, 161, 68, "3", true, "当前单词为生词（已学习3次）已掌握"},
        {"word browse, not mastered", 48, 74, 304, 162, 161, 68, "3", false, "当前单词为生词（已学习3次）"},
        {"fill-in", 47, 73, 301, 157, 158, 70, "12", false, "当前单词为生词（已学习12次）"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        QWidget &badge = place(m().Picture7(row.badge), QRect(300, 100, 40, 20));
        // The tip's caption is built from what these two labels hold: the text "3" gives "已学习3次",
        // and a visible check label adds "已掌握".
        m().Label1(row.count).setText(QString::fromUtf8(row.studied));
        m().Label1(row.check).setVisible(row.mastered);
        // Shown beforehand, as otherwise finding it hidden after the hover would prove nothing.
        m().Picture7(row.gradeTip).show();
        QTest::mouseMove(&badge, QPoint(5, 5));
        moveWith(badge, QPoint(6, 5), Qt::NoButton);

        const QWidget &tip = m().Picture7(row.tip);
        EXPECT_FALSE(tip.isHidden());
        // The badge's left edge, and its top plus its height: 100 + 20 = 120.
        EXPECT_EQ(tip.pos(), QPoint(300, 120)) << "under the badge";
        EXPECT_EQ(m().Label1(row.label).text(), QString::fromUtf8(row.caption));
        // The tip is fitted to its caption, so the width is read after the text has been set. The
        // 90 twips of margin make 6 pixels at 15 twips a pixel and a ratio of 1.
        EXPECT_EQ(tip.width(), m().Label1(row.label).width() + m().tw(90 * m().DpiRatio));
        EXPECT_TRUE(m().Picture7(row.gradeTip).isHidden()) << "the grade tip of the panel goes";
        badge.hide();
    }
}

TEST_F(PanelMouseTest, HoverOverResultsBoxesReleasesTipsAndArmsTheCardHide)
{
    const struct {
        const char *what;
        int box;
        int mode;
        bool hold;      // WordCardHold
        bool tipTimer;  // Timer25(7) still running
        bool tipHidden; // Picture7(17) afterwards
        bool armed;     // Timer25(26) afterwards
    } rows[] = {
        {"fill-in box", 72, 9, false, false, true, true},
        {"fill-in box, the tip's timer still runs", 72, 9, false, true, false, true},
        {"fill-in box, a done word holds the card", 72, 9, true, false, true, false},
        {"dictation strip in free spelling", 27, 11, false, false, true, true},
        {"dictation strip in sentence study: inert", 27, 2, false, false, false, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        m().setMode(studyMode(row.mode));
        mouse().WordCardHold() = row.hold;
        // Every state the handler reads or changes is set again for each row, so that an armed
        // timer or a hidden tip can only come from this row's move.
        m().Timer25(26).setEnabled(false);
        m().Timer25(7).setEnabled(row.tipTimer);
        m().Picture7(17).show();
        QWidget &box = place(m().Picture7(row.box), QRect(400, 300, 100, 40));
        moveWith(box, QPoint(20, 10), Qt::NoButton);
        // The tip goes only when its own timer has stopped, while the card's timer depends on the
        // hold instead: in the second row the tip stays and the card's hide is armed all the same.
        EXPECT_EQ(m().Picture7(17).isHidden(), row.tipHidden);
        EXPECT_EQ(m().Timer25(26).enabled(), row.armed);
        box.hide();
    }
    // The pointer resting on the end-of-list tip stops its timer.
    m().Timer25(7).setEnabled(true);
    // The tip itself answers the pointer differently from the boxes: it stops the timer rather
    // than hiding anything.
    QWidget &tip = place(m().Picture7(17), QRect(100, 100, 80, 30));
    moveWith(tip, QPoint(5, 5), Qt::NoButton);
    EXPECT_FALSE(m().Timer25(7).enabled());
}

TEST_F(PanelMouseTest, FillInReturnGoesBackToTheChosenMode)
{
    const struct {
        const char *what;
        bool bubble;    // Picture7(59) shown
        bool videoWrite;
        double modeAfter;
    } rows[] = {
        {"bubble shown: back to the chosen mode", true, false, 2},
        {"bubble hidden: no return", false, false, 9},
        {"a held video press blocks it", true, true, 9},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        m().setMode(StudyMode::SentenceFillIn);
        // The chosen mode is kept apart from the mode shown: the window is in mode 9 while the tab
        // still remembers 2, which is where a return leads.
        m().form2().modeSwitch().TabModeIndex = StudyMode::SentenceStudy;
        m().Picture7(59).setVisible(row.bubble);
        m().video().VideoWrite = row.videoWrite;
        // Set in every row, because the click must release the hold also when it does not change
        // the mode.
        mouse().WordCardHold() = true;
        QWidget &box = place(m().Picture7(72), QRect(400, 300, 100, 40));
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_EQ(m().ModeIndex, row.modeAfter);
        EXPECT_FALSE(mouse().WordCardHold());
        // The held press blocks one click only: the third row stays in mode 9, but its click has
        // used the flag up.
        EXPECT_FALSE(m().video().VideoWrite);
        box.hide();
    }
}

TEST_F(PanelMouseTest, GradeTagShowsItsTipBelowIt)
{
    const struct {
        // tagLabel and tipLabel are indices into Label1, the other four into Picture7.
        const char *what;
        int tagLabel, box, tip, tipLabel, levelTip, countTip;
    } rows[] = {
        {"word browse", 272, 64, 68, 276, 60, 74},
        {"fill-in, named from the word-browse tag", 273, 65, 70, 277, 69, 73},
    };
    // Only label 272 gets a text. The fill-in row hovers over 273 and still expects this name,
    // which shows that both tips read it from 272.
    m().Label1(272).setText(QStringLiteral("雅思"));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        place(m().Picture7(row.box), QRect(150, 250, 60, 24));
        QLabel &tag = m().Label1(row.tagLabel);
        // Panel and tag get the same numbers, so the expected place of the tip is the same
        // whichever of the two it is taken from.
        place(tag, QRect(150, 250, 60, 24));
        m().Picture7(row.levelTip).show();
        m().Picture7(row.countTip).show();
        moveWith(tag, QPoint(5, 5), Qt::NoButton);

        const QWidget &tip = m().Picture7(row.tip);
        EXPECT_FALSE(tip.isHidden());
        EXPECT_EQ(m().Label1(row.tipLabel).text(), QStringLiteral("雅思词汇"));
        // With a ratio of 1 and 15 twips a pixel the gap is 2 pixels, which puts the tip at 250 +
        // 24 + 2 = 276.
        EXPECT_EQ(tip.pos(), QPoint(150, 250 + 24 + m().tw(30 * m().DpiRatio)));
        EXPECT_EQ(tip.width(), m().Label1(row.tipLabel).width() + m().tw(120 * m().DpiRatio));
        EXPECT_TRUE(m().Picture7(row.levelTip).isHidden());
        EXPECT_TRUE(m().Picture7(row.countTip).isHidden());
        tag.hide();
    }
}

TEST_F(PanelMouseTest, EdgeStripsResizeTheWindowAndStoreTheSize)
{
    m().chrome().WindowsMode = QStringLiteral("0");
    // Large enough that the sizes below stay above the window's minimum, which would otherwise cut
    // the inward drag short.
    m().resize(1200, 800);
    QCoreApplication::processEvents();
    ASSERT_EQ(m().size(), QSize(1200, 800));
    // The rows build on each other: the second starts from the 1240 x 800 the first leaves, and
    // the third expects no change from the second.
    const struct {
        const char *what;
        int strip;
        QPoint pointer; // in the strip
        Qt::MouseButtons buttons;
        QSize expected;
        Qt::CursorShape cursor;
    } rows[] = {
        {"right edge outward", 237, {40, 5}, Qt::LeftButton, {1240, 800}, Qt::SizeHorCursor},
        {"bottom edge inward", 238, {5, -30}, Qt::LeftButton, {1240, 770}, Qt::SizeVerCursor},
        {"moving without a button only sets the pointer", 237, {50, 5}, Qt::NoButton, {1240, 770}, Qt::SizeHorCursor},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        QLabel &strip = m().Label1(row.strip);
        place(strip, QRect(10, 10, 20, 20));
        // The pointer's place in the strip is added to the window's size along that strip's
        // direction: 1200 + 40 = 1240 and 800 - 30 = 770. A point outside the 20 x 20 strip is
        // normal here, as the pointer runs ahead of it in a drag.
        moveWith(strip, row.pointer, row.buttons);
        EXPECT_EQ(m().size(), row.expected);
        EXPECT_EQ(strip.cursor().shape(), row.cursor);
    }
    // The release stores the window's size in twips.
    QLabel &right = m().Label1(237);
    QTest::mouseClick(&right, Qt::LeftButton, {}, QPoint(2, 2));
    // The moves alone need not store anything; the release does. A width of 1240 pixels is stored
    // as 1240 * 15 = 18600.
    EXPECT_EQ(m().Slots.TM(Slot::WindowWidth), QString::number(m().width() * 15));
    EXPECT_EQ(m().Slots.TM(Slot::WindowHeight), QString::number(m().height() * 15));
}

TEST_F(PanelMouseTest, TimingPointsWriteFieldsThreeAndFourOfTheRecord)
{
    // Record 2 is the one written and record 1 the witness that its neighbour is untouched, so the
    // lesson needs both.
    ASSERT_GE(m().BasicLabel.count(), 2);
    m().setSentence(2);
    // Showing the sentence loads the values the timing points are compared with, so it has to come
    // before the first press.
    m().lesson().ShowCurrentSentence();
    SentenceShow &shown = m().lesson().show();
    ASSERT_EQ(shown.AdjustIndex, 2);
    const QString before = m().BasicLabel.record(2);
    const QString otherRecord = m().BasicLabel.record(1);
    const QString originalEnd = RecordFields::field(before, 4);

    // The indices run against the order on screen: 124 is the start point and 123 the end point.
    QLabel &startLabel = m().Label1(124);
    QLabel &endLabel = m().Label1(123);
    place(startLabel, QRect(20, 500, 60, 20));
    place(endLabel, QRect(100, 500, 60, 20));

    // The start point: the position into the start box and field 3; field 4 keeps the
    // record's end.
    QTest::mousePress(&startLabel, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&startLabel, Qt::LeftButton, {}, QPoint(5, 5));
    const QString start = mouse().Text1(0).text();
    EXPECT_FALSE(start.isEmpty());
    QString record = m().BasicLabel.record(2);
    EXPECT_EQ(RecordFields::field(record, 3), start);
    EXPECT_EQ(RecordFields::field(record, 4), originalEnd);
    // The record is one string written back as a whole, so the fields beside the changed one are
    // checked for having come through unaltered.
    for (int k : {1, 2, 5, 6, 7})
        EXPECT_EQ(RecordFields::field(record, k), RecordFields::field(before, k)) << "field " << k;
    EXPECT_EQ(m().BasicLabel.record(1), otherRecord);

    // A second point on the same sentence compares with the refreshed values: the start
    // typed into its box reaches the record with the end point.
    mouse().Text1(0).setText(QStringLiteral("3.5"));
    QTest::mousePress(&endLabel, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&endLabel, Qt::LeftButton, {}, QPoint(5, 5));
    record = m().BasicLabel.record(2);
    // Only the end label was pressed, yet field 3 changes too: a point writes both boxes, not just
    // its own.
    EXPECT_EQ(RecordFields::field(record, 3), QStringLiteral("3.5"));
    EXPECT_EQ(RecordFields::field(record, 4), mouse().Text1(1).text());
    // The kept values must follow the record, or the next point on this sentence would be compared
    // with old ones.
    EXPECT_EQ(shown.AdjustStart, QStringLiteral("3.5"));
    EXPECT_EQ(shown.AdjustEnd, mouse().Text1(1).text());

    // The lesson file holds the new record.
    EXPECT_TRUE(m().BasicLabel.lessonText().contains(record));
}

TEST_F(PanelMouseTest, SetModeCommandShowsThePracticeOrTestRow)
{
    StudyPanels &p = m().lesson().panels();
    ImageButton *fill = &p.button(QStringLiteral("WriteCommand(5)"));
    ImageButton *goOn = &p.button(QStringLiteral("WriteCommand(4)"));
    ImageButton *previousWord = &p.button(QStringLiteral("WriteCommand(6)"));
    const struct {
        const char *what;
        double testMode;
        bool fillEnabled;
        bool goOnShown;
    } rows[] = {
        {"practice, fill button usable", 0, true, false},
        {"practice, fill button used up", 0, false, true},
        {"test", 1, true, true},
    };
    // Disabled once before the loop and not touched again, so each row also shows that laying out
    // the row does not enable it.
    previousWord->setEnabled(false);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        m().exercises().WriteTestMode = row.testMode;
        // SetModeCommand takes the fill button's own enabled state as input, so it has to be set
        // before the call.
        fill->setEnabled(row.fillEnabled);
        m().chrome().SetModeCommand();
        EXPECT_EQ(!goOn->isHidden(), row.goOnShown);
        EXPECT_FALSE(previousWord->isOwnEnabled()) << "stays disabled";
        const double r = m().DpiRatio;
        // The first place is not multiplied by the ratio, unlike the others.
        EXPECT_EQ(p.button(QStringLiteral("WriteCommand(1)")).x(), m().tw(15));
        EXPECT_EQ(p.button(QStringLiteral("WriteCommand(2)")).x(), m().tw(1230 * r));
        EXPECT_EQ(previousWord->x(), m().tw(3630 * r));
        // Go-on and fill share one place, so in practice go-on must stay hidden for as long as
        // fill can be used.
        EXPECT_EQ(goOn->x(), m().tw(4815 * r));
        EXPECT_EQ(fill->x(), m().tw(4815 * r));
        EXPECT_EQ(p.button(QStringLiteral("WriteCommand(0)")).width(), m().tw(1200 * r));
        EXPECT_EQ(goOn->width(), m().tw(1170 * r));
    }
}

// Catches the mail link's URL instead of starting a mail program.
class MailCatcher : public QObject
{
    Q_OBJECT
public:
    // A list and not a single value, so that a link opened twice by one click shows as a size of
    // 2.
    QList<QUrl> urls;
public Q_SLOTS:
    // QDesktopServices calls this by its name through the meta-object, so it must stay a slot
    // called "open" that takes a QUrl; a rename would still compile.
    void open(const QUrl &url) { urls.append(url); }
};

TEST_F(PanelMouseTest, TitleLinksAndTheMailLink)
{
    // Two things bear this name: mouse().RegLabel() is the label on the title bar, while
    // chrome().RegLabel, set further down, is the caption that decides what a click does.
    QLabel &link = mouse().RegLabel();
    m().Picture7(7).setGeometry(600, 0, 200, 40);
    m().Picture7(7).show();
    m().Picture7(7).raise();
    link.show();
    const QPoint at = link.pos();
    const struct {
        const char *what;
        const char *caption;
        bool panelShown;
        bool menuShown;
    } rows[] = {
        {"voice engine", "语音", true, false},
        {"again: the panel stays", "语音", true, false},
        {"more menu", "更多", false, true},
        {"another caption: nothing", "其他", false, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // The row's own text drives the set-up: only the row whose text begins with "again" starts
        // with the panel open. Rewording it would silently turn it into a copy of the first row.
        m().Picture7(12).setVisible(row.panelShown && QLatin1String(row.what).startsWith(QLatin1String("again")));
        m().chrome().RegLabel = QString::fromUtf8(row.caption);
        QTest::mousePress(&link, Qt::LeftButton, {}, QPoint(3, 3));
        // The link sinks by 15 twips both ways while it is pressed, and the release has to take
        // back exactly that, or it would wander with every click.
        EXPECT_EQ(link.pos(), at + QPoint(m().tw(15 * m().DpiRatio), m().tw(15 * m().DpiRatio)));
        QTest::mouseRelease(&link, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(link.pos(), at) << "back where it was";
        EXPECT_EQ(!m().Picture7(12).isHidden(), row.panelShown);
        EXPECT_EQ(mouse().MoreSoftware().isVisible(), row.menuShown);
        // Closed after each row, so that the last one cannot find the menu still open from "更多".
        mouse().MoreSoftware().hide();
    }
    QStringList items;
    for (const QAction *item : mouse().MoreSoftware().actions())
        items << item->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("常见问题"), QStringLiteral("下载离线语音包"), QStringLiteral("访问主页")}));

    MailCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
    QLabel &mail = mouse().mailLabel();
    place(mail, QRect(300, 600, 10, 12));
    QTest::mouseClick(&mail, Qt::LeftButton, {}, QPoint(3, 3));
    // The handler holds for the whole process and the catcher is local to this test, so it is
    // removed before the ASSERT below, which could leave the test early.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.first(), QUrl(QStringLiteral("mailto:") + mouse().SupportMailAddress));
}

TEST_F(PanelMouseTest, WheelOverTheMainWindowScrollsTheTextView)
{
    StudyPanels &p = m().lesson().panels();
    m().setMode(StudyMode::TextRecall);
    p.showMode(StudyMode::TextRecall);
    // Content four times the view's height, at its top, with the thumb shown.
    p.MainPicture->resize(p.MainPicture->width(), p.TextPicture->height() * 4);
    // Three view heights of content lie below the view, room for the three steps down; the rows
    // that come back to the top then meet the limit at 0.
    p.MainPicture->move(p.MainPicture->x(), 0);
    p.MoveImage->show();
    const int step = m().tw(500 * m().DpiRatio);
    const auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(50, 50), m().mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&m(), &event);
        return event.isAccepted();
    };
    // Each turn is one step, whatever its size; only its sign gives the direction.
    const struct {
        const char *what;
        int delta;
        int top; // MainPicture's top afterwards
        const char *direction;
    } rows[] = {
        {"towards the user: one step down", -120, -step, "-"},
        {"a touchpad's part of a notch: one step", -30, -2 * step, "-"},
        {"two notches in one turn: one step", -240, -3 * step, "-"},
        {"away: one step back", 120, -2 * step, "+"},
        {"two notches away: one step", 240, -step, "+"},
        {"no distance counts as away", 0, 0, "+"},
        {"at the top it stays", 120, 0, "+"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_TRUE(wheel(row.delta));
        EXPECT_EQ(p.MainPicture->y(), row.top);
        EXPECT_EQ(mouse().MouseWheel1, QLatin1String(row.direction));
    }
    // A horizontal turn passes on and steps nothing.
    wheel(-120);
    // Its vertical part is 0, which a vertical turn counts as "away". The step down just before
    // makes a mistake visible: the top would go back to 0 and the direction to "+".
    QWheelEvent sideways(QPointF(50, 50), m().mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(-120, 0),
                         Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&m(), &sideways);
    EXPECT_EQ(p.MainPicture->y(), -step);
    EXPECT_EQ(mouse().MouseWheel1, QStringLiteral("-"));
    // In another mode the wheel scrolls nothing.
    m().setMode(StudyMode::SentenceStudy);
    wheel(-120);
    EXPECT_EQ(p.MainPicture->y(), -step);
}

#include "test_panel_mouse.moc"

// The header piece in the place of the absent video tab: shown, as large as a tab, it
// drags the window with the left button only (storing its place, the media-player window
// following), and a double click on it maximises the window.
TEST_F(PanelMouseTest, TheHeaderPieceDragsTheWindow)
{
    ModeTabs &tabs = m().form2().modeSwitch().tabs();
    QLabel &piece = *tabs.IconImage20;
    ASSERT_TRUE(piece.isVisible()) << "the demo lesson has no video";
    EXPECT_GE(piece.width(), tabs.TabImage(1)->width());
    EXPECT_GE(piece.height(), tabs.TabImage(1)->height());
    const QPoint start = m().pos();
    const QPoint press(10, 10);
    struct Row
    {
        Qt::MouseButton button;
        QPoint moveBy;
        bool moves;
    };
    // The right button comes first, while the window is still at its start, and each row measures
    // from where the window stands then.
    for (const Row &row : {Row{Qt::RightButton, {30, 12}, false}, Row{Qt::LeftButton, {30, 12}, true}}) {
        SCOPED_TRACE(int(row.button));
        const QPoint before = m().pos();
        QTest::mousePress(&piece, row.button, {}, press);
        moveWith(piece, press + row.moveBy, row.button);
        // The release is given the same local point although the piece has already moved along
        // with the window. It must not move the window a second time, to (60, 24).
        QTest::mouseRelease(&piece, row.button, {}, press + row.moveBy);
        EXPECT_EQ(m().pos(), row.moves ? before + row.moveBy : before);
    }
    EXPECT_EQ(m().pos(), start + QPoint(30, 12));
    EXPECT_EQ(m().Slots.TM(Slot::WindowLeft), QString::number(m().x() * 15));
    EXPECT_EQ(m().Slots.TM(Slot::WindowTop), QString::number(m().y() * 15));
    // Checked only where a media-player window exists and the backup engine is not in use;
    // otherwise this part is passed over without a failure.
    if (QWidget *player = m().video().VideoForm; player && !m().playback().backupEngine()) {
        EXPECT_EQ(player->pos(), m().pos() + QPoint(m().tw(105 * m().DpiRatio), m().tw(1670 * m().DpiRatio)));
    }

    QTest::mouseDClick(&piece, Qt::LeftButton, {}, press);
    EXPECT_EQ(m().chrome().WindowsMode, QStringLiteral("1")) << "maximised";
}
