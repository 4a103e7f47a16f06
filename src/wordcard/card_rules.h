// CardRules: the text rules of the word card fill: how a phrase is cut into its parts and
// which name the inflection row gives a surface form.
#pragma once

#include <QString>
#include <QStringList>

namespace CardRules {

// The separator of a headword: "-" when it holds a dash, else " " when it holds a blank,
// else empty (no phrase).
QString cutChar(const QString &headword);

// A phrase cut at its separator into two or three parts: the text before the first
// separator, the text up to the next one (or the rest), and everything after that second
// separator, further separators included ("a b c d" gives "a", "b" and "c d"). `pos1` and
// `pos2` get the 1-based positions of the two separators (`pos2` 0 for two parts). A
// headword without the separator gives no parts.
QStringList cutPhrase(const QString &headword, const QString &separator, int *pos1 = nullptr, int *pos2 = nullptr);

// The name of the inflected form `surface` of a word whose meaning is `meaning`: each
// suffix test that applies (the surface ends in the suffix or holds it followed by a
// blank; letter case counts) overwrites the name an earlier one set; empty when none
// applies (an irregular form).
QString inflectionName(const QString &surface, const QString &meaning);

// The phonetic keypad: the IPA symbol that digit key `digit` (0 to 9) types into the
// phonetic editor, the symbols no keyboard has that the dictionary's phonetics use most.
QString keypadSymbol(int digit);

} // namespace CardRules
