// The daily points file's update: a new file, the same day again, gaps, a last date after
// today, records that are not whole; the rating pictures and their tips.
#include "scores/daily_points_file.h"

#include <gtest/gtest.h>

namespace {

// Checks the points file's text handling with plain strings and one fixed day, so the results do
// not depend on the clock or on a file on disk. A text goes in with a date and a points value, and
// the expected text, record list, picture name or tip is compared with what comes back. In these
// texts a record is a date, "#", the points and "####", with one "*" before it, one after it and a
// single "*" between neighbours.
const QDate Today(2026, 12, 17);

} // namespace

TEST(DailyPointsFile, UpdateOfTodaysRecord)
{
    // Each row is the text before, the points to store for the fixed day, and the whole text
    // expected after. With 2026/12/14 as the last record, the 15th and 16th are added with 0
    // points and the 17th follows with 10; earlier records keep their text.
    const struct {
        const char *name;
        const char16_t *before;
        const char16_t *points;
        const char16_t *after;
    } cases[] = {
        {"no file", u"", u"120", u"*2026/12/17#120####*"},
        {"same day twice", u"*2026/12/16#50####*2026/12/17#120####*", u"300",
         u"*2026/12/16#50####*2026/12/17#300####*"},
        // Today's record is the one whose date is today's exactly, not a longer date that
        // starts with it.
        {"date inside another", u"*2026/12/170#7####*2026/12/17#120####*", u"300",
         u"*2026/12/170#7####*2026/12/17#300####*"},
        {"yesterday", u"*2026/12/16#50####*", u"10", u"*2026/12/16#50####*2026/12/17#10####*"},
        {"three days before", u"*2026/12/14#50####*", u"10",
         u"*2026/12/14#50####*2026/12/15#0####*2026/12/16#0####*2026/12/17#10####*"},
        {"across a month", u"*2026/11/29#5####*", u"1",
         u"*2026/11/29#5####*2026/11/30#0####*2026/12/1#0####*2026/12/2#0####*2026/12/3#0####*2026/12/4#0####*"
         u"2026/12/5#0####*2026/12/6#0####*2026/12/7#0####*2026/12/8#0####*2026/12/9#0####*2026/12/10#0####*"
         u"2026/12/11#0####*2026/12/12#0####*2026/12/13#0####*2026/12/14#0####*2026/12/15#0####*"
         u"2026/12/16#0####*2026/12/17#1####*"},
        {"a later last date", u"*2026/12/20#50####*", u"10", u"*2026/12/20#50####*2026/12/17#10####*"},
        {"last date no date", u"*Tx#50####*", u"10", u"*Tx#50####*2026/12/17#10####*"},
        // A gap of more than ten years (a clock set far off) adds no filler days.
        {"gap too long", u"*2000/1/1#50####*", u"10", u"*2000/1/1#50####*2026/12/17#10####*"},
        {"a time after the date", u"*2026/12/16 8:00:00#50####*", u"10",
         u"*2026/12/16 8:00:00#50####*2026/12/17#10####*"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DailyPoints::update(QString::fromUtf16(c.before), Today, QString::fromUtf16(c.points)),
                  QString::fromUtf16(c.after));
    }
}

TEST(DailyPointsFile, GapAtTheLimit)
{
    // The distance is one more than the limit because the two end days are no fillers: a limit of
    // 3 would put the last record 4 days back, with 3 days between.
    const QDate last = Today.addDays(-(DailyPoints::MaxFillerDays + 1));
    const QString before = QStringLiteral("*%1/%2/%3#1####*").arg(last.year()).arg(last.month()).arg(last.day());
    const QStringList records = DailyPoints::records(DailyPoints::update(before, Today, QStringLiteral("2")));
    // The old record, the fillers and today's make the limit plus 2. A wrong count stops the test
    // here, before the list is indexed.
    ASSERT_EQ(records.size(), DailyPoints::MaxFillerDays + 2);
    // Index 1 is the first filler, the day after the old record. Its date is built from plain
    // numbers because the records write months and days without leading zeros.
    EXPECT_EQ(records.at(1), QStringLiteral("%1/%2/%3#0####").arg(last.addDays(1).year()).arg(last.addDays(1).month()).arg(last.addDays(1).day()));
    EXPECT_EQ(records.constLast(), QStringLiteral("2026/12/17#2####"));
}

TEST(DailyPointsFile, TextsWithoutACompleteRecord)
{
    // Separators alone are no record, and neither are points without a date, as in "*#5####*".
    for (const char16_t *text : {u"", u"*", u"**", u"garbage", u"*#5####*", u"{\\rtf1 x"})
        EXPECT_FALSE(DailyPoints::holdsRecord(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
    EXPECT_TRUE(DailyPoints::holdsRecord(QStringLiteral("*2026/12/16#50####*")));
    // A line break after the closing "*" does not spoil the record before it.
    EXPECT_TRUE(DailyPoints::holdsRecord(QStringLiteral("*2026/12/16#50####*\r\n")));
}

TEST(DailyPointsFile, RatingPicturesAndTips)
{
    // A bound belongs to the higher picture: 4999 still gives l3.jpg and 5000 gives l4.jpg. Text
    // that is no number, a negative value and an empty text get the lowest picture.
    const struct {
        const char16_t *points;
        const char *picture;
    } ratings[] = {{u"0", "l0.jpg"},    {u"999", "l0.jpg"},   {u"1000", "l1.jpg"}, {u"2000", "l2.jpg"},
                   {u"4999", "l3.jpg"}, {u"5000", "l4.jpg"},  {u"9999", "l4.jpg"}, {u"10000", "l5.jpg"},
                   {u"Tx", "l0.jpg"},   {u"-20", "l0.jpg"},   {u"", "l0.jpg"}};
    for (const auto &r : ratings)
        EXPECT_EQ(DailyPoints::ratingPicture(QString::fromUtf16(r.points)), QLatin1String(r.picture))
            << QString::fromUtf16(r.points).toStdString();

    // Zones of 240 twips times the scale; a value on a bound takes the later tip.
    for (double r : {1.0, 0.8}) {
        // Offsets are listed for scale 1 and multiplied by the scale below, so at 0.8 the second
        // tip starts at 240 × 0.8 = 192. An offset left of the first zone takes the first tip, and
        // one far past the last bound the last tip.
        const struct {
            double offset;
            const char *tip;
        } tips[] = {{-5, ">=1000"}, {239, ">=1000"}, {240, ">=2000"}, {480, ">=3000"},
                    {719, ">=3000"}, {720, ">=5000"}, {960, ">=10000"}, {5000, ">=10000"}};
        for (const auto &t : tips)
            EXPECT_EQ(DailyPoints::ratingTip(t.offset * r, r), QLatin1String(t.tip)) << t.offset << " at " << r;
    }
}
