// A book for the statistics: its lessons joined into one text, and its statistics cache
// \Book\<book>\Book.txt (twenty figures, each followed by "\", plain code page 936).
#pragma once

#include "scores/statistics_pass.h"

#include <QString>

#include <optional>

namespace StatisticsBook {

// "*" and the records of the book's lessons 1 to lessonCount in order, each lesson file's
// text less its leading "*"; missing and unreadable lesson files are passed over.
QString join(const QString &book, int lessonCount);

// The cache's path; empty when the book title cannot name a folder.
QString cachePath(const QString &book);
bool cacheExists(const QString &book);

// The cache text: every figure followed by "\".
QString cacheText(const StatisticsFigures &figures);
// The figures of a cache text: the texts before each of the first twenty "\". None when the
// text holds fewer than twenty or a figure is not a number (a share may end with "%"), so
// the book is counted afresh and the cache written again.
std::optional<StatisticsFigures> parseCache(const QString &text);
// Reads the book's cache; none when it is missing or not whole.
std::optional<StatisticsFigures> readCache(const QString &book);
// Writes the cache atomically; false with `error` set when it cannot be written.
bool writeCache(const QString &book, const StatisticsFigures &figures, QString *error = nullptr);
// Deletes the cache when it exists.
void removeCache(const QString &book);

} // namespace StatisticsBook
