// OrderingRules: chip order, sentence accuracy and the lesson's results.
#include "exercises/ordering_rules.h"

#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "lesson/lesson_counters.h"
#include "platform/number_text.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace OrderingRules {

// The sort moves indices instead of the words, so the words keep their case and the keys stay
// lined up with the sentence. For "The", "cat", "a" both modes start from 0, 1, 2: by letter the
// result is a, cat, The; by length it is a, The, cat.
QStringList chipOrder(const QStringList &words, bool byLetter)
{
    std::vector<qsizetype> order(std::size_t(words.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::vector<QString> keys;
    keys.reserve(order.size());
    // Lowered once here, so the comparisons need not lower a word again. By length the keys stay
    // empty and are not read.
    for (const QString &word : words)
        keys.push_back(byLetter ? word.toLower() : QString());
    // The sort has to be stable: two chips of equal key, such as the same word used twice, would
    // otherwise change places freely.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        if (byLetter)
            return keys[std::size_t(a)] < keys[std::size_t(b)];
        return words.at(a).size() < words.at(b).size();
    });
    QStringList ordered;
    for (qsizetype i : order)
        ordered.append(words.at(i));
    return ordered;
}

int percentCut(int part, int whole)
{
    if (whole <= 0)
        return 0;
    return int(std::floor(double(part) / double(whole) * 100.0));
}

int sentenceAccuracy(int chips, int mistakes)
{
    // A negative mistake count is taken as none. 5 chips with 1 mistake give 5 / 6, cut to 83.
    return std::max(0, percentCut(chips, chips + std::max(0, mistakes)));
}

int storedClicks(int chips, double accuracy)
{
    // Written as a negated test so that NaN also ends here; `accuracy <= 0` would let it through
    // to the division.
    if (!(accuracy > 0))
        return -1;
    return int(std::floor(double(chips) / (accuracy / 100.0)));
}

LessonResult lessonResult(const QStringList &records, double standard)
{
    LessonResult result;
    for (const QString &record : records) {
        const double accuracy = NumberText::val(storedAccuracy(record));
        // Strictly above: an accuracy equal to the standard does not pass. Only passed sentences
        // enter the total, each without its fraction, so the average is taken over them alone.
        if (accuracy > standard) {
            result.total += qint64(accuracy);
            ++result.passed;
        }
    }
    result.score = LessonCounters::averageDigits(result.total, result.passed);
    result.average = LessonCounters::average(result.total, result.passed) + QLatin1Char('%');
    return result;
}

QString withAccuracy(const QString &record, int accuracy)
{
    if (RecordFields::separatorPosition(record, SentenceRecord::OrderingAccuracy) < 0)
        return record;
    return RecordFields::withField(record, SentenceRecord::OrderingAccuracy, QString::number(accuracy));
}

QString withoutAccuracy(const QString &record)
{
    if (RecordFields::field(record, SentenceRecord::OrderingAccuracy).isEmpty())
        return record;
    return RecordFields::withField(record, SentenceRecord::OrderingAccuracy, QString());
}

QString storedAccuracy(const QString &record)
{
    return RecordFields::field(record, SentenceRecord::OrderingAccuracy);
}

} // namespace OrderingRules
