// Fuzz target: the daily points file DateStudy.dat: its day records, and today's update,
// which fills a gap of days up to its limit and changes today's record in place. After
// the update the file holds today's record once, and a second update adds none.
#include "fuzz_support.h"

#include "app/startup_dates.h"
#include "scores/daily_points_file.h"

#include <QDate>

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = Fuzz::fileText(data, size);
    const QStringList records = DailyPoints::records(text);
    for (const QString &record : records) {
        const DailyPoints::Record day = DailyPoints::parse(record);
        (void)DailyPoints::ratingPicture(day.points);
    }
    (void)DailyPoints::holdsRecord(text);

    const QDate today(2026, 12, 28);
    const QString updated = DailyPoints::update(text, today, QStringLiteral("1200"));
    const QStringList after = DailyPoints::records(updated);
    FUZZ_CHECK(DailyPoints::holdsRecord(updated));
    FUZZ_CHECK(after.size() <= records.size() + DailyPoints::MaxFillerDays + 1);
    FUZZ_CHECK(DailyPoints::parse(after.constLast()).date == StartupDates::dateText(today)
               || after.size() == records.size());
    const QString again = DailyPoints::update(updated, today, QStringLiteral("1500"));
    FUZZ_CHECK(DailyPoints::records(again).size() == after.size());
    return 0;
}
