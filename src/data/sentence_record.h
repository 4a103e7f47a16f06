// SentenceRecord: one sentence of a lesson, fields separated by "#" (see record_fields.h).
#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>

namespace SentenceRecord {

// Field numbers. 8 to 11 are empty; fields beyond 17 are empty and carried unchanged.
enum Field : int {
    English = 1,          // tokens joined by "^", with "^" at both ends
    Chinese = 2,          // "暂无中文" when none was entered
    Start = 3,            // seconds in the lesson sound
    End = 4,              // seconds; Start and End both "0": no recording
    Note = 5,
    DictationScore = 6,   // 0 to 100, empty until scored
    Paragraph = 7,        // "|" on the first sentence of a paragraph
    Speaker = 12,
    OrderingAccuracy = 13,
    StudyCount = 14,      // empty counts as 0
    Studied = 15,         // "■" while studied in the current pass
    ListenTranslate = 16, // "（正确）" or "（错误）"
    Courseware = 17,      // "}"
};

// KeySentenceMark: appended after the last field of a key sentence.
inline constexpr QStringView KeySentenceMark = u"@#";
inline constexpr QStringView StudiedMark = u"■";

// A record as the sentence encoder creates it: English, Chinese, "0", "0" and 13 empty
// fields (16 "#").
QString create(const QString &english, const QString &chinese);

// The record as a lesson load leaves it: a record without a run of 14 "#" gains 13 empty
// fields; when it is a key sentence the mark's "@" is taken off first and "@#" put back
// after the new fields, so the mark stays last. Any other "@" (in a note, say) stays. A
// record holding a run of 14 "#" is returned unchanged, so a second load changes nothing.
QString normalised(const QString &record);

// A key sentence is a record that ends with "@#".
bool isKeySentence(QStringView record);
// Marks a key sentence; a record that is one already stays as it is.
QString withKeyMark(const QString &record);
// Unmarks it: the trailing "@#" (repeated ones too) is removed; "@" elsewhere stays.
QString withoutKeyMark(QString record);

// Field 15 is exactly "■".
bool isStudied(QStringView record);
// The record with field 15 set to "■", whatever it held (StudySave).
QString markedStudied(const QString &record);

// Field 14 as a number, empty or non-numeric as 0.
int studyCount(QStringView record);
QString withStudyCount(const QString &record, int count);

// False when fields 3 and 4 are both "0": the sentence has no recording and is spoken by
// the English voice.
bool hasRecording(QStringView record);

// Subfields of a word token (a token of field 1, cut at "$"): 4 holds the fill-in's
// spelling status, 5 the meaning choice's status.
enum TokenField : int {
    SpellingStatus = 4,
    ChoiceStatus = 5,
};

// The record with every occurrence of `marks` removed from subfield `subfield` of each
// word token; the rest of the record (the Chinese, a note) is left as it is.
QString withoutTokenMarks(const QString &record, int subfield, std::initializer_list<QStringView> marks);
// Subfield `subfield` of each of the record's word tokens, joined by "^".
QString tokenSubfields(QStringView record, int subfield);

} // namespace SentenceRecord
