// SelectorList: the new-word selector's list of a lesson's headwords, each opened by its
// level tag, and the choice of new words written back into the lesson as marks "◆".
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class ShownRecords;

namespace WordLevels {
class FoldedLists;
}

namespace SelectorList {

// How the list is tagged and grouped: frequency stars ("词频", Time1), exam grade
// ("级别", Time2), or one alphabetical list with the empty tag "[]" (Time3).
enum class Grouping { Frequency, Grade, Untagged };

struct Item
{
    QString key;      // ":A" .. ":H", the group's place in the list
    QString tag;      // "[五星级]" .. "[其他]"
    QString headword;
    bool checked = false; // the lesson marks the word somewhere
    // The line of the check list: tag and headword.
    QString text() const { return tag + headword; }
};

// The distinct headwords (letter case counts) of the word tokens of a lesson text ("*"
// and records each closed by "*"), in list order: rarest group first, "[其他]" last, and
// alphabetically without regard to case within a group. The first list of the grouping's
// table that holds a headword tags it. A headword starts checked when a token of the text
// carries it with the mark.
QList<Item> build(const QString &lessonText, const WordLevels::FoldedLists &lists, Grouping grouping);

// The headword of a list line: the text after its first "]".
QString wordOf(const QString &line);

// A word of the list and whether it was left checked.
struct Choice
{
    QString word;
    bool checked = false;
};

// The choice applied to a whole lesson text: a checked word keeps one mark, at its first
// occurrence as a headword; an unchecked one loses every mark. Only tokens whose headword
// is the word (letter case counts) change; the rest of the text stays as it is.
QString applied(const QString &lessonText, const QList<Choice> &choices);

// The choice applied in the key-sentence view: a checked word that no shown record marks
// gets its mark at its first occurrence among the shown records; an unchecked word loses
// every mark in the whole lesson. Each shown record is its whole-lesson record, so both
// change together.
void apply(ShownRecords &records, const QList<Choice> &choices);

} // namespace SelectorList
