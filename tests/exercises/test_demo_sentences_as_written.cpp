// Every sentence of every lesson of every book of the demo program folder, the self-built
// ones included, typed as a learner types it, key by key into the window's focus at a
// typing pace while the lesson plays: as printed (every mark, digit and blank the
// sentence's own tokens hold) and without its marks (the words and a blank after each).
// In 单词顺序听写 and 听出哪词写哪词, in practice and in test mode, each sentence ends in its
// verdict with no mistake counted, the test mode stores 100 in the lesson file, and no
// lesson's wrong-word file gets a word; in 单词顺序听写's test mode each lesson is typed as
// written a second time over its scored sentences. Beside it, the lesson exam's dictation typed as
// written, in both variants, on a lesson with a hyphenated word and after 句子自由拼写 was
// the variant chosen; 句子自由拼写's sentences and 句子填空's new words typed with their
// marks; and the marks of single sentences key by key, with what they charge.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/slot_names.h"
#include "data/study_list.h"
#include "data/study_list_record.h"
#include "exercises/exercises.h"
#include "exercises/fill_in.h"
#include "exercises/free_spelling.h"
#include "exercises/ordering.h"
#include "exercises/written_marks.h"
#include "exercises/wrong_words_text.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/sentence_split.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "library/book_tree_model.h"
#include "library/book_tree_view.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "scores/score_window.h"
#include "scores/scores.h"
#include "words/words.h"

#include "demo_screen_test.h"
#include "scores/modal_answer.h"
#include "menu_press.h"
#include "score_strip_view.h"
#include "screen_press.h"
#include "screen_input.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <cstddef>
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

// The two dictations that take a sentence word by word, by their row of the variant menu.
enum class Variant { WordOrder = 0, FreeSpelling = 1 };

StudyMode modeOf(Variant v)
{
    return v == Variant::WordOrder ? StudyMode::WordOrderDictation : StudyMode::FreeSentenceSpelling;
}

struct Pass
{
    const char *name;
    Variant variant;
    bool test;
    bool asWritten;    // else without its marks
    bool again = false; // each lesson typed a second time, its sentences scored already
};

void PrintTo(const Pass &pass, std::ostream *os)
{
    *os << pass.name;
}

const Pass Passes[] = {
    {"WordOrderPracticeAsWritten", Variant::WordOrder, false, true},
    {"WordOrderTestAsWritten", Variant::WordOrder, true, true, true},
    {"WordOrderPracticeWithoutMarks", Variant::WordOrder, false, false},
    {"WordOrderTestWithoutMarks", Variant::WordOrder, true, false},
    {"FreeSpellingPracticeAsWritten", Variant::FreeSpelling, false, true},
    {"FreeSpellingTestAsWritten", Variant::FreeSpelling, true, true},
    {"FreeSpellingPracticeWithoutMarks", Variant::FreeSpelling, false, false},
    {"FreeSpellingTestWithoutMarks", Variant::FreeSpelling, true, false},
};

// A learner's pace: the deferred steps of a word (its level tip after 50 ms, the
// automatic hints after 10 ms) come between the keys as they do for a learner.
constexpr int KeyPace = 20;

const QString MistakesSuffix = u8("，按W键重写错词");

// The sentence's token captions: what its word rows show, in order.
QStringList captionsOf(const QString &record)
{
    QStringList captions;
    for (const QString &token : SentenceSplit::tokens(RecordFields::field(record, SentenceRecord::English)))
        captions << SentenceSplit::tokenCaption(token);
    return captions;
}

// The keys of a sentence: as printed, a blank after a last word that no mark follows; or
// its words alone, each followed by a blank (a blank for a hyphen, nothing for a colon).
QString keysFor(const QStringList &captions, bool asWritten)
{
    QString keys;
    if (asWritten) {
        keys = captions.join(QString());
        if (!captions.isEmpty() && SentenceSplit::isWord(captions.back()))
            keys += u' ';
        return keys;
    }
    for (const QString &caption : captions)
        if (SentenceSplit::isWord(caption))
            keys += caption + u' ';
    return keys;
}

class DemoSentences : public DemoScreenTest
{
protected:
    StudyPanels &p() { return m().lesson().panels(); }
    bool wordOrder() const { return m_variant == Variant::WordOrder; }
    QLineEdit &box() { return wordOrder() ? *p().WriteWordText() : m().exercises().freeSpelling().BackText(); }
    bool complete() { return !m().Picture7(wordOrder() ? 5 : 2).isHidden(); }
    QString prompt() { return m().Label1(wordOrder() ? 72 : 64).text(); }
    QString wrongSlots() { return m().Label1(wordOrder() ? 89 : 153).text(); }
    QString score() { return p().label(QStringLiteral("SenFractionLabel"))->text(); }

    // The window started in the sentence panel; the dictation's tab pressed where it stands,
    // which makes the panel of the variant in the settings; the variant and, in test mode,
    // the test row clicked in the panel's menu where they stand.
    void enterDictation(Variant variant, bool test)
    {
        m_variant = variant;
        start({.show = true, .quiet = true});
        QApplication::setActiveWindow(form.get());
        m().form2().AutoNextLesson->setChecked(false);
        m().setMode(StudyMode::SentenceStudy);
        m().form2().modeSwitch().ModeSelect();
        ASSERT_FALSE(p().built(modeOf(variant))) << "the panel is made by the choice";
        ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(int(StudyMode::WordOrderDictation));
        ASSERT_TRUE(tab);
        ScreenPress::click(*tab);
        ASSERT_EQ(m().mode(), StudyMode::WordOrderDictation) << "the demo's settings hold 单词顺序听写";
        const QPoint menuAt = m().mapToGlobal(QPoint(m().width() / 2, m().height() / 4));
        ASSERT_NO_FATAL_FAILURE(MenuPress::chooseItem(*m().form2().WriteSet, variantCaption(variant), menuAt));
        ASSERT_EQ(m().mode(), modeOf(variant));
        if (test) {
            ASSERT_NO_FATAL_FAILURE(MenuPress::choose(wordOrder() ? *m().form2().WriteSet : *m().form2().BackSet,
                                                      u8("模式选择"), u8("测试模式（计分/只能使用键盘输入）"), menuAt));
        }
        ASSERT_EQ(m().exercises().WriteTestMode, test ? 1 : 0);
    }
    static QString variantCaption(Variant v)
    {
        return v == Variant::WordOrder ? u8("单词顺序听写") : u8("听出哪词写哪词");
    }

    // `keys` typed one by one into the window's focus, which the window's key handling sees
    // first: the typing box while a sentence is typed, the panel once it is complete; "\b"
    // is Backspace.
    void type(const QString &keys)
    {
        ASSERT_TRUE(ScreenInput::typeKeys(m(), keys, KeyPace)) << "no control of the window has the focus";
    }

    // The lesson nodes of the tree's books, built-in and self-built, in the tree's order.
    QList<int> lessonNodes()
    {
        QList<int> nodes;
        const BookTreeModel &tree = m().bookTree();
        for (int n = 1; n <= tree.count(); ++n) {
            const BookNode &node = tree.node(n);
            const BookNodeKind book = tree.node(node.parent).kind;
            // A self-built book's tree holds all its places; a lesson is one with a file.
            if (node.kind == BookNodeKind::Lesson && (book == BookNodeKind::Book || book == BookNodeKind::SelfBuiltBook)
                && QFile::exists(LessonFile::location(tree.node(node.parent).text, node.row + 1).path()))
                nodes << n;
        }
        return nodes;
    }

    // The lesson of node n opened as a tree click opens it.
    void open(int n)
    {
        m().NodeIndex = n;
        ASSERT_TRUE(m().bookTree().TreeToNum());
        m().bookLibrary().IntoLoad();
        m().TreeView1->selectNode(n);
    }

    QString lessonFile() { return LessonFile::read(LessonFile::location(m().CurrentBook, m().LessonIndex).path()); }
    QByteArray wrongWordFile()
    {
        QFile file(home + u8("/Book/") + m().CurrentBook + u'/' + QString::number(m().LessonIndex) + u8(".wro"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("$"); // none: no word either
    }

    // The shown sentence as its word row lays it out, word slots and the text between.
    QString shownSentence()
    {
        QString text;
        for (int i = 1; i <= m().lesson().show().SenWordCount; ++i)
            text += (wordOrder() ? p().WriteWordLabel(i) : p().BackLabel(i)).text();
        return text;
    }

    // Every sentence of the open lesson typed, each ending in its verdict; the blank that
    // follows goes on to the next one, as it does for a learner who types on.
    void typeLesson(bool test, bool asWritten)
    {
        const int count = m().SenCountLabel;
        ASSERT_GT(count, 0);
        if (m().f != 1)
            m().playback().loop().SenFrist(); // a lesson opened where its study stopped
        ASSERT_EQ(m().f, 1);
        for (int n = 1; n <= count; ++n) {
            SCOPED_TRACE(testing::Message() << "sentence " << n);
            ASSERT_EQ(m().f, n);
            const QStringList captions = captionsOf(m().BasicLabel.record(n));
            ASSERT_EQ(shownSentence(), captions.join(QString()));
            SCOPED_TRACE(captions.join(QString()).toStdString());
            ASSERT_TRUE(QTest::qWaitFor([this] { return m().focusWidget() == &box(); }, 2000)) << "the box has the keys";
            type(keysFor(captions, asWritten));
            ASSERT_TRUE(complete()) << "no verdict; the box holds \"" << box().text().toStdString() << "\"";
            EXPECT_EQ(wrongSlots(), u8("*")) << "no word was misspelled";
            EXPECT_EQ(score(), u8("100"));
            EXPECT_FALSE(prompt().contains(MistakesSuffix)) << prompt().toStdString();
            if (test) {
                EXPECT_TRUE(prompt().startsWith(u8("您的本句得分为100分"))) << prompt().toStdString();
            }
            const QString stored =
                RecordFields::field(LessonFile::split(lessonFile()).value(n - 1), SentenceRecord::DictationScore);
            EXPECT_EQ(stored, test ? u8("100") : QString()) << "the lesson file's score";
            if (n == count)
                break;
            type(u8(" "));
        }
        if (ScoreWindow *table = m().scores().form25(); table && table->isVisible()) {
            EXPECT_TRUE(test) << "the score table shows the lesson's score in test mode only";
            table->close();
        }
        EXPECT_EQ(wrongWordFile(), QByteArrayLiteral("$")) << "no wrong word was counted";
    }

    // The open lesson, every sentence scored, typed again as written from its first
    // sentence, key by key: in 单词顺序听写 a scored sentence goes on at its last word, and
    // the marks it prints after that word and the blank after its last mark are typed into
    // the next sentence's first box (at the lesson's end, the last sentence's again). They
    // type nothing, charge nothing, and leave the strip of the sentence shown reading its
    // stored score and "（完成）"; the lesson's stored scores stay as they were.
    void typeLessonAgain()
    {
        const int count = m().SenCountLabel;
        const auto storedScores = [this] {
            QStringList scores;
            for (const QString &record : LessonFile::split(lessonFile()))
                scores << RecordFields::field(record, SentenceRecord::DictationScore);
            return scores;
        };
        const QStringList scores = storedScores();
        const QString scored = u8("本句得分：100（完成）每句平均：100");
        m().playback().loop().SenFrist();
        ASSERT_EQ(m().f, 1);
        for (int n = 1; n <= count; ++n) {
            SCOPED_TRACE(testing::Message() << "again, sentence " << n);
            ASSERT_EQ(m().f, n);
            const QStringList captions = captionsOf(m().BasicLabel.record(n));
            SCOPED_TRACE(captions.join(QString()).toStdString());
            ASSERT_TRUE(QTest::qWaitFor([this] { return m().focusWidget() == &box(); }, 2000)) << "the box has the keys";
            EXPECT_EQ(scoreRowOnScreen(m()), scored);
            const QString keys = keysFor(captions, true);
            type(keys);
            ASSERT_EQ(m().f, std::min(n + 1, count)) << "the box holds \"" << box().text().toStdString() << "\"";
            if (!keys.endsWith(u' '))
                type(u8(" ")); // the blank after its last mark
            EXPECT_EQ(box().text(), QString());
            EXPECT_EQ(wrongSlots(), u8("*"));
            EXPECT_EQ(score(), u8("100"));
            EXPECT_EQ(scoreRowOnScreen(m()), scored) << "the strip of the sentence shown then";
        }
        EXPECT_EQ(storedScores(), scores);
        EXPECT_EQ(wrongWordFile(), QByteArrayLiteral("$")) << "no wrong word was counted";
    }

    Variant m_variant = Variant::WordOrder;
};

class DemoSentencesTypedTest : public DemoSentences, public testing::WithParamInterface<Pass>
{
};

TEST_P(DemoSentencesTypedTest, EverySentenceOfEveryLessonEndsInItsVerdict)
{
    const Pass &pass = GetParam();
    ASSERT_NO_FATAL_FAILURE(enterDictation(pass.variant, pass.test));
    const QList<int> lessons = lessonNodes();
    ASSERT_EQ(lessons.size(), 13) << "the demo's books and their lessons";
    for (int node : lessons) {
        ASSERT_NO_FATAL_FAILURE(open(node));
        SCOPED_TRACE((m().CurrentBook + u' ' + QString::number(m().LessonIndex)).toStdString());
        ASSERT_EQ(m().mode(), modeOf(pass.variant)) << "the lesson opens in the dictation";
        ASSERT_NO_FATAL_FAILURE(typeLesson(pass.test, pass.asWritten));
        if (pass.again) {
            ASSERT_NO_FATAL_FAILURE(typeLessonAgain());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Passes, DemoSentencesTypedTest, testing::ValuesIn(Passes),
                         [](const testing::TestParamInfo<Pass> &info) { return std::string(info.param.name); });

// 句子自由拼写 over every lesson: each sentence typed as written into its one box and
// checked with Return is right (only its letters are checked), and Return goes on.
TEST_F(DemoSentences, TheSentenceSpellingTakesEverySentenceAsWritten)
{
    start({.show = true, .quiet = true});
    QApplication::setActiveWindow(form.get());
    m().form2().AutoNextLesson->setChecked(false);
    m().setMode(StudyMode::SentenceStudy);
    m().form2().modeSwitch().ModeSelect();
    ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(int(StudyMode::WordOrderDictation));
    ASSERT_TRUE(tab);
    ScreenPress::click(*tab);
    ASSERT_NO_FATAL_FAILURE(MenuPress::chooseItem(*m().form2().WriteSet, u8("句子自由拼写"),
                                                  m().mapToGlobal(QPoint(m().width() / 2, m().height() / 4))));
    ASSERT_EQ(m().mode(), StudyMode::WriteWhatYouHear);
    QTextEdit &spelling = *p().WriteText();
    for (int node : lessonNodes()) {
        ASSERT_NO_FATAL_FAILURE(open(node));
        SCOPED_TRACE((m().CurrentBook + u' ' + QString::number(m().LessonIndex)).toStdString());
        if (m().f != 1)
            m().playback().loop().SenFrist();
        const int count = m().SenCountLabel;
        for (int n = 1; n <= count; ++n) {
            ASSERT_EQ(m().f, n);
            const QString sentence = captionsOf(m().BasicLabel.record(n)).join(QString());
            SCOPED_TRACE(sentence.toStdString());
            ASSERT_TRUE(QTest::qWaitFor([&] { return m().focusWidget() == &spelling; }, 2000)) << "the box has the keys";
            type(sentence);
            QTest::keyClick(m().focusWidget(), Qt::Key_Return);
            EXPECT_EQ(spelling.toPlainText(), sentence);
            EXPECT_FALSE(m().Picture7(31).isHidden()) << "the sentence is right";
            EXPECT_TRUE(m().Label1(92).text().startsWith(u8("句子拼写正确"))) << m().Label1(92).text().toStdString();
            if (n < count)
                QTest::keyClick(m().focusWidget(), Qt::Key_Return);
        }
    }
}

// 句子填空 in test mode over every lesson: each new word typed followed by the mark the
// sentence prints after it, as a learner typing the sentence as written goes on; the mark
// types nothing and costs nothing, so every word is judged right and the lesson scores 100.
TEST_F(DemoSentences, TheFillInTakesEachNewWordWithItsMarkAsWritten)
{
    start({.show = true, .quiet = true});
    QApplication::setActiveWindow(form.get());
    m().form2().AutoNextLesson->setChecked(false);
    m().setMode(StudyMode::SentenceStudy);
    m().form2().modeSwitch().ModeSelect();
    ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(int(StudyMode::SentenceFillIn));
    ASSERT_TRUE(tab);
    ScreenPress::click(*tab);
    ASSERT_EQ(m().mode(), StudyMode::SentenceFillIn);
    ASSERT_NO_FATAL_FAILURE(MenuPress::choose(*m().form2().CurrentWordModeSet, u8("模式选择"),
                                              u8("测试模式（计分/只能使用键盘输入）"),
                                              m().mapToGlobal(QPoint(m().width() / 2, m().height() / 4))));
    ASSERT_EQ(m().Slots.TM(Slot::FillInTestMode), u8("1"));
    QLineEdit &fillBox = m().exercises().fillIn().CurrentWordWriteText();
    int withMark = 0;
    int lessons = 0;
    for (int node : lessonNodes()) {
        ASSERT_NO_FATAL_FAILURE(open(node));
        SCOPED_TRACE((m().CurrentBook + u' ' + QString::number(m().LessonIndex)).toStdString());
        const int words = m().words().WordCountLabel; // the self-built lessons mark none
        if (words == 0)
            continue;
        ++lessons;
        // A sentence without a new word offers its first word, filled but not judged; Space
        // goes on to the next new word.
        for (int judged = 0, steps = 0; judged < words; ++steps) {
            ASSERT_LT(steps, 2 * words + 2) << "the fill-in steps through the lesson's new words";
            const int token = m().words().CurrentWriteIndex;
            const QString record = m().BasicLabel.record(m().f);
            const QString word = captionsOf(record).value(token - 1);
            SCOPED_TRACE(word.toStdString());
            const bool newWord = SentenceSplit::isNewWord(SentenceSplit::tokens(RecordFields::field(record, SentenceRecord::English)).value(token - 1));
            const QString after = WrittenMarks::after(record, token);
            QString keys = word;
            if (!after.isEmpty() && after.front() != u' ') {
                keys += after.front();
                withMark += newWord ? 1 : 0;
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return m().focusWidget() == &fillBox; }, 2000)) << "the box has the keys";
            type(keys);
            EXPECT_EQ(fillBox.text(), word);
            EXPECT_FALSE(m().Picture7(0).isHidden()) << "the word is complete";
            if (newWord) {
                EXPECT_EQ(m().Label1(219).text(), u8("（拼写正确）"));
                ++judged;
            }
            if (judged < words)
                type(u8(" "));
        }
        EXPECT_EQ(m().exercises().fillIn().NewWordLesson, u8("100")) << "every word right";
        if (ScoreWindow *table = m().scores().form25(); table && table->isVisible())
            table->close();
    }
    EXPECT_GT(withMark, 5) << "new words that a mark follows";
    EXPECT_GT(lessons, 10) << "the built-in lessons have new words";
}

// Marks other than the four that end a word, key by key: what the box holds after the
// keys, the word it stands on (word order) or the words still masked (free spelling), the
// score in test mode, the misspelled slots and the words counted in the wrong-word file.
// A mark typed after a blank where the sentence prints it right after the word is the
// learner's input in both dictations, charged as any wrong input. A contraction kept in pieces and a digit
// between words come from a self-built lesson written before contractions were joined.
struct Keys
{
    const char *what;
    const char *book;
    int lesson;
    int sentence;
    const char *keys;
    const char *boxAfter;
    const char *next;  // word order: the word the box stands on; free spelling: the first masked word
    const char *score; // in test mode
    const char *wrongSlots;
    const char *counted; // the headwords the keys count in the lesson's wrong-word file
};

const Keys WordOrderKeys[] = {
    {"a hyphen ends the word before it", "生活情景对话", 1, 11, "Of course. That comes to eighty-", "", "five", "100", "*", ""},
    {"and a blank after it types nothing", "生活情景对话", 1, 11, "Of course. That comes to eighty- ", "", "five", "100", "*", ""},
    {"a blank for the hyphen", "生活情景对话", 1, 11, "Of course. That comes to eighty ", "", "five", "100", "*", ""},
    {"a second hyphen is typed", "生活情景对话", 1, 11, "Of course. That comes to eighty--", "-", "five", "100", "*", ""},
    {"a hyphen before the word is complete is a letter", "生活情景对话", 1, 11, "Of course. That comes to eight-", "eight-",
     "eighty", "95", "*11*", "eighty"},
    {"Backspace after the hyphen steps back to the word", "生活情景对话", 1, 11, "Of course. That comes to eighty-\b", "",
     "eighty", "100", "*", ""},
    {"and the word and its hyphen typed again go on", "生活情景对话", 1, 11, "Of course. That comes to eighty-\beighty-five",
     "five", "five", "100", "*", ""},
    {"a colon ends the word and its blank types nothing", "生活情景对话", 2, 9, "Let me read it back: ", "", "six", "100", "*", ""},
    {"a mark the sentence has not there is a letter", "生活情景对话", 2, 9, "Let me read it back;", "back;", "back", "97",
     "*9*", "back"},
    {"an apostrophe of a contraction in pieces", "[自建]课本1", 2, 1, "What'", "", "s", "100", "*", ""},
    {"and the piece after it", "[自建]课本1", 2, 1, "What's ", "", "your", "100", "*", ""},
    {"a digit between words types nothing", "[自建]课本1", 2, 6, "It's 5 ", "", "o", "100", "*", ""},
    {"a digit left out", "[自建]课本1", 2, 6, "It's o'", "", "clock", "100", "*", ""},
    {"a mark typed after a blank is a letter", "日常口语入门", 1, 1, "Good morning !M", "!M", "My", "95", "*5*", "my"},
};

const Keys FreeSpellingKeys[] = {
    {"a hyphen after the right word accepts it", "生活情景对话", 1, 11, "Of course. That comes to eighty-", "", "five",
     "100", "*", ""},
    {"and a blank after it types nothing", "生活情景对话", 1, 11, "Of course. That comes to eighty- ", "", "five",
     "100", "*", ""},
    {"the word's own mark accepts it", "日常口语入门", 1, 1, "Good morning!", "", "My", "100", "*", ""},
    {"the last word and its full stop", "日常口语入门", 1, 1, "Good morning! My name is Tom Baker.", "", "", "100", "*", ""},
    {"a mark the sentence has not there is charged", "日常口语入门", 1, 1, "Good morning,", "morning", "morning", "95",
     "*3*", "morning"},
    {"a wrong word followed by its mark is charged", "日常口语入门", 1, 1, "Good mornink!", "mornink", "morning", "95",
     "*3*", "morning"},
    {"a colon", "生活情景对话", 2, 9, "Let me read it back: ", "", "six", "100", "*", ""},
    {"a contraction in pieces", "[自建]课本1", 2, 1, "What's ", "", "your", "100", "*", ""},
    {"a digit between words", "[自建]课本1", 2, 6, "It's 5 o'clock, Tom.", "", "", "100", "*", ""},
    {"a mark typed after a blank stays in the box and is charged", "日常口语入门", 1, 1,
     "Good morning !My name is Tom Baker.", "", "My", "95", "*5*", "my"},
};

class DemoKeysTest : public DemoSentences
{
protected:
    // The self-built lesson 2 with a sixth sentence kept in pieces: a contraction, a digit
    // and a word with an apostrophe, as an older lesson file holds them.
    void SetUp() override
    {
        DemoSentences::SetUp();
        const QString path = home + u8("/Book/[自建]课本1/2.dat");
        QStringList records = LessonFile::split(LessonFile::read(path));
        ASSERT_EQ(records.size(), 5);
        records << u8("^It$it$$$$$^'^s$s$$$$$^ 5 ^o$o$$$$$^'^clock$clock$$$$$^, ^Tom$Tom$$$$$^.^#五点了，汤姆。#0#0#############");
        ASSERT_TRUE(LessonFile::save(path, LessonFile::join(records)));
    }

    void goTo(const Keys &row)
    {
        const QList<int> lessons = lessonNodes();
        const auto node = std::find_if(lessons.begin(), lessons.end(), [&](int n) {
            const BookNode &lesson = m().bookTree().node(n);
            return m().bookTree().text(lesson.parent) == u8(row.book) && lesson.row + 1 == row.lesson;
        });
        ASSERT_NE(node, lessons.end());
        ASSERT_NO_FATAL_FAILURE(open(*node));
        m().setSentence(row.sentence);
        m().lesson().ShowCurrentSentence();
        ASSERT_TRUE(QTest::qWaitFor([this] { return m().focusWidget() == &box(); }, 2000)) << "the box has the keys";
    }

    // The headwords whose count the wrong-word text `after` holds higher than `before`,
    // in its order, joined by blanks.
    static QString raisedWords(const QString &before, const QString &after)
    {
        QMap<QString, int> counts;
        for (const QString &entry : WrongWords::entries(before))
            counts[WrongWords::headword(entry)] = entry.mid(1, entry.indexOf(u']') - 1).toInt();
        QStringList raised;
        for (const QString &entry : WrongWords::entries(after))
            if (entry.mid(1, entry.indexOf(u']') - 1).toInt() > counts.value(WrongWords::headword(entry)))
                raised << WrongWords::headword(entry);
        return raised.join(u' ');
    }

    // The first word slot still masked in the free spelling, empty when none is.
    QString firstMasked()
    {
        FreeSpelling &spelling = m().exercises().freeSpelling();
        for (int k = 1; k <= spelling.slotCount(); ++k)
            if (spelling.isWordSlot(k) && spelling.isMasked(k))
                return spelling.slotCaption(k);
        return QString();
    }

    template <std::size_t N>
    void run(Variant variant, const Keys (&rows)[N])
    {
        ASSERT_NO_FATAL_FAILURE(enterDictation(variant, true));
        for (const Keys &row : rows) {
            SCOPED_TRACE(row.what);
            ASSERT_NO_FATAL_FAILURE(goTo(row));
            const QString before = QString::fromLatin1(wrongWordFile());
            ASSERT_NO_FATAL_FAILURE(type(u8(row.keys)));
            EXPECT_EQ(raisedWords(before, QString::fromLatin1(wrongWordFile())), u8(row.counted)) << "the words counted as wrong";
            EXPECT_EQ(box().text(), u8(row.boxAfter));
            const QString next = wordOrder() ? (complete() ? QString() : p().WriteWordLabel(m().exercises().WriteWordIndex).text())
                                             : firstMasked();
            EXPECT_EQ(next, u8(row.next));
            EXPECT_EQ(score(), u8(row.score));
            EXPECT_EQ(wrongSlots(), u8(row.wrongSlots));
            EXPECT_EQ(complete(), QString::fromUtf8(row.next).isEmpty()) << "the sentence ends with its last word";
        }
    }
};

TEST_F(DemoKeysTest, WordOrderTakesTheSentencesOwnMarksAsWritten)
{
    run(Variant::WordOrder, WordOrderKeys);
}

TEST_F(DemoKeysTest, FreeSpellingTakesTheSentencesOwnMarksAsWritten)
{
    run(Variant::FreeSpelling, FreeSpellingKeys);
}

// The lesson exam's last subject: the ordering of the lesson's last sentence ends the
// ordering pass, the exam goes on to the dictation in test mode, and the lesson typed as
// written ends the exam with its full score. The variant chosen before the exam is back
// after it; 句子自由拼写, which the exam does not score, gives way to 听出哪词写哪词.
struct Exam
{
    const char *name;
    const char *book;
    int lesson;
    const char *chosen; // the variant chosen before the exam
    Variant variant;    // the exam's dictation
    bool hyphen;        // the lesson's dictation holds a hyphenated word
};

void PrintTo(const Exam &exam, std::ostream *os)
{
    *os << exam.name;
}

const Exam Exams[] = {
    {"WordOrderGreetings", "日常口语入门", 1, "单词顺序听写", Variant::WordOrder, false},
    {"WordOrderWithAHyphen", "生活情景对话", 1, "单词顺序听写", Variant::WordOrder, true},
    {"FreeSpellingWithAHyphen", "生活情景对话", 1, "听出哪词写哪词", Variant::FreeSpelling, true},
    {"SentenceSpellingChosenBefore", "生活情景对话", 2, "句子自由拼写", Variant::FreeSpelling, false},
};

class DemoExamTypedTest : public DemoSentences, public testing::WithParamInterface<Exam>
{
};

TEST_P(DemoExamTypedTest, TheExamsDictationTypedAsWrittenEndsTheExam)
{
    const Exam &exam = GetParam();
    m_variant = exam.variant;
    start({.show = true, .quiet = true});
    QApplication::setActiveWindow(form.get());
    m().form2().AutoNextLesson->setChecked(false);
    m().exercises().WriteTestMode = 0;
    ASSERT_NO_FATAL_FAILURE(MenuPress::chooseItem(*m().form2().WriteSet, u8(exam.chosen),
                                                  m().mapToGlobal(QPoint(m().width() / 2, m().height() / 4))));
    ASSERT_TRUE(isDictation(m().mode()));
    const StudyMode chosenMode = m().mode();
    const QString chosenVariant = m().exercises().WriteMode;
    const QList<int> lessons = lessonNodes();
    const auto node = std::find_if(lessons.begin(), lessons.end(), [&](int n) {
        const BookNode &lesson = m().bookTree().node(n);
        return m().bookTree().text(lesson.parent) == u8(exam.book) && lesson.row + 1 == exam.lesson;
    });
    ASSERT_NE(node, lessons.end());
    ASSERT_NO_FATAL_FAILURE(open(*node));
    ASSERT_EQ(m().LessonIndex, exam.lesson);
    m().form2().LessonFace(3).trigger(); // "考试中心"
    QWidget *begin = m().Picture7(84).findChild<QWidget *>(u8("Command12(38)"));
    ASSERT_TRUE(begin);
    ASSERT_EQ(answering(QMessageBox::Ok, [&] { ScreenPress::click(*begin); }), QStringList());
    ASSERT_TRUE(m().scores().ExamBarVisible);

    // The ordering subject, every sentence but the last ordered already (the exam's start
    // cleared what the lesson held); at the last sentence its words pressed in order.
    const int count = m().SenCountLabel;
    for (int n = 1; n < count; ++n)
        m().BasicLabel.setRecord(n, RecordFields::withField(m().BasicLabel.record(n), SentenceRecord::OrderingAccuracy,
                                                            QStringLiteral("100")));
    m().SaveData();
    m().setMode(StudyMode::Ordering);
    m().form2().modeSwitch().ModeSelect();
    m().setSentence(count);
    m().lesson().ShowCurrentSentence();
    Ordering &ordering = m().exercises().ordering();
    QStringList words;
    for (const QString &caption : captionsOf(m().BasicLabel.record(count)))
        if (SentenceSplit::isWord(caption))
            words << caption;
    const QStringList ordered = answering(QMessageBox::Ok, [&] {
        for (const QString &word : words)
            for (int k = 1; k <= ordering.chipCount(); ++k)
                if (QLabel &chip = p().ShowClickLabel(k); chip.text() == word && chip.isVisible()) {
                    ScreenPress::click(chip);
                    break;
                }
    });
    ASSERT_EQ(ordered, QStringList{u8("排序练习得分：100分，请点击确定或按回车继续\r\n下一考试科目：听写测试")});
    ASSERT_EQ(m().mode(), modeOf(exam.variant));
    ASSERT_EQ(m().exercises().WriteTestMode, 1);
    ASSERT_EQ(m().f, 1);

    // Each sentence scored, the blank after it going on; the last one ends the exam.
    QStringList end;
    bool hyphen = false;
    for (int n = 1; n <= count; ++n) {
        SCOPED_TRACE(testing::Message() << "sentence " << n);
        ASSERT_EQ(m().f, n);
        const QStringList captions = captionsOf(m().BasicLabel.record(n));
        hyphen = hyphen || captions.contains(u8("-"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return m().focusWidget() == &box(); }, 2000)) << "the box has the keys";
        end = answering(QMessageBox::Ok, [&] { type(keysFor(captions, true)); });
        EXPECT_EQ(RecordFields::field(LessonFile::split(lessonFile()).value(n - 1), SentenceRecord::DictationScore),
                  u8("100"));
        if (n == count)
            break;
        ASSERT_TRUE(complete());
        EXPECT_EQ(prompt(), u8("您的本句得分为100分，您已完成本句听写，请按空格键进入下一句"));
        EXPECT_TRUE(end.isEmpty());
        type(u8(" "));
    }
    EXPECT_EQ(hyphen, exam.hyphen) << "the lesson's dictation holds a hyphenated word";
    // Ordering 100 × 0.3 and dictation 100 × 0.3; the subjects skipped here gave nothing.
    EXPECT_EQ(end, (QStringList{u8("听写测试得分：100"), u8("本次考试完成，您的成绩为：60分")}));
    const StudyList list = StudyList::read(StudyList::location(u8(exam.book)).path());
    EXPECT_EQ(list.field(list.find(m().Label1(13).text()), StudyListRecord::DictationScores), u8("$100$"));
    EXPECT_FALSE(m().scores().ExamBarVisible);
    EXPECT_EQ(wrongWordFile(), QByteArrayLiteral("$"));

    // The learner's variant again, and its panel behind the dictation's tab.
    EXPECT_EQ(m().exercises().WriteMode, chosenVariant);
    ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(int(chosenMode));
    ASSERT_TRUE(tab);
    ASSERT_FALSE(tab->isHidden());
    ScreenPress::click(*tab);
    EXPECT_EQ(m().mode(), chosenMode);
}

INSTANTIATE_TEST_SUITE_P(Exams, DemoExamTypedTest, testing::ValuesIn(Exams),
                         [](const testing::TestParamInfo<Exam> &info) { return std::string(info.param.name); });

} // namespace
