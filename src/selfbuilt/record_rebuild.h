// RecordRebuild: the sentence-edit and add-phrase dialogs' new record: a new English field
// and Chinese before everything the old record holds from its second "#" on.
#pragma once

#include <QString>

#include <optional>

namespace RecordRebuild {

// `englishField` + "#" + `chinese` + the old record from its second "#" (times, note,
// scores, counters, marks and a closing "@#" unchanged). The Chinese is stored with the
// record's separators in their full-width forms and line breaks as blanks, so a typed "#"
// or "*" never splits the record or the lesson. Nothing when the record holds fewer than
// two "#".
std::optional<QString> withTexts(const QString &record, const QString &englishField, const QString &chinese);

// `englishField` + the old record from its first "#": the Chinese kept as it is stored.
std::optional<QString> withEnglish(const QString &record, const QString &englishField);

// The record's English field and Chinese with the "#" between them: what the edit dialogs
// load and replace. The whole record when it holds fewer than two "#".
QString texts(const QString &record);

} // namespace RecordRebuild

// PhraseMarks: the add-phrase dialog's marked text, "[" before the phrase and "]" after it.
namespace PhraseMarks {

struct Cut
{
    QString before; // the text up to the first "["
    QString phrase; // between the first "[" and the first "]"
    QString after;  // after the first "]"
};

// The text cut at its first "[" and first "]", or the refusal shown to the user: no "[",
// no "]", a "]" before the "[", a blank just inside either mark, more than two blanks in
// the phrase.
struct Result
{
    std::optional<Cut> cut;
    QString refusal;
};
Result cut(const QString &marked);

// The phrase's own token: the phrase as typed as both surface and headword, with empty
// marks ("phrase$phrase$$$$$"); separators in it are stored full-width.
QString token(const QString &phrase);

} // namespace PhraseMarks
