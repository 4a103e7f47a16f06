// The dates the start-up keeps: today as the program writes it and reads it back.
#pragma once

#include <QDate>
#include <QString>

namespace StartupDates {

// Today.
QDate today();

// A date in the short form the study data holds it: "2026/5/3".
QString dateText(const QDate &date);

// A date as settings field 80 holds it (LastDate): its "/" as "-", "2026-5-3".
QString lastDateText(const QDate &date);

// A date in the short form (with "/" or "-" between its parts); invalid when it is none.
QDate parse(const QString &text);

} // namespace StartupDates
