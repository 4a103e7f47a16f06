// CourseLists: the course editor's rules for naming a self-built book and its lessons and
// for its lesson count, without widgets.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace CourseLists {

// The prefix of every self-built book title.
inline constexpr QStringView Prefix = u"[自建]";

// A book name as typed, made a title: "[自建]" + the name with its record and settings
// separators stored full-width. Nothing when the name cannot name a book: empty, blank,
// or holding "\" or a NUL.
std::optional<QString> bookTitle(const QString &typedName);
// A lesson title as typed, with its separators stored full-width; nothing when it is
// empty or blank.
std::optional<QString> lessonTitle(const QString &typed);

// A book list text with its n-th title (from 1) replaced: the other titles and any text
// after the last "^" stay as they are. Nothing when the list has no n-th title.
std::optional<QString> withLessonTitle(const QString &bookListText, int n, const QString &title);

// The lesson count typed into the count box: a whole number from the open lesson's number
// (at least 1) to min(500, titles in the book list); the message otherwise.
struct CountCheck
{
    int count = 0;
    QString refusal;
};
CountCheck checkCount(const QString &typed, int openLesson, int titles);

// The largest count the box offers.
inline constexpr int MaxLessons = 500;

// One rename of a book's title: an absolute path before and after.
struct Move
{
    QString from;
    QString to;
};

// What a book's title names on disk, each moved to the new title: its book list, its
// lesson and sound folders and its study list. One that does not exist is left out (a
// book without recordings has no sound folder). Nothing, with the message in *error, when
// a name cannot be a path or a new place is taken.
QList<Move> bookMoves(const QString &oldTitle, const QString &newTitle, QString *error);

// Renames each in order; when one fails those done are undone, so a book is never left
// half renamed, and the failed one's source is in *failed. `rename` is QDir's unless given.
using Renamer = std::function<bool(const QString &from, const QString &to)>;
bool moveAll(const QList<Move> &moves, QString *failed, const Renamer &rename = {});

} // namespace CourseLists
