// The rules of a word entry edit: what a typed meaning, phonetic or headword becomes before
// it is stored, and the sentence record with a word linked to another headword.
#pragma once

#include <QString>

namespace EntryEditRules {

// Text typed for the word dictionary (a meaning, a phonetic, a headword): line breaks
// become blanks and the separators of the record formats their full-width forms, as for
// every typed text; the entry's own brackets "[" and "]" become "［" and "］" too, so the
// entry stays one entry of headword, phonetic and meaning and is found again.
QString forDictionary(QString text);

// A typed meaning: "； " (full-width semicolon and a blank) closed up to "；", CR LF made
// one blank, then forDictionary.
QString typedMeaning(QString text);

// The entry text between its "$" marks: headword + "[" + phonetic + "]" + meaning.
QString entryText(const QString &headword, const QString &phonetic, const QString &meaning);

// The sentence record with every word token whose headword field is exactly `heading`
// linked to `headword` instead. A token is "surface$headword$mark"; only its headword
// field changes, so the sentence reads as before. Other fields of the record stay.
QString relinkHeadword(const QString &record, const QString &heading, const QString &headword);

} // namespace EntryEditRules
