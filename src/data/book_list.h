// Book lists (BookListFile): a book's lesson titles, \SETTING\BookList\<book>.dat: "^", then each title
// followed by "^".
#pragma once

#include "platform/program_folder.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace BookList {

// The book list of a book; the book title is checked as a data component.
ProgramPath location(const QString &book);

// The titles of a book list text: the first character is the opening "^", and each title
// runs up to the next "^". Text after the last "^" (a line break, or a title without its
// closing "^") is not a title. One pass over the text.
QStringList titles(QStringView text);

// The number of titles: the "^" after the first character.
int titleCount(QStringView text);

// True when the list ends with the closing "^" right after its last title.
bool isClosed(QStringView text);

// The text of a book's list (BookListData). A missing or unreadable list, or a book title
// that cannot name a file, reads empty with *ok false: it counts as a book without lessons.
QString read(const QString &book, bool *ok = nullptr);

} // namespace BookList
