// The lesson exam run by presses from "考试中心" to its score window after each of the three
// dictation variants was chosen in the dictation's menu: the exam's dictation in the scored
// variant's panel, with its tab and the score strip over that panel, its sentences typed key
// by key and counted; the exam's end; and the learner's own variant afterwards (its code, its
// rows in the three menus, the settings file, the dictation tab's panel and strip), through a
// second exam, after leaving by "×" and across a restart in the dictation; and a variant
// picked in the exam's dictation, the learner's from then on, also across a restart.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "data/study_list.h"
#include "data/study_list_record.h"
#include "data/study_mode.h"
#include "exercises/choice_listen.h"
#include "exercises/choice_meaning.h"
#include "exercises/exercises.h"
#include "exercises/fill_in.h"
#include "exercises/free_spelling.h"
#include "exercises/ordering.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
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
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>

#include <ostream>

namespace {

using namespace TwoSentenceDictation;

// A variant as the learner chooses it, and the variant of the exam's dictation after it.
struct Variant
{
    const char *caption; // its row in the three variant menus
    int row;
    const char *code; // WriteMode, settings field 33
    StudyMode mode;
};
struct Chosen
{
    const char *name;
    Variant learners;
    Variant exams;
};

void PrintTo(const Chosen &chosen, std::ostream *os)
{
    *os << chosen.name;
}

const Variant WordOrderRow{"单词顺序听写", 0, "2", StudyMode::WordOrderDictation};
const Variant HeardWordsRow{"听出哪词写哪词", 1, "5", StudyMode::FreeSentenceSpelling};
const Variant SentenceSpellingRow{"句子自由拼写", 2, "1", StudyMode::WriteWhatYouHear};

const Chosen WordOrder{"WordOrder", WordOrderRow, WordOrderRow};
const Chosen HeardWords{"HeardWords", HeardWordsRow, HeardWordsRow};
// The unscored variant: the exam's dictation is 听出哪词写哪词 in its place.
const Chosen SentenceSpelling{"SentenceSpelling", SentenceSpellingRow, HeardWordsRow};

class ExamVariantTest : public TwoSentenceDictationTest
{
protected:

    // The window as the learner finds it at a start, in the lesson of two sentences.
    void startInTheLesson()
    {
        ASSERT_NO_FATAL_FAILURE(startShown());
        ASSERT_EQ(m().CurrentBook, Book);
        ASSERT_EQ(m().SenCountLabel, 2);
        m().exercises().WriteTestMode = 0;
    }


    void pressTab(StudyMode mode)
    {
        ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(int(mode));
        ASSERT_TRUE(tab);
        ScreenPress::click(*tab);
        ASSERT_EQ(m().mode(), mode);
    }

    // The variant chosen in the menu of the dictation panel that the tab shows, then back
    // to the full text.
    void choose(const Chosen &chosen)
    {
        ImageButton *tab = dictationTab();
        ASSERT_TRUE(tab);
        ScreenPress::click(*tab);
        ASSERT_TRUE(isDictation(m().mode()));
        ASSERT_NO_FATAL_FAILURE(MenuPress::chooseItem(menuOf(m().mode()), u8(chosen.learners.caption), menuAt()));
        ASSERT_EQ(m().mode(), chosen.learners.mode);
        ASSERT_NO_FATAL_FAILURE(pressTab(StudyMode::FullText));
    }

    // "考试中心" in the full text's menu, then the centre's "开始考试".
    void startExam()
    {
        ASSERT_NO_FATAL_FAILURE(MenuPress::chooseItem(*m().form2().AllModeSet, u8("考试中心"), menuAt()));
        QWidget &centre = m().Picture7(84);
        ASSERT_TRUE(centre.isVisible());
        QWidget *begin = centre.findChild<QWidget *>(u8("Command12(38)"));
        ASSERT_TRUE(begin);
        ASSERT_EQ(answering(QMessageBox::Ok, [&] { ScreenPress::click(*begin); }), QStringList());
        ASSERT_TRUE(m().scores().ExamBarVisible);
        ASSERT_EQ(m().mode(), StudyMode::WordBrowse);
    }

    // A press at `at` in `widget`, through the window.
    void pressAt(QWidget &widget, QPoint at)
    {
        QTest::mouseClick(m().windowHandle(), Qt::LeftButton, {}, widget.mapTo(&m(), at));
    }

    // `keys` typed one by one into the window's focus.
    void type(const QString &keys)
    {
        ASSERT_TRUE(ScreenInput::typeKeys(m(), keys, KeyPace)) << "no control of the window has the focus";
    }

    static QString subjectEnd(const char *subject, const char *next)
    {
        return u8(subject) + u8("得分：100分，请点击确定或按回车继续\r\n下一考试科目：") + u8(next);
    }

    // The first four subjects answered right by presses and keys, up to the dictation.
    void toDictation()
    {
        // 1. Meaning choice: the right meaning of "Good".
        MeaningChoice &choice = m().exercises().meaningChoice();
        QLabel *right = nullptr;
        for (int k = 1; k <= 4; ++k)
            if (choice.Label5(k).text() == m().Label1(144).text())
                right = &choice.Label5(k);
        ASSERT_TRUE(right) << m().Label1(144).text().toStdString();
        ASSERT_EQ(answering(QMessageBox::Ok, [&] { ScreenPress::click(*right); }),
                  QStringList{subjectEnd("词义选择", "句子填空")});
        ASSERT_EQ(m().mode(), StudyMode::SentenceFillIn);

        // 2. Fill-in: the word typed into its box.
        QLineEdit &fill = m().exercises().fillIn().CurrentWordWriteText();
        ASSERT_TRUE(QTest::qWaitFor([&] { return m().focusWidget() == &fill; }, 2000));
        ASSERT_EQ(answering(QMessageBox::Ok, [&] { type(u8("good")); }), QStringList{subjectEnd("句子填空", "听译练习")});
        ASSERT_EQ(m().mode(), StudyMode::ListeningRecall);

        // 3. Listening-translation: the right Chinese of each sentence, a press on the
        // panel between them.
        ListenChoice &listen = m().exercises().listenChoice();
        QWidget *panel = p().control(u8("SoundChineseModePicture"));
        ASSERT_TRUE(panel);
        const auto rightOption = [&]() -> QLabel * {
            for (int k = 1; k <= 4; ++k)
                if (listen.Label8(k).isVisible() && listen.Label8(k).text() == p().SenChineseLabel()->text())
                    return &listen.Label8(k);
            return nullptr;
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return rightOption() != nullptr; }, 3000));
        ScreenPress::click(*rightOption());
        pressAt(*panel, QPoint(panel->width() - 5, 5));
        ASSERT_EQ(m().f, 2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return rightOption() != nullptr; }, 3000));
        ASSERT_EQ(answering(QMessageBox::Ok, [&] { ScreenPress::click(*rightOption()); }),
                  QStringList{subjectEnd("听译练习", "排序练习")});
        ASSERT_EQ(m().mode(), StudyMode::Ordering);

        // 4. Ordering: each sentence's chips in order, a press on the panel between them.
        Ordering &ordering = m().exercises().ordering();
        const auto pressChips = [&](const QStringList &words) {
            for (const QString &word : words) {
                QLabel *chip = nullptr;
                for (int k = 1; k <= ordering.chipCount() && !chip; ++k)
                    if (p().ShowClickLabel(k).text() == word && p().ShowClickLabel(k).isVisible())
                        chip = &p().ShowClickLabel(k);
                ASSERT_TRUE(chip) << word.toStdString();
                ScreenPress::click(*chip);
            }
        };
        ASSERT_EQ(m().f, 1);
        ASSERT_NO_FATAL_FAILURE(pressChips(SentenceWords[0]));
        pressAt(*p().OrderModePicture, QPoint(5, p().OrderModePicture->height() - 5));
        ASSERT_EQ(m().f, 2);
        QStringList ordered;
        ASSERT_NO_FATAL_FAILURE(ordered = answering(QMessageBox::Ok, [&] { pressChips(SentenceWords[1]); }));
        ASSERT_EQ(ordered, QStringList{subjectEnd("排序练习", "听写测试")});
        ASSERT_EQ(m().f, 1);
    }

    // The exam's dictation as it shows: the scored variant's panel and tab, in test mode,
    // its score strip at its size over that panel and the typing box free beside it.
    void expectScoredDictation(const Chosen &chosen)
    {
        const Variant &exams = chosen.exams;
        ASSERT_EQ(m().mode(), exams.mode);
        EXPECT_EQ(m().exercises().WriteMode, u8(exams.code));
        EXPECT_EQ(m().exercises().WriteTestMode, 1);
        for (StudyMode mode : {StudyMode::WordOrderDictation, StudyMode::WriteWhatYouHear, StudyMode::FreeSentenceSpelling}) {
            SCOPED_TRACE(int(mode));
            QWidget *panel = p().modePanel(mode);
            EXPECT_EQ(panel && panel->isVisible(), mode == exams.mode);
            EXPECT_EQ(!m().form2().modeSwitch().tabs().TabImage(int(mode))->isHidden(), mode == exams.mode);
        }
        for (MenuArray *rows : {&m().form2().LookWriteModeSet, &m().form2().BackWriteModeSet, &m().form2().PenWriteModeSet})
            for (int row = 0; row <= 2; ++row)
                EXPECT_EQ((*rows)(row).isChecked(), row == exams.row) << rows->name().toStdString() << row;
        EXPECT_FALSE(m().form2().LookWriteModeSet(2).isEnabled());

        QWidget &strip = m().Picture7(27);
        ASSERT_TRUE(strip.isVisible());
        EXPECT_EQ(strip.height(), p().px(660));
        EXPECT_GE(strip.width(), p().px(5600));
        EXPECT_TRUE(ScreenInput::isOrInside(ScreenPress::widgetAt(strip), &strip)) << "the strip is covered";
        QWidget *panel = p().modePanel(exams.mode);
        ASSERT_TRUE(panel);
        const QRect stripPlace(strip.mapTo(&m(), QPoint()), strip.size());
        EXPECT_TRUE(QRect(panel->mapTo(&m(), QPoint()), panel->size()).contains(stripPlace));
        QWidget &box = typingBox(exams.mode);
        EXPECT_TRUE(box.isVisible());
        EXPECT_FALSE(QRect(box.mapTo(&m(), QPoint()), box.size()).intersects(stripPlace));
        EXPECT_TRUE(ScreenInput::isOrInside(ScreenPress::widgetAt(box), &box)) << "the typing box is covered";
    }

    // The dictation's sentences from `first` on typed key by key, each counted in the strip;
    // the texts of the boxes that the last one brings.
    QStringList typeDictation(StudyMode mode, int first = 1)
    {
        QStringList end;
        for (int n = first; n <= 2; ++n) {
            SCOPED_TRACE(testing::Message() << "sentence " << n);
            EXPECT_EQ(m().f, n);
            EXPECT_EQ(m().Label1(27).text(), QStringLiteral("%1 / 2").arg(n - 1));
            QWidget &box = typingBox(mode);
            EXPECT_TRUE(QTest::qWaitFor([&] { return m().focusWidget() == &box; }, 2000)) << "the box has the keys";
            end = answering(QMessageBox::Ok, [&] { type(u8(Sentences[n - 1])); });
            if (n == 2)
                break;
            EXPECT_EQ(end, QStringList());
            EXPECT_EQ(m().Label1(27).text(), u8("1 / 2"));
            type(u8(" "));
        }
        return end;
    }

    // The exam's end: its boxes, its score in "考试成绩", the exam bar gone.
    void expectExamEnd(const QStringList &boxes, const char *history)
    {
        EXPECT_EQ(boxes, (QStringList{u8("听写测试得分：100"), u8("本次考试完成，您的成绩为：100分")}));
        EXPECT_FALSE(m().scores().ExamBarVisible);
        EXPECT_EQ(m().mode(), StudyMode::FullText);
        const StudyList list = StudyList::read(StudyList::location(Book).path());
        EXPECT_EQ(list.field(list.find(m().Label1(13).text()), StudyListRecord::ExamScores), u8(history));
        ScoreWindow *exam = m().scores().form35();
        ASSERT_TRUE(exam);
        EXPECT_TRUE(exam->isVisible());
        EXPECT_EQ(exam->table->model()->index(m().LessonIndex - 1, 1).data().toString(), u8("100"));
        exam->close();
    }

    // The learner's own variant: its code, its row alone checked in the three menus and
    // every row open again, field 33 once the settings are written.
    void expectLearnersVariant(const Chosen &chosen)
    {
        const Variant &learners = chosen.learners;
        EXPECT_EQ(m().exercises().WriteMode, u8(learners.code));
        for (MenuArray *rows : {&m().form2().LookWriteModeSet, &m().form2().BackWriteModeSet, &m().form2().PenWriteModeSet})
            for (int row = 0; row <= 2; ++row) {
                EXPECT_EQ((*rows)(row).isChecked(), row == learners.row) << rows->name().toStdString() << row;
                EXPECT_TRUE((*rows)(row).isEnabled()) << rows->name().toStdString() << row;
            }
        EXPECT_EQ(m().exercises().WriteTestMode, 0);
        m().SetDat();
        EXPECT_EQ(storedField(SettingsField::WriteMode), u8(learners.code));
    }

    // The dictation tab pressed again: the learner's panel, in practice, without the strip.
    void expectLearnersDictationTab(const Chosen &chosen)
    {
        ImageButton *tab = dictationTab();
        ASSERT_TRUE(tab);
        const StudyMode mode = chosen.learners.mode;
        EXPECT_EQ(tab, m().form2().modeSwitch().tabs().TabImage(int(mode)));
        ScreenPress::click(*tab);
        EXPECT_EQ(m().mode(), mode);
        QWidget *panel = p().modePanel(mode);
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_GT(panel->width(), p().px(5600));
        EXPECT_FALSE(m().Picture7(27).isVisible()) << "no score strip in practice";
        ASSERT_NO_FATAL_FAILURE(pressTab(StudyMode::FullText));
    }

    QString storedField(int field) { return SettingsText::read(setFile()).field(field); }

    // 句子自由拼写 chosen by the learner, an exam started and its first four subjects done.
    void examDictationAfterSentenceSpelling()
    {
        ASSERT_NO_FATAL_FAILURE(startInTheLesson());
        ASSERT_NO_FATAL_FAILURE(choose(SentenceSpelling));
        ASSERT_NO_FATAL_FAILURE(startExam());
        ASSERT_NO_FATAL_FAILURE(toDictation());
    }

    // The dictation's first sentence typed key by key, then Space to the second.
    void typeFirstSentence(StudyMode mode)
    {
        QWidget &box = typingBox(mode);
        ASSERT_TRUE(QTest::qWaitFor([&] { return m().focusWidget() == &box; }, 2000));
        ASSERT_NO_FATAL_FAILURE(type(u8(Sentences[0])));
        ASSERT_NO_FATAL_FAILURE(type(u8(" ")));
        ASSERT_EQ(m().f, 2);
    }

    // The program started again over its folder, staying in its lesson after the last
    // sentence.
    void restart()
    {
        ASSERT_NO_FATAL_FAILURE(startExposed());
        m().form2().AutoNextLesson->setChecked(false);
    }

    // A variant picked in the menu of the exam's dictation: the exam goes on in its panel.
    void pickInTheDictation(const Chosen &picked)
    {
        ASSERT_TRUE(isDictation(m().mode()));
        ASSERT_NO_FATAL_FAILURE(MenuPress::chooseItem(menuOf(m().mode()), u8(picked.learners.caption), menuAt()));
        ASSERT_EQ(m().mode(), picked.learners.mode);
        ASSERT_TRUE(m().scores().ExamBarVisible);
    }
};

class ExamAfterVariantTest : public ExamVariantTest, public testing::WithParamInterface<Chosen>
{
};

TEST_P(ExamAfterVariantTest, TheExamsDictationIsScoredAndTheLearnersVariantComesBack)
{
    const Chosen &chosen = GetParam();
    ASSERT_NO_FATAL_FAILURE(startInTheLesson());
    ASSERT_NO_FATAL_FAILURE(choose(chosen));

    // Two exams one after the other, each to its score window.
    const char *const histories[] = {"$100$", "$100$100$"};
    for (int exam = 1; exam <= 2; ++exam) {
        SCOPED_TRACE(testing::Message() << "exam " << exam);
        ASSERT_NO_FATAL_FAILURE(startExam());
        ASSERT_NO_FATAL_FAILURE(toDictation());
        ASSERT_NO_FATAL_FAILURE(expectScoredDictation(chosen));
        QStringList end;
        ASSERT_NO_FATAL_FAILURE(end = typeDictation(chosen.exams.mode));
        ASSERT_NO_FATAL_FAILURE(expectExamEnd(end, histories[exam - 1]));
        ASSERT_NO_FATAL_FAILURE(expectLearnersVariant(chosen));
        ASSERT_NO_FATAL_FAILURE(expectLearnersDictationTab(chosen));
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, ExamAfterVariantTest, testing::Values(WordOrder, HeardWords, SentenceSpelling),
                         [](const testing::TestParamInfo<Chosen> &info) { return std::string(info.param.name); });

// 句子自由拼写 the learner's, and another variant picked in the exam's dictation: the exam's
// dictation goes on in the picked one, and its end leaves it the learner's.
class VariantPickedInTheExamTest : public ExamVariantTest, public testing::WithParamInterface<Chosen>
{
};

TEST_P(VariantPickedInTheExamTest, ThePickedVariantStaysTheLearners)
{
    const Chosen &picked = GetParam();
    ASSERT_NO_FATAL_FAILURE(examDictationAfterSentenceSpelling());
    ASSERT_NO_FATAL_FAILURE(expectScoredDictation(SentenceSpelling));
    ASSERT_NO_FATAL_FAILURE(pickInTheDictation(picked));
    ASSERT_NO_FATAL_FAILURE(expectScoredDictation(picked));
    m().SetDat();
    EXPECT_EQ(storedField(SettingsField::WriteMode), u8(picked.learners.code));
    QStringList end;
    ASSERT_NO_FATAL_FAILURE(end = typeDictation(picked.exams.mode));
    ASSERT_NO_FATAL_FAILURE(expectExamEnd(end, "$100$"));
    ASSERT_NO_FATAL_FAILURE(expectLearnersVariant(picked));
    ASSERT_NO_FATAL_FAILURE(expectLearnersDictationTab(picked));
}

INSTANTIATE_TEST_SUITE_P(Variants, VariantPickedInTheExamTest, testing::Values(WordOrder, HeardWords),
                         [](const testing::TestParamInfo<Chosen> &info) { return std::string(info.param.name); });

// Leaving the exam by "×" in its dictation gives the learner's 句子自由拼写 back.
TEST_F(ExamVariantTest, LeavingInTheDictationGivesTheVariantBack)
{
    ASSERT_NO_FATAL_FAILURE(examDictationAfterSentenceSpelling());
    ASSERT_NO_FATAL_FAILURE(expectScoredDictation(SentenceSpelling));
    const QStringList boxes = answering(QMessageBox::Yes, [&] { ScreenPress::click(m().Label1(386)); });
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().startsWith(u8("退出考试后")));
    EXPECT_FALSE(m().scores().ExamBarVisible);
    EXPECT_EQ(m().mode(), StudyMode::FullText);
    ASSERT_NO_FATAL_FAILURE(expectLearnersVariant(SentenceSpelling));
    ASSERT_NO_FATAL_FAILURE(expectLearnersDictationTab(SentenceSpelling));
}

// The program closed in the exam's dictation after its first sentence, and started again:
// the dictation resumes scored, in 听出哪词写哪词 for the learner's 句子自由拼写 (which the
// settings file keeps), or in the variant the learner picked in the dictation; its end
// leaves the learner's variant.
struct Resumed
{
    const char *name;
    bool picked; // `ran` picked in the exam's dictation
    Chosen ran;
};

void PrintTo(const Resumed &resumed, std::ostream *os)
{
    *os << resumed.name;
}

class ExamResumedTest : public ExamVariantTest, public testing::WithParamInterface<Resumed>
{
};

TEST_P(ExamResumedTest, RestartInTheDictationResumesItScored)
{
    const Resumed &resumed = GetParam();
    const Chosen &ran = resumed.ran;
    ASSERT_NO_FATAL_FAILURE(examDictationAfterSentenceSpelling());
    if (resumed.picked) {
        ASSERT_NO_FATAL_FAILURE(pickInTheDictation(ran));
    }
    ASSERT_NO_FATAL_FAILURE(typeFirstSentence(ran.exams.mode));

    // Closed as the learner closes it, which writes the settings file.
    form->close();
    EXPECT_EQ(storedField(SettingsField::WriteMode), u8(ran.learners.code));
    EXPECT_EQ(storedField(SettingsField::ModeIndex), QString::number(int(ran.exams.mode)));
    ASSERT_NO_FATAL_FAILURE(restart());
    ASSERT_TRUE(m().scores().ExamBarVisible);
    ASSERT_NO_FATAL_FAILURE(expectScoredDictation(ran));
    QStringList end;
    ASSERT_NO_FATAL_FAILURE(end = typeDictation(ran.exams.mode, 2));
    ASSERT_NO_FATAL_FAILURE(expectExamEnd(end, "$100$"));
    ASSERT_NO_FATAL_FAILURE(expectLearnersVariant(ran));
    ASSERT_NO_FATAL_FAILURE(expectLearnersDictationTab(ran));
}

INSTANTIATE_TEST_SUITE_P(Variants, ExamResumedTest,
                         testing::Values(Resumed{"SentenceSpellingKept", false, SentenceSpelling},
                                         Resumed{"WordOrderPicked", true, WordOrder}),
                         [](const testing::TestParamInfo<Resumed> &info) { return std::string(info.param.name); });

} // namespace
