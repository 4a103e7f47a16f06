// The names in the program folder's book list folder, listed once: a build of the tree
// asks here before it looks for a book's list, so that each book without a list costs a
// look in this listing instead of a path search and a failed open of its own.
#pragma once

#include <QString>
#include <QStringList>

class BookListFolder
{
public:
    // Lists \SETTING\BookList, or takes the listing the opening keeps of it.
    BookListFolder();

    // False when no name of the folder is <book>.dat in any case, so the path lookup
    // would find no list of that book. True promises nothing about reading it.
    bool mayHold(const QString &book) const;

private:
    QStringList m_names; // sorted without regard to case
};
