// The text-recall panel on a real main window over a copy of the demo folder: the three
// cover exercises chosen from its option menu, the clicks that uncover and cover rows
// again, the reset, hover reading, and the exercise kept in the settings file.
#include "app/form1.h"
#include "data/settings_fields.h"
#include "exercises/exercises.h"
#include "fulltext/fulltext.h"
#include "fulltext/text_recall.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "window/window_chrome.h"

#include "lesson_builders.h"
#include "playback/repeat_loop_fixture.h"

#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace {

const QString DefaultBook = QStringLiteral("日常口语入门");

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

class TextRecallTest : public DemoFolderTest
{
protected:
    // `count` sentences with their Chinese, the text-recall panel open.
    Form1 &startRecall(int count = 4)
    {
        QStringList records;
        for (int i = 1; i <= count; ++i)
            records.append(LessonBuilders::record(LessonBuilders::english({QStringLiteral("Word%1").arg(i), u8("again")}),
                                                  u8("中文句子%1").arg(i), QStringLiteral("%1.1").arg(i - 1),
                                                  QStringLiteral("%1.5").arg(i - 1)));
        editLesson(DefaultBook, 1, [&](QString &text) { text = u'*' + records.join(u'*') + u'*'; });
        DemoFormTest::start({.show = true, .quiet = true});
        m().setMode(StudyMode::TextRecall);
        m().form2().ModeSelectProc();
        quiet();
        QCoreApplication::processEvents();
        return m();
    }

    LessonRows &rows() { return m().lesson().opener().rows(); }
    // Stops what a click or hover started, so the next step sees its own play.
    void quiet()
    {
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    }
    bool boxCovered(int i) { return RecallCovers::boxCovered(m(), i); }
    bool chineseShown(int i) { return RecallCovers::chineseShown(m(), i); }
    // The English is readable: the box's text differs from its back.
    bool boxReadable(int i)
    {
        const QPalette p = rows().Text2(i).palette();
        return p.color(QPalette::Text) != p.color(QPalette::Base);
    }

    // Chooses an exercise in the option menu, opened by the panel's option button.
    void choose(int item)
    {
        Form2 &menus = m().form2();
        QTimer::singleShot(0, menus.Yl, [&menus, item] {
            menus.RSW(item).trigger();
            menus.Yl->close();
        });
        QTest::mouseClick(m().fulltext().recall().OptionCommand, Qt::LeftButton);
    }

    void release(QWidget &widget, Qt::MouseButton button)
    {
        QTest::mouseClick(&widget, button, {}, QPoint(4, widget.height() / 2));
    }

    void moveOver(QWidget &widget)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(4, widget.height() / 2), widget.mapToGlobal(QPointF(4, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &move);
    }
};

TEST_F(TextRecallTest, EachExerciseCoversItsSideAndClicksRevealOnlyThat)
{
    Form1 &main = startRecall();
    ASSERT_EQ(main.AllSenCount, 4);
    const struct {
        int item;
        const char *mode;
        const char *hint;
        bool english, chinese; // covered
    } cases[] = {
        {0, "2", "点击遮挡的英文可显示或隐藏，按重置恢复界面", true, false},
        {1, "1", "点击遮挡的中文可显示或隐藏，按重置恢复界面", false, true},
        {2, "3", "点击喇叭图标朗读句子，点击遮挡的英文和中文可显示或隐藏", true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        choose(c.item);
        quiet();
        EXPECT_EQ(main.exercises().ClickMode, u8(c.mode));
        EXPECT_EQ(main.Label1(8).text(), u8(c.hint));
        for (int item = 0; item < 3; ++item)
            EXPECT_EQ(main.form2().RSW(item).isChecked(), item == c.item);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(boxCovered(i), c.english) << i;
            EXPECT_EQ(boxReadable(i), !c.english) << i;
            EXPECT_EQ(chineseShown(i), !c.chinese) << i;
            EXPECT_FALSE(rows().ChineseTextLabel(i).isHidden());
            EXPECT_FALSE(rows().ChinesePointLabel(i).isHidden());
        }

        // The English box: a click shows a covered box and covers it again; in the
        // exercise that covers no English it plays the row and never covers it.
        QLineEdit &box = rows().Text2(2);
        release(box, Qt::LeftButton);
        EXPECT_EQ(main.f, 2);
        EXPECT_EQ(boxCovered(2), false);
        EXPECT_EQ(main.playback().ReadTimer.enabled(), !c.english);
        quiet();
        release(box, Qt::LeftButton);
        EXPECT_EQ(boxCovered(2), c.english);
        // A right click never toggles the box.
        release(box, Qt::RightButton);
        EXPECT_EQ(boxCovered(2), c.english);

        // The Chinese line: toggled only where the exercise covers it.
        release(rows().ChineseTextLabel(3), Qt::LeftButton);
        EXPECT_TRUE(chineseShown(3));
        EXPECT_EQ(main.f, c.chinese ? 3 : 2);
        release(rows().ChinesePointLabel(3), Qt::LeftButton);
        EXPECT_EQ(chineseShown(3), !c.chinese);

        // The reset covers every row again and keeps the exercise and its hint.
        release(rows().ChineseTextLabel(4), Qt::LeftButton);
        if (c.english)
            release(rows().Text2(4), Qt::LeftButton);
        quiet();
        main.lesson().panels().MainPicture->move(0, -40);
        QTest::mouseClick(main.fulltext().recall().ResetCommand, Qt::LeftButton);
        EXPECT_EQ(main.lesson().panels().MainPicture->y(), 0);
        EXPECT_EQ(main.Label1(8).text(), u8(c.hint));
        EXPECT_EQ(main.exercises().ClickMode, u8(c.mode));
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(boxCovered(i), c.english) << i;
            EXPECT_EQ(chineseShown(i), !c.chinese) << i;
        }
    }

    // The exercise is kept for the next start; the rows are covered afresh then.
    main.SetDat();
    EXPECT_EQ(savedSettings().field(SettingsField::ClickMode), u8("3"));
    Form1 &again = startRecall();
    EXPECT_EQ(again.exercises().ClickMode, u8("3"));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(boxCovered(i));
        EXPECT_FALSE(chineseShown(i));
    }
}

// A re-layout of the window covers every row again and brings the list back to its top,
// also when it ran while another mode showed and the panel catches up on its return.
TEST_F(TextRecallTest, AReLayoutCoversTheRowsAgain)
{
    Form1 &main = startRecall();
    ASSERT_EQ(main.exercises().ClickMode, u8("1")); // the Chinese covered
    const auto uncoverAndScroll = [&] {
        release(rows().ChineseTextLabel(3), Qt::LeftButton);
        quiet();
        ASSERT_TRUE(chineseShown(3));
        main.lesson().panels().MainPicture->move(0, -40);
    };
    const auto expectCovered = [&] {
        EXPECT_FALSE(chineseShown(3));
        EXPECT_TRUE(rows().ChineseTextLabel(3).isVisible());
        EXPECT_EQ(main.lesson().panels().MainPicture->y(), 0);
    };

    ASSERT_NO_FATAL_FAILURE(uncoverAndScroll());
    main.chrome().MaxCommand_Click();
    quiet();
    expectCovered();

    ASSERT_NO_FATAL_FAILURE(uncoverAndScroll());
    QTest::mouseClick(main.form2().modeSwitch().tabs().TabImage(int(StudyMode::SentenceStudy)), Qt::LeftButton);
    quiet();
    main.chrome().NormalCommand_Click();
    quiet();
    QTest::mouseClick(main.form2().modeSwitch().tabs().TabImage(int(StudyMode::TextRecall)), Qt::LeftButton);
    quiet();
    ASSERT_EQ(main.mode(), StudyMode::TextRecall);
    expectCovered();
}

// The cover reset ends the re-layout: the list stands at its top even when the current
// sentence lies far below it, where the re-layout's scroll to the sentence took it.
TEST_F(TextRecallTest, AReLayoutEndsWithTheListAtItsTop)
{
    Form1 &main = startRecall(40);
    QWidget &list = *main.lesson().panels().MainPicture;
    ASSERT_GT(list.height(), main.lesson().panels().TextPicture->height() * 2) << "a list that scrolls";
    main.setSentence(40);
    main.lesson().ShowCurrentSentence();
    quiet();
    const std::function<void()> relayouts[] = {[&] { main.chrome().MaxCommand_Click(); },
                                               [&] { main.chrome().NormalCommand_Click(); }};
    for (const auto &relayout : relayouts) {
        main.fulltext().TextScrollSen();
        ASSERT_LT(list.y(), 0) << "the last sentence scrolled into view";
        release(rows().ChineseTextLabel(40), Qt::LeftButton);
        quiet();
        ASSERT_TRUE(chineseShown(40));
        relayout();
        quiet();
        EXPECT_EQ(list.y(), 0);
        EXPECT_FALSE(chineseShown(40));
    }
}

TEST_F(TextRecallTest, HoverReadsEachCoveredRowOnceOnEntering)
{
    Form1 &main = startRecall();
    choose(2); // "听读音点出中英文"
    Playback &play = main.playback();
    quiet();
    ASSERT_TRUE(boxCovered(1));

    moveOver(rows().Text2(1));
    EXPECT_EQ(main.f, 1);
    EXPECT_TRUE(play.ReadTimer.enabled());
    EXPECT_EQ(main.fulltext().LastHoverSen, 1);
    quiet();
    // Moving on inside the row does not play it again.
    moveOver(rows().Text2(1));
    EXPECT_FALSE(play.ReadTimer.enabled());

    // Row 3's English shown: pointing at it plays nothing and is not remembered, so the
    // way back into row 2 plays row 2, and back into row 3's Chinese nothing.
    release(rows().Text2(3), Qt::LeftButton);
    ASSERT_FALSE(boxCovered(3));
    quiet();
    moveOver(rows().Text2(2));
    EXPECT_EQ(main.f, 2);
    EXPECT_TRUE(play.ReadTimer.enabled());
    quiet();
    moveOver(rows().ChineseTextLabel(3));
    EXPECT_FALSE(play.ReadTimer.enabled());
    EXPECT_EQ(main.fulltext().LastHoverSen, 2);
    moveOver(rows().ChinesePointLabel(2));
    EXPECT_FALSE(play.ReadTimer.enabled());
    // Another covered row reads at once.
    moveOver(rows().ChinesePointLabel(4));
    EXPECT_EQ(main.f, 4);
    EXPECT_TRUE(play.ReadTimer.enabled());
    quiet();

    // The other exercises read no row on hover.
    choose(0);
    quiet();
    moveOver(rows().Text2(1));
    EXPECT_FALSE(play.ReadTimer.enabled());
}

TEST_F(TextRecallTest, RightClickOnTheListOpensTheMenuAndTheChecksFollowTheExercise)
{
    Form1 &main = startRecall();
    Form2 &menus = main.form2();
    QTimer::singleShot(0, menus.Yl, [&menus] {
        EXPECT_TRUE(menus.Yl->isVisible());
        menus.RSW(0).trigger(); // "看中文点出英文"
        menus.Yl->close();
    });
    QWidget &list = *main.lesson().panels().MainPicture;
    QTest::mouseClick(&list, Qt::RightButton, {}, QPoint(list.width() - 5, list.height() - 5));
    quiet();
    EXPECT_EQ(main.exercises().ClickMode, u8("2"));
    EXPECT_TRUE(menus.RSW(0).isChecked());
    EXPECT_FALSE(menus.RSW(1).isChecked());
    EXPECT_FALSE(menus.RSW(2).isChecked());

    // A right click on a row is the row's, not the list's: no menu opens.
    bool opened = false;
    QTimer::singleShot(0, menus.Yl, [&menus, &opened] {
        opened = menus.Yl->isVisible();
        menus.Yl->close();
    });
    QTest::mouseClick(&rows().ChineseTextLabel(1), Qt::RightButton, {}, QPoint(4, 4));
    QTest::qWait(20);
    EXPECT_FALSE(opened);

    // A menu closed without a choice leaves the checks on the exercise in force.
    menus.RSW(2).setChecked(true);
    QTimer::singleShot(0, menus.Yl, [&menus] { menus.Yl->close(); });
    QTest::mouseClick(main.fulltext().recall().OptionCommand, Qt::LeftButton);
    EXPECT_TRUE(menus.RSW(0).isChecked());
    EXPECT_FALSE(menus.RSW(2).isChecked());
}

} // namespace

namespace {

// The demo's first lesson in the panel, entered from its tab: each row shows its English
// whole (one line of its font at least, with room for the box's descenders) above the
// Chinese cover, which overlaps none of it, and the help line stands whole below the list,
// on the row of the panel's buttons.
TEST_F(TextRecallTest, EveryRowShowsItsEnglishWholeAboveItsCoverAndTheHelpLineBelowTheList)
{
    DemoFormTest::start({.show = true, .quiet = true});
    ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(int(StudyMode::TextRecall));
    ASSERT_NE(tab, nullptr);
    QTest::mouseClick(tab, Qt::LeftButton);
    quiet();
    QCoreApplication::processEvents();
    ASSERT_EQ(m().mode(), StudyMode::TextRecall);
    ASSERT_EQ(m().exercises().ClickMode, u8("1")) << "the Chinese covered";
    ASSERT_GE(m().AllSenCount, 3);
    for (int i = 1; i <= m().AllSenCount; ++i) {
        SCOPED_TRACE(i);
        const RowLabel &english = rows().EnglishTextLabel(i);
        const QLineEdit &box = rows().Text2(i);
        const int line = english.fontMetrics().height();
        EXPECT_GE(english.height(), line) << english.caption().toStdString();
        EXPECT_GE(box.height(), line + 2);
        EXPECT_EQ(box.text(), english.caption());
        for (const QWidget *cover : {static_cast<const QWidget *>(&rows().ChinesePointLabel(i)),
                                     static_cast<const QWidget *>(&rows().ChineseTextLabel(i))}) {
            EXPECT_TRUE(cover->isVisible());
            EXPECT_FALSE(cover->geometry().intersects(english.geometry())) << cover->objectName().toStdString();
            EXPECT_FALSE(cover->geometry().intersects(box.geometry())) << cover->objectName().toStdString();
        }
        if (i > 1) {
            EXPECT_GE(english.y(), rows().ChinesePointLabel(i - 1).geometry().bottom()) << "under the row above";
        }
    }
    StudyPanels &panels = m().lesson().panels();
    const QLabel &help = *m().fulltext().recall().hint();
    ASSERT_EQ(help.parentWidget(), panels.TextModePicture);
    EXPECT_EQ(help.text(), u8("点击遮挡的中文可显示或隐藏，按重置恢复界面"));
    EXPECT_TRUE(help.isVisible());
    EXPECT_GE(help.width(), help.sizeHint().width());
    EXPECT_GE(help.y(), panels.TextPicture->geometry().bottom()) << "below the list, not over its first row";
    EXPECT_TRUE(panels.TextModePicture->rect().contains(help.geometry()));
    const ImageButton &reset = *m().fulltext().recall().ResetCommand;
    EXPECT_FALSE(help.geometry().intersects(reset.geometry()));
    EXPECT_FALSE(help.geometry().intersects(m().fulltext().recall().OptionCommand->geometry()));
}

} // namespace
