// The hand-off from one sentence to the next in 单词顺序听写 and 听出哪词写哪词 in test mode,
// on one offscreen screen of 96 dots per inch, or of 144 when the test program is built
// with QUORLEN_SCREEN_144DPI. A self-built lesson whose sentences open with a quote or a
// digit and end with a second mark after the last word's own is passed once, each sentence
// scored, then typed again from its first sentence: a scored sentence goes on at its last
// word, and each is typed as written, key by key into the window's focus. What a sentence
// still prints after its last word and what the next one prints before its first word
// type nothing into the next sentence's first box, and leave its score strip showing its
// stored score and "（完成）"; no word is charged, the wrong-word file stays empty and the
// lesson's scores stay those of the first pass.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/study_list.h"
#include "data/study_list_record.h"
#include "exercises/exercises.h"
#include "exercises/free_spelling.h"
#include "exercises/written_marks.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/sentence_split.h"
#include "lesson/study_panels.h"
#include "library/book_tree_model.h"
#include "library/book_tree_view.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "scores/score_window.h"
#include "scores/scores.h"
#include "selfbuilt/sentence_encoder.h"
#include "words/word_dictionary.h"

#include "book_tree_press.h"
#include "demo_screen_test.h"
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
#include <QTest>

#include <algorithm>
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

const QString Book = u8("[自建]课本1");
constexpr int LessonNumber = 3; // a lesson of its own beside the demo's two

// The lesson as typed into "添加句子": quotes, a digit and a second mark after the last word.
const char *const Sentences[][2] = {
    {"Hello.", "你好。"},
    {"\"Hi,\" he said.", "“嗨，”他说。"},
    {"He said, \"Stop.\"", "他说：“停下。”"},
    {"3 birds sang.", "三只鸟在唱歌。"},
    {"Really?!", "真的吗？！"},
};
constexpr int Count = int(std::size(Sentences));

enum class Variant { WordOrder, FreeSpelling };

void PrintTo(Variant v, std::ostream *os)
{
    *os << (v == Variant::WordOrder ? "WordOrder" : "FreeSpelling");
}

// The score strip's first row for a sentence scored 100 in a lesson of full marks.
const QString Scored = QString::fromUtf8("本句得分：100（完成）每句平均：100");

// A learner's pace: the deferred steps of a word come between the keys.
constexpr int KeyPace = 20;

// A sentence's keys as written, in three parts: what it prints before its first word,
// its words and what stands between them, and what it prints after its last word.
struct Keys
{
    QString opening, words, closing;
};

Keys keysOf(const QString &record)
{
    const QStringList tokens = SentenceSplit::tokens(RecordFields::field(record, SentenceRecord::English));
    int last = 0;
    QString all;
    for (int i = 0; i < tokens.size(); ++i) {
        const QString caption = SentenceSplit::tokenCaption(tokens.at(i));
        all += caption;
        if (SentenceSplit::isWord(caption))
            last = i + 1;
    }
    const QString opening = WrittenMarks::after(record, 0);
    const QString closing = WrittenMarks::after(record, last);
    return {opening, all.mid(opening.size(), all.size() - opening.size() - closing.size()), closing};
}

class NextSentenceTest : public DemoScreenTest, public testing::WithParamInterface<Variant>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DemoScreenTest::SetUp());
        // The lesson's records as the sentence encoder writes them (no times: the voice
        // speaks them).
        const WordDictionaryText none(QStringLiteral("$"));
        QStringList records;
        for (const auto &s : Sentences) {
            const auto record = SentenceEncoder::record({u8(s[0]), u8(s[1])}, none, none);
            ASSERT_TRUE(record);
            records << *record;
        }
        ASSERT_TRUE(LessonFile::save(home + u8("/Book/") + Book + u'/' + QString::number(LessonNumber) + u8(".dat"),
                                     LessonFile::join(records)));
    }

    bool wordOrder() const { return GetParam() == Variant::WordOrder; }
    StudyMode mode() const { return wordOrder() ? StudyMode::WordOrderDictation : StudyMode::FreeSentenceSpelling; }
    StudyPanels &p() { return m().lesson().panels(); }
    QLineEdit &box() { return wordOrder() ? *p().WriteWordText() : m().exercises().freeSpelling().BackText(); }
    bool complete() { return !m().Picture7(wordOrder() ? 5 : 2).isHidden(); }
    QString prompt() { return m().Label1(wordOrder() ? 72 : 64).text(); }
    QString wrongSlots() { return m().Label1(wordOrder() ? 89 : 153).text(); }
    QString score() { return p().label(QStringLiteral("SenFractionLabel"))->text(); }

    // The word the box is to take next: the one it stands on, or the first one masked.
    QString nextWord()
    {
        if (wordOrder())
            return complete() ? QString() : p().WriteWordLabel(m().exercises().WriteWordIndex).text();
        FreeSpelling &spelling = m().exercises().freeSpelling();
        for (int k = 1; k <= spelling.slotCount(); ++k)
            if (spelling.isWordSlot(k) && spelling.isMasked(k))
                return spelling.slotCaption(k);
        return QString();
    }
    QString firstWord(int n)
    {
        for (const QString &token : SentenceSplit::tokens(RecordFields::field(m().BasicLabel.record(n), SentenceRecord::English)))
            if (const QString caption = SentenceSplit::tokenCaption(token); SentenceSplit::isWord(caption))
                return caption;
        return QString();
    }

    // The window started in the sentence panel; the dictation's tab pressed where it
    // stands, the variant and the test mode clicked in its menu where they stand; then the
    // lesson opened by a click on its row of the book tree.
    void enter()
    {
        ASSERT_NO_FATAL_FAILURE(startShown());
        m().setMode(StudyMode::SentenceStudy);
        m().form2().modeSwitch().ModeSelect();
        ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(int(StudyMode::WordOrderDictation));
        ASSERT_TRUE(tab);
        ScreenPress::click(*tab);
        const QPoint menuAt = m().mapToGlobal(QPoint(m().width() / 2, m().height() / 4));
        ASSERT_NO_FATAL_FAILURE(MenuPress::chooseItem(*m().form2().WriteSet, wordOrder() ? u8("单词顺序听写") : u8("听出哪词写哪词"), menuAt));
        ASSERT_EQ(m().mode(), mode());
        ASSERT_NO_FATAL_FAILURE(MenuPress::choose(wordOrder() ? *m().form2().WriteSet : *m().form2().BackSet, u8("模式选择"),
                                                  u8("测试模式（计分/只能使用键盘输入）"), menuAt));
        ASSERT_EQ(m().exercises().WriteTestMode, 1);

        const BookTreeModel &tree = m().bookTree();
        int node = 0;
        for (int n = 1; n <= tree.count() && !node; ++n)
            if (tree.node(n).kind == BookNodeKind::Lesson && tree.text(tree.node(n).parent) == Book
                && tree.node(n).row + 1 == LessonNumber)
                node = n;
        ASSERT_NE(node, 0) << "the lesson's row in the tree";
        ASSERT_NO_FATAL_FAILURE(BookTreePress::click(*m().TreeView1, node));
        ASSERT_EQ(m().CurrentBook, Book);
        ASSERT_EQ(m().LessonIndex, LessonNumber);
        ASSERT_EQ(m().SenCountLabel, Count);
        ASSERT_EQ(m().mode(), mode()) << "the lesson opens in the dictation";
        ASSERT_EQ(m().f, 1);
    }

    // `keys` typed one by one into the window's focus.
    void type(const QString &keys)
    {
        ASSERT_TRUE(ScreenInput::typeKeys(m(), keys, KeyPace)) << "no control of the window has the focus";
    }
    void waitForBox()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return box().isVisible() && m().focusWidget() == &box(); }, 2000))
            << "the box has the keys";
    }

    QStringList storedScores()
    {
        QStringList scores;
        const QString path = LessonFile::location(Book, LessonNumber).path();
        for (const QString &record : LessonFile::split(LessonFile::read(path)))
            scores << RecordFields::field(record, SentenceRecord::DictationScore);
        return scores;
    }
    QString storedHistory()
    {
        const StudyList list = StudyList::read(StudyList::location(Book).path());
        return list.field(list.find(m().Label1(13).text()), StudyListRecord::DictationScores);
    }
    QByteArray wrongWordFile()
    {
        QFile file(home + u8("/Book/") + Book + u'/' + QString::number(LessonNumber) + u8(".wro"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("$");
    }
    void closeScoreTable()
    {
        if (ScoreWindow *table = m().scores().form25(); table && table->isVisible())
            table->close();
    }
};

TEST_P(NextSentenceTest, AScoredSentenceHandsTheNextOneItsOwnStart)
{
    ASSERT_NO_FATAL_FAILURE(enter());

    // The first pass: each sentence typed as written is scored, and the blank after it
    // goes on.
    for (int n = 1; n <= Count; ++n) {
        SCOPED_TRACE(testing::Message() << "first pass, sentence " << n);
        ASSERT_EQ(m().f, n);
        ASSERT_NO_FATAL_FAILURE(waitForBox());
        const Keys keys = keysOf(m().BasicLabel.record(n));
        ASSERT_EQ(keys.opening + keys.words + keys.closing, u8(Sentences[n - 1][0]));
        ASSERT_NO_FATAL_FAILURE(type(keys.opening + keys.words + keys.closing));
        ASSERT_TRUE(complete()) << "no verdict; the box holds \"" << box().text().toStdString() << '"';
        EXPECT_TRUE(prompt().startsWith(u8("您的本句得分为100分"))) << prompt().toStdString();
        EXPECT_EQ(wrongSlots(), u8("*"));
        if (n < Count) {
            ASSERT_NO_FATAL_FAILURE(type(u8(" ")));
        }
    }
    closeScoreTable();
    const QStringList scores = storedScores();
    EXPECT_EQ(scores, QStringList(Count, u8("100")));
    const QString history = storedHistory();
    EXPECT_EQ(history, u8("$100$")) << "the lesson's score of the pass";
    ASSERT_EQ(wrongWordFile(), QByteArrayLiteral("$"));

    // Typed again from the first sentence, each one scored already.
    const QString firstButton = wordOrder() ? u8("WriteCommand(0)") : u8("BackModeCommand(0)");
    ImageButton &first = p().button(firstButton);
    ASSERT_EQ(ScreenPress::click(first), &first) << "the first-sentence button is the widget at its place";
    ASSERT_EQ(m().f, 1);
    for (int n = 1; n <= Count; ++n) {
        SCOPED_TRACE(testing::Message() << "again, sentence " << n << ": " << Sentences[n - 1][0]);
        ASSERT_EQ(m().f, n);
        ASSERT_NO_FATAL_FAILURE(waitForBox());
        const Keys keys = keysOf(m().BasicLabel.record(n));
        EXPECT_EQ(scoreRowOnScreen(m()), Scored) << "the sentence's stored score and its badge";

        // Its opening quote or digit types nothing into its first box, which waits for
        // its first word.
        ASSERT_NO_FATAL_FAILURE(type(keys.opening));
        EXPECT_EQ(box().text(), QString()) << "the opening \"" << keys.opening.toStdString() << "\" typed into the box";
        EXPECT_EQ(nextWord(), firstWord(n));
        EXPECT_EQ(wrongSlots(), u8("*"));

        // Its words: no mistake up to the last one.
        ASSERT_NO_FATAL_FAILURE(type(keys.words));
        EXPECT_EQ(wrongSlots(), u8("*"));
        EXPECT_EQ(score(), u8("100"));
        EXPECT_FALSE(complete());

        // What it prints after its last word ends it. The word-order dictation goes on at
        // once (the last sentence shown again); the rest of the marks type nothing into
        // the first box of the sentence shown then.
        ASSERT_NO_FATAL_FAILURE(type(keys.closing));
        const int next = wordOrder() ? std::min(n + 1, Count) : n;
        ASSERT_EQ(m().f, next) << "the box holds \"" << box().text().toStdString() << '"';
        if (wordOrder()) {
            EXPECT_FALSE(complete());
            EXPECT_EQ(box().text(), QString()) << "the marks after \"" << keys.words.toStdString() << "\" typed into the box";
            EXPECT_EQ(nextWord(), firstWord(next));
        } else {
            EXPECT_TRUE(complete());
            EXPECT_EQ(box().text(), QString());
        }
        EXPECT_EQ(wrongSlots(), u8("*"));
        EXPECT_EQ(score(), u8("100"));
        EXPECT_EQ(wrongWordFile(), QByteArrayLiteral("$")) << "no wrong word was counted";
        // The marks of the sentence before are no typing of the one shown now: its strip
        // shows its stored score and badge as it did.
        EXPECT_EQ(scoreRowOnScreen(m()), Scored);
        if (n < Count) {
            // The blank after the last mark: the free spelling goes on with it, the
            // word-order dictation takes it as the sentence before's.
            ASSERT_NO_FATAL_FAILURE(type(u8(" ")));
            if (wordOrder()) {
                EXPECT_EQ(box().text(), QString());
                EXPECT_EQ(scoreRowOnScreen(m()), Scored);
            }
        }
    }
    closeScoreTable();
    EXPECT_EQ(storedScores(), scores) << "the scores of the first pass";
    EXPECT_EQ(storedHistory(), history);
    EXPECT_EQ(wrongWordFile(), QByteArrayLiteral("$"));
}

INSTANTIATE_TEST_SUITE_P(Variants, NextSentenceTest, testing::Values(Variant::WordOrder, Variant::FreeSpelling),
                         [](const testing::TestParamInfo<Variant> &info) {
                             return std::string(info.param == Variant::WordOrder ? "WordOrder" : "FreeSpelling");
                         });

} // namespace
