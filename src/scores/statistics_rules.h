// The lesson statistics' rules: shares, words per sentence, the difficulty score, its
// squares and the reading speed class.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace StatisticsRules {

// count / total × 100 in double precision, rounded down: 29 of 100 give 28. None when
// total is 0 (the caption keeps its text).
std::optional<int> share(int count, int total);

// Words per sentence: words / sentences cut one digit after the point, every ".0" removed:
// 25 / 3 gives "8.3", 289 / 24 "12". None when there is no sentence.
std::optional<QString> wordsPerSentence(int words, int sentences);

// The band value of a words-per-sentence figure: below 5 gives 100, then 20 more for every
// three words, 220 from 20 on.
int lengthBand(double wordsPerSentence);

// The weights of the exam rows, in the order 初中, 高中, 四级, 六级, 雅思, 托福, GRE, 其他, and
// of the frequency rows, five stars down to one and 其他.
inline constexpr std::array<double, 8> ExamWeights{1, 2, 3, 3, 4, 4, 4, 1.5};
inline constexpr std::array<double, 6> FrequencyWeights{1, 2, 3, 4, 5, 2};

// The difficulty score from the share figures (same orders as the weights) and the words per
// sentence: Int((Int(Σ exam) + Int(Σ frequency) + band) / 3).
int difficulty(const std::array<double, 8> &examShares, const std::array<double, 6> &frequencyShares,
               double wordsPerSentence);

// Squares filled for a difficulty score, 1 to 10.
int filledSquares(double difficulty);

// Words per minute: Int(words / seconds × 60); none when the reading time is 0.
std::optional<qint64> readingSpeed(double words, double seconds);
// The speed class: "[慢速]" below 100, "[较慢]", "[常速]" from 130, "[较快]" from 150,
// "[快速]" from 180.
QString speedClass(double wordsPerMinute);

} // namespace StatisticsRules
