// Sentence records and English fields built for lessons a test writes.
#pragma once

#include <QString>
#include <QStringList>

namespace LessonBuilders {

// A sentence record as the sentence encoder writes it: English, Chinese, start, end, then
// fields 5 onward as given, completed to the run of fourteen "#" a record has after its
// first load.
inline QString record(const QString &english, const QString &chinese, const QString &start = QStringLiteral("0.5"),
                      const QString &end = QStringLiteral("2.5"), const QStringList &more = {})
{
    QStringList fields = {english, chinese, start, end};
    fields += more;
    while (fields.size() < 17)
        fields.append(QString());
    return fields.join(u'#') + QStringLiteral("##############");
}

// "^Good$good$$$$$^ ^morning$morning$$$$$^.^": word tokens with a blank segment between
// them and `close` as the closing segment.
inline QString english(const QStringList &words, const QString &close = QStringLiteral("."))
{
    QString field = QStringLiteral("^");
    for (int i = 0; i < words.size(); ++i) {
        if (i > 0)
            field += QStringLiteral(" ^");
        field += words.at(i) + u'$' + words.at(i).toLower() + QStringLiteral("$$$$$^");
    }
    return field + close + u'^';
}

// The words of sentence n of a long lesson: `count` words of a small list, the first
// capitalised, so that every sentence order mixes the lesson up.
inline QStringList mixedWords(int n, int count)
{
    static const char *const words[] = {"morning", "river",  "apple", "quiet",  "table",  "window", "green",  "under",
                                        "zebra",   "bright", "letter", "yellow", "kitchen", "orange", "summer", "doctor"};
    QStringList out;
    for (int i = 0; i < count; ++i)
        out.append(QString::fromLatin1(words[(n * 7 + i * 5 + n / 16) % 16]));
    out[0][0] = out[0][0].toUpper();
    return out;
}

} // namespace LessonBuilders
