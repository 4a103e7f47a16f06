// The rules of showing one sentence record: fields by position, times, the voice route,
// a notebook sentence's source, sentence length and pause intervals, merge records, the
// masked Chinese and the word tokens.
#include "lesson/sentence_split.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

// Feeds hand-built records to SentenceSplit: fields joined by "#", with an English field made of
// tokens framed by "^". The tests share only the record() builder and the constant Hello, so they
// can run in any order. Table loops add a label or the inputs to the failure message, since a line
// number alone would not tell the rows apart. PrintTo stands in the global namespace beside
// QString, where GoogleTest finds it by argument-dependent lookup and prints a text in quotes.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// A record with English, Chinese, start, end and note, completed to sixteen "#".
QString record(const QString &english, const QString &chinese, const QString &start, const QString &end,
               const QString &note = QString(), const QString &tail = QStringLiteral("###########"))
{
    // Five joining "#" and the eleven of the default tail give the sixteen. A tail passed by the
    // caller is appended as it is, so it must bring its own "#" for every field up to the one it
    // fills.
    return english + u'#' + chinese + u'#' + start + u'#' + end + u'#' + note + u'#' + tail;
}

// Four tokens: two words, whose caption ends at the first "$", and two punctuation tokens without
// "$". TokensAndWords cuts the text into exactly these.
const QString Hello = QStringLiteral("^Hello$hello$$$$$^, ^world$world$$$$$^.^");

} // namespace

// Counted from one, start and end are fields 3 and 4, the note 5 and the score 6. The empty fields
// between score and study count hold the later ones in place; one "#" less there would shift both
// the study count and the listen status.
TEST(SentenceSplitTest, FieldsAreTakenByPosition)
{
    // The note holds the very texts of the times; the fields still come by position.
    const QString r = QStringLiteral("^Hi$hi$$$$$^#你好#1.5#2.5#1.5#80########3#■#（正确）#");
    const SentenceSplit::Fields f = SentenceSplit::split(r);
    EXPECT_EQ(f.chinese, QStringLiteral("你好"));
    EXPECT_EQ(f.start, QStringLiteral("1.5"));
    EXPECT_EQ(f.end, QStringLiteral("2.5"));
    EXPECT_EQ(f.note, QStringLiteral("1.5"));
    EXPECT_EQ(f.score, QStringLiteral("80"));
    EXPECT_EQ(f.studyCount, QStringLiteral("3"));
    EXPECT_EQ(f.listenStatus, QStringLiteral("（正确）"));
}

TEST(SentenceSplitTest, VoiceRouteTestsFieldsThreeAndFourOnly)
{
    struct Row
    {
        const char *what;
        QString record;
        bool voice;
    };
    const Row rows[] = {
        {"both 0", record(Hello, "你好", "0", "0"), true},
        {"both numerically 0", record(Hello, "你好", "0.0", "00"), true},
        {"a recording", record(Hello, "你好", "1.5", "3"), false},
        {"start 0 only", record(Hello, "你好", "0", "2.25"), false},
        {"#0#0# in the note and score", record(Hello, "你好", "4", "6", "0#0"), false},
        {"#0#0# in the Chinese", record(Hello, "0#0", "4", "6"), false},
        {"empty times", record(Hello, "你好", "", ""), false},
        {"times not numbers", record(Hello, "你好", "a", "b"), false},
    };
    for (const Row &row : rows)
        EXPECT_EQ(SentenceSplit::speaksWithVoice(row.record), row.voice) << row.what;
}

TEST(SentenceSplitTest, TimesThatAreNotNumbersMeanNoRecording)
{
    struct Row
    {
        const char *start;
        const char *end;
        bool backup;
        std::optional<std::pair<double, double>> times;
    };
    // The backup flag scales by 1000, so 12.5 becomes 12500. One bad text of the two is enough to
    // lose both times. Blanks around a number are accepted; a decimal comma is not.
    const Row rows[] = {
        {"12.5", "15.25", false, std::pair{12.5, 15.25}},
        {"12.5", "15.25", true, std::pair{12500.0, 15250.0}},
        {" 3", "4 ", false, std::pair{3.0, 4.0}},
        {"", "4", false, std::nullopt},
        {"1.5", "x", true, std::nullopt},
        {"1.5.2", "3", false, std::nullopt},
        {"1,5", "3", false, std::nullopt},
    };
    for (const Row &row : rows) {
        const auto t = SentenceSplit::times(record(Hello, "你好", row.start, row.end), row.backup);
        // This must be an ASSERT: the lines below dereference row.times, which is only allowed
        // once both sides are known to hold a value.
        ASSERT_EQ(t.has_value(), row.times.has_value()) << row.start << " " << row.end;
        if (t) {
            EXPECT_DOUBLE_EQ(t->start, row.times->first) << row.start;
            EXPECT_DOUBLE_EQ(t->end, row.times->second) << row.end;
        }
    }
}

TEST(SentenceSplitTest, NotebookSourceIsReadFromTheEndOfTheRecord)
{
    struct Row
    {
        const char *what;
        QString record;
        std::optional<std::pair<QString, QString>> source;
    };
    const QString base = record(Hello, "你好", "1", "2");
    // The source is one more field after the complete record, and a key sentence has "@" in a
    // field behind it. Since the search runs from the end, a "~" in the English, the Chinese or
    // the note does no harm. The lesson stays a text but must consist of digits.
    const Row rows[] = {
        {"plain", base + QStringLiteral("日常口语入门~3#"), std::pair{QStringLiteral("日常口语入门"), QStringLiteral("3")}},
        {"key sentence", base + QStringLiteral("生活情景对话~12#@#"), std::pair{QStringLiteral("生活情景对话"), QStringLiteral("12")}},
        {"a ~ in the English and the note",
         record(QStringLiteral("^a~b$a$$$$$^"), "你~好", "1", "2", "x~y") + QStringLiteral("日常口语入门~2#"),
         std::pair{QStringLiteral("日常口语入门"), QStringLiteral("2")}},
        {"no source", base, std::nullopt},
        {"book is ..", base + QStringLiteral("..~2#"), std::nullopt},
        {"book holds a slash", base + QStringLiteral("a/b~2#"), std::nullopt},
        {"book holds a backslash", base + QStringLiteral("a\\..\\b~2#"), std::nullopt},
        {"empty book", base + QStringLiteral("~2#"), std::nullopt},
        {"lesson not a number", base + QStringLiteral("日常口语入门~2a#"), std::nullopt},
        {"empty lesson", base + QStringLiteral("日常口语入门~#"), std::nullopt},
    };
    for (const Row &row : rows) {
        const auto s = SentenceSplit::notebookSource(row.record);
        ASSERT_EQ(s.has_value(), row.source.has_value()) << row.what;
        if (s) {
            EXPECT_EQ(s->book, row.source->first) << row.what;
            EXPECT_EQ(s->lesson, row.source->second) << row.what;
        }
    }
}

TEST(SentenceSplitTest, SentenceLength)
{
    struct Row
    {
        const char *s1;
        const char *s2;
        bool backup;
        std::optional<double> length;
    };
    // Lengths are in milliseconds. The flag works the other way round from times(): here true
    // takes the texts as milliseconds already, while false multiplies by 1000. Lengths are capped
    // at 20000, so 1 to 26.5 gives 25500 and then 20000. An end before the start is passed on as a
    // negative length, not refused.
    const Row rows[] = {
        {"10.5", "13.7", false, 3200.0},
        {"10500", "13700", true, 3200.0},
        {"0.3", "1.451", false, 1151.0},
        {"1", "26.5", false, 20000.0},
        {"0", "20", false, 20000.0},
        {"5", "4", false, -1000.0},
        {"", "4", false, std::nullopt},
        {"abc", "4", false, std::nullopt},
    };
    for (const Row &row : rows) {
        const auto length = SentenceSplit::readInterval(QString::fromLatin1(row.s1), QString::fromLatin1(row.s2), row.backup);
        ASSERT_EQ(length.has_value(), row.length.has_value()) << row.s1 << " " << row.s2;
        if (length) {
            EXPECT_DOUBLE_EQ(*length, *row.length) << row.s1 << " " << row.s2;
        }
    }
}

TEST(SentenceSplitTest, PauseIntervalsOfTheCodes)
{
    struct Row
    {
        double code;
        double length;
        int item;
        std::optional<int> interval;
    };
    // Codes up to 60000 are the pause itself, whatever the length. Codes 70000 to 110000 stand for
    // 0.5, 1, 1.5, 2 and 3 times the length. Halves round to the even number: 1151 gives 575.5 and
    // 576, and 1153 gives 576.5 and also 576. The item depends on the code alone, so 80000 keeps
    // item 10 even where a negative length gives no interval.
    const Row rows[] = {
        {10, 3200, 0, 10},         {1000, 3200, 1, 1000},     {3000, 3200, 3, 3000},
        {3000.0, 0, 3, 3000},      {60000, 3200, 8, 60000},   {90000, 3200, 11, 4800},
        {70000, 1151, 9, 576},     {70000, 1153, 9, 576},     {90000, 1001, 11, 1502},
        {90000, 1003, 11, 1504},   {80000, 20000, 10, 20000}, {110000, 20000, 13, 60000},
        {100000, 1234.5, 12, 2469},
        // The shortest pause is 10 ms, so a pause after a sentence without length ends.
        {80000, 0, 10, 10},        {70000, 7, 9, 10},
        // A negative length is not applied; unknown codes change nothing.
        {80000, -500, 10, std::nullopt}, {0, 3200, -1, std::nullopt}, {4000, 3200, -1, std::nullopt},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(SentenceSplit::pauseItem(row.code), row.item) << row.code;
        EXPECT_EQ(SentenceSplit::pauseInterval(row.code, row.length), row.interval) << row.code << " " << row.length;
    }
}

TEST(SentenceSplitTest, MergedRecords)
{
    struct Row
    {
        const char *what;
        QString earlier;
        QString later;
        QString merged;
    };
    const QString tail = QStringLiteral("#############");
    // The result takes the earlier start and the later end, puts a space between the Chinese texts
    // and joins the notes directly. After punctuation one of the two meeting "^" is dropped, as
    // "^^" would read as an empty token.
    const Row rows[] = {
        {"earlier ends with a word: a space segment between",
         record(QStringLiteral("^Hi$hi$$$$$^"), "你好", "1", "2", "甲"),
         record(QStringLiteral("^Tom$tom$$$$$^.^"), "汤姆。", "2.5", "4", "乙"),
         QStringLiteral("^Hi$hi$$$$$^ ^Tom$tom$$$$$^.^#你好 汤姆。#1#4#甲乙") + tail},
        {"earlier ends with punctuation: one ^ between",
         record(QStringLiteral("^Hi$hi$$$$$^.^"), "你好。", "1", "2"),
         record(QStringLiteral("^Go$go$$$$$^!^"), "走！", "3", "5"),
         QStringLiteral("^Hi$hi$$$$$^.^Go$go$$$$$^!^#你好。 走！#1#5#") + tail},
        {"scores, counts and marks are not carried",
         record(QStringLiteral("^A$a$$$$$^"), "甲", "0", "1", "", QStringLiteral("90########5#■##@#")),
         record(QStringLiteral("^B$b$$$$$^"), "乙", "1", "2", "", QStringLiteral("70########2#■#")),
         QStringLiteral("^A$a$$$$$^ ^B$b$$$$$^#甲 乙#0#2#") + tail},
    };
    for (const Row &row : rows)
        EXPECT_EQ(SentenceSplit::mergedRecord(row.earlier, row.later), row.merged) << row.what;
}

TEST(SentenceSplitTest, MaskedChineseKeepsFourMarks)
{
    // Only ， 。 ？ and ！ survive. Every other character becomes one ■, so the length stays the same;
    // the ASCII colon, space and full stop are masked too.
    const std::pair<QString, QString> rows[] = {
        {QStringLiteral("你好，再见！"), QStringLiteral("■■，■■！")},
        {QStringLiteral("a、b。"), QStringLiteral("■■■。")},
        {QStringLiteral("好吗？是的: OK."), QStringLiteral("■■？■■■■■■■")},
        {QString(), QString()},
    };
    for (const auto &[text, mask] : rows)
        EXPECT_EQ(SentenceSplit::maskedChinese(text), mask) << text.toStdString();
}

TEST(SentenceSplitTest, TokensAndWords)
{
    EXPECT_EQ(SentenceSplit::tokens(Hello),
              (QStringList{QStringLiteral("Hello$hello$$$$$"), QStringLiteral(", "),
                           QStringLiteral("world$world$$$$$"), QStringLiteral(".")}));
    // One "^" is taken off each end before cutting, so only the inner "^^" leaves an empty token.
    EXPECT_EQ(SentenceSplit::tokens(u"^a^^b^"), (QStringList{"a", "", "b"}));
    EXPECT_EQ(SentenceSplit::tokens(u"a^b"), (QStringList{"a", "b"}));
    EXPECT_TRUE(SentenceSplit::tokens(u"").isEmpty());
    EXPECT_TRUE(SentenceSplit::tokens(u"^").isEmpty());

    struct Row
    {
        QString token;
        bool word;
        bool newWord;
        bool endsInLetter;
    };
    // A caption counts as a word by its first character and Latin letters only: "3pm" and "'s" end
    // in a letter but are no words, and 中 is neither. The ◆ marks a new word by its place in the
    // third "$" field; standing alone it is a caption.
    const Row rows[] = {
        {QStringLiteral("Hello$hello$$$$$"), true, false, true},
        {QStringLiteral("TV$tv$◆$$$$"), true, true, true},
        {QStringLiteral("3pm$3pm$$$$$"), false, false, true},
        {QStringLiteral("'s$is$$$$$"), false, false, true},
        {QStringLiteral("中$中$$$$$"), false, false, false},
        {QStringLiteral("◆"), false, false, false},
        {QStringLiteral(", "), false, false, false},
        {QString(), false, false, false},
    };
    for (const Row &row : rows) {
        // isWord and endsInLetter take the caption, isNewWord the whole token, because the mark
        // lies behind the caption.
        const QString caption = SentenceSplit::tokenCaption(row.token);
        EXPECT_EQ(SentenceSplit::isWord(caption), row.word) << row.token.toStdString();
        EXPECT_EQ(SentenceSplit::isNewWord(row.token), row.newWord) << row.token.toStdString();
        EXPECT_EQ(SentenceSplit::endsInLetter(caption), row.endsInLetter) << row.token.toStdString();
    }
}

TEST(SentenceSplitTest, PositionAndTimes)
{
    EXPECT_EQ(SentenceSplit::positionText(3, 20), QStringLiteral("3 / 20"));
    // The voice adjustment writes fields 3 and 4 of the record, whatever else holds the
    // same text.
    const QString r = record(Hello, "1.5", "1.5", "2", "1.5");
    // Comparing whole records also proves that the English, the note and the empty tail come back
    // untouched.
    EXPECT_EQ(SentenceSplit::withTimes(r, QStringLiteral("1.25"), QStringLiteral("2.5")),
              record(Hello, "1.5", "1.25", "2.5", "1.5"));
}
