// The hint and tool keys F1 to F5 in the main window over a copied demo program folder:
// the charges of each hint to the dictation sentence score per slot band, the letters
// hint, the two-state word row of F5 (show, then accept or reveal), the fill-in rows and
// mark, word browse, the full text's key-sentence guard, the modes where the keys only
// note F5, and the hint box kept inside the window.
#include "app/form1.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/hint_keys.h"
#include "notes/notes.h"
#include "playback/playback.h"
#include "words/words.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

namespace {

// These match the Windows virtual-key codes, not Qt::Key_F1. They run consecutively up to F5,
// which lets press() work out a code by adding to F1.
constexpr int F1 = 112;
constexpr int F5 = 116;

class HintKeysTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        // The demo folder must be in place before start(). A fatal failure inside a helper ends
        // only that helper, so the macro is needed to stop SetUp here as well.
        ASSERT_NO_FATAL_FAILURE(useDemo());
        start({.show = true});
        m().playback().VoicePause();
    }

    StudyPanels &p() { return m().lesson().panels(); }
    Exercises &ex() { return m().exercises(); }
    Words &w() { return m().words(); }
    HintKeys &hints() { return m().form2().hints(); }
    QString score() { return p().label(QStringLiteral("SenFractionLabel"))->text(); }
    QString cueCount() { return p().label(QStringLiteral("NextCueCountLabel"))->text(); }
    QString wordCount() { return p().label(QStringLiteral("WordCueCountLabel"))->text(); }

    // A fresh sentence of `slots` word slots in `mode`, the card on `word`.
    void sentence(int mode, int slots, double testMode, const QString &word = QStringLiteral("cat"))
    {
        // The mode goes first, so that the score, counts and panel states set below stand over
        // whatever the mode change leaves behind.
        m().setMode(studyMode(mode));
        ex().WriteTestMode = testMode;
        m().lesson().show().WordTokenCount = slots; // the sentence's word slots
        // The hints keep their running score and counts in these label texts. Starting from 100, 0
        // and 0 lets a test read the result directly as what its own keys charged.
        p().label(QStringLiteral("SenFractionLabel"))->setText(QStringLiteral("100"));
        p().label(QStringLiteral("NextCueCountLabel"))->setText(QStringLiteral("0"));
        p().label(QStringLiteral("WordCueCountLabel"))->setText(QStringLiteral("0"));
        // Either panel, when shown, makes F5 treat the sentence as complete: Picture7(5) in mode 4
        // and Picture7(2) in mode 11. A test of that case must show its panel after calling
        // sentence().
        m().Picture7(5).hide();
        m().Picture7(2).hide();
        newWord(word);
    }

    // The next word: idle rows, no letters, the card on it.
    void newWord(const QString &word)
    {
        // This puts the idle captions "(F1)" to "(F5)" back, and a row still showing one has given
        // no hint. FillHintUsed and wnp are not reset here; tests that depend on them set them
        // themselves.
        ex().SetCueStart();
        ex().wnt = 0;
        ex().WordCueVisible = false;
        // A hint may replace CardWord with a word looked up from the sentence slot, so several
        // tests compare against CardWord as it stands after the key press.
        w().CardWord = word;
        w().WordChineseText = QStringLiteral("猫");
        w().WordPronText = QStringLiteral("kæt");
    }

    // Keys as digits "1" to "5"; "n" moves on to a new word.
    void press(const char *keys)
    {
        // The numbering restarts with each call: "5n5n5" asks for the word hint on the card's
        // present word, then on word1, then on word2.
        int words = 0;
        for (const char *k = keys; *k; ++k) {
            if (*k == 'n')
                newWord(QStringLiteral("word%1").arg(++words));
            else
                hints().FunctionKey(F1 + (*k - '1'));
        }
    }
};

// Longer sentences lose less per hint. At 4 slots one word hint costs 15 and four other hints cost
// 12 together; at 6 slots three hints cost 6; at 12 slots F1 and F5 together cost 6. The five-slot
// row would come to 4 × 15 + 14 × 3 = 102 at the four-slot prices, and it expects the score to
// stop at 0 while both counts go on.
TEST_F(HintKeysTest, HintsChargeTheSentenceScoreByItsSlotBand)
{
    const struct {
        const char *what;
        int mode;
        double testMode;
        int slots;
        const char *keys;
        const char *score;
        const char *cues;  // F1 to F4 hints charged
        const char *words; // word hints charged
    } rows[] = {
        {"free spelling, 12 slots: F1 then F5, again F5", 11, 1, 12, "155", "94", "1", "1"},
        {"word order, 4 slots: F5", 4, 1, 4, "5", "85", "0", "1"},
        {"word order, 4 slots, F1 to F4", 4, 1, 4, "1234", "88", "4", "0"},
        {"word order, 8 slots, F1 to F4 and F5", 4, 1, 8, "12345", "82", "4", "1"},
        {"word order, 5 slots: F5 on four words, fourteen F1", 4, 1, 5, "5n5n5n5n11111111111111", "0", "14", "4"},
        {"free spelling, 6 slots, F2 F3 F4", 11, 0, 6, "234", "94", "3", "0"},
        {"listening recall charges nothing", 8, 1, 4, "12345", "100", "0", "0"},
        {"sentence study: nothing", 2, 1, 4, "12345", "100", "0", "0"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // Charges add up in the labels, so each row needs a fresh sentence.
        sentence(row.mode, row.slots, row.testMode);
        press(row.keys);
        EXPECT_EQ(score(), QString::fromLatin1(row.score));
        EXPECT_EQ(cueCount(), QString::fromLatin1(row.cues));
        EXPECT_EQ(wordCount(), QString::fromLatin1(row.words));
    }
}

TEST_F(HintKeysTest, F5NotesItselfAsTheFinishingInputInEveryMode)
{
    for (int mode = 1; mode <= 13; ++mode) {
        SCOPED_TRACE(mode);
        sentence(mode, 3, 1);
        // The starting value differs from the 8 that F5 writes, so both a wrong write by F1 to F4
        // and a missing write by F5 would show.
        ex().FinishPromptMode = 2;
        press("1234");
        EXPECT_EQ(ex().FinishPromptMode, 2) << "F1 to F4 leave it";
        press("5");
        EXPECT_EQ(ex().FinishPromptMode, 8);
    }
}

TEST_F(HintKeysTest, OtherModesChangeNothing)
{
    // The modes left out, 1, 4, 6, 8, 9 and 11, are those in which other tests here expect at
    // least one key to have an effect.
    for (int mode : {2, 3, 5, 7, 10, 12, 13}) {
        SCOPED_TRACE(mode);
        sentence(mode, 3, 0);
        m().playback().deferred().CueWordIndex = 2;
        press("12345");
        EXPECT_EQ(ex().CueChineseLabel, QStringLiteral("(F1)"));
        EXPECT_EQ(ex().CueFristLabel, QStringLiteral("(F2)"));
        EXPECT_EQ(ex().CueWordTextLabel, QStringLiteral("(F5)"));
        EXPECT_FALSE(ex().WordCueVisible);
        EXPECT_EQ(ex().wnt, 0);
        // The flag is not reset between passes, so a mark left by any earlier mode in the list
        // would also fail here.
        EXPECT_FALSE(ex().FillHintUsed);
        EXPECT_EQ(score(), QStringLiteral("100"));
    }
}

TEST_F(HintKeysTest, LettersHintCountsRoundTheWord)
{
    for (int mode : {4, 8, 11}) {
        SCOPED_TRACE(mode);
        sentence(mode, 3, 0, QStringLiteral("cat"));
        // The letters are the card's word, which the first hint may look up from the slot.
        press("2");
        const QString word = w().CardWord;
        ASSERT_FALSE(word.isEmpty());
        QStringList shown{ex().CueFristLabel}, expected{word.left(1)};
        // One press more than the word has letters is made, to see the wrap. For "cat" the row
        // reads c, ca, cat and then c again.
        for (int i = 2; i <= word.size() + 1; ++i) {
            press("2");
            shown << ex().CueFristLabel;
            expected << (i <= word.size() ? word.left(i) : word.left(1));
        }
        EXPECT_EQ(shown, expected);
        EXPECT_TRUE(ex().WordCueVisible);
    }
}

TEST_F(HintKeysTest, WordOrderPracticeSecondF5AcceptsTestModeDoesNothing)
{
    for (double testMode : {0.0, 1.0}) {
        SCOPED_TRACE(testMode);
        sentence(4, 4, testMode, QStringLiteral("apple"));
        // F5 is expected to copy this index into the deferred CueWordIndex, which ties the hint to
        // the slot being written.
        ex().WriteWordIndex = 3;
        press("5");
        // The row shows the card's word, looked up from the slot's token.
        EXPECT_FALSE(ex().CueWordTextLabel.isEmpty());
        EXPECT_EQ(ex().CueWordTextLabel, w().CardWord);
        EXPECT_TRUE(ex().WordCueVisible);
        EXPECT_EQ(m().playback().deferred().CueWordIndex, 3);
        EXPECT_EQ(score(), QStringLiteral("85"));
        // WordCueVisible is now true, so this press meets the row's second state. Neither practice
        // nor test mode may charge for the same word twice.
        press("5");
        EXPECT_EQ(score(), QStringLiteral("85")) << "the shown word is not charged again";
        EXPECT_EQ(wordCount(), QStringLiteral("1"));
    }
}

TEST_F(HintKeysTest, WordOrderPracticeF5OnACompleteSentenceGoesToTheNext)
{
    // Without a second sentence F5 would have nowhere to go on to, and the check for sentence 2
    // would mean nothing.
    ASSERT_GE(m().SenCountLabel, 2);
    m().setSentence(1);
    m().lesson().ShowCurrentSentence();
    // The order matters: showing the sentence comes first so that the slot count and labels set
    // here are not overwritten, and the panel is shown last because sentence() hides it.
    sentence(4, 4, 0, QStringLiteral("apple"));
    m().Picture7(5).show();
    press("5");
    EXPECT_EQ(m().f, 2);
    EXPECT_FALSE(ex().CueWordTextLabel.isEmpty()) << "the new sentence's word hint shows at once";
    EXPECT_EQ(ex().CueWordTextLabel, w().CardWord);
    EXPECT_EQ(wordCount(), QStringLiteral("1"));
}

TEST_F(HintKeysTest, FreeSpellingF5WithTheSentenceCompleteGoesOnInTestModeToo)
{
    ASSERT_GE(m().SenCountLabel, 2);
    m().setSentence(1);
    m().lesson().ShowCurrentSentence();
    sentence(11, 4, 1);
    m().Picture7(2).show();
    press("5");
    EXPECT_EQ(m().f, 2);
    // Unlike word order practice above, the key only moves on here: the new sentence's word row
    // keeps its idle caption.
    EXPECT_EQ(ex().CueWordTextLabel, QStringLiteral("(F5)"));
}

TEST_F(HintKeysTest, FreeSpellingPracticeSecondF5FillsTheWord)
{
    m().setSentence(1);
    m().lesson().ShowCurrentSentence();
    sentence(11, 4, 0);
    ex().BackWordIndex = 1;
    QLabel &slot = p().BackLabel(1);
    QPalette palette = slot.palette();
    // Text and background get the same colour, which makes the slot's word unreadable. The first
    // F5 must then turn the text black, and the second must give the slot the text panel's
    // background.
    palette.setColor(QPalette::Window, m().Label1(220).palette().color(QPalette::Window));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Window));
    slot.setPalette(palette);
    // A nonzero count is planted so that the second F5 can be seen to clear it.
    ex().BackFillCount = 2;

    press("5");
    EXPECT_EQ(slot.palette().color(QPalette::WindowText), QColor(0, 0, 0)) << "the word becomes readable";
    EXPECT_FALSE(m().Picture7(24).isHidden());
    EXPECT_EQ(score(), QStringLiteral("85"));
    press("5");
    EXPECT_EQ(slot.palette().color(QPalette::Window), p().AllWordTextPicture->palette().color(QPalette::Window));
    EXPECT_EQ(ex().BackFillCount, 0);
    EXPECT_TRUE(m().Picture7(24).isHidden());
    EXPECT_EQ(score(), QStringLiteral("85"));
}

TEST_F(HintKeysTest, ListeningRecallMeaningWaitsForTheBoxAndF5TwiceReveals)
{
    sentence(8, 4, 1);
    m().playback().deferred().CueWordIndex = 2;
    QLabel &word = p().ClickWordLabel(2);
    QFrame &line = p().ClickWordLine(2);
    // The line is shown beforehand so that its hiding by the second F5 is a real change.
    // isHidden() reports the widget's own state, whatever its parents' visibility.
    line.show();
    press("1");
    EXPECT_EQ(ex().CueChineseLabel, QStringLiteral("猫"));
    EXPECT_FALSE(ex().WordCueVisible) << "the box stays closed";
    press("2");
    EXPECT_TRUE(ex().WordCueVisible);
    EXPECT_EQ(ex().CueFristLabel, QStringLiteral("c"));
    press("5");
    EXPECT_EQ(ex().CueWordTextLabel, QStringLiteral("cat"));
    EXPECT_FALSE(line.isHidden());
    press("5");
    EXPECT_FALSE(ex().WordCueVisible);
    EXPECT_TRUE(line.isHidden());
    EXPECT_EQ(word.palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(word.palette().color(QPalette::Window), p().AllWordTextPicture->palette().color(QPalette::Window));
}

// Only the word hint marks the word for its verdict; the meaning, sound and phonetic do not.
TEST_F(HintKeysTest, FillInHintsFillTheirRowsAndTheWordHintMarksTheWord)
{
    // The caption rows do not follow the key order: F1 fills row 1, F3 row 4, F4 row 2 and F5 row
    // 0. The trailing spaces are part of the expected text, two after the meaning and the word,
    // three after the phonetic.
    const struct {
        char key;
        int row;
        const char *caption;
        bool marks;
    } rows[] = {{'1', 1, "猫  ", false}, {'3', 4, "复读", false}, {'4', 2, "kæt   ", false}, {'5', 0, "cat  ", true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.key);
        sentence(9, 3, 0);
        for (QString &caption : ex().CurrentWordTextLabel)
            caption.clear();
        // Both flags are set again for each row; otherwise the result of one key would carry over
        // into the check of the next.
        ex().FillHintUsed = false;
        m().NoteReadSen = true;
        const char keys[] = {row.key, 0};
        press(keys);
        EXPECT_EQ(ex().CurrentWordTextLabel[row.row], QString::fromUtf8(row.caption));
        EXPECT_EQ(ex().FillHintUsed, row.marks);
        EXPECT_FALSE(m().NoteReadSen) << "the sentence may not play in the fill-in now";
    }
}

TEST_F(HintKeysTest, FillInLettersStartAtTwoWithTheFirstLetterOption)
{
    const struct {
        bool firstLetter;
        QStringList shown;
    } rows[] = {
        {true, {QStringLiteral("ca   "), QStringLiteral("cat   "), QStringLiteral("c   ")}},
        {false, {QStringLiteral("c   "), QStringLiteral("ca   "), QStringLiteral("cat   ")}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.firstLetter);
        sentence(9, 3, 0);
        // The fill-in letters have their own counter, which newWord() leaves alone. Without this
        // reset the second row would carry on from the first row's count.
        ex().wnp = 0;
        m().form2().CurrentWordFrist->setChecked(row.firstLetter);
        QStringList shown;
        for (int i = 0; i < 3; ++i) {
            press("2");
            shown << ex().CurrentWordTextLabel[3];
        }
        // With the option checked the first letter counts as already given, so "cat" starts at ca,
        // goes on to cat and only then wraps to c.
        EXPECT_EQ(shown, row.shown);
    }
}

TEST_F(HintKeysTest, WordBrowseF1ShowsTheMeaningAndF3ReadsTheWord)
{
    sentence(6, 3, 0);
    QLabel &meaning = m().Label1(144);
    meaning.setText(QStringLiteral("■"));
    m().Picture7(62).hide();
    w().RichTextBox5Visible = false;
    press("1");
    EXPECT_EQ(meaning.text(), QStringLiteral("猫"));
    EXPECT_EQ(meaning.palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_FALSE(m().Picture7(62).isHidden());
    EXPECT_TRUE(w().RichTextBox5Visible);

    // The timer being enabled is the sign that reading has been asked for, so it is switched off
    // before F3 and again before F2 and F4, which must leave it off.
    m().Timer25(6).setEnabled(false);
    m().playback().deferred().ski = false;
    press("3");
    EXPECT_TRUE(m().Timer25(6).enabled()) << "the word is read";
    m().Timer25(6).setEnabled(false);
    press("24");
    EXPECT_FALSE(m().Timer25(6).enabled());
}

// The message box of the key-sentence guard, when one shows.
QMessageBox *guardMessageOf(Form1 &main)
{
    // The wait runs the event loop, so a box opened with a delay is found, and a null result means
    // that none appeared within 50 ms.
    QTest::qWait(50);
    for (QMessageBox *box : main.findChildren<QMessageBox *>())
        if (box->text() == QStringLiteral("请在显示全文模式下使用重点句管理器"))
            return box;
    return nullptr;
}

TEST_F(HintKeysTest, FullTextKeySentenceSelectorNeedsAllSentences)
{
    const auto guardMessage = [this] { return guardMessageOf(m()); };
    sentence(1, 3, 0);
    m().notes().ShowLessonMode = 1;
    press("2");
    QMessageBox *box = guardMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("提示"));
    EXPECT_EQ(box->icon(), QMessageBox::Information);
    // The search goes through all child boxes, so this one must be gone before the second press or
    // it would be found again.
    delete box;

    m().notes().ShowLessonMode = 0;
    press("2");
    EXPECT_EQ(guardMessage(), nullptr);
}

TEST_F(HintKeysTest, HintBoxStaysInsideTheRightEdgeExceptFreeSpellingF3)
{
    const int margin = m().tw(180 * m().DpiRatio);
    const struct {
        const char *what;
        int mode;
        char key;
        bool keptInside;
    } rows[] = {
        {"free spelling F1", 11, '1', true},
        {"free spelling F4", 11, '4', true},
        {"free spelling F3", 11, '3', false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        sentence(row.mode, 4, 0);
        ex().WordCueWidth = 300;
        // The panel is pushed to 100 short of the right edge while the hint box is 300 wide, so a
        // box placed near the panel's left would run past the window.
        m().Picture7(3).move(m().width() - 100, m().Picture7(3).y());
        // This is where the box would stand with no limit applied. The typing box's offset counts
        // only if the panel has such a child.
        const int unclamped = m().Picture7(3).x() + p().BackModePicture->x() - m().tw(15)
                              + (m().Picture7(3).findChild<QWidget *>(QStringLiteral("BackText"))
                                     ? m().Picture7(3).findChild<QWidget *>(QStringLiteral("BackText"))->x()
                                     : 0);
        const char keys[] = {row.key, 0};
        press(keys);
        // When kept inside, the left is counted back from the window's right edge: its width less
        // the box's 300 and the margin. F3 keeps the plain position, while the top follows one
        // formula for all three keys.
        EXPECT_EQ(ex().WordCueLeft, row.keptInside ? m().width() - 300 - margin : unclamped);
        EXPECT_EQ(ex().WordCueTop, m().Picture7(3).y() + m().tw(2160 * m().DpiRatio));
        EXPECT_TRUE(ex().WordCueVisible);
    }
}

TEST_F(HintKeysTest, OtherKeyCodesDoNothing)
{
    sentence(4, 3, 1);
    ex().FinishPromptMode = 1;
    // 111 and 117 lie just outside F1 to F5, and the other two are far from the range. Mode 4 is
    // one where the hint keys do charge, so the unchanged score comes from the codes and not from
    // the mode.
    for (int code : {111, 117, 0, 65})
        hints().FunctionKey(code);
    EXPECT_EQ(ex().FinishPromptMode, 1);
    EXPECT_EQ(score(), QStringLiteral("100"));
    EXPECT_EQ(ex().CueWordTextLabel, QStringLiteral("(F5)"));
}

} // namespace
