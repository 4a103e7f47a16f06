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
    // Every sentence of a lesson is split at each opening: the segments are copied out
    // once each, into a list of the size they need.
    QStringList segments;
    segments.reserve(rest.count(u'^') + 1);
    for (qsizetype from = 0;;) {
        const qsizetype hat = rest.indexOf(u'^', from);
        segments.append(rest.mid(from, hat < 0 ? -1 : hat - from).toString());
        if (hat < 0)
            break;
        from = hat + 1;
    }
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
    return englishLine(of(english));
}

QString englishLine(const QStringList &segments)
{
    QString line;
    for (const QString &segment : segments)
        line += surface(segment);
    return line;
}

} // namespace SentenceSegments
