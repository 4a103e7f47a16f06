// WrongWords: the wrong-word text of a lesson and its file \Book\<book>\<n>.wro, and the
// new-word marks the wrong-word window puts into the lesson's records.
//
// The text is "$" followed by one entry "[" count "]" headword "$" per word, in the order of
// each word's first error, the count one digit "1" to "9": $[3]because$[1]go$.
#pragma once

#include "platform/program_folder.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace WrongWords {

// The text of a list without entries.
inline constexpr QStringView Empty = u"$";
// The highest count an entry reaches; further errors leave it there.
inline constexpr int MaxCount = 9;
// The new-word mark of a word token (the field after its headword).
inline constexpr QStringView NewWordMark = u"◆";

// The wrong-word file of lesson `lessonIndex` of `book`, beside the lesson's .dat; the book
// title is checked as a data component.
ProgramPath location(const QString &book, int lessonIndex);

// The text with one more error of `headword`: a new entry "[1]<headword>$" at the end, or
// the word's entry counted up to at most MaxCount. The word is matched whole and with its
// letter case ("go" is not "ago", "gone" or "Go"). An empty headword, or one holding a
// separator of the format, counts nothing; an empty text counts from "$".
QString counted(const QString &text, const QString &headword);

// The entries of the text in file order, each without its closing "$" ("[3]because"). Text
// after the last "$" is not an entry.
QStringList entries(const QString &text);
// The entries with the highest count first; entries of one count in descending order of
// their text (so "[2]when" above "[2]because"), letter case ignored first.
QStringList byCount(const QStringList &entries);
// The headword of an entry: its text after the first "]".
QString headword(const QString &entry);

// True when some token of the lesson text carries the new-word mark with this headword.
bool isNewWordIn(QStringView lessonText, const QString &headword);
// The record with its first token of this headword that has no new-word mark marked; false
// in *marked when it has no such token.
QString withNewWord(const QString &record, const QString &headword, bool *marked = nullptr);
// The record with every new-word mark of this headword removed.
QString withoutNewWord(const QString &record, const QString &headword);

} // namespace WrongWords
