// LessonFile: a lesson, \Book\<book>\<n>.dat: "*", then each sentence record followed by "*".
#pragma once

#include "platform/program_folder.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace LessonFile {

// A change made to the whole lesson text before it is cut into records; lesson opening
// passes its table of text replacements here.
using TextFilter = std::function<QString(const QString &)>;

// The lesson file of lesson `lessonIndex` (from 1) of a book; the book title is checked
// as a data component.
ProgramPath location(const QString &book, int lessonIndex);

// The number of records of a lesson text: the "*" separators minus one (0 for "*", for
// an empty text and for text without separators).
int recordCount(QStringView lessonText);

// Cuts a lesson text into records, as a lesson load does: line breaks after the final
// "*" are dropped, the filter (when given) is applied to the whole text, the records are
// the texts between consecutive "*", and each record is normalised
// (SentenceRecord::normalised). Text after the last "*" (an unclosed record) is not a
// record, so the number of records is always recordCount() of the filtered text.
QStringList split(QString lessonText, const TextFilter &filter = {});

// The lesson text of records: "*" + each record + "*". A "*" or a line break inside a
// record would break the file; they are stored as "＊" and a blank.
QString join(const QStringList &records);

// The plain text of a lesson file in either storage form (RTF or code page 936); a
// missing or unreadable file reads empty with *ok false.
QString read(const QString &path, bool *ok = nullptr);

// Saves a lesson text as an RTF document, replacing the file atomically.
bool save(const QString &path, const QString &lessonText, QString *error = nullptr);
// Saves it as plain text in code page 936 (the form a few tools write), atomically.
bool savePlain(const QString &path, const QString &lessonText, QString *error = nullptr);

} // namespace LessonFile
