// User text bound for a separator format: the characters that would break the format are
// stored as their full-width forms, since none of these formats has an escape.
#pragma once

#include <QString>

namespace SeparatorText {

// A settings value: "/" becomes "／"; a line break (CR LF, CR, LF, U+2028, U+2029) becomes
// one blank.
QString forSettings(QString text);

// A value of a "#"-record and its sub-fields (lesson, study list, notebook, book list, word
// file): "#", "*", "^", "$", "@", "~" become "＃", "＊", "＾", "＄", "＠", "～"; line breaks as
// in forSettings.
QString forRecord(QString text);

// A sentence's note (field 5 of its record), which is typed on several lines: the
// separators as in forRecord, and each line break (CR LF, CR, LF, U+2029) stored as one
// U+2028 LINE SEPARATOR, which no reader of a record or a lesson file cuts at.
QString forNote(QString text);
// A stored note as the note boxes show it: each U+2028 a line break ("\n") again.
QString noteLines(QString stored);

// A whole record bound for a "*"-separated list (lesson file, study list): its "#" fields
// stay, a "*" becomes "＊" and a line break a blank, so it stays one record; the U+2028 of
// a note's line breaks (forNote) stays.
QString forStarList(QString record);

} // namespace SeparatorText
