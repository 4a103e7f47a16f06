// The lesson exam over a copy of the demo folder: started from "考试中心" by its button, its
// locks, the subjects' shares and messages, the dictation's end with the score in
// "考试成绩", the settings given back, leaving by "×", and the resumption after a restart.
#include "app/form1.h"
#include "data/setting_slots.h"
#include "data/settings_file.h"
#include "data/slot_names.h"
#include "data/study_list.h"
#include "data/study_list_record.h"
#include "data/study_mode.h"
#include "data/lesson_file.h"
#include "exercises/choice_meaning.h"
#include "exercises/exercise_scores.h"
#include "exercises/exercises.h"
#include "exercises/choice_listen.h"
#include "exercises/fill_in.h"
#include "exercises/ordering.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "playback/repeat_loop.h"
#include "scores/score_window.h"
#include "scores/scores.h"
#include "speech/speech.h"

#include "demo_form.h"
#include "modal_answer.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace {

// Drives the lesson exam through the main window's menus, buttons and panels, and compares what
// the window shows with what has reached the study list and settings files. A test prepares the
// lesson file if it needs special words, calls begin() to start the window with known settings,
// and mostly goes on with startExam(). From there the exam runs through meaning choice, fill-in,
// listen-translate, ordering and dictation, each adding its weighted share to TestNum. Message
// boxes are answered through answering(), which also returns their texts for checking. The saved
// settings text in Label1(387) links the start to the end: it is written when the exam locks the
// menus and read when the learner's settings are given back.
QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// The demo book the tests work in; the same name locates its lesson files and its study list on
// disk.
const QString Book = u8("日常口语入门");

// The nine items the exam locks.
QList<QAction *> lockedItems(Form2 &menus)
{
    // The pointers belong to the menus passed in, so after a restart the list has to be fetched
    // again from the new window's Form2.
    return {&menus.WordLate(0), &menus.WordLate(1), &menus.PenStudySet(0), &menus.BackWriteModeSet(2),
            &menus.BackTestSet(0), &menus.LookWriteModeSet(2), &menus.ClickModeNum(0), &menus.ClickModeNum(1),
            &menus.SetTheMode(0)};
}

// Fixture for the exam tests. Its helpers keep no state of their own: the ones for stored values
// read the files again on each call, so they also hold after the program has been started a second
// time.
class ExamTest : public DemoFormTest
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link)); }
    // Boxes still open when a test ends, or opened late, are pressed away with an empty action
    // before the base class takes the window down.
    void TearDown() override
    {
        answering(QMessageBox::Ok, [] {});
        DemoFormTest::TearDown();
    }

    // Starts the window and sets the four settings the exam saves to known values. It must run
    // before startExam(), because the start saves what it finds: recall variant 0, view 1, fill-in
    // 0 and dictation 0 give the text "0^1^0^0^" that the tests expect. Changes to the lesson file
    // belong before this call, so that the window loads them.
    Form1 &begin()
    {
        Form1 &f = start({.show = true, .quiet = true});
        EXPECT_EQ(f.CurrentBook, Book);
        // The learner's own settings, given back at the end.
        f.Slots.setTM(Slot::RecallVariant, u8("0"));
        f.speech().ViewIndex = u8("1");
        f.Slots.setTM(Slot::FillInTestMode, u8("0"));
        f.exercises().WriteTestMode = 0;
        return f;
    }
    // "考试中心" from the full-text menu, then its button "开始考试".
    QStringList startExam()
    {
        m().form2().LessonFace(3).trigger();
        EXPECT_TRUE(m().Picture7(84).isVisible());
        QWidget *button = m().Picture7(84).findChild<QWidget *>(u8("Command12(38)"));
        EXPECT_TRUE(button);
        // EXPECT_TRUE lets the function go on, so a missing button has to be caught here before it
        // is clicked. The empty list returned then looks like a start without messages, but the
        // failure is already recorded.
        if (!button)
            return {};
        // An empty result means that the exam started without a message; a refusal comes back as
        // its text.
        return answering(QMessageBox::Ok, [&] { QTest::mouseClick(button, Qt::LeftButton); });
    }
    int record() { return m().StudyListText.find(m().Label1(13).text()); }
    // The word-order dictation's current sentence typed word by word, as the learner does.
    void typeSentence()
    {
        StudyPanels &p = m().lesson().panels();
        // The loop looks at each word position but types only where the program expects input,
        // since WriteWordIndex moves on as words are completed and positions such as punctuation
        // may be passed over. Each word is followed by a space. Once the input box is hidden
        // nothing more is typed.
        for (int i = 1; i <= m().lesson().show().SenWordCount; ++i)
            if (i == m().exercises().WriteWordIndex && !p.WriteWordText()->isHidden())
                QTest::keyClicks(p.WriteWordText(), p.WriteWordLabel(i).text() + u' ');
    }
    // Reads the study list from disk, not the window's copy in memory, so a match proves that the
    // score was written. The record is found by the lesson title shown in Label1(13).
    QString stored(int field)
    {
        const StudyList list = StudyList::read(StudyList::location(Book).path());
        return list.field(list.find(m().Label1(13).text()), field);
    }
    // Reads one slot from the settings file on disk. A slot number is not a field position in that
    // file, so SettingSlots::field() translates it.
    QString storedSetting(int slot)
    {
        return SettingsText::read(setFile()).field(SettingSlots::field(slot));
    }
};

// Goes from the centre's first display to a running exam, then tries the ways out that the exam
// must block: a tab, the centre itself, a second start and the next lesson.
TEST_F(ExamTest, CentreShowsTheLessonAndTheStartLocksTheExercises)
{
    begin();
    m().form2().LessonFace(3).trigger();
    QWidget &centre = m().Picture7(84);
    ASSERT_TRUE(centre.isVisible());
    EXPECT_GT(centre.width(), 100);
    EXPECT_EQ(m().Label1(389).text(), Book);
    EXPECT_EQ(m().Label1(379).text(), m().Label1(13).text());
    // With no exam recorded for the lesson the centre counts this as exam 1; after a finished exam
    // the same label shows 2.
    EXPECT_EQ(m().Label1(371).text(), u8("1"));
    EXPECT_EQ(m().Label1(391).text(), u8("次考试"));
    EXPECT_TRUE(m().Label1(379).isVisible());
    // "第", the number and "次考试" stand on one line; the frames' lines cross no text.
    EXPECT_EQ(m().Label1(371).geometry().center().y(), m().Label1(391).geometry().center().y());
    EXPECT_GT(m().Label1(371).width(), 0);
    for (QGroupBox *frame : centre.findChildren<QGroupBox *>()) {
        SCOPED_TRACE(frame->title().toStdString());
        // Direct children share the frames' parent, so their positions can be compared without
        // conversion. A widget counts as inside a frame when its centre lies there, and it must
        // then start below the frame's title line.
        for (QWidget *inside : centre.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (inside != frame && inside->isVisible() && frame->geometry().contains(inside->geometry().center())) {
                EXPECT_GE(inside->y(), frame->y() + frame->contentsRect().top()) << inside->objectName().toStdString();
            }
    }
    QRadioButton *whole = m().form2().commandBar().Option1(0);
    ASSERT_TRUE(whole);
    EXPECT_TRUE(whole->isChecked());
    EXPECT_TRUE(whole->isEnabled());
    EXPECT_EQ(m().Slots.TM(Slot::ExamScope), u8("0"));
    EXPECT_EQ(m().Slots.TM(Slot::ExamFullTextView), u8("0"));

    // No message means that the start was accepted; the bar, mode and lock checks below depend on
    // it.
    EXPECT_EQ(startExam(), QStringList());
    Scores &scores = m().scores();
    ASSERT_TRUE(scores.ExamBarVisible);
    QWidget &bar = m().Picture7(89);
    EXPECT_TRUE(bar.isVisible());
    EXPECT_GT(bar.width(), 30);
    EXPECT_EQ(m().Label1(377).text(), u8("考试模式"));
    EXPECT_EQ(m().Label1(386).text(), u8("×"));
    EXPECT_TRUE(m().Label1(386).isVisible());
    EXPECT_FALSE(centre.isVisible());
    EXPECT_EQ(m().mode(), StudyMode::WordBrowse);
    // The exam sets its own view 3 in place of the learner's 1. This is why the earlier value has
    // to be saved first.
    EXPECT_EQ(m().speech().ViewIndex, u8("3"));
    EXPECT_EQ(scores.TestNum, u8("0"));
    for (QAction *item : lockedItems(m().form2()))
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    // The learner's settings are kept, and the settings file has them with no exam yet.
    EXPECT_EQ(m().Label1(387).text(), u8("0^1^0^0^"));
    EXPECT_EQ(storedSetting(Slot::ExamSavedOptions), u8("0^1^0^0^"));
    // The saved settings reach the file at the start, but the mark of a running exam does not yet:
    // it is still "0" here and turns "1" after SetDat(), as the restart test shows.
    EXPECT_EQ(storedSetting(Slot::ExamMode), u8("0"));

    // The tabs, the centre, a second start and the next lesson are locked.
    ImageButton *fullText = m().form2().modeSwitch().tabs().TabImage(1);
    ASSERT_TRUE(fullText);
    const QStringList tab = answering(QMessageBox::Ok, [&] { QTest::mouseClick(fullText, Qt::LeftButton); });
    EXPECT_EQ(tab, QStringList{u8("考试模式中不能切换界面，如需切换请先退出考试（点击界面上方“考试模式”右侧“×”）")});
    EXPECT_EQ(m().mode(), StudyMode::WordBrowse);
    m().form2().LessonFace(3).trigger();
    EXPECT_FALSE(centre.isVisible());
    // The refused second start must not save the settings again. By now the view is the exam's 3,
    // so a new save would replace the learner's 1 and the end of the exam would give back the
    // wrong view.
    const QStringList again = answering(QMessageBox::Ok, [&] { scores.SetLessonTest(); });
    ASSERT_EQ(again.size(), 1);
    EXPECT_TRUE(again.first().startsWith(u8("考试正在进行中")));
    EXPECT_EQ(m().Label1(387).text(), u8("0^1^0^0^"));
    const int lesson = m().LessonIndex;
    const QStringList next = answering(QMessageBox::Ok, [&] { m().bookLibrary().IntoNextLesson(); });
    EXPECT_EQ(next, QStringList{u8("考试模式中不能进入下一课")});
    EXPECT_EQ(m().LessonIndex, lesson);
}

// Ends the five subjects by calling their closing steps directly, so that chosen scores can be fed
// in without playing the exercises. This checks the weights, the running total and the final
// record.
TEST_F(ExamTest, FiveSubjectsEndInTheExamScore)
{
    begin();
    ASSERT_EQ(startExam(), QStringList());
    ASSERT_TRUE(m().scores().ExamBarVisible);
    using Ex = StudyListRecord::ScoredExercise;
    // Each subject's end: its score recorded, its message, its share.
    const struct {
        // Each total is the one before it plus score × weight: 85 × 0.1 = 8.5, then 90 × 0.1 makes
        // 17.5, 70 × 0.2 makes 31.5 and 60 × 0.3 makes 49.5.
        Ex exercise;
        const char *subject, *next, *score;
        double weight;
        const char *total;
    } subjects[] = {
        {Ex::MeaningChoice, "词义选择", "句子填空", "085", 0.1, "8.5"},
        {Ex::FillIn, "句子填空", "听译练习", "090", 0.1, "17.5"},
        {Ex::ListenTranslate, "听译练习", "排序练习", "070", 0.2, "31.5"},
        {Ex::Ordering, "排序练习", "听写测试", "060", 0.3, "49.5"},
    };
    for (const auto &s : subjects) {
        SCOPED_TRACE(s.subject);
        bool next = false;
        const QStringList boxes = answering(QMessageBox::Ok, [&] {
            // The last argument stands in for the step that opens the next subject; here it only
            // sets a flag, so the next exercise does not really start and the loop can go on with
            // the next row.
            ExerciseScores::finishPass(m(), s.exercise, u8(s.score), u8(s.subject), u8(s.next), s.weight, [&] { next = true; });
        });
        // The stored score has three digits, but the message shows it as a number: "085" is read
        // in base 10 and appears as 85.
        EXPECT_EQ(boxes, QStringList{u8(s.subject) + u8("得分：") + QString::number(u8(s.score).toInt())
                                     + u8("分，请点击确定或按回车继续\r\n下一考试科目：") + u8(s.next)});
        EXPECT_TRUE(next);
        EXPECT_EQ(m().scores().TestNum, u8(s.total));
        // The enum's value is also the field number in the study list record. Each stored score
        // stands between "$" signs.
        EXPECT_EQ(stored(int(s.exercise)), u8("$") + u8(s.score) + u8("$"));
        EXPECT_FALSE(m().scores().form25()) << "the exam shows no score table between subjects";
    }

    // The dictation: its score recorded, then the end.
    m().setMode(StudyMode::WordOrderDictation);
    // The dictation's result is put where its panel would show it, then recorded before the end is
    // called. It adds 80 × 0.3 = 24 to 49.5; the sum 73.5 appears as 73 in the message and as
    // "073" in the record, so the half is cut off, not rounded up.
    m().Label1(306).setText(u8("080"));
    const QStringList boxes = answering(QMessageBox::Ok, [&] {
        m().scores().wd2();
        m().exercises().WriteTestEnd();
    });
    EXPECT_EQ(boxes, (QStringList{u8("听写测试得分：80"), u8("本次考试完成，您的成绩为：73分")}));
    EXPECT_EQ(stored(StudyListRecord::DictationScores), u8("$080$"));
    EXPECT_EQ(stored(StudyListRecord::ExamScores), u8("$073$"));
    EXPECT_EQ(stored(StudyListRecord::NextExam), u8("2"));
    EXPECT_EQ(m().Label1(371).text(), u8("2"));
    EXPECT_FALSE(m().scores().ExamBarVisible);
    EXPECT_FALSE(m().Picture7(89).isVisible());
    EXPECT_EQ(m().mode(), StudyMode::FullText);

    // "考试成绩" shows the score in the lesson's row.
    ScoreWindow *exam = m().scores().form35();
    ASSERT_TRUE(exam);
    EXPECT_TRUE(exam->isVisible());
    // Lessons count from 1 and table rows from 0, hence the minus 1. The stored "073" is shown
    // without its leading zero.
    EXPECT_EQ(exam->table->model()->index(m().LessonIndex - 1, 1).data().toString(), u8("73"));

    // The learner's settings are back and the menus unlocked.
    EXPECT_EQ(m().Slots.TM(Slot::RecallVariant), u8("0"));
    EXPECT_EQ(m().speech().ViewIndex, u8("1"));
    EXPECT_EQ(m().Slots.TM(Slot::FillInTestMode), u8("0"));
    EXPECT_EQ(m().exercises().WriteTestMode, 0.0);
    for (QAction *item : lockedItems(m().form2()))
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
    // The next exam starts anew in the centre.
    m().form2().LessonFace(3).trigger();
    EXPECT_TRUE(m().Picture7(84).isVisible());
}

// Plays the first two subjects with real clicks and keys. With a single new word each of them has
// one question, so one right answer finishes the subject with 100.
TEST_F(ExamTest, FirstTwoSubjectsOnTheirRealPanels)
{
    // Lesson 1 with one new word, "Good" of its first sentence.
    ASSERT_NO_FATAL_FAILURE(DemoFolder::unmarkLesson(Book, 1));
    const QString path = LessonFile::location(Book, 1).path();
    QString text = LessonFile::read(path);
    // The first match is the one in the first sentence. The test stops if the demo text has no
    // such entry, since replacing at -1 would not mark the word.
    const qsizetype at = text.indexOf(u8("^Good$good$$"));
    ASSERT_GE(at, 0);
    // 12 is the length of "^Good$good$$". The replacement puts the new-word mark in the empty
    // third field and leaves the rest of the word's entry as it was.
    text.replace(at, 12, u8("^Good$good$◆$"));
    ASSERT_TRUE(LessonFile::save(path, text));
    begin();
    ASSERT_EQ(startExam(), QStringList());
    ASSERT_EQ(m().mode(), StudyMode::WordBrowse);

    // The right meaning among the four options, clicked.
    MeaningChoice &choice = m().exercises().meaningChoice();
    int right = 0;
    // The options' order is not relied on: the right one is the label whose text equals the
    // meaning in Label1(144). If none matches, the index stays 0 and the test stops before it
    // clicks.
    for (int k = 1; k <= 4; ++k)
        if (choice.Label5(k).text() == m().Label1(144).text())
            right = k;
    ASSERT_GT(right, 0) << m().Label1(144).text().toStdString();
    const QStringList boxes = answering(QMessageBox::Ok, [&] {
        QTest::mouseClick(&choice.Label5(right), Qt::LeftButton, {}, QPoint(2, 2));
    });
    EXPECT_EQ(boxes, QStringList{u8("词义选择得分：100分，请点击确定或按回车继续\r\n下一考试科目：句子填空")});
    EXPECT_EQ(stored(StudyListRecord::ChoiceScores), u8("$100$"));
    EXPECT_EQ(m().scores().TestNum, u8("10"));
    EXPECT_EQ(m().mode(), StudyMode::SentenceFillIn);
    // The exam switches the fill-in to its scored form, though begin() had set it to "0"; the old
    // value waits in the saved settings text.
    EXPECT_EQ(m().Slots.TM(Slot::FillInTestMode), u8("1"));
    EXPECT_TRUE(m().scores().ExamBarVisible);

    // The fill-in, second subject: the word typed into its box.
    QLineEdit &box = m().exercises().fillIn().CurrentWordWriteText();
    // The last letter completes the only word, so the subject ends while keys are still being
    // sent. The typing therefore runs inside answering().
    const QStringList filled = answering(QMessageBox::Ok, [&] { QTest::keyClicks(&box, u8("good")); });
    EXPECT_EQ(filled, QStringList{u8("句子填空得分：100分，请点击确定或按回车继续\r\n下一考试科目：听译练习")});
    EXPECT_EQ(stored(StudyListRecord::FillInScores), u8("$100$"));
    EXPECT_EQ(m().scores().TestNum, u8("20"));
    EXPECT_EQ(m().mode(), StudyMode::ListeningRecall);
    EXPECT_EQ(m().Slots.TM(Slot::RecallVariant), u8("2"));
}

// A lesson of two sentences whose one new word is "Good".
const char *const TwoSentences = "*^Good$good$◆$$$$^ ^morning$morning$$$$$^.^#早上好#0.5#1.5#*"
                                 "^You$you$$$$$^ ^look$look$$$$$^ ^happy$happy$$$$$^.^#你看起来很开心#1.5#2.5#*";

// Plays the five subjects on their panels with a program restart after the third. This shows that
// the running total and the current subject survive, and that the final score is built from both
// halves.
TEST_F(ExamTest, FiveSubjectsOnTheRealPanelsWithARestartBetween)
{
    // The short lesson is written before the window starts, so that the window loads two sentences
    // and each exercise stays small.
    ASSERT_TRUE(LessonFile::save(LessonFile::location(Book, 1).path(), u8(TwoSentences)));
    begin();
    ASSERT_EQ(m().SenCountLabel, 2);
    // The dictation variant is picked before the exam starts, because another item of the same
    // menu is among those the exam locks.
    m().form2().LookWriteModeSet(0).trigger(); // word-order dictation for the fifth subject
    ASSERT_EQ(startExam(), QStringList());

    // 1. Meaning choice.
    MeaningChoice &choice = m().exercises().meaningChoice();
    int right = 0;
    for (int k = 1; k <= 4; ++k)
        if (choice.Label5(k).text() == m().Label1(144).text())
            right = k;
    ASSERT_GT(right, 0);
    answering(QMessageBox::Ok, [&] { QTest::mouseClick(&choice.Label5(right), Qt::LeftButton, {}, QPoint(2, 2)); });
    ASSERT_EQ(m().mode(), StudyMode::SentenceFillIn);
    // 2. Fill-in.
    answering(QMessageBox::Ok, [&] { QTest::keyClicks(&m().exercises().fillIn().CurrentWordWriteText(), u8("good")); });
    ASSERT_EQ(m().mode(), StudyMode::ListeningRecall);
    // 3. Listen-translate: sentence 1 right, sentence 2 wrong (50).
    ListenChoice &listen = m().exercises().listenChoice();
    QWidget *listenPanel = m().lesson().panels().control(u8("SoundChineseModePicture"));
    ASSERT_TRUE(listenPanel);
    // Finds an option that matches, or does not match, the sentence's Chinese text. Empty and "-"
    // options are passed over so that a wrong pick is a real sentence. It returns null while no
    // such option is shown, which lets the waits below use it as their condition.
    const auto option = [&](bool rightOne) -> QLabel * {
        for (int k = 1; k <= 4; ++k)
            if (!listen.Label8(k).text().isEmpty() && listen.Label8(k).text() != u8("-")
                && (listen.Label8(k).text() == m().lesson().panels().SenChineseLabel()->text()) == rightOne)
                return &listen.Label8(k);
        return nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return option(true) != nullptr; }, 3000));
    QTest::mouseClick(option(true), Qt::LeftButton, {}, QPoint(2, 2));
    // The click on a free corner of the panel, away from the options, moves on to the second
    // sentence.
    QTest::mouseClick(listenPanel, Qt::LeftButton, {}, QPoint(listenPanel->width() - 5, 5));
    ASSERT_EQ(m().f, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return option(false) != nullptr; }, 3000));
    const QStringList listened = answering(QMessageBox::Ok, [&] { QTest::mouseClick(option(false), Qt::LeftButton, {}, QPoint(2, 2)); });
    // One right answer out of two gives 50. Its share of 50 × 0.2 = 10 brings the total from 20 to
    // 30.
    EXPECT_EQ(listened, QStringList{u8("听译练习得分：50分，请点击确定或按回车继续\r\n下一考试科目：排序练习")});
    ASSERT_EQ(m().mode(), StudyMode::Ordering);
    EXPECT_EQ(m().scores().TestNum, u8("30"));

    // The program closes mid-exam and starts again: the exam goes on in the ordering.
    m().SetDat();
    start({.show = true, .quiet = true});
    ASSERT_TRUE(m().scores().ExamBarVisible);
    ASSERT_EQ(m().mode(), StudyMode::Ordering);
    EXPECT_EQ(m().scores().TestNum, u8("30"));
    m().setSentence(1);
    m().lesson().ShowCurrentSentence();
    // With the reading timer off, the steps that follow come from the test's own clicks and keys.
    m().playback().ReadTimer.setEnabled(false);

    // 4. Ordering, both sentences in order.
    StudyPanels &p = m().lesson().panels();
    Ordering &ordering = m().exercises().ordering();
    // Looks a word up by its text, as the chips need not stand in sentence order, and skips hidden
    // ones. A word without a visible chip is reported as a failure.
    const auto click = [&](const char *word) {
        for (int k = 1; k <= ordering.chipCount(); ++k)
            if (p.ShowClickLabel(k).text() == u8(word) && !p.ShowClickLabel(k).isHidden()) {
                QTest::mouseClick(&p.ShowClickLabel(k), Qt::LeftButton, {}, QPoint(2, 2));
                return;
            }
        ADD_FAILURE() << word;
    };
    click("Good");
    click("morning");
    QTest::mouseClick(p.OrderModePicture, Qt::LeftButton, {}, QPoint(5, p.OrderModePicture->height() - 5));
    ASSERT_EQ(m().f, 2);
    // The last word ends the subject and opens its message, so the whole second sentence is
    // clicked inside answering().
    const QStringList ordered = answering(QMessageBox::Ok, [&] {
        click("You");
        click("look");
        click("happy");
    });
    EXPECT_EQ(ordered, QStringList{u8("排序练习得分：100分，请点击确定或按回车继续\r\n下一考试科目：听写测试")});
    ASSERT_EQ(m().mode(), StudyMode::WordOrderDictation);
    EXPECT_EQ(m().exercises().WriteTestMode, 1.0);

    // 5. Dictation: every word typed.
    ASSERT_EQ(m().f, 1);
    typeSentence();
    // A space pressed on the panel, not in the word box, leads from the finished first sentence to
    // the second.
    QTest::keyClick(p.WriteWordModePicture, Qt::Key_Space);
    ASSERT_EQ(m().f, 2);
    const QStringList end = answering(QMessageBox::Ok, [&] { typeSentence(); });
    EXPECT_EQ(end, (QStringList{u8("听写测试得分：100"), u8("本次考试完成，您的成绩为：90分")}));
    // 100 × 0.1 + 100 × 0.1 + 50 × 0.2 + 100 × 0.3 + 100 × 0.3.
    EXPECT_EQ(stored(StudyListRecord::ExamScores), u8("$090$"));
    EXPECT_EQ(stored(StudyListRecord::NextExam), u8("2"));
    EXPECT_FALSE(m().scores().ExamBarVisible);
    ScoreWindow *exam = m().scores().form35();
    ASSERT_TRUE(exam);
    EXPECT_TRUE(exam->isVisible());
    EXPECT_EQ(exam->table->model()->index(m().LessonIndex - 1, 1).data().toString(), u8("90"));
}

// Closes the program while the result is still on screen. The scores and the learner's settings
// must already be stored by then, so neither may depend on the boxes being answered.
TEST_F(ExamTest, ProgramClosedWhileTheResultBoxesShowKeepsTheExam)
{
    ASSERT_TRUE(LessonFile::save(LessonFile::location(Book, 1).path(), u8(TwoSentences)));
    begin();
    m().form2().LookWriteModeSet(0).trigger();
    ASSERT_EQ(startExam(), QStringList());
    // Four subjects behind it: the dictation comes next as the ordering's end sets it up.
    m().scores().TestNum = u8("49.5");
    Form2 &menus = m().form2();
    // The mode is set first because the tab marker is placed from it. The sentence is shown after
    // the switch, so that it appears in the dictation's panel.
    m().setMode(StudyMode::WordOrderDictation);
    menus.modeSwitch().ModeSelect();
    menus.modeSwitch().tabs().moveMarker(m().mode());
    m().playback().loop().SenFrist();
    menus.wpk();
    m().setSentence(1);
    m().lesson().ShowCurrentSentence();
    m().playback().ReadTimer.setEnabled(false);

    // The dictation typed through; its end leaves both result boxes open.
    StudyPanels &p = m().lesson().panels();
    typeSentence();
    QTest::keyClick(p.WriteWordModePicture, Qt::Key_Space);
    ASSERT_EQ(m().f, 2);
    // No answering() around this call: the boxes have to stay open for the checks that follow.
    typeSentence();
    QMessageBox *box = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *shown = qobject_cast<QMessageBox *>(w); shown && shown->isVisible())
            box = shown;
    // Without an open box the checks below would prove nothing about the moment before it is
    // answered, so the test stops here.
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), u8("听写测试得分：100"));

    // Already in the files while the box shows: 49.5 + 100 × 0.3.
    EXPECT_EQ(stored(StudyListRecord::DictationScores), u8("$100$"));
    // The total of 79.5 is stored as 079, with the half cut off as in the other exam records.
    EXPECT_EQ(stored(StudyListRecord::ExamScores), u8("$079$"));
    EXPECT_EQ(stored(StudyListRecord::NextExam), u8("2"));
    EXPECT_FALSE(m().scores().ExamBarVisible);
    EXPECT_FALSE(m().Picture7(89).isVisible());
    EXPECT_EQ(m().speech().ViewIndex, u8("1"));
    EXPECT_EQ(m().exercises().WriteTestMode, 0.0);
    EXPECT_FALSE(m().scores().form35()) << "the score table waits for the boxes";

    // The program is closed with the box open; the next start has no exam to resume.
    m().ExitCommand_Click();
    EXPECT_EQ(storedSetting(Slot::ExamMode), u8("0"));
    Form1 &again = start({.show = true, .quiet = true});
    EXPECT_FALSE(again.scores().ExamBarVisible);
    EXPECT_FALSE(again.Picture7(89).isVisible());
    EXPECT_NE(again.mode(), StudyMode::WordOrderDictation);
    EXPECT_EQ(again.speech().ViewIndex, u8("1"));
    EXPECT_EQ(again.Slots.TM(Slot::FillInTestMode), u8("0"));
    for (QAction *item : lockedItems(again.form2()))
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
    EXPECT_EQ(stored(StudyListRecord::ExamScores), u8("$079$"));
}

// Calls the locking and the giving back directly, with a saved text written by hand. Settings that
// happen to equal the exam's own values must survive the return, not be reset.
TEST_F(ExamTest, SettingsTheLearnerHadInTheExamsStatesStay)
{
    begin();
    Scores &scores = m().scores();
    Form2 &menus = m().form2();
    // The learner had view 2 and the scored fill-in and dictation already; recall mode 3
    // is no mode.
    scores.setExamBar(true);
    scores.MenuTest();
    // The order is recall variant, view, then the fill-in and dictation settings. MenuTest() has
    // just saved the current values, so this text has to be put in after it and before
    // MenuReturn().
    m().Slots.setTM(Slot::ExamSavedOptions, u8("3^2^1^1^"));
    m().Slots.setTM(Slot::RecallVariant, u8("2"));
    m().speech().ViewIndex = u8("3");
    m().Slots.setTM(Slot::FillInTestMode, u8("1"));
    m().exercises().WriteTestMode = 1;
    scores.MenuReturn();
    // The label shows the saved text as it was read, even with the 3 that is not applied: the view
    // goes from 3 back to 2, while the recall variant keeps its current 2.
    EXPECT_EQ(m().Label1(387).text(), u8("3^2^1^1^"));
    EXPECT_EQ(m().speech().ViewIndex, u8("2"));
    EXPECT_TRUE(menus.WordLate(1).isChecked());
    EXPECT_EQ(m().Slots.TM(Slot::RecallVariant), u8("2"));
    EXPECT_EQ(m().Slots.TM(Slot::FillInTestMode), u8("1"));
    EXPECT_EQ(m().exercises().WriteTestMode, 1.0);
    for (QAction *item : lockedItems(menus))
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();

    // A damaged saved text counts as nothing saved: the values as they are.
    m().Slots.setTM(Slot::ExamSavedOptions, u8("1^2"));
    scores.MenuReturn();
    EXPECT_EQ(m().Label1(387).text(), u8("2^2^1^1^"));
}

// Leaving by the cross is confirmed with Yes. It gives the settings back and returns to the full
// text, but leaves no exam score and no next exam number in the study list.
TEST_F(ExamTest, CrossRecordsNothing)
{
    begin();
    ASSERT_EQ(startExam(), QStringList());
    // A part of the score is put in first, so that the empty fields checked below mean that it was
    // dropped, not that there was nothing to record.
    m().scores().TestNum = u8("17.5");
    const QStringList boxes = answering(QMessageBox::Yes, [&] { QTest::mouseClick(&m().Label1(386), Qt::LeftButton); });
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().startsWith(u8("退出考试后")));
    EXPECT_FALSE(m().scores().ExamBarVisible);
    EXPECT_EQ(m().mode(), StudyMode::FullText);
    EXPECT_EQ(stored(StudyListRecord::ExamScores), QString());
    EXPECT_EQ(stored(StudyListRecord::NextExam), QString());
    EXPECT_EQ(m().speech().ViewIndex, u8("1"));
    EXPECT_FALSE(m().scores().form35());
}

// First a real restart during an exam, then starts with chosen values written into the settings
// file, to pin down which of them count as a running exam.
TEST_F(ExamTest, ResumesAfterARestartUnlessNoneRan)
{
    begin();
    ASSERT_EQ(startExam(), QStringList());
    m().SetDat();
    EXPECT_EQ(storedSetting(Slot::ExamMode), u8("1"));
    // A second main window on the folder: the exam goes on in its subject.
    Form1 &again = start({.show = true, .quiet = true});
    EXPECT_TRUE(again.scores().ExamBarVisible);
    EXPECT_TRUE(again.Picture7(89).isVisible());
    EXPECT_EQ(again.mode(), StudyMode::WordBrowse);
    EXPECT_EQ(again.Label1(387).text(), u8("0^1^0^0^"));
    EXPECT_FALSE(again.form2().WordLate(0).isEnabled());
    // Its end gives back what the first start saved.
    again.scores().MenuReturn();
    EXPECT_EQ(again.speech().ViewIndex, u8("1"));

    // A stored "0" says no exam ran, and so does a slot never written; any other value
    // resumes it.
    const struct
    {
        const char *value;
        bool resumed;
    } cases[] = {{"0", false}, {"", false}, {"2", true}, {"1", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        // Only the exam mark is changed and the rest of the file stays as it is. The write has to
        // come before the start, since the new window reads the mark as it opens.
        SettingsText text = SettingsText::read(setFile());
        text.setField(SettingSlots::field(Slot::ExamMode), u8(c.value));
        ASSERT_TRUE(FileIo::writePlainText(setFile(), text.toText()));
        Form1 &next = start({.show = true, .quiet = true});
        EXPECT_EQ(next.scores().ExamBarVisible, c.resumed);
        EXPECT_EQ(next.Picture7(89).isVisible(), c.resumed);
        // The lock follows the resumption: the menu item is disabled exactly when the exam bar is
        // shown.
        EXPECT_EQ(next.form2().WordLate(0).isEnabled(), !c.resumed);
    }
}

// Both refusals leave the exam unstarted: one for a lesson without new words, the other for
// choosing key sentences where none are set.
TEST_F(ExamTest, LessonWithoutNewWordsOrKeySentencesIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(DemoFolder::unmarkLesson(Book, 1));
    begin();
    const QStringList boxes = startExam();
    EXPECT_EQ(boxes, QStringList{u8("当前课文中没有生词，请至少添加一个生词后再开始考试")});
    EXPECT_FALSE(m().scores().ExamBarVisible);
    EXPECT_TRUE(m().Picture7(84).isVisible());
    // A refused start saves no settings text, so the label holds "0" and not the four values seen
    // after a real start.
    EXPECT_EQ(m().Label1(387).text(), u8("0"));

    // "重点句" on a lesson without key sentences falls back to "全文".
    QRadioButton *key = m().form2().commandBar().Option1(1);
    ASSERT_TRUE(key);
    // Clicking the radio button selects it first; the program then has to put both the selection
    // and the stored scope back to the whole text.
    const QStringList scope = answering(QMessageBox::Ok, [&] { QTest::mouseClick(key, Qt::LeftButton); });
    EXPECT_EQ(scope, QStringList{u8("当前课文中没有重点句，请至少设置一个重点句后再进行考试")});
    EXPECT_TRUE(m().form2().commandBar().Option1(0)->isChecked());
    EXPECT_EQ(m().Slots.TM(Slot::ExamScope), u8("0"));
}

} // namespace
