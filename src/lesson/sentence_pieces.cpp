// SentencePieces: pieces of an English field.
#include "lesson/sentence_pieces.h"

namespace SentencePieces {

QStringList of(QStringView english)
{
    QStringView rest = english;
    if (rest.startsWith(u'^'))
        rest = rest.mid(1);
    if (rest.isEmpty())
        return {};
    // The closing "^" is dropped before the split, which would otherwise add an empty last piece:
    // "^a$1^ ^b^" gives "a$1", " " and "b".
    const bool closed = rest.endsWith(u'^');
    if (closed)
        rest.chop(1);
    QStringList pieces;
    // Adjacent "^" keep their empty piece, so "a^^b" yields three.
    for (QStringView piece : rest.split(u'^'))
        pieces.append(piece.toString());
    if (!closed && pieces.size() == 1 && pieces.first().isEmpty())
        pieces.clear();
    return pieces;
}

QString surface(const QString &piece)
{
    const qsizetype dollar = piece.indexOf(u'$');
    return dollar < 0 ? piece : piece.left(dollar);
}

QString englishLine(QStringView english)
{
    QString line;
    // No separator is added; spaces must be pieces themselves.
    for (const QString &piece : of(english))
        line += surface(piece);
    return line;
}

} // namespace SentencePieces
