// Fuzz target: the word tallies WordData.dat (a study record per word) and WordData2.dat
// (today's words): the records the word progress window lists, and a word's study counted,
// clicked studied and unmarked. Each change reaches the word's own record only, and its
// count goes up by one.
#include "fuzz_support.h"

#include "words/word_data.h"

#include <limits>

namespace {

// A headword as a lesson token gives it: no separator of the tallies or the records.
QString headword(const QByteArray &line)
{
    QString word = QString::fromUtf8(line).left(40);
    for (const QChar c : {u'*', u'$', u'#', u'^', u'\r', u'\n'})
        word.remove(c);
    return word.isEmpty() ? QStringLiteral("word") : word;
}

// A count after one more study: the largest count stays.
int raised(int count)
{
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

} // namespace

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Fuzz::Split input = Fuzz::splitFirstLine(Fuzz::bytes(data, size));
    const QString word = headword(input.head);
    QString tally = Fuzz::fileText(reinterpret_cast<const uint8_t *>(input.rest.constData()), size_t(input.rest.size()));
    QString today = tally;

    const QList<QString> texts = WordStudyRecords::recordTexts(tally);
    const QList<WordStudyRecords::Record> all = WordStudyRecords::all(tally);
    FUZZ_CHECK(texts.size() == all.size());
    for (const QString &text : texts)
        (void)WordStudyRecords::isLearned(text);

    const std::optional<WordStudyRecords::Record> before = WordStudyRecords::find(tally, word);
    QString last;
    const WordStudyRecords::Counted counted =
        WordStudyRecords::add(tally, today, last, word, QStringLiteral("◆"), QStringLiteral("rcky"), 3);
    FUZZ_CHECK(counted.counted && last == word);
    FUZZ_CHECK(counted.created == !before.has_value());
    const std::optional<WordStudyRecords::Record> after = WordStudyRecords::find(tally, word);
    FUZZ_CHECK(after && after->word == word && after->count == counted.count);
    if (before)
        FUZZ_CHECK(counted.count == raised(before->count));
    FUZZ_CHECK(!WordStudyRecords::add(tally, today, last, word, QString(), QStringLiteral("rcky"), 3).counted);

    const std::optional<WordStudyRecords::Record> studied = WordStudyRecords::studied(tally, word);
    FUZZ_CHECK(studied && studied->count == raised(after->count) && studied->mark == QStringLiteral("◆"));
    const std::optional<WordStudyRecords::Record> unmarked = WordStudyRecords::unmarked(tally, word);
    FUZZ_CHECK(unmarked && unmarked->count == studied->count && !unmarked->mark.contains(u'◆'));
    return 0;
}
