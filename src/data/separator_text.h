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

// A whole record bound for a "*"-separated list (lesson file, study list): its "#" fields
// stay, a "*" becomes "＊" and line breaks as in forSettings, so it stays one record.
QString forStarList(QString record);

} // namespace SeparatorText
