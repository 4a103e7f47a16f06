// The word-order dictation typed as a learner types the sentences of the demo lesson, key
// by key into the window's focus, the typing box: as written, without the blanks after the
// marks, without the marks, with a Backspace after a mark; in practice and in test mode.
// Each sentence ends in its verdict, and the lesson file, the study list and the
// wrong-word file hold what the pass wrote. The dictation's panel is made by the press on
// its tab, after the lesson opened in the sentence panel. Beside it, the blank after a
// mark and its neighbours, key by key.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/study_list.h"
#include "data/study_list_record.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "scores/score_window.h"
#include "scores/scores.h"

#include "demo_screen_test.h"
#include "screen_input.h"
#include "screen_press.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

const QString Book = u8("日常口语入门");

// Lesson 1 of the demo book, sentence by sentence, as its word rows show it.
const char *const Lesson[] = {
    "Good morning! My name is Tom Baker.",
    "Good morning, Tom. I'm Lucy Wang.",
    "Nice to meet you, Lucy.",
    "Nice to meet you, too. Where are you from?",
    "I'm from London. What about you?",
    "I was born in Shanghai, but now I live in Beijing.",
    "What do you do here?",
    "I'm a teacher. I teach English at a middle school.",
    "That sounds interesting. I work for a travel company.",
    "Is this your first visit to China?",
    "Yes, it is. I arrived last week.",
    "Welcome to China! I hope you enjoy your stay.",
    "Thank you very much. See you later!",
};

// The keys a learner types for a sentence; "\b" is Backspace.
struct Typing
{
    const char *name;
    std::function<QString(const QString &)> keys;
};

const QRegularExpression MarkThenBlank(QStringLiteral("([,.?!]) "));

const Typing Typings[] = {
    {"as written", [](const QString &s) { return s; }},
    {"no blank after a mark", [](const QString &s) { return QString(s).replace(MarkThenBlank, QStringLiteral("\\1")); }},
    // Every word then ends with a blank, the last one too.
    {"no marks", [](const QString &s) { return QString(s).remove(QRegularExpression(QStringLiteral("[,.?!]"))) + u' '; }},
    // Backspace on the empty box after a mark steps back to the word, which is typed again.
    {"Backspace after a mark",
     [](const QString &s) {
         return QString(s).replace(QRegularExpression(QStringLiteral("([A-Za-z']+)([,.?!]) ")),
                                   QStringLiteral("\\1\\2\b\\1\\2 "));
     }},
};

class DictationAsWrittenTest : public DemoScreenTest
{
protected:
    StudyPanels &p() { return m().lesson().panels(); }
    QLineEdit &box() { return *p().WriteWordText(); }
    bool complete() { return !m().Picture7(5).isHidden(); }
    QString score() { return p().label(QStringLiteral("SenFractionLabel"))->text(); }

    // The window started in the sentence panel; then the dictation by word order chosen and
    // its tab pressed where it stands, which makes the panel; in test mode its menu's test
    // row. The lesson sound is stopped so that only the keys act.
    void enterDictation(bool test)
    {
        start({.show = true, .quiet = true});
        QApplication::setActiveWindow(form.get());
        ASSERT_EQ(m().CurrentBook, Book);
        m().form2().AutoNextLesson->setChecked(false);
        m().setMode(StudyMode::SentenceStudy);
        m().form2().modeSwitch().ModeSelect();
        ASSERT_FALSE(p().built(StudyMode::WordOrderDictation)) << "the panel is made by the switch";
        m().form2().LookWriteModeSet(0).trigger();
        ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(int(StudyMode::WordOrderDictation));
        ASSERT_TRUE(tab);
        ScreenPress::click(*tab);
        ASSERT_EQ(m().mode(), StudyMode::WordOrderDictation);
        if (test)
            m().form2().PenStudySet(1).trigger();
        ASSERT_EQ(m().exercises().WriteTestMode, test ? 1 : 0);
        quiet();
        ASSERT_EQ(m().f, 1);
        ASSERT_EQ(m().focusWidget(), &box()) << "the typing box has the keys";
    }
    void quiet()
    {
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    }

    // `keys` typed one by one into the window's focus, which the window's key handling sees
    // first: the typing box while a sentence is typed, the panel once it is complete.
    void type(const QString &keys)
    {
        ASSERT_TRUE(ScreenInput::typeKeys(m(), keys)) << "no control of the window has the focus";
    }

    // The sentence the word rows show, word labels and what stands between them.
    QString shownSentence()
    {
        QString text;
        for (int i = 1; i <= m().lesson().show().SenWordCount; ++i)
            text += p().WriteWordLabel(i).text();
        return text;
    }

    QStringList lessonRecords() { return LessonFile::split(LessonFile::read(LessonFile::location(Book, 1).path())); }
    QString storedScore(int n) { return RecordFields::field(lessonRecords().value(n - 1), SentenceRecord::DictationScore); }
    QString storedHistory(int field)
    {
        const StudyList list = StudyList::read(StudyList::location(Book).path());
        return list.field(list.find(m().Label1(13).text()), field);
    }
    QByteArray wrongWordFile()
    {
        QFile file(home + u8("/Book/日常口语入门/1.wro"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("<none>");
    }

    // Every sentence of the lesson typed as `typing` says, each ending in its verdict; the
    // blank that follows a sentence goes on to the next one, as it does for a learner who
    // types on. `lastPrompt` is the verdict of the last sentence.
    void typeLesson(const Typing &typing, bool test, const QString &lastPrompt)
    {
        const int count = int(std::size(Lesson));
        ASSERT_EQ(m().SenCountLabel, count);
        for (int n = 1; n <= count; ++n) {
            SCOPED_TRACE(testing::Message() << "sentence " << n);
            ASSERT_EQ(m().f, n);
            const QString sentence = u8(Lesson[n - 1]);
            ASSERT_EQ(shownSentence(), sentence);
            ASSERT_TRUE(box().isVisible() && m().focusWidget() == &box()) << "the box has the keys";
            type(typing.keys(sentence));
            ASSERT_TRUE(complete()) << "no verdict; the box holds \"" << box().text().toStdString() << "\" on slot "
                                    << m().exercises().WriteWordIndex;
            EXPECT_EQ(m().Label1(89).text(), u8("*")) << "no word was misspelled";
            EXPECT_EQ(score(), u8("100"));
            const bool last = n == count;
            if (!test)
                EXPECT_EQ(m().Label1(72).text(), last ? lastPrompt : u8("句子拼写完成，请按空格键进入下一句，或按F12键重做"));
            else
                EXPECT_EQ(m().Label1(72).text(), last ? lastPrompt : u8("您的本句得分为100分，您已完成本句听写，请按空格键进入下一句"));
            EXPECT_EQ(storedScore(n), test ? u8("100") : QString());
            if (last)
                break;
            type(u8(" "));
            quiet();
        }
        EXPECT_EQ(wrongWordFile(), QByteArrayLiteral("$")) << "no wrong word was counted";
    }
};

TEST_F(DictationAsWrittenTest, EverySentenceOfThePracticeLessonEndsInItsVerdict)
{
    for (const Typing &typing : Typings) {
        SCOPED_TRACE(typing.name);
        ASSERT_NO_FATAL_FAILURE(enterDictation(false));
        ASSERT_NO_FATAL_FAILURE(typeLesson(typing, false, u8("句子拼写完成，当前句为最后一句，按空格键将返回首句，按F12键可以重做")));
    }
}

TEST_F(DictationAsWrittenTest, EverySentenceOfTheTestLessonIsScoredAndTheLessonRecorded)
{
    for (const Typing &typing : Typings) {
        SCOPED_TRACE(typing.name);
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link)); // no score stored yet
        ASSERT_NO_FATAL_FAILURE(enterDictation(true));
        ASSERT_NO_FATAL_FAILURE(typeLesson(
            typing, true, u8("您的本句得分为100分，恭喜您已完成本课听写，如需重新测试请点击“再次测试”或按Ctrl键")));
        EXPECT_EQ(m().Label1(306).text(), u8("100")) << "the lesson's average";
        EXPECT_EQ(storedHistory(StudyListRecord::DictationScores), u8("$100$"));
        ScoreWindow *table = m().scores().form25();
        ASSERT_TRUE(table);
        EXPECT_TRUE(table->isVisible()) << "the score table shows the lesson's score";
        table->close();
    }
}

// The blank after a mark and its neighbours: what the box holds after the keys, the word
// it stands on, the score and the misspelled slots.
TEST_F(DictationAsWrittenTest, TheBlankAfterAMarkTypesNothingAndOtherBlanksAreTyped)
{
    const struct {
        const char *what;
        int sentence;
        const char *keys;
        const char *boxAfter;
        const char *wordAfter; // the word the box stands on
        const char *score;
        const char *wrongSlots;
    } rows[] = {
        {"the mark ends the word", 1, "Good morning!", "", "My", "100", "*"},
        {"the blank after it types nothing", 1, "Good morning! ", "", "My", "100", "*"},
        {"and the next word goes in whole", 1, "Good morning! My", "My", "My", "100", "*"},
        {"after a comma", 3, "Nice to meet you, ", "", "Lucy", "100", "*"},
        {"after a full stop, before a one-letter word", 11, "Yes, it is. I", "I", "I", "100", "*"},
        {"an apostrophe inside a word is the word's", 2, "Good morning, Tom. I'm ", "", "Lucy", "100", "*"},
        {"a second blank is typed, as after a blank", 1, "Good morning!  ", " ", "My", "100", "*"},
        {"a blank after a blank is typed as before", 1, "Good morning  ", " ", "My", "100", "*"},
        // A blank alone is as long as a one-letter word and is not it.
        {"a second blank before a one-letter word is its wrong letter", 11, "Yes, it is.  ", " ", "I", "95", "*7*"},
        {"a blank inside a word not yet ended stays a letter", 1, "Good morning! My na ", "na ", "name", "100", "*"},
        {"a second mark is typed", 1, "Good morning!!", "!", "My", "100", "*"},
        {"a mark after a word a blank ended is typed", 1, "Good morning !", "!", "My", "100", "*"},
        {"Backspace after the mark steps back a word", 1, "Good morning!\b", "", "morning", "100", "*"},
        {"and a blank there is typed", 1, "Good morning!\b ", " ", "morning", "100", "*"},
        // A wrong letter at full length is selected, so the mark replaces it and ends nothing.
        {"a mark typed over a wrong letter", 1, "Good mornink!", "mornin!", "morning", "90", "*3*3*"},
        {"and a blank then over the mark", 1, "Good mornink! ", "mornin ", "morning", "85", "*3*3*3*"},
    };
    ASSERT_NO_FATAL_FAILURE(enterDictation(false));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        m().setSentence(row.sentence);
        m().lesson().ShowCurrentSentence();
        quiet();
        ASSERT_EQ(shownSentence(), u8(Lesson[row.sentence - 1]));
        type(u8(row.keys));
        EXPECT_EQ(box().text(), u8(row.boxAfter));
        EXPECT_EQ(p().WriteWordLabel(m().exercises().WriteWordIndex).text(), u8(row.wordAfter));
        EXPECT_EQ(score(), u8(row.score));
        EXPECT_EQ(m().Label1(89).text(), u8(row.wrongSlots));
        EXPECT_FALSE(complete());
    }

    // Through an input method in its Chinese mode: the full-width mark and blank.
    m().setSentence(1);
    m().lesson().ShowCurrentSentence();
    quiet();
    type(u8("Good "));
    ScreenInput::commit(m(), u8("morning！"));
    ScreenInput::commit(m(), u8("\u3000"));
    EXPECT_EQ(box().text(), QString());
    EXPECT_EQ(p().WriteWordLabel(m().exercises().WriteWordIndex).text(), u8("My"));
    type(u8("My name is Tom Baker."));
    EXPECT_TRUE(complete());
    EXPECT_EQ(m().Label1(89).text(), u8("*"));
}

} // namespace
