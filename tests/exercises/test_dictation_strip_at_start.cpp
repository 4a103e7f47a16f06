// The score strip of the two scored dictations at a start in test mode: the variant and
// "测试模式" chosen in the dictation's menus, sentences typed or none, the program closed and
// started again over the settings file it wrote; the strip's texts at their size over the
// panel, after the start, after a switch to the full text and back, and after one more
// restart.
#include "app/form1.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "data/study_mode.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "scores/score_window.h"
#include "scores/scores.h"

#include "demo_screen_test.h"
#include "exercises/two_sentence_dictation.h"
#include "menu_press.h"
#include "scores/modal_answer.h"
#include "screen_input.h"
#include "screen_press.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <ostream>

namespace {

using namespace TwoSentenceDictation;

struct Case
{
    const char *name;
    const char *variant; // its row in the dictation menus
    StudyMode mode;
    const char *code; // settings field 33
    bool scored;      // both sentences typed in test mode before the first close
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class DictationStripAtStart : public TwoSentenceDictationTest, public testing::WithParamInterface<Case>
{
protected:

    void pressTab(ImageButton *tab)
    {
        ASSERT_TRUE(tab);
        ScreenPress::click(*tab);
    }

    // The program closed as the learner closes it, which writes its settings file.
    void closeProgram()
    {
        ASSERT_TRUE(form);
        form->close();
        ASSERT_TRUE(form->isHidden());
    }

    // The variant and "测试模式" chosen in the dictation's menus, and with `scored` both
    // sentences typed key by key.
    void chooseInTheMenus(const Case &c)
    {
        ASSERT_NO_FATAL_FAILURE(pressTab(dictationTab()));
        ASSERT_TRUE(isDictation(m().mode()));
        ASSERT_NO_FATAL_FAILURE(MenuPress::chooseItem(menuOf(m().mode()), u8(c.variant), menuAt()));
        ASSERT_EQ(m().mode(), c.mode);
        ASSERT_NO_FATAL_FAILURE(
            MenuPress::choose(menuOf(c.mode), u8("模式选择"), u8("测试模式（计分/只能使用键盘输入）"), menuAt()));
        ASSERT_EQ(m().exercises().WriteTestMode, 1);
        if (!c.scored)
            return;
        QWidget &box = typingBox(c.mode);
        for (int n = 1; n <= 2; ++n) {
            ASSERT_EQ(m().f, n);
            ASSERT_TRUE(QTest::qWaitFor([&] { return m().focusWidget() == &box; }, 2000)) << "sentence " << n;
            answering(QMessageBox::Ok, [&] { ASSERT_TRUE(ScreenInput::typeKeys(m(), u8(Sentences[n - 1]), KeyPace)); });
            if (n == 1) {
                ASSERT_TRUE(ScreenInput::typeKeys(m(), u8(" "), KeyPace));
            }
        }
        ASSERT_EQ(m().Label1(27).text(), u8("2 / 2"));
        if (ScoreWindow *table = m().scores().form25())
            table->close();
    }

    // A caption of the strip whole on screen: shown, its text's width, inside the strip.
    void expectCaption(const QWidget &strip, const QString &text)
    {
        const QLabel *found = nullptr;
        for (const QLabel *label : strip.findChildren<QLabel *>())
            if (label->text() == text)
                found = label;
        ASSERT_TRUE(found) << text.toStdString();
        EXPECT_TRUE(found->isVisible()) << text.toStdString();
        EXPECT_GE(found->width(), found->fontMetrics().horizontalAdvance(text)) << text.toStdString();
        EXPECT_TRUE(strip.rect().contains(QRect(found->mapTo(&strip, QPoint()), found->size()))) << text.toStdString();
    }

    // The strip over the variant's panel with its texts, the sentences scored or none. The
    // badge "本句已听写完成" of the slot-picking panel comes when a scored sentence is shown
    // (`shownSinceScored`), not at its scoring.
    void expectStrip(const Case &c, const char *where, bool shownSinceScored = true)
    {
        SCOPED_TRACE(where);
        ASSERT_EQ(m().mode(), c.mode);
        ASSERT_EQ(m().exercises().WriteTestMode, 1);
        QWidget *panel = p().modePanel(c.mode);
        ASSERT_TRUE(panel);
        ASSERT_TRUE(panel->isVisible());
        QWidget &strip = m().Picture7(27);
        ASSERT_TRUE(strip.isVisible()) << "the score strip";
        EXPECT_EQ(strip.height(), p().px(660));
        EXPECT_GE(strip.width(), p().px(5600));
        const QRect place(strip.mapTo(&m(), QPoint()), strip.size());
        EXPECT_TRUE(QRect(panel->mapTo(&m(), QPoint()), panel->size()).contains(place));
        EXPECT_TRUE(ScreenInput::isOrInside(ScreenPress::widgetAt(strip), &strip)) << "the strip is covered";
        for (const char *text : {"完成句子：", "本句得分：", "每句平均："})
            expectCaption(strip, u8(text));
        EXPECT_EQ(m().Label1(27).text(), c.scored ? u8("2 / 2") : u8("0 / 2"));
        EXPECT_TRUE(m().Label1(27).isVisible());
        if (c.scored) {
            expectCaption(strip, u8("再次测试"));
            EXPECT_EQ(m().Label1(305).text(), u8("100"));
            EXPECT_EQ(m().Label1(316).text(), u8("100"));
            EXPECT_TRUE(p().DoneBadge->isVisible()) << "（完成）";
        } else {
            EXPECT_FALSE(m().Label1(297).isVisible()) << "再次测试";
            EXPECT_FALSE(p().DoneBadge->isVisible()) << "（完成）";
        }
        if (c.mode == StudyMode::FreeSentenceSpelling && shownSinceScored) {
            EXPECT_EQ(m().Picture7(42).isVisible(), c.scored) << "本句已听写完成";
        }
    }

    QString storedField(int field) { return SettingsText::read(setFile()).field(field); }
};

TEST_P(DictationStripAtStart, TheStripStandsAtAStartInTestMode)
{
    const Case &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(startShown());
    ASSERT_EQ(m().CurrentBook, Book);
    ASSERT_NO_FATAL_FAILURE(chooseInTheMenus(c));
    ASSERT_NO_FATAL_FAILURE(expectStrip(c, "chosen in the menus", false));

    ASSERT_NO_FATAL_FAILURE(closeProgram());
    EXPECT_EQ(storedField(SettingsField::ModeIndex), QString::number(int(c.mode)));
    EXPECT_EQ(storedField(SettingsField::WriteMode), u8(c.code));
    EXPECT_EQ(storedField(SettingsField::WriteTestMode), u8("1"));
    ASSERT_NO_FATAL_FAILURE(startExposed());
    ASSERT_NO_FATAL_FAILURE(expectStrip(c, "after the start"));
    EXPECT_TRUE(m().form2().BackTestSet(1).isChecked());
    EXPECT_TRUE(m().form2().PenStudySet(1).isChecked());

    // Another mode hides it, the dictation's tab brings it back.
    ASSERT_NO_FATAL_FAILURE(pressTab(m().form2().modeSwitch().tabs().TabImage(int(StudyMode::FullText))));
    ASSERT_EQ(m().mode(), StudyMode::FullText);
    EXPECT_FALSE(m().Picture7(27).isVisible());
    ASSERT_NO_FATAL_FAILURE(pressTab(dictationTab()));
    ASSERT_NO_FATAL_FAILURE(expectStrip(c, "back from the full text"));

    ASSERT_NO_FATAL_FAILURE(closeProgram());
    ASSERT_NO_FATAL_FAILURE(startExposed());
    ASSERT_NO_FATAL_FAILURE(expectStrip(c, "after the second start"));
}

INSTANTIATE_TEST_SUITE_P(
    ScoredVariants, DictationStripAtStart,
    testing::Values(Case{"HeardWords", "听出哪词写哪词", StudyMode::FreeSentenceSpelling, "5", false},
                    Case{"HeardWordsScored", "听出哪词写哪词", StudyMode::FreeSentenceSpelling, "5", true},
                    Case{"WordOrder", "单词顺序听写", StudyMode::WordOrderDictation, "2", false},
                    Case{"WordOrderScored", "单词顺序听写", StudyMode::WordOrderDictation, "2", true}),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace
