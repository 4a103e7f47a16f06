// The frequency level and exam grade of a word in the twelve level lists, and the names,
// pictures and messages that go with them.
#pragma once

#include <QSet>
#include <QString>

#include <array>

struct WordLists;

namespace WordLevels {

// The level of a word: 5 (five stars) down to 1, 0 when no frequency list holds it. The
// lists are tested from five stars down, so a word in several gets the highest level.
int level(const WordLists &lists, const QString &word);
// The exam grade: 1 ("初中") to 7 ("GRE"), 0 when no grade list holds it; the first list in
// that order wins.
int grade(const WordLists &lists, const QString &word);

// A list holds a word when its text holds "$" + word + "$", letter case ignored.
bool holds(const QString &list, const QString &word);

// The twelve lists as sets of case-folded entries, built once, for callers that grade
// every word of a lesson or a book: a look-up is a hash probe instead of a scan of the
// list's text. A word without "$" is held exactly when holds() says so.
class FoldedLists
{
public:
    FoldedLists() = default;
    explicit FoldedLists(const WordLists &lists);

    // As level() and grade() above.
    int level(const QString &word) const;
    int grade(const QString &word) const;
    // Whether frequency list n (1 to 5) or grade list n (1 to 7) holds the word.
    bool inLevel(int n, const QString &word) const;
    bool inGrade(int n, const QString &word) const;

private:
    std::array<QSet<QString>, 5> m_level;
    std::array<QSet<QString>, 7> m_grade;
};

// Level n (1 to 5); empty for any other n.
QString longName(int level);      // "五星级高频词" .. "一星级低频词" (Label7)
QString shortName(int level);     // "五星" .. "一星" (card, tag strip)
QString picture(int level);       // "\Bitmap\word<n>.gif"
QString cuePicture(int level);    // "\Bitmap\wordcue<n>.bmp", the hint-box row
QString partPicture(int level);   // "\Bitmap\word<n>.bmp", a phrase part on the card

// Grade n (1 to 7); empty for any other n.
QString gradeName(int grade);     // "初中" .. "GRE"
QString partGradeText(int grade); // "(初中)" .. "(GRE)", a phrase part's tag

// The tag strip's grade caption: "/" and the grade, the grade alone when the word has no
// level, empty when it has no grade.
QString stripGradeText(int level, int grade);

// msl: the explanation of a grade name as the grade tags show it; empty for any other text.
QString gradeMessage(const QString &gradeName);
// skl: the explanation of the five frequency levels.
QString starLevelsMessage();

} // namespace WordLevels
