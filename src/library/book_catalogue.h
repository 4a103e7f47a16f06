// The built-in book catalogue (\SETTING\BookCatalog.dat) and the two builders of the book
// tree from it: dmn, the categorised tree, and dmh, the flat book list.
//
// The file is UTF-8 with a byte-order mark, one node (or the self-built slots) a line,
// fields separated by "|"; lines starting with "#" and blank lines are skipped:
//     category|<caption>                  a category at the top level, keyed by its caption
//     group|<key>|<parent key>|<caption>  a group under a category or a group
//     book|<parent key>|<name>            a built-in book; its key and caption are its name
//     notebook|<name>                     the notebook book at the top level
//     selfbuilt|<parent key>              the five self-built book slots go here
// A parent key names a category or group on an earlier line. The order of the lines is
// the order of the node numbers, which the settings file and the study tallies keep:
// lines are only ever appended to a shipped catalogue.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class BookTreeModel;

struct CatalogueLine
{
    enum class Kind { Category, Group, Book, Notebook, SelfBuilt };

    Kind kind = Kind::Category;
    QString key;     // category: its caption; group: its key; book and notebook: the name
    QString parent;  // the category or group it goes under; empty at the top level
    QString caption; // category and group captions; book and notebook: the name
    int lineNumber = 0;
};

class BookCatalogue
{
public:
    // The totals of the shipped catalogue.
    static constexpr int ShippedCategories = 11;
    static constexpr int ShippedGroups = 9;
    static constexpr int ShippedBooks = 132;

    // Reads a catalogue text; `source` names it in the messages. A line that is not one of
    // the forms above, whose parent is no category or group of an earlier line, or that
    // repeats the key of an earlier category or group, is left out and described in
    // errors(); the other lines keep their order.
    static BookCatalogue parse(const QString &text,
                               const QString &source = QStringLiteral("BookCatalog.dat"));
    // Reads a catalogue file; *ok is false when it is missing or unreadable.
    static BookCatalogue read(const QString &path, bool *ok = nullptr);
    // The program folder's \SETTING\BookCatalog.dat.
    static BookCatalogue readProgramFolder(bool *ok = nullptr);

    const QList<CatalogueLine> &lines() const { return m_lines; }
    const QStringList &errors() const { return m_errors; }

    // The built-in book titles and the notebook's, in catalogue order: the list behind
    // the book test.
    QStringList bookTitles() const;

    // What keeps the catalogue from serving as shipped data: errors(), group keys not
    // numbered by their place (<category>父<n> under the category, <category>子<n> under a
    // group, n counted from 1 in each category), keys used twice, book names that cannot
    // name a book folder and list or that pass for a self-built book, and a notebook not
    // named BookKinds::Notebook. Empty when there is nothing.
    QStringList validate() const;
    // A message for each total that differs from the shipped catalogue's: categories,
    // groups, books, one notebook line and one selfbuilt line.
    QStringList validateTotals() const;

private:
    QString where(int lineNumber) const;

    QString m_source;
    QList<CatalogueLine> m_lines;
    QStringList m_errors;
};

// The captions whose nodes the build leaves expanded.
const QStringList &expandedCaptions();

// Builds the whole book tree from the catalogue: empties the tree, sets NewBookIndex to 0,
// adds every node in catalogue order (each book followed by its lessons through
// BookLessons), gives the model the catalogue's book titles for the book test and expands
// the nodes captioned as in expandedCaptions(). A book whose list is missing or faulty
// still gets its node, with the lessons read before the fault; two self-built slots of
// the same name both get their nodes. Returns the names of the books whose lists were
// missing or faulty, in tree order.
QStringList dmn(BookTreeModel &tree, const BookCatalogue &catalogue);

// dmn over the program folder's catalogue; *catalogueRead is false when the catalogue
// file is missing or unreadable (the tree is then emptied and left so).
QStringList dmn(BookTreeModel &tree, bool *catalogueRead = nullptr);

// Builds the flat book list from the catalogue: empties the tree, sets NewBookIndex to 0,
// adds every built-in book and the notebook book at the top level in catalogue order, each
// followed by its lessons through BookLessons, and gives the model the book test's titles.
// No categories, groups or self-built books (their editing menu goes with the categorised
// tree), and nothing is expanded; node 1 is the first book and node 2 its first lesson.
// Returns the names of the books whose lists were missing or faulty, in tree order.
QStringList dmh(BookTreeModel &tree, const BookCatalogue &catalogue);

// dmh over the program folder's catalogue; *catalogueRead as for dmn.
QStringList dmh(BookTreeModel &tree, bool *catalogueRead = nullptr);
