// Start-up dates.
#include "app/startup_dates.h"

#include <QRegularExpression>

namespace StartupDates {

QDate today()
{
    return QDate::currentDate();
}

QString dateText(const QDate &date)
{
    // Month and day get no leading zero; an invalid date gives "0/0/0".
    return QStringLiteral("%1/%2/%3").arg(date.year()).arg(date.month()).arg(date.day());
}

QString lastDateText(const QDate &date)
{
    return dateText(date).replace(u'/', u'-');
}

QDate parse(const QString &text)
{
    // The pattern has no end anchor, so a time after the date is ignored: "2026/5/3 10:20" gives 3
    // May 2026.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{4})[/-](\\d{1,2})[/-](\\d{1,2})"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return {};
    // An impossible day such as 2026-2-30 yields an invalid QDate.
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

} // namespace StartupDates
