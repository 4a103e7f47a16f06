// The favourites file \SETTING\lf.dll: an RTF document whose text is "*" followed by the
// stored lessons, each record "book/lesson#node" closed by "*".
#pragma once

#include <QString>
#include <QStringList>

namespace Favourites {

// The file, resolved inside the program folder.
QString path();

// The plain text of the file; a missing or unreadable file reads as "*", the empty list.
QString read(bool *ok = nullptr);
// Writes a list text as the file's RTF document.
bool write(const QString &text, QString *error = nullptr);

// The records of a list text, in file order. A record is the text between two "*"; what
// stands before the first "*" or after the last one (a damaged or hand-edited file) is a
// record too, as if its "*" were there, and a segment that is empty or blank is none. The
// reading always ends.
QStringList records(const QString &text);
// The list text of records: "*", then each record followed by "*".
QString join(const QStringList &records);

// The entry shown for a record: its text before the first "#".
QString shownEntry(const QString &record);
// The book title and the lesson title of a shown entry, split at its first "/". Either is
// empty when the entry has no "/".
QString bookOf(const QString &entry);
QString lessonOf(const QString &entry);

// The record of a lesson: book, "/", lesson title, "#", node number.
QString record(const QString &book, const QString &lessonTitle, int node);
// True when a list text already holds a record with that lesson title and node number,
// whatever its book.
bool contains(const QString &text, const QString &lessonTitle, int node);

enum class AddResult { Added, AlreadyPresent, Failed };
// Appends the lesson to the file unless it is already present (read just before).
AddResult add(const QString &book, const QString &lessonTitle, int node, QString *error = nullptr);

// Removes every record equal to `record` from the file as it is now, so records added by
// another window since it was read stay; *text gets the list text written (or, when the
// write fails, the text read).
bool remove(const QString &record, QString *text = nullptr, QString *error = nullptr);

} // namespace Favourites
