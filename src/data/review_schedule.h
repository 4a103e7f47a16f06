// ReviewSchedule: the seven spaced reviews of a lesson, due 0, 1, 2, 4, 7, 15 and 30 days
// after its first study, kept in fields 4 (first-study date), 5 ("^") and 12 (the seven
// marks) of its study-list record.
#pragma once

#include <QChar>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace ReviewSchedule {

inline constexpr int ReviewCount = 7;

// ReviewDay of review k (1 to 7): 0, 1, 2, 4, 7, 15, 30.
int reviewDay(int k);
// The marks of review k: pending "①".., done "⑴".., missed "⒈"..
QChar pendingMark(int k);
QChar doneMark(int k);
QChar missedMark(int k);

// The review due on day d after the first study (1 to 7), 0 when none is.
int reviewDueOn(int d);

// DayDifference: calendar days from the first-study date to today (negative when the date
// lies after today). Empty when the text, cut at its first blank, is empty or no date.
std::optional<int> dayDifference(const QString &firstStudy, const QDate &today);

// Whether a review of the lesson falls due today (field 4 a date, d one of the due days).
bool isReviewDueToday(const QString &record, const QDate &today);
// Whether today's review is done: it is due today and field 12 holds its done mark. The "^"
// of field 5 is not looked at, so a mark left from an earlier day counts for nothing.
bool isReviewedToday(const QString &record, const QDate &today);

// Field 5 set to "^" and today's review, while pending, turned done. A record whose first
// study is no date keeps its marks.
QString markReviewDone(const QString &record, const QDate &today);
// Every pending review whose day lies before d turned missed; done and missed marks stay.
// A record whose field 4 is empty or no date comes back unchanged.
QString markReviewsMissed(const QString &record, const QDate &today);

// n(d): the reviews whose day has been reached by day d (0 before the first study day).
int dueCount(int d);

// What a review progress cell shows.
enum class Cell { Blank, Due, Done, Missed };
// The seven cells of a row: done, missed, due today (pending on its own day) or blank.
QList<Cell> cells(const QString &marks, int d);
// The cell's symbol: "√", "□", "×" or empty.
QString cellSymbol(Cell cell);
// The lesson's rate in whole percent of its reviews due so far that are done; empty for
// a first study after today (the rate is not computed and counts as 0).
std::optional<int> rate(const QList<Cell> &cells, int d);
// The tooltip of review k: "第1次复习（初学后当天）", "第2次复习（初学后第1天）"...
QString reviewTip(int k);

} // namespace ReviewSchedule
