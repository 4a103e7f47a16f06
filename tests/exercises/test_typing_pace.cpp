// Keys typed at a learner's pace, one every 100 ms, on the shown main window over a fresh
// copy of the demo folder, while the mode's timers run (the sentence plays, pauses, the
// deferred steps and the clocks tick): each typing box of the dictations and the fill-in
// gets every key, and the sentence or word typed is complete and right.
#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/fill_in.h"
#include "exercises/free_spelling.h"
#include "exercises/write_hear_check.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "words/words.h"

#include "demo_form.h"
#include "panel_messages.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include <functional>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

class TypingPaceTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
        start({.show = true});
        QApplication::setActiveWindow(form.get());
        m().form2().AutoNextLesson->setChecked(false);
    }
    void TearDown() override
    {
        closeMessages();
        DemoFormTest::TearDown();
    }

    StudyPanels &p() { return m().lesson().panels(); }

    // The tab of `mode` clicked, as the learner enters it.
    void enterByTab(StudyMode mode)
    {
        ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(int(mode));
        ASSERT_NE(tab, nullptr);
        QTest::mouseClick(tab, Qt::LeftButton);
    }

    // `text` typed key by key to the window, which hands each key to its focus, one key
    // every 100 ms; `box` must hold the focus first (the mode's deferred focus gives it).
    void typeAtPace(QWidget &box, const QString &text)
    {
        ASSERT_TRUE(QTest::qWaitFor([&box] { return box.hasFocus(); }, 2000)) << "the typing box has the focus";
        for (QChar c : text) {
            if (c == u'\n')
                QTest::keyClick(m().windowHandle(), Qt::Key_Return);
            else
                QTest::keyClick(m().windowHandle(), c.toLatin1());
            QTest::qWait(100);
        }
    }

    // The current sentence's words as the word rows hold them.
    QStringList sentenceWords()
    {
        QStringList words;
        for (int i = 1; i <= m().lesson().show().SenWordCount; ++i)
            if (const QLabel *w = p().SenWordLabel.at(i); w && w->cursor().shape() == Qt::PointingHandCursor)
                words << w->text();
        return words;
    }
};

TEST_F(TypingPaceTest, WordOrderDictation)
{
    m().form2().LookWriteModeSet(0).trigger();
    ASSERT_NO_FATAL_FAILURE(enterByTab(StudyMode::WordOrderDictation));
    ASSERT_EQ(m().mode(), StudyMode::WordOrderDictation);
    const QStringList words = sentenceWords();
    ASSERT_GE(words.size(), 3);
    ASSERT_NO_FATAL_FAILURE(typeAtPace(*p().WriteWordText(), words.join(u' ') + u' '));
    EXPECT_TRUE(m().Picture7(5).isVisible()) << "the sentence is complete";
    EXPECT_EQ(m().Label1(89).text(), u8("*")) << "no letter went missing";
}

TEST_F(TypingPaceTest, FreeSpelling)
{
    m().form2().LookWriteModeSet(1).trigger();
    ASSERT_NO_FATAL_FAILURE(enterByTab(StudyMode::WordOrderDictation));
    ASSERT_EQ(m().mode(), StudyMode::FreeSentenceSpelling);
    const QStringList words = sentenceWords();
    ASSERT_GE(words.size(), 3);
    ASSERT_NO_FATAL_FAILURE(typeAtPace(m().exercises().freeSpelling().BackText(), words.join(u' ') + u' '));
    EXPECT_TRUE(m().Picture7(2).isVisible()) << "the sentence is complete";
    EXPECT_EQ(m().Label1(153).text(), u8("*")) << "no word was wrong";
}

TEST_F(TypingPaceTest, FreeSpellingChosenInTheMenuTakesTheKeysTypedRightAway)
{
    // In the dictation by word order, its menu's free spelling chosen while the mode's
    // deferred focus has long ticked; the learner types at once, without waiting for it.
    m().form2().LookWriteModeSet(0).trigger();
    ASSERT_NO_FATAL_FAILURE(enterByTab(StudyMode::WordOrderDictation));
    ASSERT_TRUE(QTest::qWaitFor([this] { return p().WriteWordText()->hasFocus(); }, 2000));
    m().form2().LookWriteModeSet(1).trigger();
    ASSERT_EQ(m().mode(), StudyMode::FreeSentenceSpelling);
    QLineEdit &box = m().exercises().freeSpelling().BackText();
    EXPECT_TRUE(box.hasFocus()) << "the typing box has the keys at once";
    const QStringList words = sentenceWords();
    ASSERT_GE(words.size(), 3);
    for (QChar c : words.join(u' ') + u' ') {
        QTest::keyClick(m().windowHandle(), c.toLatin1());
        QTest::qWait(100);
    }
    EXPECT_TRUE(m().Picture7(2).isVisible()) << "the sentence is complete";
    EXPECT_EQ(m().Label1(153).text(), u8("*")) << "no word was wrong";
}

TEST_F(TypingPaceTest, WriteWhatYouHear)
{
    m().form2().LookWriteModeSet(2).trigger();
    ASSERT_NO_FATAL_FAILURE(enterByTab(StudyMode::WordOrderDictation));
    ASSERT_EQ(m().mode(), StudyMode::WriteWhatYouHear);
    QString typed;
    for (QChar c : p().SenEnglishTextLabel()->text())
        if (WriteHearCheck::isLetter(c) || c == u' ')
            typed += c.toLower();
    QTextEdit &box = *p().WriteText();
    ASSERT_NO_FATAL_FAILURE(typeAtPace(box, typed));
    EXPECT_EQ(box.toPlainText(), typed);
    ASSERT_NO_FATAL_FAILURE(typeAtPace(box, u8("\n")));
    EXPECT_TRUE(m().Picture7(31).isVisible()) << "the check found every letter";
}

TEST_F(TypingPaceTest, SentenceFillIn)
{
    ASSERT_NO_FATAL_FAILURE(enterByTab(StudyMode::SentenceFillIn));
    ASSERT_EQ(m().mode(), StudyMode::SentenceFillIn);
    QLineEdit &box = m().exercises().fillIn().CurrentWordWriteText();
    const QString word = p().CurrentWordSenLabel(m().words().CurrentWriteIndex).text();
    ASSERT_FALSE(word.isEmpty());
    ASSERT_NO_FATAL_FAILURE(typeAtPace(box, word));
    EXPECT_EQ(box.text(), word);
    EXPECT_TRUE(m().Picture7(0).isVisible()) << "the word is complete";
    // On to the next new word, typed as well.
    ASSERT_NO_FATAL_FAILURE(typeAtPace(box, u8(" ")));
    const QString next = p().CurrentWordSenLabel(m().words().CurrentWriteIndex).text();
    ASSERT_NE(next, word);
    ASSERT_NO_FATAL_FAILURE(typeAtPace(box, next));
    EXPECT_EQ(box.text(), next);
    EXPECT_TRUE(m().Picture7(0).isVisible());
}

} // namespace
