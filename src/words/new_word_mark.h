// New-word marks: the mark "◆" in the third "$" field of a word token of a sentence record,
// set and cleared for one token by its position in the record's English field.
#pragma once

#include <QString>

namespace NewWordMark {

inline constexpr QChar Mark = u'\x25C6'; // "◆"

// Whether word token k (from 1) of the record's English field holds the mark right after
// its second "$".
bool isMarked(const QString &record, int token);

// The record with "◆" put in front of whatever the third field of token k holds. A token
// that does not exist or has fewer than two "$" leaves the record as it is.
QString marked(const QString &record, int token);

// The record without the "◆" right after the second "$" of token k; unchanged when that
// character is no mark.
QString unmarked(const QString &record, int token);

} // namespace NewWordMark
