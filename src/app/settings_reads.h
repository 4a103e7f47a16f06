// How the start-up reads a settings field: as a number, as text or as a Boolean.
#pragma once

#include <QString>

namespace SettingsRead {

// The leading numeric part of the text; empty or non-numeric text reads 0.
double number(const QString &text);

// True when the whole text is a number (blanks around it allowed): a strict number read.
bool isNumber(const QString &text);

// A check mark or Boolean as SetDat writes it: "True" or "False" in any letter case, or a
// number (0 false, any other true). False, with *value untouched, for any other text.
bool boolean(const QString &text, bool *value);

// "True" or "False".
QString booleanText(bool value);

// A test of a text member against a number: true when the text's value equals it, and
// also when the text is not a number at all (the failing test lets its statements run).
bool numberTestHolds(const QString &text, double value);

// A font name as the settings file holds it: the "／" that the writer stores for a "/"
// turned back.
QString fontName(const QString &text);

} // namespace SettingsRead
