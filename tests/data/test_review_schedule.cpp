// The review schedule over study-list records: due days, done and missed marks, the progress
// cells and rates, and records the schedule cannot read.
#include "app/startup_dates.h"
#include "data/record_fields.h"
#include "data/review_schedule.h"
#include "data/study_list_record.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

using namespace ReviewSchedule;

const QDate Today(2026, 12, 17);

// A record first studied d days ago with the given marks; the other fields carry their
// numbers so that a field written one place off shows.
QString record(int d, const QString &marks = QStringLiteral("①②③④⑤⑥⑦"), const QString &reviewed = QString())
{
    QString r = StudyListRecord::create(QStringLiteral("Lesson 1"));
    for (int k : {2, 3, 6, 7, 8, 9, 10, 11, 13})
        r = RecordFields::withField(r, k, QStringLiteral("f%1").arg(k));
    r = RecordFields::withField(r, StudyListRecord::FirstStudy, StartupDates::dateText(Today.addDays(-d)));
    r = RecordFields::withField(r, StudyListRecord::ReviewedToday, reviewed);
    return RecordFields::withField(r, StudyListRecord::ReviewMarks, marks);
}

QString marks(const QString &r)
{
    return RecordFields::field(r, StudyListRecord::ReviewMarks);
}

QString symbols(const QList<Cell> &cells)
{
    QString out;
    for (Cell c : cells)
        out += c == Cell::Blank ? QStringLiteral(".") : cellSymbol(c);
    return out;
}

struct DayCase
{
    int d;
    bool due;
    const char16_t *afterDone;   // marks after a click on a record with every mark pending
    const char16_t *afterMissed; // marks after the review progress window's opening
    int n;
    const char16_t *cellsAfterMissed; // the row the progress window then shows
    int rate;                         // -1: no rate (a first study after today)
};

const DayCase Days[] = {
    {-1, false, u"①②③④⑤⑥⑦", u"①②③④⑤⑥⑦", 0, u".......", -1},
    {0, true, u"⑴②③④⑤⑥⑦", u"①②③④⑤⑥⑦", 1, u"□......", 0},
    {1, true, u"①⑵③④⑤⑥⑦", u"⒈②③④⑤⑥⑦", 2, u"×□.....", 0},
    {2, true, u"①②⑶④⑤⑥⑦", u"⒈⒉③④⑤⑥⑦", 3, u"××□....", 0},
    {3, false, u"①②③④⑤⑥⑦", u"⒈⒉⒊④⑤⑥⑦", 3, u"×××....", 0},
    {4, true, u"①②③⑷⑤⑥⑦", u"⒈⒉⒊④⑤⑥⑦", 4, u"×××□...", 0},
    {5, false, u"①②③④⑤⑥⑦", u"⒈⒉⒊⒋⑤⑥⑦", 4, u"××××...", 0},
    {7, true, u"①②③④⑸⑥⑦", u"⒈⒉⒊⒋⑤⑥⑦", 5, u"××××□..", 0},
    {8, false, u"①②③④⑤⑥⑦", u"⒈⒉⒊⒋⒌⑥⑦", 5, u"×××××..", 0},
    {15, true, u"①②③④⑤⑹⑦", u"⒈⒉⒊⒋⒌⑥⑦", 6, u"×××××□.", 0},
    {16, false, u"①②③④⑤⑥⑦", u"⒈⒉⒊⒋⒌⒍⑦", 6, u"××××××.", 0},
    {30, true, u"①②③④⑤⑥⑺", u"⒈⒉⒊⒋⒌⒍⑦", 7, u"××××××□", 0},
    {31, false, u"①②③④⑤⑥⑦", u"⒈⒉⒊⒋⒌⒍⒎", 7, u"×××××××", 0},
    {45, false, u"①②③④⑤⑥⑦", u"⒈⒉⒊⒋⒌⒍⒎", 7, u"×××××××", 0},
};

} // namespace

TEST(ReviewSchedule, EachDayAfterTheFirstStudy)
{
    for (const DayCase &c : Days) {
        SCOPED_TRACE(c.d);
        const QString r = record(c.d);
        EXPECT_EQ(isReviewDueToday(r, Today), c.due);
        const QString done = markReviewDone(r, Today);
        EXPECT_EQ(marks(done), QString::fromUtf16(c.afterDone));
        // Field 5 becomes "^" on every click; nothing else moves.
        EXPECT_EQ(RecordFields::field(done, StudyListRecord::ReviewedToday), QStringLiteral("^"));
        EXPECT_EQ(isReviewedToday(done, Today), c.due);
        const QString missed = markReviewsMissed(r, Today);
        EXPECT_EQ(marks(missed), QString::fromUtf16(c.afterMissed));
        for (int k : {2, 3, 6, 7, 8, 9, 10, 11, 13})
            EXPECT_EQ(RecordFields::field(missed, k), QStringLiteral("f%1").arg(k));
        EXPECT_EQ(RecordFields::fieldCount(missed), 21);
        EXPECT_EQ(dueCount(c.d), c.n);
        const QList<Cell> row = cells(marks(missed), c.d);
        EXPECT_EQ(symbols(row), QString::fromUtf16(c.cellsAfterMissed));
        const std::optional<int> lessonRate = rate(row, c.d);
        EXPECT_EQ(lessonRate.value_or(-1), c.rate);
    }
}

TEST(ReviewSchedule, DoneMarksStayAndCountInTheRate)
{
    // d = 3 with reviews 1 and 2 done: review 3 is missed, two of three done.
    const QString r = markReviewsMissed(record(3, QStringLiteral("⑴⑵③④⑤⑥⑦")), Today);
    EXPECT_EQ(marks(r), QStringLiteral("⑴⑵⒊④⑤⑥⑦"));
    const QList<Cell> row = cells(marks(r), 3);
    EXPECT_EQ(symbols(row), QStringLiteral("√√×...."));
    EXPECT_EQ(rate(row, 3), 66);
    // Day 0 done: 100 %.
    EXPECT_EQ(rate(cells(QStringLiteral("⑴②③④⑤⑥⑦"), 0), 0), 100);
    // A done review is never turned missed, nor done twice.
    EXPECT_EQ(marks(markReviewsMissed(record(45, QStringLiteral("⑴⑵⑶⑷⑸⑹⑺")), Today)), QStringLiteral("⑴⑵⑶⑷⑸⑹⑺"));
    EXPECT_EQ(marks(markReviewDone(record(1, QStringLiteral("⒈⑵③④⑤⑥⑦")), Today)), QStringLiteral("⒈⑵③④⑤⑥⑦"));
    // A first study after today: done marks show, pending ones are blank.
    EXPECT_EQ(symbols(cells(QStringLiteral("⑴②③④⑤⑥⑦"), -2)), QStringLiteral("√......"));
}

TEST(ReviewSchedule, AnOldReviewedMarkIsNotTodaysReview)
{
    // "^" left from an earlier day (its book was not current at that day's start): the
    // lesson is due again today and its review of today is still pending.
    const QString r = record(4, QStringLiteral("⑴②③④⑤⑥⑦"), QStringLiteral("^"));
    EXPECT_TRUE(isReviewDueToday(r, Today));
    EXPECT_FALSE(isReviewedToday(r, Today));
    EXPECT_TRUE(isReviewedToday(markReviewDone(r, Today), Today));
}

TEST(ReviewSchedule, RecordsTheScheduleCannotRead)
{
    const struct {
        const char16_t *firstStudy;
        const char16_t *marks;
    } cases[] = {
        {u"", u"①②③④⑤⑥⑦"},           // never opened
        {u"昨天", u"①②③④⑤⑥⑦"},       // no date
        {u"2026/13/40", u"①②③④⑤⑥⑦"}, // no such day
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.firstStudy).toStdString());
        QString r = RecordFields::withField(record(0), StudyListRecord::FirstStudy, QString::fromUtf16(c.firstStudy));
        EXPECT_FALSE(isReviewDueToday(r, Today));
        EXPECT_EQ(markReviewsMissed(r, Today), r);
        EXPECT_EQ(marks(markReviewDone(r, Today)), QString::fromUtf16(c.marks));
    }
    // A date with a time after it is read by its date; field 12 without the looked-for
    // mark stays as it is.
    QString timed = RecordFields::withField(record(0), StudyListRecord::FirstStudy,
                                            StartupDates::dateText(Today.addDays(-1)) + QStringLiteral(" 8:00:00"));
    EXPECT_TRUE(isReviewDueToday(timed, Today));
    QString odd = RecordFields::withField(timed, StudyListRecord::ReviewMarks, QStringLiteral("xyz"));
    EXPECT_EQ(markReviewsMissed(odd, Today), odd);
    EXPECT_EQ(marks(markReviewDone(odd, Today)), QStringLiteral("xyz"));
}

TEST(ReviewSchedule, Tips)
{
    EXPECT_EQ(reviewTip(1), QStringLiteral("第1次复习（初学后当天）"));
    EXPECT_EQ(reviewTip(2), QStringLiteral("第2次复习（初学后第1天）"));
    EXPECT_EQ(reviewTip(7), QStringLiteral("第7次复习（初学后第30天）"));
}
