// SentenceSplit: the rules of showing one sentence record, without widgets: the record's
// fields by position, its times, the voice route, a notebook sentence's source, the merge
// records, the masked Chinese, the sentence position and the pause-timer intervals.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace SentenceSplit {

// The fields of a sentence record that a sentence show reads, each taken by position
// (field k ends at the k-th "#"); a field the record does not reach reads empty.
struct Fields
{
    QString english;      // field 1
    QString chinese;      // field 2
    QString start;        // field 3, seconds as text
    QString end;          // field 4
    QString note;         // field 5
    QString score;        // field 6, empty while unscored
    QString studyCount;   // field 14
    QString listenStatus; // field 16
};
Fields split(QStringView record);

// True when the text is a plain decimal number: optional blanks, an optional sign, digits
// with at most one ".", at least one digit, nothing else. An empty field is no number.
bool isNumber(QStringView text);

// The start and end of a sentence in the units of the engine in use: seconds as the
// fields hold them, or milliseconds under the backup engine. Empty when either field is
// not a number: the sentence then has no recording to play.
struct Times
{
    double start = 0;
    double end = 0;
};
std::optional<Times> times(QStringView record, bool backupEngine);

// True when the sentence is spoken by the English voice: fields 3 and 4 are both numbers
// equal to 0 (a self-built sentence without a recording). Nothing else of the record counts.
bool speaksWithVoice(QStringView record);

// The source of a notebook sentence: the record ends with "#<book>~<lesson>#" (a key
// sentence with "#<book>~<lesson>#@#"); the source is read from that last field, so a "~"
// in the sentence text does not change it. Empty when the record carries no source, its
// lesson is not a whole number, or the book is not a safe folder name.
struct NotebookSource
{
    QString book;
    QString lesson; // the digits as the record holds them
};
std::optional<NotebookSource> notebookSource(QStringView record);

// The length of the sentence in milliseconds from S1 and S2 (seconds, or milliseconds
// under the backup engine), at most 20000; empty when either is not a number.
std::optional<double> readInterval(const QString &s1, const QString &s2, bool backupEngine);

// The menu item (0 to 13) of a stored pause code, -1 for a code that is none of them.
int pauseItem(double code);
// The pause timer's interval for a code and the sentence length: the fixed codes give
// themselves, the five sentence-length codes 0.5, 1, 1.5, 2 and 3 times the length rounded
// half to even. Every interval is at least 10 ms, so a pause always ends. Empty for an
// unknown code and for a negative length (the timer keeps its interval).
std::optional<int> pauseInterval(double code, double readInterval);

// The record that replaces the earlier of two neighbouring sentences when they are merged:
// the English segments joined (a space segment between them when the earlier ends with a word
// token), the Chinese joined with one blank, the earlier start, the later end, the notes
// joined, then twelve empty fields.
QString mergedRecord(QStringView earlier, QStringView later);

// The masked Chinese: every character but "。", "，", "！" and "？" as "■".
QString maskedChinese(QStringView chinese);

// The sentence position "n / m".
QString positionText(int n, int m);

// Field 1 cut into its tokens: the texts between neighbouring "^". A field without its
// leading "^" is read from its start; the cutting stops at the field's end.
QStringList tokens(QStringView english);
// What a token shows: the text before its first "$".
QString tokenCaption(QStringView token);
// A word token: its caption's first character, lower-cased, lies between "a" and "z".
bool isWord(QStringView caption);
// A new word: the token holds "$" and the new-word mark "◆".
bool isNewWord(QStringView token);
// The caption ends in a letter a to z of either case (the wrap test of the word rows).
bool endsInLetter(QStringView caption);
// The caption ends in a lower-case letter a to z (the word-browse row's wrap test: a word
// ending in a capital, such as "I" or "TV", never starts a row there).
bool endsInLowerCaseLetter(QStringView caption);

// The record with fields 3 and 4 replaced by position (the voice adjustment).
QString withTimes(const QString &record, const QString &start, const QString &end);

} // namespace SentenceSplit
