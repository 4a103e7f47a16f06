// Numbers read from and written to text the way the program's files hold them.
#pragma once

#include <QString>
#include <QStringView>

namespace NumberText {

// The numeric value of a text, read leniently: blanks, tabs and line breaks are
// skipped anywhere, then an optional sign, digits with at most one ".", an optional
// exponent (E or D); reading stops at the first other character. "&H" and "&O" prefixes
// read hexadecimal and octal. Empty or non-numeric text reads 0.
double val(QStringView text);

// The same, truncated towards zero to a whole number and saturated at the long range.
qint64 valInt(QStringView text);

// A number as text: up to 15 significant digits, "." as decimal point in every locale,
// no exponent, no trailing zeros ("90", "10.5", "-0.25").
QString str(double value);
QString str(qint64 value);
inline QString str(int value) { return str(qint64(value)); }

} // namespace NumberText
