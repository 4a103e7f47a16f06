// DailyPointsFile: \setting\DateStudy.dat, one record "<date>#<points>####" per calendar
// day, oldest first, each closed by "*"; the text starts with "*".
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace DailyPoints {

// Filler days added for a gap at most; a longer gap (a clock set years off) adds none.
inline constexpr int MaxFillerDays = 3660;

struct Record
{
    QString date;
    QString points;
};

// The file's place in the program folder.
QString path();

// The records of a file text (line breaks removed): the texts between consecutive "*".
QStringList records(const QString &text);
// Whether the text holds at least one complete record: "*" + date + "#" ... "*".
bool holdsRecord(const QString &text);
Record parse(const QString &record);

// The text after today's update: today's record (field 1 equal to `today` exactly) takes
// the points in place; without one, a zero record for each day between the last record's
// date and today is appended, then today's record. `text` empty: a new file.
QString update(const QString &text, const QDate &today, const QString &points);

// The rating picture of a day's points, "l0.jpg" to "l5.jpg" (points that are no number or
// negative: "l0.jpg").
QString ratingPicture(const QString &points);
// The rating tip over a picture at `offset` twips (already less the 30-twip margin) into
// it at scale r: ">=1000", ">=2000", ">=3000", ">=5000", ">=10000".
QString ratingTip(double offset, double r);

} // namespace DailyPoints
