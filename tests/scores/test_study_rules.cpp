// The study records' rules: clock text, studies per item, averages, points and stars.
#include "scores/study_rules.h"

#include <gtest/gtest.h>

using namespace StudyRules;

TEST(StudyRules, ClockText)
{
    // Hours run on past a day instead of wrapping, so 360000 seconds read "100:00:00"; 3725 is 1
    // hour, 2 minutes and 5 seconds.
    const struct { qint64 seconds; const char *text; } cases[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {60, "00:01:00"}, {3599, "00:59:59"}, {3600, "01:00:00"},
        {3725, "01:02:05"}, {86399, "23:59:59"}, {360000, "100:00:00"}, {2433, "00:40:33"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(clockText(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
}

TEST(StudyRules, RatioTextIsCutNotRounded)
{
    // 2 / 3 is 0.666…, which must show as 0.6 where rounding would give 0.7. A whole quotient
    // drops its decimal, and a zero divisor gives an empty text.
    const struct { double a, b; const char *text; } cases[] = {
        {2, 3, "0.6次"}, {6, 3, "2次"}, {7, 3, "2.3次"}, {0, 5, "0次"}, {1, 3, "0.3次"}, {5, 0, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ratioText(c.a, c.b), QString::fromUtf8(c.text)) << c.a << "/" << c.b;
}

TEST(StudyRules, AveragesNeedAStudyDay)
{
    // 230 / 3 is 76.67, cut to 76.
    EXPECT_EQ(average(230, 3), 76);
    EXPECT_EQ(average(7300, 3), 2433);
    EXPECT_EQ(clockText(*average(7300, 3)), QStringLiteral("00:40:33"));
    EXPECT_EQ(average(5, 1), 5);
    // With no day or a negative count there is no value at all, so a caller must test the result
    // before dereferencing it.
    EXPECT_FALSE(average(230, 0));
    EXPECT_FALSE(average(230, -2));
}

TEST(StudyRules, Points)
{
    PointCounts counts;
    counts.sentenceStudies = 12;
    counts.words = 30;
    counts.studySeconds = 1250;
    counts.spokenSeconds = 75;
    counts.spelledSentences = 3;
    counts.spelledWords = 20;
    // 60 + 30 + 62.5 + 7.5 + 30 + 40. The two clocks' halves make up a whole point, so cutting
    // each term before the sum would give 229.
    EXPECT_EQ(points(counts), 230);
    EXPECT_EQ(*average(double(points(counts)), 3), 76);

    // Only the study time is set here, so the other counts must start at zero.
    PointCounts study;
    study.studySeconds = 19;
    EXPECT_EQ(points(study), 0);
    study.studySeconds = 20;
    EXPECT_EQ(points(study), 1);
    PointCounts spoken;
    spoken.spokenSeconds = 60; // six points a minute
    EXPECT_EQ(points(spoken), 6);
}

TEST(StudyRules, Stars)
{
    // Points past the last threshold still light five stars, and a caption that is empty or not a
    // number lights none.
    const struct { StarRow row; const char *caption; int lit; } cases[] = {
        {StarRow::Today, "999", 0},         {StarRow::Today, "1000", 1},
        {StarRow::Today, "10000", 5},       {StarRow::DailyAverage, "12000", 5},
        {StarRow::Total, "12000", 1},       {StarRow::Total, "999999", 4},
        {StarRow::Total, "1000000", 5},     {StarRow::Total, "5000000", 5},
        {StarRow::Today, "0", 0},           {StarRow::Today, "", 0},
        {StarRow::DailyAverage, "abc", 0},  {StarRow::DailyAverage, "2999", 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(litStars(c.row, QString::fromLatin1(c.caption)), c.lit) << c.caption;
    EXPECT_FALSE(litStars(StarRow::Today, QStringLiteral("-5")));
    EXPECT_FALSE(litStars(StarRow::Total, QStringLiteral("-5")));

    // Stars are numbered from 1, and the tip names the fewest points that light that star.
    EXPECT_EQ(starTip(StarRow::Today, 1), QStringLiteral(">=1000分"));
    EXPECT_EQ(starTip(StarRow::DailyAverage, 5), QStringLiteral(">=10000分"));
    EXPECT_EQ(starTip(StarRow::Total, 4), QStringLiteral(">=500000分"));
}
