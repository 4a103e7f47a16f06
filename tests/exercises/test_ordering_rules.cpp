// The sentence ordering's rules without widgets: the chips' letter and length orders, the
// accuracy of a finished sentence (quotient first), the clicks of a stored attempt and
// the lesson's results over the stored accuracies, and field 13 of a record.
#include "exercises/ordering_rules.h"

#include "data/record_fields.h"

#include <gtest/gtest.h>

namespace {

QStringList words(const char *sentence)
{
    return QString::fromUtf8(sentence).split(u' ', Qt::SkipEmptyParts);
}

// A sentence record whose field 13 holds `accuracy`.
QString record(const QString &accuracy)
{
    QString r = QStringLiteral("^Hi^#你好#1#2#############"); // 17 fields
    return RecordFields::withField(r, 13, accuracy);
}

TEST(OrderingRules, ChipOrders)
{
    const struct {
        const char *sentence;
        bool byLetter;
        const char *chips;
    } rows[] = {
        {"Where is the book", true, "book is the Where"},
        {"Where is the book", false, "is the book Where"},
        // The whole word counts, in lower case; the chips keep their own case.
        {"Apple apply ape", true, "ape Apple apply"},
        {"The cat saw the dog", true, "cat dog saw The the"}, // equal keys in sentence order
        {"dog cat dog", false, "dog cat dog"},                // equal lengths stay as they were
        {"a bb a", true, "a a bb"},
        {"", true, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.sentence) + (row.byLetter ? " by letter" : " by length"));
        EXPECT_EQ(OrderingRules::chipOrder(words(row.sentence), row.byLetter), words(row.chips));
    }
}

TEST(OrderingRules, SentenceAccuracyFromChipsAndMistakes)
{
    const struct {
        int chips, mistakes, accuracy;
    } rows[] = {
        {5, 0, 100}, {5, 1, 83}, {7, 3, 70},
        {29, 21, 57}, // 29 / 50 in double precision times 100 falls just below 58
        {1, 99, 1},   {1, 100, 0}, // more than 99 mistakes per word rounds down to 0
        {0, 0, 0},    {0, 3, 0},   // no chips: nothing to divide
        {4, -2, 100},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.chips << " chips, " << row.mistakes << " mistakes");
        EXPECT_EQ(OrderingRules::sentenceAccuracy(row.chips, row.mistakes), row.accuracy);
    }
}

TEST(OrderingRules, ClicksOfAStoredAttempt)
{
    EXPECT_EQ(OrderingRules::storedClicks(10, 83), 12);
    EXPECT_EQ(OrderingRules::storedClicks(5, 100), 5);
    EXPECT_EQ(OrderingRules::storedClicks(7, 70), 10);
    // An accuracy of 0 (or none) gives no click count back instead of a division by zero.
    EXPECT_EQ(OrderingRules::storedClicks(10, 0), -1);
    EXPECT_EQ(OrderingRules::storedClicks(0, 0), -1);
}

TEST(OrderingRules, LessonResults)
{
    const auto lesson = [](std::initializer_list<const char *> stored, int sentences) {
        QStringList records;
        for (const char *s : stored)
            records << record(QString::fromUtf8(s));
        while (records.size() < sentences)
            records << record(QString());
        return records;
    };
    {
        // Ten sentences, four stored with 100, 83, 70 and 0: three passed.
        const OrderingRules::LessonResult r = OrderingRules::lessonResult(lesson({"100", "83", "70", "0"}, 10), 0);
        EXPECT_EQ(r.passed, 3);
        EXPECT_EQ(r.total, 253);
        EXPECT_EQ(r.score, QStringLiteral("084"));
        EXPECT_EQ(r.average, QStringLiteral("84%"));
    }
    {
        const OrderingRules::LessonResult r = OrderingRules::lessonResult(lesson({"7"}, 1), 0);
        EXPECT_EQ(r.score, QStringLiteral("007"));
        EXPECT_EQ(r.average, QStringLiteral("7%"));
    }
    {
        const OrderingRules::LessonResult r = OrderingRules::lessonResult(lesson({"100", "100"}, 2), 0);
        EXPECT_EQ(r.score, QStringLiteral("100"));
    }
    {
        // Nothing passed: no score, the average 0 %.
        const OrderingRules::LessonResult r = OrderingRules::lessonResult(lesson({"0", ""}, 3), 0);
        EXPECT_EQ(r.passed, 0);
        EXPECT_TRUE(r.score.isEmpty());
        EXPECT_EQ(r.average, QStringLiteral("0%"));
    }
    {
        // A higher standard passes only what is above it.
        const OrderingRules::LessonResult r = OrderingRules::lessonResult(lesson({"90", "80", "81"}, 3), 80);
        EXPECT_EQ(r.passed, 2);
        EXPECT_EQ(r.score, QStringLiteral("085"));
    }
}

TEST(OrderingRules, AccuracyInFieldThirteen)
{
    const QString r = record(QString());
    const QString stored = OrderingRules::withAccuracy(r, 83);
    EXPECT_EQ(OrderingRules::storedAccuracy(stored), QStringLiteral("83"));
    EXPECT_EQ(RecordFields::fieldCount(stored), RecordFields::fieldCount(r));
    EXPECT_EQ(RecordFields::field(stored, 2), QStringLiteral("你好"));
    EXPECT_EQ(OrderingRules::withoutAccuracy(stored), r);
    // A record too short for field 13 keeps its text.
    const QString shortRecord = QStringLiteral("^Hi^#你好#1#2#");
    EXPECT_EQ(OrderingRules::withAccuracy(shortRecord, 50), shortRecord);
    EXPECT_TRUE(OrderingRules::storedAccuracy(shortRecord).isEmpty());
}

} // namespace
