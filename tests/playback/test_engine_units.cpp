// Lesson seconds and the engines' units: the conversions every caller uses and the
// stretch continuous video play watches.
#include "playback/engine_units.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A sentence record with start and end, completed to sixteen "#".
QString record(const char *start, const char *end)
{
    return QStringLiteral("^Hi$hi$$$$$^#你好#%1#%2#############").arg(QLatin1String(start), QLatin1String(end));
}

// A lesson text: each record opened by "*", the last one closed by it too.
QString lesson(const QStringList &records)
{
    return u'*' + records.join(u'*') + u'*';
}

} // namespace

TEST(EngineUnitsTest, SecondsAndEnginePositionsConvertBothWays)
{
    struct Row
    {
        bool backup;
        double seconds;
        double position;
    };
    const Row rows[] = {
        {false, 1.5, 1.5}, {true, 1.5, 1500}, {true, 1.1, 1100}, {true, 0.3, 300}, {true, 0, 0}, {false, 13.7, 13.7},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.seconds << (row.backup ? " backup" : " default"));
        EXPECT_EQ(EngineUnits::fromSeconds(row.seconds, row.backup), row.position);
        EXPECT_EQ(EngineUnits::toSeconds(row.position, row.backup), row.seconds);
    }
    // Sentence lengths are milliseconds under both engines.
    EXPECT_EQ(EngineUnits::toMilliseconds(3.2, false), 3200);
    EXPECT_EQ(EngineUnits::toMilliseconds(3200, true), 3200);
    EXPECT_EQ(EngineUnits::perSecond(true), 1000);
    EXPECT_EQ(EngineUnits::perSecond(false), 1);
}

TEST(EngineUnitsTest, TimesAsTextKeepTheDefaultEnginesTextAndConvertTheBackupEngines)
{
    EXPECT_EQ(EngineUnits::fromSecondsText(QStringLiteral("1.50"), false), QStringLiteral("1.50"));
    EXPECT_EQ(EngineUnits::fromSecondsText(QStringLiteral("1.50"), true), QStringLiteral("1500"));
    EXPECT_EQ(EngineUnits::fromSecondsText(QStringLiteral("2.345"), true), QStringLiteral("2345"));
    EXPECT_EQ(EngineUnits::toSecondsText(QStringLiteral("2345"), true), QStringLiteral("2.345"));
    EXPECT_EQ(EngineUnits::toSecondsText(QStringLiteral("2.345"), false), QStringLiteral("2.345"));
    // A round trip through the backup engine's milliseconds gives the seconds back.
    for (const char *seconds : {"0.3", "1.1", "12.25", "59.999"})
        EXPECT_EQ(EngineUnits::toSecondsText(EngineUnits::fromSecondsText(QLatin1String(seconds), true), true),
                  QLatin1String(seconds));
}

TEST(EngineUnitsTest, TheLessonSpanRunsFromTheCurrentStartToTheLastEnd)
{
    const QString current = record("1.5", "2");
    struct Row
    {
        const char *what;
        QString data;
        QString current;
        bool backup;
        double start;
        double length;
    };
    const Row rows[] = {
        {"seconds", lesson({current, record("2", "6.5")}), current, false, 1.5, 5},
        {"milliseconds", lesson({current, record("2", "6.5")}), current, true, 1500, 5000},
        {"one sentence", lesson({current}), current, false, 1.5, 0.5},
        {"blanks around the end", lesson({current, record("2", " 6.5 ")}), current, false, 1.5, 5},
        // Times are read as numbers: the leading numeric part, text without one 0.
        {"end no number", lesson({current, record("2", "abc")}), current, false, 1.5, -1.5},
        {"end with a tail", lesson({current, record("2", "6.5s")}), current, true, 1500, 5000},
        {"start no number", lesson({record("x1", "2")}), record("x1", "2"), false, 0, 2},
        {"empty end", lesson({current, record("2", "")}), current, false, 1.5, -1.5},
        // A last record without a fourth "#" has an empty end.
        {"short last record", u'*' + current + QStringLiteral("*^Hi$hi$$$$$^#你好#2*"), current, false, 1.5, -1.5},
        {"no lesson text", QString(), current, true, 1500, -1500},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        const EngineUnits::LessonSpan span = EngineUnits::lessonSpan(row.data, row.current, row.backup);
        EXPECT_DOUBLE_EQ(span.start, row.start);
        EXPECT_DOUBLE_EQ(span.length, row.length);
    }
}
