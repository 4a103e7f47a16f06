// Word navigation of the word panels over a copy of the demo program folder whose first
// lesson has new words marked: the steps by button and key, their bounds at the first and
// last new word, the "<ordinal> / <count>" labels, the sentence a step makes current, a
// lesson without new words, and word browse stepping through the new words by itself on
// the real engine with a null audio output.
#include "app/form1.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/slot_names.h"
#include "exercises/exercises.h"
#include "exercises/fill_in.h"
#include "lesson/lesson_view.h"
#include "library/book_tree_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "playback/deferred_timers.h"
#include "words/words.h"

#include "exercises/dictation_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include <span>

using namespace Qt::StringLiterals;

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

const QString Book = QStringLiteral("日常口语入门");

// Demo lesson 1: sentence 2 "Good morning, Tom. I'm Lucy Wang." and sentence 5 "I'm from
// London. What about you?" (the blanks and stops between words are tokens of their own).
// No other sentence has a new word, so the steps cross sentences 3 and 4 and start from
// sentence 1, which has none.
constexpr MarkedWord ThreeWords[] = {{2, 9, "Lucy"}, {5, 5, "London"}, {5, 9, "about"}};

class WordNavigationTest : public DictationForm
{
protected:
    // A fresh copy of the demo folder with `words` marked new in lesson 1, the window
    // started, sentence 1 shown and `mode` entered as a tab click enters it.
    void open(std::span<const MarkedWord> words, StudyMode mode)
    {
        make();
        ASSERT_NO_FATAL_FAILURE(editLesson(1, [&](int n, const QString &record) {
            return withNewWords(n, record, words);
        }));
        form->Form_Load();
        form->show();
        quiet();
        ASSERT_EQ(form->CurrentBook, Book);
        Form2 &menus = form->form2();
        menus.AutoNextLesson->setChecked(false);
        // No cue reads the word in the fill-in.
        if (menus.CurrentWordRead->isChecked())
            menus.CurrentWordRead->trigger();
        form->setSentence(1);
        form->lesson().ShowCurrentSentence();
        menus.modeSwitch().TabImage_Click(int(mode));
        quiet();
    }

    void quiet()
    {
        form->playback().ReadTimer.setEnabled(false);
        form->playback().VoicePause();
    }

    Words &w() { return m().words(); }
    FillIn &fill() { return m().exercises().fillIn(); }
    ImageButton &button(const char *name) { return fill().button(QString::fromLatin1(name)); }
    void click(const char *name) { QTest::mouseClick(&button(name), Qt::LeftButton); }
    void key(Qt::Key k) { QTest::keyClick(&fill().CurrentWordWriteText(), k); }
    // The word the fill-in asks for: its label in the fill-in row, hidden under the box.
    QString fillWord()
    {
        return m().lesson().panels().CurrentWordSenLabel(m().words().CurrentWriteIndex).text();
    }
};

// Where the panels stand after a step.
struct Place
{
    int sentence;
    const char *word;
    const char *ordinal;
    bool next;     // next-word button enabled (else the end button stands in its place)
    bool previous; // previous-word button enabled (else its inert substitute shows)
};

void expectAt(Form1 &main, const Place &p, const std::string &step)
{
    SCOPED_TRACE(step);
    Words &words = main.words();
    FillIn &fill = main.exercises().fillIn();
    EXPECT_EQ(main.f, p.sentence);
    if (p.word) {
        EXPECT_EQ(words.TokenHeadword, u8(p.word));
        EXPECT_EQ(words.CurrentWord, u8(p.word));
        EXPECT_EQ(main.lesson().panels().CurrentWordSenLabel(main.words().CurrentWriteIndex).text(), u8(p.word));
        EXPECT_EQ(words.bmf, u8("◆"));
    }
    EXPECT_EQ(main.Label1(49).text(), u8(p.ordinal));
    EXPECT_EQ(main.Label1(147).text(), u8(p.ordinal));
    EXPECT_EQ(fill.button(u8("Command1")).isEnabled(), p.next);
    EXPECT_EQ(fill.button(u8("Command1")).isHidden(), !p.next);
    EXPECT_EQ(fill.button(u8("Command6")).isHidden(), p.next);
    EXPECT_EQ(fill.button(u8("Command5")).isEnabled(), p.previous);
    EXPECT_EQ(fill.button(u8("Command5")).isHidden(), !p.previous);
    EXPECT_EQ(fill.button(u8("Command7(3)")).isHidden(), p.previous);
    // A step leaves the sentence's voice paused, its end watch off.
    EXPECT_FALSE(main.playback().ReadTimer.enabled());
    EXPECT_NE(main.playback().lessonPlayer().playState(), MediaEngine::PlayState::Playing);
}

} // namespace

TEST_F(WordNavigationTest, StepsThroughTheNewWordsAcrossSentencesAndStopsAtBothEnds)
{
    ASSERT_NO_FATAL_FAILURE(open(ThreeWords, StudyMode::SentenceFillIn));
    Form1 &main = m();
    // Sentence 1 holds no new word: its widest word stands before the first new word.
    expectAt(main, {1, nullptr, "0 / 3", true, false}, "entering the fill-in");
    EXPECT_EQ(w().WordCountLabel, 3);

    click("Command1");
    expectAt(main, {2, "Lucy", "1 / 3", true, false}, "next word from sentence 1");
    EXPECT_TRUE(fill().CurrentWordWriteText().isVisible());
    EXPECT_FALSE(main.lesson().panels().CurrentWordSenLabel(main.words().CurrentWriteIndex).isVisible());

    key(Qt::Key_PageDown);
    expectAt(main, {5, "London", "2 / 3", true, true}, "PageDown across sentences 3 and 4");

    click("Command1");
    expectAt(main, {5, "about", "3 / 3", false, true}, "next word within sentence 5");
    EXPECT_EQ(button("Command6").caption(), u8("首词"));
    EXPECT_FALSE(main.Picture7(17).isHidden()) << "the tip points at the end button";

    // Past the last new word there is nothing further: the word stays.
    w().Command1_Click();
    key(Qt::Key_PageDown); // reaches the end button: back to the first word
    expectAt(main, {2, "Lucy", "1 / 3", true, false}, "PageDown on the last word");

    click("Command1");
    click("Command1");
    w().Command1_Click(); // bounded: no word after the last
    expectAt(main, {5, "about", "3 / 3", false, true}, "a step past the last word");

    key(Qt::Key_PageUp);
    expectAt(main, {5, "London", "2 / 3", true, true}, "PageUp");
    click("Command5");
    expectAt(main, {2, "Lucy", "1 / 3", true, false}, "previous word across sentences");
    w().Command5_Click(); // bounded: no word before the first
    expectAt(main, {2, "Lucy", "1 / 3", true, false}, "a step before the first word");

    click("Command1");
    click("Command1");
    click("Command6");
    expectAt(main, {2, "Lucy", "1 / 3", true, false}, "the end button with \"首词\"");

    click("Command1");
    key(Qt::Key_Home);
    expectAt(main, {2, "Lucy", "1 / 3", true, false}, "Home");
}

TEST_F(WordNavigationTest, AStepMakesTheWordsSentenceCurrentPausedAtItsStart)
{
    ASSERT_NO_FATAL_FAILURE(open(ThreeWords, StudyMode::SentenceFillIn));
    Form1 &main = m();
    // The voice plays sentence 1 when the step comes.
    main.playback().SenPlayCommand_Click();
    ASSERT_TRUE(main.playback().ReadTimer.enabled());
    click("Command1");
    ASSERT_EQ(main.f, 2);
    const QString record = main.BasicLabel.record(2);
    EXPECT_EQ(main.S1.toDouble(), RecordFields::field(record, SentenceRecord::Start).toDouble());
    EXPECT_EQ(main.S2.toDouble(), RecordFields::field(record, SentenceRecord::End).toDouble());
    EXPECT_FALSE(main.playback().ReadTimer.enabled());
    // Nothing plays until a read is asked for; the position stays at the start.
    QTest::qWait(400);
    EXPECT_NE(main.playback().lessonPlayer().playState(), MediaEngine::PlayState::Playing);
    main.playback().VoiceGetPosition();
    EXPECT_NEAR(main.playback().GetCurrentPosition, main.S1.toDouble(), 0.05);

    // The full-text position and the sentence base agree with the sentence row.
    EXPECT_EQ(main.exercises().WordTextIndex - main.exercises().SenBaseIndex, main.words().CurrentWriteIndex);
    EXPECT_EQ(main.words().CurrentWriteIndex, 9);
    EXPECT_EQ(w().LoadTokenIndex, 9);
}

TEST_F(WordNavigationTest, ALessonWithoutNewWordsOffersNoStep)
{
    ASSERT_NO_FATAL_FAILURE(open({}, StudyMode::SentenceFillIn));
    Form1 &main = m();
    const bool readSentence = button("Command8").isEnabled();
    expectAt(main, {1, nullptr, "0 / 0", false, false}, "entering the fill-in");
    for (const char *name : {"Command1", "Command5", "Command6", "Command7(3)"})
        EXPECT_FALSE(button(name).isEnabled()) << name;
    EXPECT_EQ(button("Command8").isEnabled(), readSentence);
    EXPECT_EQ(w().WordCountLabel, 0);

    // Whatever asks for a step, the current sentence and word stay.
    const int word = main.words().CurrentWriteIndex;
    const int label = main.exercises().WordTextIndex;
    ASSERT_GT(label, 0);
    w().Command1_Click();
    w().Command5_Click();
    w().WordFrist();
    key(Qt::Key_PageDown);
    key(Qt::Key_Home);
    expectAt(main, {1, nullptr, "0 / 0", false, false}, "steps asked for");
    EXPECT_EQ(main.words().CurrentWriteIndex, word);
    EXPECT_EQ(main.exercises().WordTextIndex, label);
}

TEST_F(WordNavigationTest, TheEndButtonOpensTheNextLessonWhenThatIsTicked)
{
    ASSERT_NO_FATAL_FAILURE(open(ThreeWords, StudyMode::SentenceFillIn));
    Form1 &main = m();
    main.form2().AutoNextLesson->setChecked(true);
    click("Command1");
    click("Command1");
    click("Command1");
    ASSERT_EQ(main.Label1(49).text(), u8("3 / 3"));
    EXPECT_EQ(button("Command6").caption(), u8("下一课"));
    click("Command6");
    closeBoxes();
    EXPECT_EQ(main.LessonIndex, 2);
    // Lesson 2 counts its own new words, as the demo ships them, and starts at its first.
    const QString lesson2 = lessonRecords().join(u'*');
    const qsizetype lesson2Words = lesson2.count(u8("◆"));
    ASSERT_GT(lesson2Words, 1);
    const QString firstWord = lesson2.left(lesson2.indexOf(u8("$◆$"))).section(u'$', -1);
    EXPECT_EQ(main.Label1(49).text(), u"1 / %1"_s.arg(lesson2Words));
    EXPECT_EQ(w().TokenHeadword, firstWord);
    EXPECT_TRUE(button("Command1").isEnabled());
    EXPECT_FALSE(button("Command5").isEnabled());
}

TEST_F(WordNavigationTest, EveryNewWordDisplayFindsTheSameWords)
{
    ASSERT_NO_FATAL_FAILURE(open(ThreeWords, StudyMode::SentenceFillIn));
    Form1 &main = m();
    Form2 &menus = main.form2();
    // "生词加标记符", "生词高亮显示", "不显示生词".
    for (int option : {3, 4, 5}) {
        SCOPED_TRACE(option);
        for (int i : {3, 4, 5})
            menus.nlf(i).setChecked(i == option);
        main.lesson().msx(); // the lesson rendered again under the option
        quiet();
        w().WordFrist();
        QStringList seen;
        QString last;
        for (int step = 0; step < 5 && main.Label1(49).text() != last; ++step) {
            last = main.Label1(49).text();
            seen << u"%1:%2 %3"_s.arg(main.f).arg(w().TokenHeadword, last);
            w().Command1_Click();
        }
        EXPECT_EQ(seen, (QStringList{u8("2:Lucy 1 / 3"), u8("5:London 2 / 3"), u8("5:about 3 / 3")}));
    }
}

TEST_F(WordNavigationTest, WordBrowseReadsEachWordAndItsSentenceAndMovesOnByItself)
{
    // The word is read (the English voice: the demo has no word recordings), once, then
    // its sentence once, then the next word follows; after the last the first comes back.
    ASSERT_NO_FATAL_FAILURE(open(ThreeWords, StudyMode::SentenceFillIn));
    Form1 &main = m();
    Form2 &menus = main.form2();
    main.Slots.setTM(Slot::ChineseReadOut, u8("0"));
    menus.WordReadNumSet_Click(0);    // "1次"
    menus.WordIntTimeSet_Click(0);    // "无间隔"
    menus.RecordModeReadSet_Click(1); // the sentence read "1次"
    menus.RecordReadTimeSet_Click(0); // "无间隔"
    w().WordAutoMode = true;          // "自动进入下一词"
    menus.RecordModeSet(1).setChecked(true);
    ASSERT_TRUE(w().WordAutoMode);
    ASSERT_EQ(main.playback().RecordReadCount, 1);
    w().WordFrist();
    ASSERT_EQ(main.f, 2);

    // Entering word browse reads the current word, and the chain runs from there.
    menus.modeSwitch().TabImage_Click(int(StudyMode::WordBrowse));
    ASSERT_TRUE(main.Timer25(6).enabled()) << "entering word browse reads the word";
    QStringList seen{u"%1:%2"_s.arg(main.f).arg(w().TokenHeadword)};
    for (int step = 1; step <= 3; ++step) {
        const int from = main.exercises().WordTextIndex;
        // The sentence of the word is played from its start to its end before the step.
        const double start = main.S1.toDouble();
        const double end = main.S2.toDouble();
        double reached = 0;
        const bool moved = QTest::qWaitFor([&] {
            if (main.exercises().WordTextIndex == from && main.playback().ReadTimer.enabled())
                reached = std::max(reached, main.playback().GetCurrentPosition);
            return main.exercises().WordTextIndex != from;
        }, 30000);
        ASSERT_TRUE(moved) << "step " << step << " after " << seen.join(u' ').toStdString();
        EXPECT_GT(reached, start + (end - start) / 2) << "step " << step << ": the sentence was not played";
        seen << u"%1:%2"_s.arg(main.f).arg(w().TokenHeadword);
        EXPECT_FALSE(main.playback().ReadTimer.enabled()) << "a step leaves the voice paused";
        // The word card reads each word it shows; the same request again starts nothing new.
        w().ReadWord();
    }
    EXPECT_EQ(seen, (QStringList{u8("2:Lucy"), u8("5:London"), u8("5:about"), u8("2:Lucy")}));
    EXPECT_TRUE(closeBoxes().isEmpty());
}

TEST_F(WordNavigationTest, WordBrowseStaysOnTheWordWhileTheChoiceTestIsOpenOrInManualMode)
{
    ASSERT_NO_FATAL_FAILURE(open(ThreeWords, StudyMode::SentenceFillIn));
    Form1 &main = m();
    w().WordFrist();
    main.setMode(StudyMode::WordBrowse);
    Playback &play = main.playback();
    play.RecordReadCount = 1;
    play.CurrentReadCount = 1;
    const int here = main.exercises().WordTextIndex;

    w().WordAutoMode = true;
    w().SelectModePictureVisible = true;
    w().WordNextSen();
    EXPECT_EQ(main.exercises().WordTextIndex, here) << "the choice sub-panel is open";

    w().SelectModePictureVisible = false;
    w().WordAutoMode = false;
    w().WordNextSen();
    EXPECT_EQ(main.exercises().WordTextIndex, here) << "manual mode";

    w().WordAutoMode = true;
    play.CurrentReadCount = 0;
    w().WordNextSen();
    EXPECT_EQ(main.exercises().WordTextIndex, here) << "the sentence readings are not done";

    play.CurrentReadCount = 1;
    w().WordNextSen();
    EXPECT_EQ(main.f, 5);
    EXPECT_EQ(w().TokenHeadword, u8("London"));
}

TEST_F(WordNavigationTest, TheReadSentenceButtonReadsTheSentenceAndLeavesTheOptionAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(open(ThreeWords, StudyMode::SentenceFillIn));
    Form1 &main = m();
    Form2 &menus = main.form2();
    click("Command1");
    ASSERT_EQ(main.f, 2);
    for (bool afterWord : {false, true}) {
        SCOPED_TRACE(afterWord ? "读词后朗读句子 ticked" : "读词后朗读句子 not ticked");
        quiet();
        main.NoteReadSen = false;
        menus.ReadWordSen->setChecked(afterWord);
        main.TreeView1->setFocus();
        click("Command8");
        EXPECT_TRUE(main.NoteReadSen);
        EXPECT_TRUE(main.playback().ReadTimer.enabled()) << "the sentence plays";
        EXPECT_EQ(menus.ReadWordSen->isChecked(), afterWord);
        EXPECT_EQ(main.focusWidget(), &fill().CurrentWordWriteText()) << "the typing box takes the focus back";
        EXPECT_EQ(main.f, 2);
    }
    quiet();

    // The right button offers the speed menu of the default engine.
    ASSERT_FALSE(main.playback().backupEngine());
    QTest::mouseClick(&button("Command8"), Qt::RightButton);
    ASSERT_NE(menus.RightMenu, nullptr);
    EXPECT_TRUE(menus.RightMenu->isVisible());
    menus.RightMenu->hide();
}

TEST_F(WordNavigationTest, AWordOfTheFirstSentenceCountsFromTheLessonsStart)
{
    // Sentence 1 has no boundary label before it: its word's position in the sentence is
    // its full-text position.
    constexpr MarkedWord words[] = {{1, 3, "morning"}, {5, 5, "London"}};
    ASSERT_NO_FATAL_FAILURE(open(words, StudyMode::SentenceFillIn));
    Form1 &main = m();
    Exercises &ex = main.exercises();
    w().WordFrist();
    expectAt(main, {1, "morning", "1 / 2", true, false}, "the first word");
    EXPECT_EQ(ex.SenBaseIndex, 0);
    EXPECT_EQ(ex.WordTextIndex, 3);
    EXPECT_EQ(w().LoadTokenIndex, 3);

    click("Command1");
    expectAt(main, {5, "London", "2 / 2", false, true}, "the last word");
    EXPECT_EQ(ex.WordTextIndex - ex.SenBaseIndex, 5);
    EXPECT_EQ(w().LoadTokenIndex, 5);
    EXPECT_EQ(main.words().CurrentWriteIndex, 5);
}
