// SentenceSegments: segments of an English field.
#include "lesson/sentence_segments.h"

namespace SentenceSegments {

QStringList of(QStringView english)
{
    QStringView rest = english;
    if (rest.startsWith(u'^'))
        rest = rest.mid(1);
    if (rest.isEmpty())
        return {};
    const bool closed = rest.endsWith(u'^');
    if (closed)
        rest.chop(1);
    QStringList segments;
    for (QStringView segment : rest.split(u'^'))
        segments.append(segment.toString());
    if (!closed && segments.size() == 1 && segments.first().isEmpty())
        segments.clear();
    return segments;
}

QString surface(const QString &segment)
{
    const qsizetype dollar = segment.indexOf(u'$');
    return dollar < 0 ? segment : segment.left(dollar);
}

QString englishLine(QStringView english)
{
    QString line;
    for (const QString &segment : of(english))
        line += surface(segment);
    return line;
}

} // namespace SentenceSegments
