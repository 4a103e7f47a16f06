// The review schedule's rules over one study-list record.
#include "data/review_schedule.h"

#include "app/startup_dates.h"
#include "data/record_fields.h"
#include "data/study_list_record.h"

namespace ReviewSchedule {

namespace {

// Keep the days ascending and the first one 0: markReviewsMissed() stops at the first day not yet
// passed, and rate() divides by a count that the 0 keeps above zero.
constexpr int Days[ReviewCount] = {0, 1, 2, 4, 7, 15, 30};

bool valid(int k)
{
    return k >= 1 && k <= ReviewCount;
}

std::optional<int> difference(const QString &record, const QDate &today)
{
    return dayDifference(RecordFields::field(record, StudyListRecord::FirstStudy), today);
}

QString withMarks(const QString &record, const QString &marks)
{
    return RecordFields::withField(record, StudyListRecord::ReviewMarks, marks);
}

} // namespace

int reviewDay(int k)
{
    return valid(k) ? Days[k - 1] : -1;
}

QChar pendingMark(int k)
{
    // The seven marks have consecutive character codes, so k = 3 gives 0x2462, "③". A k outside 1
    // to 7 gives the null character; the two functions below work the same way.
    return valid(k) ? QChar(0x2460 + k - 1) : QChar();
}

QChar doneMark(int k)
{
    return valid(k) ? QChar(0x2474 + k - 1) : QChar();
}

QChar missedMark(int k)
{
    return valid(k) ? QChar(0x2488 + k - 1) : QChar();
}

int reviewDueOn(int d)
{
    // Only an exact day matches: 4 gives review 4, while 3 or a negative day gives 0.
    for (int k = 1; k <= ReviewCount; ++k)
        if (Days[k - 1] == d)
            return k;
    return 0;
}

std::optional<int> dayDifference(const QString &firstStudy, const QDate &today)
{
    QString text = firstStudy;
    // Whatever follows the first blank is dropped before the date is parsed; a text that starts
    // with a blank becomes empty and counts as no date.
    const qsizetype blank = text.indexOf(u' ');
    if (blank >= 0)
        text.truncate(blank);
    if (text.isEmpty())
        return std::nullopt;
    const QDate first = StartupDates::parse(text);
    if (!first.isValid() || !today.isValid())
        return std::nullopt;
    return int(first.daysTo(today));
}

bool isReviewDueToday(const QString &record, const QDate &today)
{
    const std::optional<int> d = difference(record, today);
    // The first test asks whether there is a difference, not whether it is non-zero: on the
    // first-study day d is 0 and review 1 is due.
    return d && reviewDueOn(*d) > 0;
}

bool isReviewedToday(const QString &record, const QDate &today)
{
    const std::optional<int> d = difference(record, today);
    const int k = d ? reviewDueOn(*d) : 0;
    // k is tested first because review 0 has no mark to look for.
    return k > 0 && RecordFields::field(record, StudyListRecord::ReviewMarks).contains(doneMark(k));
}

QString markReviewDone(const QString &record, const QDate &today)
{
    // Field 5 is set before the early returns, so it is written even when no review is due or the
    // date cannot be read.
    QString out = RecordFields::withField(record, StudyListRecord::ReviewedToday,
                                          StudyListRecord::ReviewedTodayMark.toString());
    const std::optional<int> d = difference(out, today);
    const int k = d ? reviewDueOn(*d) : 0;
    if (k == 0)
        return out;
    QString marks = RecordFields::field(out, StudyListRecord::ReviewMarks);
    const qsizetype at = marks.indexOf(pendingMark(k));
    // No pending mark means there is nothing to turn: a review already done or missed keeps its
    // mark.
    if (at < 0)
        return out;
    marks[at] = doneMark(k);
    return withMarks(out, marks);
}

QString markReviewsMissed(const QString &record, const QDate &today)
{
    const std::optional<int> d = difference(record, today);
    if (!d)
        return record;
    QString marks = RecordFields::field(record, StudyListRecord::ReviewMarks);
    bool changed = false;
    // The comparison is strict, so a review due today stays pending. With d = 4, reviews 1 to 3
    // (days 0, 1, 2) can turn missed and review 4 cannot. A negative d changes nothing.
    for (int k = 1; k <= ReviewCount && Days[k - 1] < *d; ++k) {
        const qsizetype at = marks.indexOf(pendingMark(k));
        if (at >= 0) {
            marks[at] = missedMark(k);
            changed = true;
        }
    }
    // Without a change the record goes back as it came, so a short one is not lengthened by
    // withField().
    return changed ? withMarks(record, marks) : record;
}

int dueCount(int d)
{
    int n = 0;
    for (int day : Days)
        if (day <= d)
            ++n;
    return n;
}

QList<Cell> cells(const QString &marks, int d)
{
    QList<Cell> out;
    const int today = reviewDueOn(d);
    for (int k = 1; k <= ReviewCount; ++k) {
        // The mark of review k wherever it stands in the field (marks are told by their
        // character, never by their place).
        Cell cell = Cell::Blank;
        // The order decides when a field holds several marks of one review: done wins over missed,
        // and missed over due. A pending mark on any day but its own leaves the cell blank.
        if (marks.contains(doneMark(k)))
            cell = Cell::Done;
        else if (marks.contains(missedMark(k)))
            cell = Cell::Missed;
        else if (k == today && marks.contains(pendingMark(k)))
            cell = Cell::Due;
        out << cell;
    }
    return out;
}

QString cellSymbol(Cell cell)
{
    switch (cell) {
    case Cell::Done: return QStringLiteral("√");
    case Cell::Due: return QStringLiteral("□");
    case Cell::Missed: return QStringLiteral("×");
    case Cell::Blank: break;
    }
    return {};
}

std::optional<int> rate(const QList<Cell> &cells, int d)
{
    if (d < 0)
        return std::nullopt;
    // With d = 4 four reviews count; three of them done give 300 / 4 = 75. The division drops the
    // fraction, so one of three gives 33.
    const int n = dueCount(d);
    int done = 0;
    // The size test lets a list shorter than n be passed; its absent cells count as not done.
    for (int k = 0; k < n && k < cells.size(); ++k)
        if (cells.at(k) == Cell::Done)
            ++done;
    return done * 100 / n;
}

QString reviewTip(int k)
{
    if (!valid(k))
        return {};
    const int day = Days[k - 1];
    // Review 1 has its own wording because its day is 0; review 5 reads "第5次复习（初学后第7天）".
    const QString when = day == 0 ? QStringLiteral("初学后当天") : QStringLiteral("初学后第%1天").arg(day);
    return QStringLiteral("第%1次复习（%2）").arg(k).arg(when);
}

} // namespace ReviewSchedule
