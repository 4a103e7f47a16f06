// OrderingRules: the rules of the sentence ordering without its widgets: the order of the
// word chips, the accuracy of a finished sentence, the stored attempt's clicks and the
// lesson's results over the sentence records.
#pragma once

#include <QString>
#include <QStringList>

namespace OrderingRules {

// The chips' order (ShowClickSet): the words in ascending key order, words of equal key
// in their sentence order. With `byLetter` the key is the word in lower case, compared
// code unit by code unit (the whole word); otherwise its number of characters. The words
// keep their own case.
QStringList chipOrder(const QStringList &words, bool byLetter);

// part / whole in double precision, times 100, rounded down; 0 for a whole of 0 or less.
// The quotient is formed first, so 29 / 50 gives 57 (0.58 × 100 falls just below 58).
int percentCut(int part, int whole);

// The accuracy of a finished sentence (OrderSenRate): chips / (chips + mistakes) in
// percent, rounded down; 0 for a sentence without chips.
int sentenceAccuracy(int chips, int mistakes);

// The clicks of a stored attempt computed back from its accuracy: chips / (accuracy / 100)
// rounded down (10 chips at 83 % give 12); -1 when the accuracy is 0 or less, which
// gives no click count back.
int storedClicks(int chips, double accuracy);

// The lesson's results over its sentence records (OrderRes): a sentence has passed when
// its field 13 reads as a number above `standard`.
struct LessonResult
{
    int passed = 0;      // sentences passed
    qint64 total = 0;    // sum of their accuracies (OrderTotal)
    QString score;       // total \ passed as three digits ("085", "100"); empty with none passed
    QString average;     // total \ passed without padding followed by "%"; "0%" with none passed
};
LessonResult lessonResult(const QStringList &records, double standard);

// The record with its field 13 holding `accuracy`; a record with fewer than 13 "#" is
// returned as it is.
QString withAccuracy(const QString &record, int accuracy);

// The record with field 13 empty (a new pass); a record too short for it as it is.
QString withoutAccuracy(const QString &record);

// Field 13 of a record: the stored accuracy, empty while the sentence was never finished.
QString storedAccuracy(const QString &record);

} // namespace OrderingRules
