// ChoiceRules: the rules of the two choice tests without their widgets: the row order of
// the four options, the meaning options from the word dictionary, the verdicts in the
// sentence records and the lesson score.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

class WordDictionaryText;

namespace ChoiceRules {

// The options (1 the right one, 2 to 4 the wrong ones) from the top row to the bottom
// one for draw r (1 to 4); the right option stands in row r. Any other r reads as 1.
std::array<int, 4> rowOrder(int r);
// One draw of r, each of 1 to 4 equally likely.
int drawRow();

// The four meanings of the meaning choice for `headword`. The right one is the meaning of
// the entry the dictionary's own look-up finds (letters compared without regard to case),
// the meaning the word card shows and the answer is judged against. The wrong ones are
// the meanings of the 3rd, 6th and 9th entries that follow it, going on from the start of
// the dictionary past its end; a dictionary of fewer than four entries gives the entries
// it has, each once, and no more (the rest of `wrong` stays out). A word the dictionary
// lacks has an empty right meaning and takes its wrong ones from the start.
struct MeaningOptions
{
    QString right;
    QStringList wrong; // at most three
};
MeaningOptions meaningOptions(const WordDictionaryText &dictionary, const QString &headword);

// The verdict marks.
inline constexpr char16_t ListenRight[] = u"（正确）";
inline constexpr char16_t ListenWrong[] = u"（错误）";
inline constexpr char16_t MeaningRight[] = u"（选择正确）";
inline constexpr char16_t MeaningWrong[] = u"（选择错误）";
inline constexpr char16_t Untested[] = u"（未测试）";

// The sentence record with field 16 holding the listen-translate verdict; a record with
// fewer than 16 "#" is returned as it is.
QString withListenVerdict(const QString &record, const QString &verdict);
// The record without the listen-translate verdict in field 16 (a new pass); the rest of
// the record, a note say, is left as it is.
QString withoutListenVerdicts(const QString &record);

// The sentence record with the choice status (the fifth "$" subfield) of word token
// `token` (from 1) holding the meaning-choice verdict; a token without that subfield, or
// a token the record does not have, leaves the record as it is.
QString withMeaningVerdict(const QString &record, int token, const QString &verdict);

// The lesson score of a finished pass: right / tested in percent, rounded down, as three
// digits ("077", "000", "100"); "000" when nothing was tested.
QString lessonScore(int right, int tested);

} // namespace ChoiceRules
