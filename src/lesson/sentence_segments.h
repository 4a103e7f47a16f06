// SentenceSegments: the "^"-separated segments of a sentence's English field (word tokens
// and the text between them) and the surface form a segment shows.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace SentenceSegments {

// The segments of an English field "^segment^segment^...^". The walk starts after the leading
// "^" and ends at the end of the field: a field without its leading "^" starts with its
// first segment, one without its closing "^" ends with the text after the last "^".
QStringList of(QStringView english);

// What a segment shows: a word token ("surface$field$...") its text before the first "$",
// any other segment as it stands.
QString surface(const QString &segment);

// A word token is a segment holding "$"; a new word one holding "◆" as well.
inline bool isWordToken(const QString &segment) { return segment.contains(u'$'); }

// The English line of a field: the surfaces of its segments, joined.
QString englishLine(QStringView english);
// The same of segments already split (`of`).
QString englishLine(const QStringList &segments);

} // namespace SentenceSegments
