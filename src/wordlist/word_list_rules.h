// WordListRules: the lesson word list without widgets: which tokens make rows, what a row
// shows, what each study sub-mode hides and reads, and where a row's word stands in the
// lesson records.
#pragma once

#include "words/word_dictionary.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace WordListRules {

inline constexpr QStringView NewWordMark = u"◆";
// What a row shows for a headword the dictionary lacks, and for an empty phonetic.
inline constexpr QStringView NoPhonetic = u"[]       ";
inline constexpr QStringView EmptyPhonetic = u"[]   ";
inline constexpr QStringView NoMeaning = u"暂无解释";

// One row of the list: a token carrying the new-word mark, with its place in the records
// (sentence from 1 in the records given, token from 1 among the sentence's segments).
struct Entry
{
    QString surface;
    QString headword;
    int sentence = 0;
    int token = 0;
};
// Every marked token of the records, in record order and token order: a word marked in
// three places gives three rows; nothing is merged or sorted.
QList<Entry> entries(const QStringList &records);

// The phonetic ("[" + phonetic + "]") and meaning of a row, looked up in the dictionary
// (letter case ignored); the template captions when it has no entry.
struct RowTexts
{
    QString phonetic;
    QString meaning;
    bool found = false;
};
RowTexts rowTexts(const WordDictionaryText &dictionary, const QString &headword);

// The study sub-modes (WordStudyIndex 0 to 3): what ListMode hides, and whether a click
// on the headword side or the meaning side reads the word (else it shows or hides that
// side). Any other value behaves as 0.
struct SubMode
{
    bool hidesHeadword = false; // headword and phonetic
    bool hidesMeaning = false;
    bool englishReads = true;
    bool chineseReads = true;
    bool resetShown = false;    // the reset panel "重置"
};
SubMode subMode(int index);
// The sub-mode of the stored WordStudyIndex (a setting; rounded, outside 0 to 3 is 0).
int subModeIndex(double stored);

// The first record (from 1) holding the headword as a token with the new-word mark; 0 for
// none. Case-sensitive.
int firstMarkedSentence(const QStringList &records, const QString &headword);
// The surface of the first token of the record with that headword, marked or not; empty
// when none has it.
QString firstSurface(const QString &record, const QString &headword);
// The place of the first token of the records with that headword and the mark; sentence 0
// when there is none.
Entry firstMarkedToken(const QStringList &records, const QString &headword);
// The record with the new-word mark taken off token `token` (from 1) of its English field;
// the rest of the record is kept as it stands. A token out of range changes nothing.
QString withoutNewWordMark(const QString &record, int token);

// The full-text label of token `token` of record `sentence` when every record is laid out
// as one label per segment and one closing label (the lesson layout's numbering, from 1).
int fullTextLabel(const QStringList &records, int sentence, int token);

} // namespace WordListRules
