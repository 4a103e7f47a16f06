// WordOrderRules: the checks and texts of the word-order dictation that need no widget: the
// penalty tiers, when a typed character ends a word, where the first wrong letter stands,
// the completion prompts and the rewrite of a scored sentence record.
#pragma once

#include <QString>
#include <QStringView>

namespace WordOrderRules {

// Points a wrong letter costs in a sentence of `slots` word slots: 10, 5 or 3 for at most
// 5, 6 to 10 and more than 10 slots.
int wrongLetterPenalty(int slots);
// Points the whole-sentence hint costs: 70, 50 or 30 by the same tiers.
int sentenceHintPenalty(int slots);
// The score less `penalty`, never below 0.
int charged(int score, int penalty);

// Two texts are the same when they are equal once both are lower-cased.
bool sameText(QStringView a, QStringView b);
// The typed text completes the word: it is the word or its headword, case ignored.
bool isRight(QStringView text, QStringView word, QStringView headword);

// ",", ".", "?" or "!": the marks that end a word typed in full, as a blank does.
bool isEndMark(QChar c);
// A blank or an end mark.
bool isWordEnd(QChar c);

// Whether the last character of `text` ends the word: it is an end mark, the sentence's
// own mark after the word (the first character of `printedAfter`, what the sentence
// prints after it), or a blank that is not inside a phrase; and the text before it is at
// least as long as the headword or the word. A blank is inside a phrase while the word
// holds a blank and the text's last blank stands (from 1) before the word's length; the
// headword followed by one blank is never inside.
bool endsWord(QStringView text, QStringView word, QStringView headword, QStringView printedAfter = {});

// The position (from 1) of the first letter of `text` that differs from the headword's,
// case ignored; the text's length + 1 when every letter matches.
int firstWrongLetter(QStringView text, QStringView headword);

// The completion prompt for the input means `code` (LastInputMethod): with a next
// sentence the next-sentence text, at the last sentence the last-sentence text,
// `lastSenAction` and the redo text; "，按W键重写错词" after either when the sentence had
// mistakes.
QString completionPrompt(int code, bool hasNext, const QString &lastSenAction, bool mistakes);

// The test-mode prompts of a sentence end.
QString failedPrompt(const QString &score, const QString &passMark);
QString passedPrompt(const QString &score);
QString passedLastPrompt(const QString &score, const QString &lastSenAction);
QString lessonDonePrompt(const QString &score);

// The record with its note (field 5) and dictation score (field 6) replaced; the note is
// made safe for the record's separators.
QString scoredRecord(const QString &record, const QString &note, const QString &score);

} // namespace WordOrderRules
