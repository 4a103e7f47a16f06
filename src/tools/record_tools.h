// The lesson record tools: study data cleared, courseware marks and word tokens migrated,
// a leading blank token removed, role names given out, the paragraph mark, and the two
// word checks. Each works on one record, by field position.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace RecordTools {

// A word, to the tools: a text whose first character, made lower case, is a letter a-z.
bool startsWithLetter(QStringView text);

// A record with a new text, or the old one when it had too few fields for the change.
struct Edit
{
    QString record;
    bool tooShort = false; // the record stays as it was
};

// ClearToData: fields 14 (study count) and 15 (studied mark) emptied; a "■" elsewhere
// (in a note) stays. A record without a field 15 stays.
Edit clearedStudyData(const QString &record);

// twl: a courseware mark "}" or "}}" anywhere in the record (a "||" counts as "}}") moved
// into field 17; a record without a field 17 keeps its marks. Word tokens of field 1 with
// exactly three "$"-closed fields gain the two empty status fields. A second run changes
// nothing.
Edit migrated(const QString &record);
// The word-token widening alone.
QString widenedTokens(const QString &record);

// vct: a blank first word token taken off (field 1 "^ ^…" becomes "^…").
QString withoutBlankFirstToken(const QString &record);

// C13: field 7 set to "|".
Edit withParagraphMark(const QString &record);

// kvs: field 12 set to a role name (stored by the separator rule).
Edit withRole(const QString &record, const QString &name);
// The names the kvs list gives out, in turn: the text repeated 31 times behind a "*", the
// items between one "*" and the next.
QStringList roleNames(const QString &list);

// c15: the record holds "it ' s" cut into three unmarked tokens.
bool hasCutContraction(const QString &record);

// c16: the phrase and hyphenated word surfaces of the records' English fields (first
// character a letter a-z, holding "-" or a blank), each with the first record (from 1)
// that contains it, records.size() + 1 when none does: "<n> <surface>".
QStringList phraseReports(const QStringList &records);

} // namespace RecordTools
