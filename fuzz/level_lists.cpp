// Fuzz target: the word level lists \SETTING\Level\1.dat to 5.dat (frequency stars) and
// S1.dat to S7.dat (exam grades), twelve "$<word>$" lists: the word card's look-up in the
// list texts and the sets the lesson statistics and the new-word selector build from them
// give every word the same level and grade.
#include "fuzz_support.h"

#include "data/word_lists.h"
#include "platform/text_codec.h"
#include "words/level_lookup.h"

#include <QSet>

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The input holds the twelve files one after another, each ended by a NUL byte.
    const QList<QByteArray> files = Fuzz::bytes(data, size).split('\0');
    WordLists lists;
    for (qsizetype i = 0; i < files.size() && i < 12; ++i) {
        const QString text = TextCodec::decodeFileText(files[i]);
        if (i < 5)
            lists.WordLevel[size_t(i)] = text;
        else
            lists.WordSort[size_t(i - 5)] = text;
    }
    lists.WordSort[1] += lists.WordLevel[4]; // as the start-up reads them

    // Words of every list (the first few of each: each look-up reads the list texts through),
    // and a few that none holds.
    QSet<QString> words{QStringLiteral("the"), QStringLiteral("Apple")};
    const auto take = [&words](const QString &list) {
        const QStringList pieces = list.split(u'$', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < pieces.size() && i < 4; ++i)
            words.insert(pieces[i]);
        if (!pieces.isEmpty())
            words.insert(pieces.constLast());
    };
    for (const QString &list : lists.WordLevel)
        take(list);
    for (const QString &list : lists.WordSort)
        take(list);

    const WordLevels::FoldedLists folded(lists);
    for (const QString &word : words) {
        const int level = WordLevels::level(lists, word);
        const int grade = WordLevels::grade(lists, word);
        FUZZ_CHECK(level >= 0 && level <= 5 && grade >= 0 && grade <= 7);
        FUZZ_CHECK(folded.level(word) == level);
        FUZZ_CHECK(folded.grade(word) == grade);
        (void)WordLevels::stripGradeText(level, grade);
        (void)WordLevels::gradeMessage(WordLevels::gradeName(grade));
    }
    return 0;
}
