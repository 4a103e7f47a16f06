// BatchText: the batch add's lines and pairs.
#include "selfbuilt/batch_text.h"

namespace BatchText {

bool hasLines(const QString &pasted)
{
    return pasted.contains(u'*') || pasted.contains(QStringLiteral("\r\n"));
}

QStringList lines(const QString &pasted)
{
    QString text = pasted;
    text.replace(u'*', QStringLiteral("\r\n"));
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from) == u' ')
        ++from;
    while (to > from && text.at(to - 1) == u' ')
        --to;
    text = text.mid(from, to - from);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.split(u'\n', Qt::SkipEmptyParts);
}

QList<SentenceEncoder::Texts> pairs(const QStringList &lines, bool englishFirst,
                                    const SentenceEncoder::Texts &otherBox)
{
    QList<SentenceEncoder::Texts> result;
    for (qsizetype i = 0; i < lines.size(); i += 2) {
        const bool partner = i + 1 < lines.size();
        // A lone last line leaves the other box as the pairs before it left it: emptied by
        // the last add, or as typed when it is the only line.
        SentenceEncoder::Texts pair = result.isEmpty() ? otherBox : SentenceEncoder::Texts{};
        QString &first = englishFirst ? pair.english : pair.chinese;
        QString &second = englishFirst ? pair.chinese : pair.english;
        first = lines.at(i);
        if (partner)
            second = lines.at(i + 1);
        result << pair;
    }
    return result;
}

} // namespace BatchText
