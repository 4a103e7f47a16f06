// The statistics pass over a text in lesson-file form: word counts, the spread of the
// distinct words over the frequency stars and the exam levels, the difficulty score and the
// reading speed, as the twenty figures the statistics window shows and Book.txt stores.
#pragma once

#include <QSet>
#include <QString>

#include <array>

struct WordLists;

// The twelve level lists as case-folded sets, built once per set of lists: a word belongs
// to a list when the list's text holds "$" + word + "$", letter case ignored.
class StatisticsLevels
{
public:
    StatisticsLevels() = default;
    explicit StatisticsLevels(const WordLists &lists);

    // 5 (five stars) down to 1; 0 when no frequency list holds the word.
    int frequency(const QString &word) const;
    // 1 ("初中") to 7 ("GRE"); 0 when no exam list holds it. The first list wins.
    int exam(const QString &word) const;

private:
    static QSet<QString> entries(const QString &list);
    std::array<QSet<QString>, 5> m_frequency; // [n - 1]: n stars
    std::array<QSet<QString>, 7> m_exam;      // [n - 1]: exam level n
};

// The twenty figures, in the order of Book.txt. Each is the caption text as shown.
struct StatisticsFigures
{
    enum Index {
        Words = 0,         // word occurrences, repeats counted (Label5)
        Distinct = 1,      // distinct headwords (Label4)
        Sentences = 2,     // sentence records (Label13)
        PerSentence = 3,   // words per sentence (Label14)
        FrequencyFirst = 4, // 4 to 9: five stars down to one star, then 其他 (Label8(5) .. Label8(0))
        ExamFirst = 10,    // 10 to 17: 初中, 高中, 四级, 六级, 雅思, 托福, GRE, 其他 (Label10(7) .. Label10(0))
        Difficulty = 18,   // Label15
        Speed = 19,        // words per minute (Label17)
        Count = 20
    };
    std::array<QString, Count> values;

    // The figures after the window's reset: counts and shares "0"; the sentence count, the
    // words per sentence, the difficulty and the speed kept from `shown`.
    static StatisticsFigures reset(const StatisticsFigures &shown);
    // Figures of a window never counted: every value "0".
    static StatisticsFigures zeros();

    // Frequency share of star level k (5 to 1, 0 for 其他) and exam share of row k (7 初中 to
    // 1 GRE, 0 其他), as the window's indices number them.
    QString &frequencyShare(int k) { return values[size_t(FrequencyFirst + 5 - k)]; }
    QString &examShare(int k) { return values[size_t(ExamFirst + 7 - k)]; }
    const QString &frequencyShare(int k) const { return values[size_t(FrequencyFirst + 5 - k)]; }
    const QString &examShare(int k) const { return values[size_t(ExamFirst + 7 - k)]; }

    bool operator==(const StatisticsFigures &) const = default;
};

namespace StatisticsPass {

// Counts `text` (a lesson text or a book's joined lessons). Only the word tokens of field 1
// of each record count, so a "$" in a note or the Chinese is no word; a token's word is its
// headword, between its first and second "$" (letter case significant in the distinct count).
// A division by a zero count keeps the caption of `shown` as the reset left it. `book` is
// the book the text was joined from (the reading speed of some books counts double).
StatisticsFigures run(const QString &text, const StatisticsLevels &levels, const StatisticsFigures &shown,
                      const QString &book);

// The reading time of a text: the sum of end − start (fields 4 and 3) over its records.
double readingSeconds(const QString &text);

} // namespace StatisticsPass
