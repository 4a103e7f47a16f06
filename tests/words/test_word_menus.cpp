// The word menus on a real main window over a copy of the demo program folder with a lesson
// of our own: the card menu's new-word item writing the mark into the lesson file from the
// full text and from the sentence panel, and the items of both menus that switch to word
// browse or sentence fill-in with the word.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/text_codec.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "wordcard/word_picture_form.h"
#include "window/mini_mode.h"
#include "window/mini_window.h"
#include "window/window_chrome.h"
#include "wordlist/word_list.h"
#include "words/words.h"

#include "lesson_builders.h"
#include "playback/repeat_loop_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>

namespace {

using namespace Qt::StringLiterals;

// The same name serves editLesson, which writes the lesson, and lessonFile, which builds the path
// to read it back.
const QString DefaultBook = u"日常口语入门"_s;

// Both literals are decoded as UTF-8. The tests rely on the built record beginning with the
// English words followed by a '#'.
QString rec(const char *english, const char *chinese)
{
    return LessonBuilders::record(QString::fromUtf8(english), QString::fromUtf8(chinese));
}

// "home" stands in sentences 1 and 2, marked only in sentence 2: a toggle that found its
// token by text would hit the wrong one.
QStringList lesson()
{
    // A word token is "^text$headword$mark$...^", with ◆ in the third field when the word is new.
    // The tests count on exactly two records in this order, since they address them as sentences 1
    // and 2.
    return {
        rec("^We$we$$$$$^ ^go$go$$$$$^ ^home$home$$$$$^.^", "我们回家。"),
        rec("^I$i$$$$$^ ^like$like$$$$$^ ^home$home$◆$$$$^.^", "我喜欢家。"),
    };
}

// Puts the lesson and word data on disk, starts the main window over them and gives the tests ways
// to find a word's label, click it and read the lesson file back.
class WordMenusTest : public DemoFolderTest
{
protected:
    Form1 &startWith(const QStringList &records)
    {
        // The old text is ignored and replaced as a whole. Records are joined with '*' and framed
        // by one at both ends, so two records become "*r1*r2*", which LessonFile::split later
        // gives back as two entries.
        editLesson(DefaultBook, 1, [&](QString &text) { text = u'*' + records.join(u'*') + u'*'; });
        // Entries have the form "$word[phonetic]meaning$" and cover the five words of lesson(), in
        // CP936 bytes. Like the lesson, they must be in place before start() runs.
        writeFile(u"SETTING/lib.dll"_s,
                  TextCodec::encodeCp936(u"$we[wiː]pron. 我们$go[ɡəʊ]v. 去$home[həʊm]n. 家$like[laɪk]v. 喜欢$i[aɪ]pron. 我$"_s));
        Form1 &main = start();
        main.resize(1000, 700);
        main.show();
        main.StartCount = 5;
        return main;
    }

    void quiet()
    {
        // Called after a mode switch or a newly shown sentence, so that running playback does not
        // go on while the menus are being tested.
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    }

    QStringList lessonFile() const
    {
        // Read from disk again on each call, so a check sees what a toggle really saved and not
        // the window's own state.
        return LessonFile::split(LessonFile::read(u"%1/Book/%2/1.dat"_s.arg(home, DefaultBook)));
    }

    // The full-text label of the `n`-th occurrence of `caption`.
    int fullTextLabel(const QString &caption, int n = 1)
    {
        LessonRows &r = m().lesson().opener().rows();
        // Labels count from 1. `--n` runs only when the caption matches, so n = 2 passes over the
        // first "home" and returns the second.
        for (int k = 1; k <= m().lesson().opener().AllWordCount; ++k)
            if (r.AllWordTextLabel(k).caption() == caption && --n == 0)
                return k;
        // 0 is never a valid label here, so callers test for a result above 0 before using it.
        return 0;
    }

    // The sentence row's label that shows `caption`.
    QLabel *sentenceWord(const QString &caption)
    {
        StudyPanels &panels = m().lesson().panels();
        // UBound() is itself a valid index, hence `<=`. A slot may hold no label, so the pointer
        // is tested before its text is read.
        for (int k = 1; k <= panels.SenWordLabel.UBound(); ++k)
            if (QLabel *label = panels.SenWordLabel.at(k); label && label->text() == caption)
                return label;
        return nullptr;
    }

    static void click(QWidget &w, Qt::MouseButton button = Qt::LeftButton)
    {
        // Taken once before the press, so the release lands on the same point even if the press
        // changes the widget's size.
        const QPoint at = w.rect().center();
        QTest::mousePress(&w, button, {}, at);
        QTest::mouseRelease(&w, button, {}, at);
    }

    // The card menu as the card's menu icon pops it, then closed again: its new-word caption.
    QString newWordCaption()
    {
        // The card must already be showing, which callers assert first, because its icon is what
        // opens the menu.
        Form2 &menus = m().form2();
        QTest::mouseClick(m().words().wordCard().WordMoreImage, Qt::LeftButton);
        // A non-fatal check, since gtest's ASSERT macros cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(QTest::qWaitFor([&] { return menus.WordMenu->isVisible(); }, 3000));
        const QString caption = menus.WordAction(1).text();
        // The caller triggers the action directly afterwards, with the popup no longer open.
        menus.WordMenu->close();
        return caption;
    }
};

} // namespace

// The steps share one window and one lesson file, so each starts from the marks the step before it
// left. The two sentences contain the same word, and comparing both records after each toggle
// shows that just the clicked occurrence changed.
TEST_F(WordMenusTest, TheNewWordItemTogglesTheMarkOfTheCardsWordInTheLessonFile)
{
    Form1 &main = startWith(lesson());
    Form2 &menus = main.form2();
    struct Step
    {
        const char *what;
        QString caption;   // the item's caption before the toggle
        QString sentence1; // the first record's words after it
        QString sentence2;
    };
    // The plain and marked forms differ solely in the third field of the "home" token.
    const QString plain1 = u"^We$we$$$$$^ ^go$go$$$$$^ ^home$home$$$$$^.^"_s;
    const QString marked1 = u"^We$we$$$$$^ ^go$go$$$$$^ ^home$home$◆$$$$^.^"_s;
    const QString plain2 = u"^I$i$$$$$^ ^like$like$$$$$^ ^home$home$$$$$^.^"_s;
    const QString marked2 = u"^I$i$$$$$^ ^like$like$$$$$^ ^home$home$◆$$$$^.^"_s;

    // The full text: the card of the first "home", opened by a right click on it.
    main.form2().modeSwitch().TabImage_Click(1);
    quiet();
    // The order matters: the second step undoes the first. Sentence 2 keeps its mark throughout,
    // although its word is the same.
    const Step fullText[] = {
        {"full text: the plain word is marked", u"将该单词设为生词"_s, marked1, marked2},
        {"full text: and unmarked again", u"取消该单词为生词"_s, plain1, marked2},
    };
    for (const Step &step : fullText) {
        SCOPED_TRACE(step.what);
        // Looked up afresh in each pass; the first match is the "home" of sentence 1.
        const int k = fullTextLabel(u"home"_s);
        ASSERT_GT(k, 0);
        click(main.lesson().opener().rows().AllWordTextLabel(k), Qt::RightButton);
        ASSERT_TRUE(main.words().wordCard().isVisible());
        EXPECT_EQ(newWordCaption(), step.caption);
        menus.WordAction(1).trigger();
        const QStringList saved = lessonFile();
        ASSERT_EQ(saved.size(), 2);
        // Including the '#' compares the complete English field, so a stray mark on another word
        // would fail too. The remainder of the record is not compared.
        EXPECT_TRUE(saved.at(0).startsWith(step.sentence1 + u'#')) << saved.at(0).toStdString();
        EXPECT_TRUE(saved.at(1).startsWith(step.sentence2 + u'#')) << saved.at(1).toStdString();
        EXPECT_FALSE(main.AllSetWord) << "the one-shot flags are cleared after the toggle";
        EXPECT_FALSE(main.SenSetWord);
    }
    // Sentence 1 is plain again by now, which leaves the marked "home" of sentence 2 as the single
    // entry.
    EXPECT_EQ(main.words().wordList().WordListCount, 1) << "the list follows the lesson";

    // Sentence study: the card of the marked "home" of sentence 2, opened by a click on it.
    main.form2().modeSwitch().TabImage_Click(2);
    // The sentence has to be chosen before ShowCurrentSentence, so that the row searched below is
    // that of sentence 2.
    main.setSentence(2);
    main.lesson().ShowCurrentSentence();
    quiet();
    // Here sentence 2 goes from marked to plain and back, while sentence 1 must stay plain in both
    // steps.
    const Step sentence[] = {
        {"sentence row: the marked word is unmarked", u"取消该单词为生词"_s, plain1, plain2},
        {"sentence row: and marked again", u"将该单词设为生词"_s, plain1, marked2},
    };
    for (const Step &step : sentence) {
        SCOPED_TRACE(step.what);
        QLabel *word = sentenceWord(u"home"_s);
        ASSERT_NE(word, nullptr);
        click(*word);
        ASSERT_TRUE(main.words().wordCard().isVisible());
        EXPECT_EQ(newWordCaption(), step.caption);
        menus.WordAction(1).trigger();
        const QStringList saved = lessonFile();
        ASSERT_EQ(saved.size(), 2);
        EXPECT_TRUE(saved.at(0).startsWith(step.sentence1 + u'#')) << saved.at(0).toStdString();
        EXPECT_TRUE(saved.at(1).startsWith(step.sentence2 + u'#')) << saved.at(1).toStdString();
    }
}

TEST_F(WordMenusTest, TheCardMenuSwitchesToWordBrowseOrFillInWithTheWord)
{
    Form1 &main = startWith(lesson());
    Form2 &menus = main.form2();
    struct Case
    {
        // The part before the colon doubles as the expected menu caption; the remainder only
        // labels a failure.
        const char *what;
        int item;
        StudyMode mode;
        int tip; // the return tip of the panel switched to
    };
    const Case cases[] = {
        {"查看单词详解: word browse", 2, StudyMode::WordBrowse, 63},
        {"用该单词做填空: sentence fill-in", 3, StudyMode::SentenceFillIn, 59},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The case before leaves the window in another mode, so each one returns to sentence study
        // and opens the card anew.
        main.form2().modeSwitch().TabImage_Click(2);
        main.setSentence(2);
        main.lesson().ShowCurrentSentence();
        quiet();
        // "like" carries no new-word mark, so these items are tried on an ordinary word.
        QLabel *word = sentenceWord(u"like"_s);
        ASSERT_NE(word, nullptr);
        click(*word);
        ASSERT_TRUE(main.words().wordCard().isVisible());
        // section(':', 0, 0) cuts "查看单词详解: word browse" down to "查看单词详解".
        EXPECT_EQ(menus.WordAction(c.item).text(), QString::fromUtf8(c.what).section(u':', 0, 0));
        menus.WordAction(c.item).trigger();
        // Checked straight after trigger() without a wait, so the mode switch has to be complete
        // when the action returns.
        EXPECT_EQ(main.mode(), c.mode);
        EXPECT_TRUE(main.lesson().panels().modePanel(c.mode)->isVisible());
        EXPECT_TRUE(main.Picture7(c.tip).isVisible());
        EXPECT_EQ(main.words().CurrentWord, u"like"_s) << "the card's word stays the current word";
        if (c.mode == StudyMode::WordBrowse) {
            // The word's dictionary entry follows 10 ms later.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !main.Timer25(38).enabled(); }, 3000));
            EXPECT_EQ(main.words().CurrentDic, u"like"_s);
        }
    }
}

TEST_F(WordMenusTest, TheListMenuSwitchesToWordBrowseOrFillInWithTheRowsWord)
{
    Form1 &main = startWith(lesson());
    Form2 &menus = main.form2();
    struct Case
    {
        const char *what;
        QAction *item;
        StudyMode mode;
        int tip;
    };
    // The cases hold action pointers taken from the running window's menus, so startWith must come
    // first.
    const Case cases[] = {
        {"查看单词详解", menus.ToRecordMode, StudyMode::WordBrowse, 63},
        {"用当前单词做填空", menus.ListToWrite, StudyMode::SentenceFillIn, 59},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        main.form2().modeSwitch().TabImage_Click(1);
        quiet();
        WordList &list = main.words().wordList();
        // One row is expected because just the "home" of sentence 2 is marked; row 1 below is that
        // word.
        ASSERT_EQ(list.WordListCount, 1);
        // A right press on the row makes its word's sentence current and pops the menu.
        const QPoint at = list.ChineseClickLabel(1).rect().center();
        QTest::mousePress(&list.ChineseClickLabel(1), Qt::RightButton, {}, at);
        QTest::mouseRelease(&list.ChineseClickLabel(1), Qt::RightButton, {}, at);
        ASSERT_TRUE(menus.WordListSet->isVisible());
        EXPECT_TRUE(c.item->isVisible());
        EXPECT_EQ(c.item->text(), QString::fromUtf8(c.what));
        menus.WordListSet->hide();
        c.item->trigger();
        // "home" is also in sentence 1, so 2 shows that the row led to the marked occurrence and
        // not to the first match by text.
        EXPECT_EQ(main.f, 2);
        EXPECT_EQ(main.mode(), c.mode);
        EXPECT_TRUE(main.lesson().panels().modePanel(c.mode)->isVisible());
        EXPECT_TRUE(main.Picture7(c.tip).isVisible());
        EXPECT_EQ(main.words().CurrentWord, u"home"_s) << "the row's word is the current word";
    }
}

TEST_F(WordMenusTest, RereadingTheWordAsksForItsSound)
{
    Form1 &main = startWith(lesson());
    main.form2().modeSwitch().TabImage_Click(2);
    main.setSentence(1);
    main.lesson().ShowCurrentSentence();
    quiet();
    QLabel *word = sentenceWord(u"go"_s);
    ASSERT_NE(word, nullptr);
    click(*word);
    // Cleared after the click on the word, so that finding it enabled below can only be due to the
    // menu action.
    main.Timer25(6).setEnabled(false);
    main.form2().WordAction(0).trigger();
    EXPECT_TRUE(main.Timer25(6).enabled()) << "复读单词 arms the word read-out";
    EXPECT_EQ(main.mode(), StudyMode::SentenceStudy) << "and stays in its mode";
}

// The card is opened from a word in the mini strip, and the switch to fill-in must then undo the
// mini window's state as well as change the mode.
TEST_F(WordMenusTest, FillInFromTheCardInTheMiniWindowRestoresTheNormalWindowFirst)
{
    Form1 &main = startWith(lesson());
    main.form2().modeSwitch().TabImage_Click(2);
    main.setSentence(2);
    main.lesson().ShowCurrentSentence();
    MiniMode &mini = main.chrome().mini();
    mini.EnterMiniMode();
    quiet();
    ASSERT_EQ(main.mode(), StudyMode::MiniWindow);
    QLabel *like = nullptr;
    // Index 0 is skipped, and `!like` keeps the first label that matches.
    mini.window().MiniEnglishTextLabel.forEach([&](int i, QLabel &label) {
        if (i > 0 && !like && label.text() == u"like"_s)
            like = &label;
    });
    ASSERT_NE(like, nullptr);
    QTest::mouseClick(like, Qt::RightButton, {}, QPoint(2, 2));
    ASSERT_TRUE(main.words().WordCardShown);

    // Triggered directly, without popping the menu; the card opened above supplies the word.
    main.form2().WordAction(3).trigger();
    EXPECT_EQ(main.mode(), StudyMode::SentenceFillIn);
    EXPECT_FALSE(mini.window().MiniModePicture()->isVisible()) << "the mini strip is gone";
    // Besides hiding the strip, leaving the mini window must also drop the stay-on-top flag from
    // the main window.
    EXPECT_FALSE(main.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(main.lesson().panels().modePanel(StudyMode::SentenceFillIn)->isVisible());
    EXPECT_TRUE(main.Picture7(59).isVisible());
    EXPECT_EQ(main.words().CurrentWord, u"like"_s);
}
