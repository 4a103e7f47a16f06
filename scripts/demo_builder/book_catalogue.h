// The built-in book catalogue: the nodes of the book tree above the lessons.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

struct CatalogueNode
{
    enum Kind { Category, Group, Book, Notebook, SelfBuilt };
    Kind kind = Category;
    QString key;     // category and group key; a book's key is its name
    QString parent;  // key of the category or group it is added under; empty at the top
    QString caption;
};

class BookCatalogue
{
public:
    // Reads the catalogue source (UTF-8, a byte-order mark allowed; the row format is
    // described at the top of the file) and checks its structure: parents before children,
    // group keys numbered per category, unique keys, book names usable as file names, ten
    // categories, nine groups and 131 books.
    bool load(const QString &path, QString *error);

    const QVector<CatalogueNode> &nodes() const { return m_nodes; }
    QStringList bookNames() const;

    // The file for the program folder: the source text with a UTF-8 byte-order mark.
    QByteArray fileBytes() const;

private:
    QVector<CatalogueNode> m_nodes;
    QByteArray m_text;
};
