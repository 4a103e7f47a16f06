// SentencePieces: the "^"-separated pieces of a sentence's English field (word tokens
// and the text between them) and the surface form a piece shows.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace SentencePieces {

// The pieces of an English field "^piece^piece^...^". The walk starts after the leading
// "^" and ends at the end of the field: a field without its leading "^" starts with its
// first piece, one without its closing "^" ends with the text after the last "^".
QStringList of(QStringView english);

// What a piece shows: a word token ("surface$field$...") its text before the first "$",
// any other piece as it stands.
QString surface(const QString &piece);

// A word token is a piece holding "$"; a new word one holding "◆" as well.
inline bool isWordToken(const QString &piece) { return piece.contains(u'$'); }

// The English line of a field: the surfaces of its pieces, joined.
QString englishLine(QStringView english);

} // namespace SentencePieces
