// The lesson statistics' rules.
#include "scores/statistics_rules.h"

#include "platform/number_text.h"

#include <cmath>

namespace StatisticsRules {

std::optional<int> share(int count, int total)
{
    if (total == 0)
        return std::nullopt;
    // Dividing before multiplying decides the result: 29 / 100 * 100 comes out just under 29 in
    // double precision and is cut to 28. Reordering the arithmetic would change figures.
    return int(std::floor(double(count) / double(total) * 100));
}

std::optional<QString> wordsPerSentence(int words, int sentences)
{
    if (sentences == 0)
        return std::nullopt;
    QString text = NumberText::str(double(words) / double(sentences));
    const qsizetype point = text.indexOf(u'.');
    // Keeps the point and one digit without rounding, so 26 / 3 gives "8.6". After this cut a ".0"
    // can only stand at the end, as in "12.0", which becomes "12".
    if (point >= 0)
        text.truncate(point + 2);
    text.remove(QStringLiteral(".0"));
    return text;
}

int lengthBand(double w)
{
    if (w < 5)
        return 100;
    static constexpr double bounds[] = {8, 11, 14, 17, 20};
    int value = 120;
    // A bound belongs to the band above it: 7.9 gives 120, 8 gives 140, and 20 passes every bound
    // and gives 220.
    for (double bound : bounds) {
        if (w < bound)
            return value;
        value += 20;
    }
    return 220;
}

int difficulty(const std::array<double, 8> &examShares, const std::array<double, 6> &frequencyShares,
               double wordsPerSentence)
{
    double exam = 0;
    for (size_t i = 0; i < examShares.size(); ++i)
        exam += ExamWeights[i] * examShares[i];
    double frequency = 0;
    for (size_t i = 0; i < frequencyShares.size(); ++i)
        frequency += FrequencyWeights[i] * frequencyShares[i];
    // Both sums are cut to whole numbers before they are added. If all words are 初中 and five
    // stars, at 9.5 words per sentence, the sum is 100 + 100 + 140 and the score 113.
    const double sum = std::floor(exam) + std::floor(frequency) + lengthBand(wordsPerSentence);
    return int(std::floor(sum / 3));
}

int filledSquares(double d)
{
    static constexpr double bounds[] = {110, 120, 130, 145, 160, 175, 190, 205, 220};
    int n = 1;
    // Each bound reached adds one square: a score of 113 reaches only 110 and fills two, 145
    // reaches four bounds and fills five.
    for (double bound : bounds)
        n += d >= bound ? 1 : 0;
    return n;
}

std::optional<qint64> readingSpeed(double words, double seconds)
{
    if (seconds == 0)
        return std::nullopt;
    // 150 words in 70 seconds are 128.57 a minute, cut to 128. The zero test above keeps the
    // division from giving an infinity that no integer can hold.
    return qint64(std::floor(words / seconds * 60));
}

QString speedClass(double v)
{
    if (v < 100)
        return QStringLiteral("[慢速]");
    if (v < 130)
        return QStringLiteral("[较慢]");
    if (v < 150)
        return QStringLiteral("[常速]");
    if (v < 180)
        return QStringLiteral("[较快]");
    return QStringLiteral("[快速]");
}

} // namespace StatisticsRules
