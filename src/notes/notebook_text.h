// Notebook texts: \Book\我的笔记本\<n>.dat, "*" then each NotebookRecord followed by "*". A
// notebook record is the copied sentence record without its key-sentence marks, one more
// empty field, the source "<book>~<lesson>" closed by "#", and "@#" when the sentence was
// a key sentence.
#pragma once

#include "platform/program_folder.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace NotebookText {

// The notebooks are numbered 1 to 20.
inline constexpr int Count = 20;

// The notebook number a setting names: a number outside 1 to 20 (or no whole number)
// reads as notebook 1.
int validIndex(double n);

// The file of notebook n (1 to 20).
ProgramPath location(int n);

// The notebook record of `sentence`, copied from lesson `lesson` of `book`.
QString record(const QString &sentence, const QString &book, int lesson);
// A sentence that already is a notebook record (a key sentence imported while a notebook
// is open) keeps its one source: its marks removed and put back.
QString reimported(const QString &notebookRecord);

// The records of a notebook text: the pieces between consecutive "*".
QStringList records(QStringView text);

// Whether a record of the text has the same English field (field 1) as `record`, compared
// whole: a sentence is not a copy of a longer one that contains its words.
bool holdsEnglish(QStringView text, QStringView record);
// Whether a record of the text equals `record` whole.
bool holdsRecord(QStringView text, QStringView record);

// The text with `record` added at its end. A text whose last "*" is followed by line
// breaks or blanks (an editor's ending) is closed first, so nothing it held is lost.
QString appended(QString text, const QString &record);

} // namespace NotebookText
