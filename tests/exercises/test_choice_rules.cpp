// The choice tests' rules without widgets: the four row orders and an even draw of them,
// the meaning options from a fixture dictionary (the card's look-up for the right one, the
// 3rd, 6th and 9th following entries going on from the start, short dictionaries), the
// listen-translate options from fixture pools, the verdicts in the records and the lesson
// score text.
#include "exercises/choice_rules.h"

#include "data/record_fields.h"
#include "playback/deferred_timers.h"
#include "words/word_dictionary.h"

#include <gtest/gtest.h>

#include <map>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// A dictionary of entries "w<n>[p]m<n>" for n = 1 to count, with `extra` (whole entries,
// each without its "$") put first.
WordDictionaryText dictionary(int count, const QStringList &extra = {})
{
    QString text = QStringLiteral("$");
    for (const QString &entry : extra)
        text += entry + u'$';
    for (int n = 1; n <= count; ++n)
        text += QStringLiteral("w%1[p]m%1$").arg(n);
    return WordDictionaryText(text);
}

TEST(ChoiceRules, RowOrders)
{
    using Rows = std::array<int, 4>;
    EXPECT_EQ(ChoiceRules::rowOrder(1), (Rows{1, 2, 3, 4}));
    EXPECT_EQ(ChoiceRules::rowOrder(2), (Rows{2, 1, 3, 4}));
    EXPECT_EQ(ChoiceRules::rowOrder(3), (Rows{3, 4, 1, 2}));
    EXPECT_EQ(ChoiceRules::rowOrder(4), (Rows{2, 3, 4, 1}));
    for (int r = 1; r <= 4; ++r) {
        // The right answer (option 1) stands in row r.
        const Rows rows = ChoiceRules::rowOrder(r);
        EXPECT_EQ(rows[std::size_t(r - 1)], 1) << "r = " << r;
    }
}

TEST(ChoiceRules, DrawsEveryRowAboutEquallyOften)
{
    // Draws in quick succession come from one engine, not from a clock seed that repeats.
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i)
        ++seen[ChoiceRules::drawRow()];
    ASSERT_EQ(seen.size(), 4u);
    for (const auto &[row, times] : seen) {
        EXPECT_GE(row, 1);
        EXPECT_LE(row, 4);
        EXPECT_GT(times, 800) << "row " << row;
    }
}

TEST(ChoiceRules, MeaningOptions)
{
    const struct {
        int entries;
        const char *word;
        const char *right;
        QStringList wrong;
    } rows[] = {
        {20, "w1", "m1", {"m4", "m7", "m10"}},
        {20, "W5", "m5", {"m8", "m11", "m14"}},   // found without regard to case
        {20, "w15", "m15", {"m18", "m1", "m4"}},  // past the end: on from the start
        {20, "w20", "m20", {"m3", "m6", "m9"}},
        {3, "w1", "m1", {"m2", "m3"}},            // fewer than four entries: each other one once
        {2, "w2", "m2", {"m1"}},
        {1, "w1", "m1", {}},
        {12, "none", "", {"m3", "m6", "m9"}},     // a word the dictionary lacks
        {10, "w2", "m2", {"m5", "m8", "m1"}},     // ten entries: the 9th after it is the first
        {9, "w4", "m4", {"m7", "m1", "m5"}},      // nine: eight others, the 9th is the 1st of them
        {4, "w3", "m3", {"m2", "m4", "m1"}},      // four: three others, each once
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.word << " of " << row.entries);
        const ChoiceRules::MeaningOptions options = ChoiceRules::meaningOptions(dictionary(row.entries), u8(row.word));
        EXPECT_EQ(options.right, u8(row.right));
        EXPECT_EQ(options.wrong, row.wrong);
    }
}

TEST(ChoiceRules, MeaningOptionIsTheCardsMeaning)
{
    // The entry the card shows for "book" is the first one in either case; the right option
    // is its meaning, not that of a later entry spelt in another case.
    const WordDictionaryText dic = dictionary(12, {u8("Book[bʊk]n. 书"), u8("book[bʊk]v. 预订")});
    const ChoiceRules::MeaningOptions options = ChoiceRules::meaningOptions(dic, QStringLiteral("book"));
    EXPECT_EQ(options.right, u8("n. 书"));
    EXPECT_EQ(options.wrong, (QStringList{u8("m2"), u8("m5"), u8("m8")}));
}

TEST(ChoiceRules, ListenTranslateOptionsFromPools)
{
    const auto entry = [](const char *chinese) {
        const QString text = u8(chinese);
        return QStringLiteral("[%1]").arg(text.size(), 3, 10, QLatin1Char('0')) + text + u'*';
    };
    const QStringList pool{entry("一"), entry("二二"), entry("三三三"), entry("四四四四"), entry("五五五五五")};
    const struct {
        const char *translation;
        QStringList options;
    } rows[] = {
        {"一", {u8("二二"), u8("三三三"), u8("四四四四")}},       // three after it
        {"二二", {u8("三三三"), u8("四四四四"), u8("五五五五五")}},
        {"三三三", {u8("二二"), u8("四四四四"), u8("五五五五五")}}, // two after it
        {"四四四四", {u8("二二"), u8("三三三"), u8("五五五五五")}},
        {"五五五五五", {u8("二二"), u8("三三三"), u8("四四四四")}},
        {"没有", {u8("二二"), u8("三三三"), u8("四四四四")}},      // not found: the last entry
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.translation);
        const ChoiceOptions options = wrongChoiceOptions(pool, u8(row.translation));
        EXPECT_EQ((QStringList{options.option[0], options.option[1], options.option[2]}), row.options);
    }
    // An empty pool leaves every option blank, and they are hidden.
    const ChoiceOptions none = wrongChoiceOptions({}, u8("一"));
    EXPECT_TRUE(none.option[0].isEmpty() && none.option[1].isEmpty() && none.option[2].isEmpty());
}

TEST(ChoiceRules, VerdictsInTheRecords)
{
    QString record = QStringLiteral("^Good$good$◆$$$^morning$morning$$$$^#早上好#1#2#############"); // 17 fields
    ASSERT_GE(RecordFields::fieldCount(record), 17);
    const QString listen = ChoiceRules::withListenVerdict(record, u8("（正确）"));
    EXPECT_EQ(RecordFields::field(listen, 16), u8("（正确）"));
    EXPECT_EQ(RecordFields::fieldCount(listen), RecordFields::fieldCount(record));
    // A new pass removes the verdict from its field only: a note keeps its words.
    const QString twice = RecordFields::withField(listen, 5, u8("笔记（错误）"));
    const QString cleared = ChoiceRules::withoutListenVerdicts(twice);
    EXPECT_EQ(RecordFields::field(cleared, 16), QString());
    EXPECT_EQ(RecordFields::field(cleared, 5), u8("笔记（错误）"));
    EXPECT_EQ(RecordFields::fieldCount(cleared), RecordFields::fieldCount(twice));
    // Too short for field 16: unchanged.
    EXPECT_EQ(ChoiceRules::withListenVerdict(u8("^Hi^#你好#"), u8("（正确）")), u8("^Hi^#你好#"));

    const QString chosen = ChoiceRules::withMeaningVerdict(record, 1, u8("（选择正确）"));
    EXPECT_EQ(RecordFields::field(chosen, 1), u8("^Good$good$◆$$（选择正确）$^morning$morning$$$$^"));
    EXPECT_EQ(RecordFields::field(ChoiceRules::withMeaningVerdict(record, 2, u8("（选择错误）")), 1),
              u8("^Good$good$◆$$$^morning$morning$$$（选择错误）$^"));
    // A token the record lacks, or one without the subfield, leaves it unchanged.
    EXPECT_EQ(ChoiceRules::withMeaningVerdict(record, 3, u8("（选择正确）")), record);
    EXPECT_EQ(ChoiceRules::withMeaningVerdict(u8("^Hi$hi^#你好#"), 1, u8("（选择正确）")), u8("^Hi$hi^#你好#"));
}

TEST(ChoiceRules, LessonScoreText)
{
    EXPECT_EQ(ChoiceRules::lessonScore(7, 9), QStringLiteral("077"));
    EXPECT_EQ(ChoiceRules::lessonScore(0, 9), QStringLiteral("000"));
    EXPECT_EQ(ChoiceRules::lessonScore(9, 9), QStringLiteral("100"));
    EXPECT_EQ(ChoiceRules::lessonScore(2, 3), QStringLiteral("066"));
    EXPECT_EQ(ChoiceRules::lessonScore(0, 0), QStringLiteral("000"));
}

} // namespace
