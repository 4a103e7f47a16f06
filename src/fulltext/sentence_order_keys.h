// The six sentence orders of a lesson and the rows of their sorted order list (List4):
// the stored order code, the alphabetical, length and difficulty keys, and the list's own
// sorting. No widgets: the full text re-lays its views from these rows.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace WordLevels {
class FoldedLists;
}

namespace SentenceOrder {

// om: 1 lesson order, 2 alphabetical, 3 by length, 4 by length longest first, 5 by
// difficulty, 6 by difficulty hardest first.
inline constexpr int LessonOrder = 1;
inline constexpr int Alphabetical = 2;
inline constexpr int ByLength = 3;
inline constexpr int ByLengthReversed = 4;
inline constexpr int ByDifficulty = 5;
inline constexpr int ByDifficultyReversed = 6;

// The order of a stored TM57 code (the item of the order menu: "0", "1", "3", "4", "6",
// "7"); none for any other text.
std::optional<int> orderOfCode(QStringView code);
// The menu item (and TM57 code) of an order; -1 outside 1 to 6.
int menuItemOfOrder(int om);
// The order of a menu item; none for the separators and items outside the menu.
std::optional<int> orderOfMenuItem(int item);

// A number as the keys write it: "00" before one below 10, "0" before one below 100.
QString padded(int value);

// The row of sentence n under order om (2, 3 or 4) from its English text: the key, "*"
// and n. Length counts the text without its leading and trailing blanks; the reversed
// length is 1000 minus it.
QString textRow(int om, const QString &english, int n);
// Every sentence's row (n from 1) under order om (2, 3 or 4), sorted as List4 sorts.
QStringList textRows(int om, const QStringList &englishTexts);

// List4's own order: whole rows compared without regard to case; rows that compare equal
// keep the order they were added in.
void sortRows(QStringList &rows);

// The sentence number of a row: the number after its first "*"; 0 when there is none.
int sentenceOfRow(QStringView row);

// The difficulty rows of orders 5 and 6 (ListOrder). Every word token scores the points of
// its headword's exam grade (the first of the seven grade lists that holds "$headword$",
// compared without regard to case; 1 when none does) and 10 more when the headword's first
// occurrence in the lesson text carries the new-word mark; a sentence's score is capped at
// 100 and, hardest first, turned into 100 minus it.
struct DifficultyRows
{
    // The exam grade lists (each a text of "$<word>$" entries), folded once for look-up:
    // a long lesson has hundreds of headwords, and a scan of the lists' text for each took
    // most of the order's making.
    const WordLevels::FoldedLists &grades;

    // The points of a headword's grade.
    int gradePoints(const QString &headword) const;
    // Every sentence's row, "<score>:<text>*<n>", sorted as List4 sorts; `lessonText` is
    // the lesson text the headword marks are read from ("*" and each record followed by
    // "*"), `records` the sentences numbered from 1.
    QStringList rows(const QString &lessonText, const QStringList &records, bool hardestFirst) const;
};

} // namespace SentenceOrder
