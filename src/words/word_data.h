// Word study records: one record per word ever studied, "<word>$<count>$<mark>$<book
// code>\<lesson>$$$$", in the tally WordStudyData ("*<record>*<record>*"), and today's
// distinct words in WordStudyData2 ("*<word>*<word>*"). Both are written to
// \SETTING\WordData.dat and \SETTING\WordData2.dat with the other tallies.
#pragma once

#include <QString>

#include <optional>

namespace WordStudyRecords {

struct Record
{
    QString word;
    int count = 0;
    QString mark;  // "◆" for a new word, else empty
    QString place; // "<book code>\<lesson>" of the first study
};

// The record of `word` (exact, case-sensitive), if the tally has one.
std::optional<Record> find(const QString &tally, const QString &word);

// What one counted study did.
struct Counted
{
    bool counted = false;  // false: the word was the one counted last, nothing changed
    bool created = false;  // its record was made now (raise Label1(171) and Label1(200))
    bool newToday = false; // it went into today's list (raise Label1(286) and Label1(283))
    int count = 0;         // the record's count after the study
};

// WordStudyAdd's rule: one study of `word` with the new-word mark `mark` of its token, in
// lesson `lesson` of the book `bookCode`. A word equal to `lastWord` is not counted again;
// `lastWord` becomes `word` in every case. A new record is appended; an existing one gets
// its count raised (a count that is no number restarts at 1), keeps a stored "◆" and
// otherwise takes `mark`; its place never changes.
Counted add(QString &tally, QString &today, QString &lastWord, const QString &word, const QString &mark,
            const QString &bookCode, int lesson);

} // namespace WordStudyRecords
