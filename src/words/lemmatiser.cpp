// Lemmatiser: the suffix rules that find the headword of an inflected word.
#include "words/lemmatiser.h"

#include "words/word_dictionary.h"

namespace Lemmatiser {

namespace {

// One way back to a headword. The cut may reach past the ending: "running" less 4 gives "run", and
// "studies" less 3 plus "y" gives "study".
struct Candidate
{
    int cut;               // characters taken off the end
    const char16_t *append; // then appended
};

struct Row
{
    const char16_t *ending;
    Candidate card[4];
    Candidate others[4];
    // Both lists share this count, so they must stay equally long. In a row of three the fourth
    // slot is zero-filled with a null append, and the count keeps the loop from reaching it.
    int count;
};

// The five endings end in five different letters, so at most one row applies.
constexpr Row rows[] = {
    {u"ing", {{3, u""}, {3, u"e"}, {4, u""}}, {{3, u""}, {3, u"e"}, {4, u""}}, 3},
    {u"er", {{2, u""}, {2, u"e"}, {3, u"y"}, {3, u""}}, {{2, u""}, {2, u"e"}, {3, u"y"}, {3, u""}}, 4},
    {u"est", {{3, u""}, {2, u""}, {4, u"y"}}, {{3, u""}, {2, u""}, {4, u"y"}}, 3},
    {u"s", {{1, u""}, {2, u""}, {3, u"y"}}, {{1, u""}, {2, u""}, {3, u"y"}}, 3},
    {u"ed", {{2, u""}, {2, u"e"}, {3, u"y"}, {3, u""}}, {{1, u""}, {2, u""}, {3, u"y"}, {3, u""}}, 4},
};

} // namespace

QStringList candidates(const QString &word, Form form)
{
    QStringList result;
    for (const Row &row : rows) {
        if (!word.endsWith(QStringView(row.ending), Qt::CaseSensitive))
            continue;
        const Candidate *list = form == Form::WordCard ? row.card : row.others;
        for (int i = 0; i < row.count; ++i) {
            // A cut can be longer than the ending that matched: for the word "s" the cuts of 2 and
            // 3 are skipped, while the cut of 1 yields an empty candidate, which held must accept.
            if (list[i].cut > word.size())
                continue;
            result << word.left(word.size() - list[i].cut) + QString::fromUtf16(list[i].append);
        }
        break;
    }
    return result;
}

QString headwordOf(const QString &word, const std::function<std::optional<QString>(const QString &)> &held)
{
    // Asked first, so a held word such as "red" is never cut to "re".
    if (const auto own = held(word))
        return *own;
    for (const QString &candidate : candidates(word, Form::Others)) {
        if (const auto stored = held(candidate))
            return *stored;
    }
    return word;
}

QString headwordOf(const WordDictionaryText &dictionary, const QString &word)
{
    // Capturing by reference is enough, as the other headwordOf calls this only before it returns.
    return headwordOf(word, [&dictionary](const QString &candidate) -> std::optional<QString> {
        const qsizetype pos = dictionary.find(candidate);
        if (pos == 0)
            return std::nullopt;
        return WordDictionaryText::split(dictionary.mid(pos, dictionary.closingAfter(pos))).headword;
    });
}

} // namespace Lemmatiser
