// The download ids: the short name of each book under which its lesson sounds lie on the
// download mirrors, also the book code of the word-study records.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace DownloadIds {

struct Row
{
    QString title; // the book's title, compared as a whole and case-sensitively
    QString id;    // 4 to 11 lower-case letters and digits, no two rows alike
};

// The built-in books of the catalogue, in table order.
const QList<Row> &builtInRows();

// The notebook's id, and the ids of the five self-built slots ("zjkb1" to "zjkb5").
QString notebookId();
QString selfBuiltId(int slot);

// Every row in table order: the built-in books, then the self-built slots under the names
// they hold now (NewBook1 to NewBook5), then the notebook.
QList<Row> rows(const QStringList &selfBuiltNames);

// The id of a title: the last row whose title equals it, so that of two self-built slots
// with the same name the later one wins; empty when no row names it.
QString idOf(const QString &title, const QStringList &selfBuiltNames);

// The id of a built-in book alone; empty for any other title.
QString builtInId(const QString &title);

// The title of an id by the same rows (the reverse lookup of the word progress); empty when
// no row has it.
QString titleOf(const QString &id, const QStringList &selfBuiltNames);

// True when text has the form of an id: 4 to 11 lower-case ASCII letters and digits.
bool isWellFormed(const QString &id);

} // namespace DownloadIds
