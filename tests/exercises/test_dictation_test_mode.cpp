// Practice and test mode of the scored dictations in the main window over a copy of the
// demo program folder: the four switches from the two menus and what follows them, the
// mode kept over a restart; "再次测试" of the dictation on a lesson whose notes and Chinese
// look like scores; and the end of the lesson exam after the dictation.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/slot_names.h"
#include "data/study_list.h"
#include "data/study_list_record.h"
#include "exercises/exercises.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/link_labels.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "scores/scores.h"
#include "window/window_chrome.h"
#include "window/window_layout.h"

#include "dictation_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QTest>

#include <limits>


namespace {

class DictationTestMode : public DictationForm
{
protected:
    // The mode as every place that shows it reads it. The menus hide the sentence counter
    // Label1(71) in test mode; a start shows it in either mode (`restarted`).
    void expectMode(bool test, const char *where, bool restarted = false)
    {
        Form2 &menus = m().form2();
        EXPECT_EQ(m().exercises().WriteTestMode, test ? 1 : 0) << where;
        EXPECT_EQ(menus.PenStudySet(1).isChecked(), test) << where;
        EXPECT_EQ(menus.BackTestSet(1).isChecked(), test) << where;
        EXPECT_EQ(menus.PenStudySet(0).isChecked(), !test) << where;
        EXPECT_EQ(menus.BackTestSet(0).isChecked(), !test) << where;
        EXPECT_EQ(m().Label1(71).isHidden(), test && !restarted) << where;
        EXPECT_EQ(menus.WriteSetList(0).isVisible(), test) << where;
        EXPECT_EQ(menus.WriteSetList(1).isVisible(), test) << where;
        EXPECT_EQ(menus.ms7->isVisible(), test) << where;
        EXPECT_EQ(menus.SetBackPass(2).isVisible(), test) << where;
        EXPECT_EQ(menus.SetBackPass(3).isVisible(), test) << where;
        EXPECT_TRUE(menus.SetBackPass(4).isVisible()) << where;
        EXPECT_EQ(menus.OpenAutoCue->isVisible(), !test) << where;
        EXPECT_EQ(menus.rvt->isVisible(), !test) << where;
    }
    // The texts of the message boxes open now, answered with their button in turn (a box
    // opened by an answer is answered too).
    QStringList answerBoxes()
    {
        QStringList texts;
        for (int round = 0; round < 10; ++round) {
            QList<QMessageBox *> boxes = m().findChildren<QMessageBox *>();
            boxes.removeIf([](QMessageBox *box) { return !box->isVisible(); });
            if (boxes.isEmpty())
                break;
            for (QMessageBox *box : boxes) {
                texts << box->text();
                box->buttons().first()->click();
            }
            QCoreApplication::processEvents();
        }
        return texts;
    }
};

TEST_F(DictationTestMode, SwitchesFromBothMenusSetEveryItem)
{
    start({.show = true, .quiet = true});
    Form2 &menus = m().form2();
    expectMode(false, "the demo starts in practice mode");

    m().S4 = QStringLiteral("85"); // the current sentence has a stored score
    menus.BackTestSet(1).trigger();
    expectMode(true, "test from BackSet");
    EXPECT_FALSE(m().Picture7(27).isHidden()); // the score panel
    EXPECT_FALSE(m().lesson().panels().DoneBadge->isHidden());
    EXPECT_FALSE(m().Picture7(42).isHidden());
    EXPECT_FALSE(menus.CueOption->isVisible());

    // Practice from BackSet: the word-order menu shows practice too, and no automatic hint
    // is asked for even with the automatic hints on.
    menus.OpenAutoCue->setText(QStringLiteral("关闭自动提示"));
    m().exercises().Timer20.setEnabled(false);
    menus.BackTestSet(0).trigger();
    expectMode(false, "practice from BackSet");
    EXPECT_TRUE(m().Picture7(27).isHidden());
    EXPECT_TRUE(m().lesson().panels().DoneBadge->isHidden());
    EXPECT_TRUE(m().Picture7(42).isHidden());
    EXPECT_TRUE(menus.CueOption->isVisible());
    EXPECT_FALSE(m().exercises().Timer20.enabled());

    m().S4.clear(); // an unscored sentence: no badges in test mode
    menus.PenStudySet(1).trigger();
    expectMode(true, "test from WriteSet");
    EXPECT_TRUE(m().lesson().panels().DoneBadge->isHidden());
    EXPECT_FALSE(menus.WriteSetNum(2).isVisible());

    // Practice from WriteSet asks for the automatic hint step when the hints are on.
    menus.PenStudySet(0).trigger();
    expectMode(false, "practice from WriteSet");
    EXPECT_TRUE(menus.WriteSetNum(2).isVisible());
    EXPECT_TRUE(m().exercises().Timer20.enabled());
    m().exercises().Timer20.setEnabled(false);
    menus.OpenAutoCue->setText(QStringLiteral("开启自动提示"));
    menus.PenStudySet(0).trigger();
    EXPECT_FALSE(menus.CueOption->isVisible());
    EXPECT_FALSE(m().exercises().Timer20.enabled());
}

// After a full mark in a test pass of the dictation by word order, the strip's texts read
// whole: inside the panel's frame, clear of its line, and on each row one after another
// with room between them ("（完成）" after the score "100", then "每句平均：").
TEST_F(DictationTestMode, ScoreStripOfAFullMarkReadsWholeInsideThePanel)
{
    start({.show = true, .quiet = true});
    m().form2().LookWriteModeSet(0).trigger();
    m().form2().PenStudySet(1).trigger();
    QTest::mouseClick(m().form2().modeSwitch().tabs().TabImage(int(StudyMode::WordOrderDictation)), Qt::LeftButton);
    ASSERT_EQ(m().mode(), StudyMode::WordOrderDictation);
    StudyPanels &p = m().lesson().panels();
    QLineEdit &box = *p.WriteWordText();
    for (int i = 1; i <= m().lesson().show().SenWordCount; ++i)
        if (i == m().exercises().WriteWordIndex && !box.isHidden())
            QTest::keyClicks(&box, p.WriteWordLabel(i).text() + u' ');
    ASSERT_TRUE(m().Picture7(5).isVisible()) << "the sentence is complete";
    ASSERT_EQ(p.ScoreLabel->text(), QStringLiteral("100"));

    QWidget &strip = m().Picture7(27);
    ASSERT_TRUE(strip.isVisible());
    QWidget &panel = *p.modePanel(StudyMode::WordOrderDictation);
    const QFrame &frame = m().chrome().layout().ModeShape(5, panel);
    const QRect inside = QRect(frame.mapTo(&m(), QPoint(0, 0)), frame.size()).adjusted(1, 1, -1, -1);
    QMap<int, QMap<int, QRect>> rows; // top -> left -> the text's place in the window
    for (const QWidget *item : strip.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!item->isVisible())
            continue;
        const QRect place(item->mapTo(&m(), QPoint(0, 0)), item->size());
        EXPECT_GT(place.width(), 0);
        EXPECT_GT(place.left(), inside.left()) << "clear of the frame's line: " << item->accessibleName().toStdString();
        EXPECT_TRUE(inside.contains(place)) << item->accessibleName().toStdString();
        if (qobject_cast<const QLabel *>(item) && !static_cast<const QLabel *>(item)->text().isEmpty())
            rows[item->y()][place.left()] = place;
    }
    const QRect badge(p.DoneBadge->mapTo(&m(), QPoint(0, 0)), p.DoneBadge->size());
    ASSERT_TRUE(p.DoneBadge->isVisible());
    rows[p.DoneBadge->y()][badge.left()] = badge;
    ASSERT_TRUE(rows.contains(0));
    for (const auto &row : rows) {
        int end = std::numeric_limits<int>::min();
        for (const QRect &text : row) {
            EXPECT_GT(text.left(), end) << "a text of the strip's row starts after the one before it ends";
            end = text.right();
        }
    }
}

TEST_F(DictationTestMode, TestModeIsKeptOverARestart)
{
    start({.quiet = true});
    m().form2().PenStudySet(1).trigger();
    m().SetDat();
    start({.quiet = true});
    expectMode(true, "after the restart", true);
    m().form2().BackTestSet(0).trigger();
    m().SetDat();
    start({.quiet = true});
    expectMode(false, "after the second restart", true);
}

TEST_F(DictationTestMode, RetestClearsOnlyTheScoreFields)
{
    make();
    // Every sentence scored; the notes and the Chinese of two sentences look like scores.
    editLesson(1, [](int n, const QString &record) {
        QString edited = RecordFields::withField(record, SentenceRecord::DictationScore, QString::number(60 + n));
        if (n == 2)
            edited = RecordFields::withField(edited, SentenceRecord::Note, QStringLiteral("85（拼写正确）（正确）"));
        if (n == 3)
            edited = RecordFields::withField(edited, SentenceRecord::Chinese, QStringLiteral("100"));
        return edited;
    });
    start({.show = true, .quiet = true});
    const int sentences = m().SenCountLabel;
    ASSERT_GT(sentences, 3);
    EXPECT_EQ(m().Label1(27).text(), QStringLiteral("%1 / %1").arg(sentences));
    EXPECT_FALSE(m().Label1(297).isHidden());

    // Two dictation scores are in the lesson's history: the pass that begins is the third.
    StudyList &list = m().StudyListText;
    const int record = list.find(m().Label1(13).text());
    ASSERT_GE(record, 0);
    list.setField(record, StudyListRecord::DictationScores, QStringLiteral("$085$100$"));
    m().setSentence(5);

    m().form2().links().Label1_Click(297); // "再次测试"
    EXPECT_EQ(m().f, 1);
    EXPECT_EQ(m().Label1(27).text(), QStringLiteral("0 / %1").arg(sentences));
    EXPECT_TRUE(m().Label1(297).isHidden());
    EXPECT_EQ(m().Label1(296).text(), QStringLiteral("[第3遍]"));
    EXPECT_EQ(m().Label1(316).text(), QStringLiteral("0"));
    EXPECT_TRUE(m().Label1(306).text().isEmpty());

    const QStringList records = lessonRecords();
    ASSERT_EQ(records.size(), sentences);
    for (int i = 0; i < records.size(); ++i)
        EXPECT_TRUE(RecordFields::field(records.at(i), SentenceRecord::DictationScore).isEmpty()) << i + 1;
    EXPECT_EQ(RecordFields::field(records.at(1), SentenceRecord::Note), QStringLiteral("85（拼写正确）（正确）"));
    EXPECT_EQ(RecordFields::field(records.at(2), SentenceRecord::Chinese), QStringLiteral("100"));

    // Opened again, the lesson counts no score from the note or the Chinese.
    m().LoadData();
    EXPECT_EQ(m().Label1(27).text(), QStringLiteral("0 / %1").arg(sentences));
}

TEST_F(DictationTestMode, DictationEndsTheExam)
{
    start({.show = true, .quiet = true});
    Scores &scores = m().scores();
    const int record = m().StudyListText.find(m().Label1(13).text());
    ASSERT_GE(record, 0);

    // Outside an exam nothing happens.
    m().setMode(StudyMode::WordOrderDictation);
    m().Label1(306).setText(QStringLiteral("087"));
    m().exercises().WriteTestEnd();
    EXPECT_TRUE(answerBoxes().isEmpty());
    EXPECT_EQ(m().mode(), StudyMode::WordOrderDictation);

    scores.ExamBarVisible = true;
    m().Picture7(89).show();
    scores.TestNum = QStringLiteral("52.7");
    m().Label1(371).setText(QStringLiteral("1"));
    m().exercises().WriteTestEnd();
    // The exam is left before its result boxes are answered, so closing the program while
    // they show loses nothing.
    EXPECT_EQ(m().mode(), StudyMode::FullText);
    EXPECT_FALSE(scores.ExamBarVisible);
    EXPECT_EQ(answerBoxes(), (QStringList{QStringLiteral("听写测试得分：87"),
                                          QStringLiteral("本次考试完成，您的成绩为：78分")}));
    EXPECT_EQ(scores.TestNum, QStringLiteral("78"));
    EXPECT_FALSE(scores.ExamBarVisible);
    EXPECT_TRUE(m().Picture7(89).isHidden());
    EXPECT_EQ(m().mode(), StudyMode::FullText);
    EXPECT_EQ(m().Label1(371).text(), QStringLiteral("2"));

    const StudyList stored = StudyList::read(StudyList::location(m().LastBook).path());
    const int storedRecord = stored.find(m().Label1(13).text());
    ASSERT_GE(storedRecord, 0);
    EXPECT_EQ(stored.field(storedRecord, StudyListRecord::NextExam), QStringLiteral("2"));
}

} // namespace
