// Word study records: one record per word ever studied, "<word>$<count>$<mark>$<book
// code>\<lesson>$$$$", in the tally WordStudyData ("*<record>*<record>*"), and today's
// distinct words in WordStudyData2 ("*<word>*<word>*"). Both are written to
// \SETTING\WordData.dat and \SETTING\WordData2.dat with the other tallies.
#pragma once

#include <QString>

#include <QList>

#include <optional>

namespace WordStudyRecords {

struct Record
{
    QString word;
    int count = 0; // a stored count beyond the range of an int reads as the largest one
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
// its count raised (a count that is no number restarts at 1; the largest count stays as it
// is), keeps a stored "◆" and otherwise takes `mark`; its place never changes.
Counted add(QString &tally, QString &today, QString &lastWord, const QString &word, const QString &mark,
            const QString &bookCode, int lesson);

// Every record of the tally in order: each text between one "*" and the next (the text
// after the last "*" is none). A record without "$" is its word, with count 0.
QList<Record> all(const QString &tally);
// Whether a record's text holds the mark "◆" anywhere (a learned word).
bool isLearned(const QString &recordText);
QList<QString> recordTexts(const QString &tally);

// A study click of the word progress window: the count of word's record raised by one
// and its mark set, the fields after the mark kept; the record afterwards, or nothing when
// the tally has no record of the word (exact, case-sensitive). The word counters are not
// touched.
std::optional<Record> studied(QString &tally, const QString &word);
// A removing click: every "◆" taken out of word's record, the rest kept; the record
// afterwards, or nothing when there is none.
std::optional<Record> unmarked(QString &tally, const QString &word);

} // namespace WordStudyRecords
