// The daily points file's update and reading.
#include "scores/daily_points_file.h"

#include "app/startup_dates.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"

namespace DailyPoints {

namespace {

constexpr QChar Star = u'*';

// An empty field stands after each of the four closing marks, so points "120" give the date
// followed by "#120####".
QString recordText(const QString &date, const QString &points)
{
    return date + u'#' + points + QStringLiteral("####");
}

// Leaves just the date when a blank and further text follow it; text without a blank comes back
// whole.
QString cutAtBlank(QString text)
{
    const qsizetype blank = text.indexOf(u' ');
    if (blank >= 0)
        text.truncate(blank);
    return text;
}

} // namespace

QString path()
{
    return ProgramPath(u"\\setting\\DateStudy.dat").path();
}

QStringList records(const QString &text)
{
    QString flat = text;
    flat.remove(u'\r');
    flat.remove(u'\n');
    // "*a*b*" splits into "", "a", "b" and "", and dropping both ends leaves a and b. An unclosed
    // tail is dropped too: "*a*b" yields a alone.
    QStringList out = flat.split(Star);
    // Before the first "*" and after the last one stand no records.
    if (!out.isEmpty())
        out.removeFirst();
    // Checked again because text without any "*" splits into a single piece, which is already gone
    // by now.
    if (!out.isEmpty())
        out.removeLast();
    return out;
}

bool holdsRecord(const QString &text)
{
    for (const QString &r : records(text))
        if (r.contains(u'#') && !r.startsWith(u'#'))
            return true;
    return false;
}

Record parse(const QString &record)
{
    // value() gives an empty string for a missing field, so a record without "#" has a date and
    // empty points.
    const QStringList fields = record.split(u'#');
    return {fields.value(0), fields.value(1)};
}

QString update(const QString &text, const QDate &today, const QString &points)
{
    const QString D = StartupDates::dateText(today);
    if (!holdsRecord(text))
        return Star + recordText(D, points) + Star;
    QStringList list = records(text);
    for (QString &r : list) {
        if (parse(r).date == D) {
            // Updated by position: the record's own fields after the points stay.
            const qsizetype first = r.indexOf(u'#');
            // With points 80, "D#50#x###" becomes "D#80#x###". A record without a second "#", such
            // as "D#50" or a bare "D", gets the four closing marks afresh.
            const qsizetype second = r.indexOf(u'#', first + 1);
            r = D + u'#' + points + (second < 0 ? QStringLiteral("####") : r.mid(second));
            return Star + list.join(Star) + Star;
        }
    }
    // The list cannot be empty here, since holdsRecord found a record in the same text. A last
    // date that does not parse adds no filler days.
    const QDate last = StartupDates::parse(cutAtBlank(parse(list.constLast()).date));
    if (last.isValid()) {
        // From the 3rd to the 6th the gap is 3, so k runs over 1 and 2 and the 4th and 5th get
        // zero records. A gap of 1 or less, including a clock set back, adds none.
        const qint64 gap = last.daysTo(today);
        if (gap > 1 && gap - 1 <= MaxFillerDays)
            for (qint64 k = 1; k < gap; ++k)
                list << recordText(StartupDates::dateText(last.addDays(k)), QStringLiteral("0"));
    }
    list << recordText(D, points);
    return Star + list.join(Star) + Star;
}

QString ratingPicture(const QString &points)
{
    const double v = NumberText::val(points);
    // Must stay in descending order, because the first limit reached wins: 3500 fails 10000 and
    // 5000 and stops at 3000, "l3.jpg".
    static const struct {
        double from;
        const char *picture;
    } ratings[] = {{10000, "l5.jpg"}, {5000, "l4.jpg"}, {3000, "l3.jpg"}, {2000, "l2.jpg"}, {1000, "l1.jpg"}};
    for (const auto &rating : ratings)
        if (v >= rating.from)
            return QString::fromLatin1(rating.picture);
    return QStringLiteral("l0.jpg");
}

QString ratingTip(double offset, double r)
{
    static const char *const tips[] = {">=1000", ">=2000", ">=3000", ">=5000", ">=10000"};
    int zone = 0;
    // Each zone is 240 * r wide. At r = 1 an offset of 500 passes 240 and 480 but not 720, giving
    // zone 2, ">=3000". The bound of 4 keeps the index inside tips, and a negative offset stays in
    // zone 0.
    while (zone < 4 && offset >= 240 * r * (zone + 1))
        ++zone;
    return QString::fromLatin1(tips[zone]);
}

} // namespace DailyPoints
