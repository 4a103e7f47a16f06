// The lesson titles of a book list (\SETTING\BookList\<book>.dat): "^" before every title
// and a closing "^" as the last character.
#pragma once

#include <QString>
#include <QStringList>

struct BookListTitles
{
    QStringList titles; // every title followed by its "^", in order ("^^" gives an empty one)
    bool closed = false; // the text ended with the closing "^" right after the last title

    // Cuts a book list text. The first character is taken as the opening "^" whatever it
    // is. Text after the last "^" is an unclosed title: it is not one of `titles` and the
    // list is not `closed`. An empty text has no titles and is not closed. One pass over
    // the text, so a list without its closing "^" cannot make a reader loop.
    static BookListTitles parse(const QString &text);

    // The number of complete titles of a book list text (the "^" after the first character).
    static int count(const QString &text);
};

namespace BookListFile {

// The text of \SETTING\BookList\<book>.dat in the program folder; *ok is false when the
// file is missing or unreadable, or the book name cannot name a file.
QString read(const QString &book, bool *ok = nullptr);

} // namespace BookListFile
