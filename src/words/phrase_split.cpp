// Phrase splitting: the cut of the surface and the token replacement in the record.
#include "words/phrase_split.h"

#include "words/new_word_mark.h"

namespace PhraseSplit {

std::optional<Cut> cut(const QString &surface)
{
    Cut result;
    // The hyphen wins when both occur: "well-known fact" gives "well" and "known fact", its blank
    // left inside b.
    if (surface.contains(u'-'))
        result.separator = u'-';
    else if (surface.contains(u' '))
        result.separator = u' ';
    else
        return std::nullopt;
    const qsizetype first = surface.indexOf(result.separator);
    const qsizetype second = surface.indexOf(result.separator, first + 1);
    result.pos1 = first + 1;
    // Positions count from 1, so 0 is free to mean no second separator: "look at" gives pos1 5 and
    // pos2 0.
    result.pos2 = second < 0 ? 0 : second + 1;
    result.a = surface.left(first);
    if (second < 0) {
        result.b = surface.mid(first + 1);
    } else {
        result.b = surface.mid(first + 1, second - first - 1);
        result.c = surface.mid(second + 1);
    }
    return result;
}

QString split(const QString &record, const QString &surface, const QString &head, const QStringList &partHeads)
{
    const std::optional<Cut> parts = cut(surface);
    if (!parts)
        return record;
    qsizetype fieldEnd = record.indexOf(u'#');
    if (fieldEnd < 0)
        fieldEnd = record.size();
    const QString english = record.left(fieldEnd);
    // A leading "^" would yield an empty first token; it is taken off here and put back in the
    // result.
    const bool opened = english.startsWith(u'^');
    QStringList tokens = (opened ? english.mid(1) : english).split(u'^');

    const QString plain = surface + u'$' + head + QStringLiteral("$$$$$");
    const QString withMark = surface + u'$' + head + u'$' + NewWordMark::Mark + QStringLiteral("$$$$");
    // Whole tokens are compared, so one with anything in a later field matches neither form. When
    // both forms occur, only the unmarked tokens are split.
    const QString &phrase = tokens.contains(plain) ? plain : withMark;
    if (!tokens.contains(phrase))
        return record;

    const auto part = [&](const QString &text, int n) {
        return text + u'$' + partHeads.value(n) + QStringLiteral("$$$$$");
    };
    QStringList replacement = {part(parts->a, 0), QString(parts->separator), part(parts->b, 1)};
    if (parts->pos2 > 0)
        replacement << QString(parts->separator) << part(parts->c, 2);

    // Each replaced token becomes three, or five with a second separator, so the tokens after it
    // move up by two or four positions.
    QStringList result;
    for (const QString &token : tokens) {
        if (token == phrase)
            result << replacement;
        else
            result << token;
    }
    // The text from the first "#" on is appended exactly as it was.
    return (opened ? QStringLiteral("^") : QString()) + result.join(u'^') + record.mid(fieldEnd);
}

} // namespace PhraseSplit
