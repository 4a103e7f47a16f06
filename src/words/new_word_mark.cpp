// New-word marks: the place of a token's mark in its record.
#include "words/new_word_mark.h"

namespace NewWordMark {

namespace {

// The record position just after the second "$" of token k, -1 when there is none. Tokens
// are the texts between neighbouring "^" of the English field (the text before the first
// "#"); a field without its leading "^" starts with its first token.
qsizetype markPlace(const QString &record, int token)
{
    if (token < 1)
        return -1;
    qsizetype fieldEnd = record.indexOf(u'#');
    if (fieldEnd < 0)
        fieldEnd = record.size();
    qsizetype start = record.startsWith(u'^') ? 1 : 0;
    for (int k = 1; k < token; ++k) {
        const qsizetype caret = record.indexOf(u'^', start);
        if (caret < 0 || caret >= fieldEnd)
            return -1;
        start = caret + 1;
    }
    if (start >= fieldEnd)
        return -1;
    qsizetype tokenEnd = record.indexOf(u'^', start);
    if (tokenEnd < 0 || tokenEnd > fieldEnd)
        tokenEnd = fieldEnd;
    const qsizetype first = record.indexOf(u'$', start);
    if (first < 0 || first >= tokenEnd)
        return -1;
    const qsizetype second = record.indexOf(u'$', first + 1);
    if (second < 0 || second >= tokenEnd)
        return -1;
    return second + 1;
}

} // namespace

bool isMarked(const QString &record, int token)
{
    const qsizetype place = markPlace(record, token);
    return place >= 0 && place < record.size() && record.at(place) == Mark;
}

QString marked(const QString &record, int token)
{
    const qsizetype place = markPlace(record, token);
    if (place < 0)
        return record;
    QString result = record;
    result.insert(place, Mark);
    return result;
}

QString unmarked(const QString &record, int token)
{
    if (!isMarked(record, token))
        return record;
    QString result = record;
    result.remove(markPlace(record, token), 1);
    return result;
}

} // namespace NewWordMark
