// ChoiceRules: option rows, meaning options, verdicts and lesson scores of the choice tests.
#include "exercises/choice_rules.h"

#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "exercises/ordering_rules.h"
#include "lesson/lesson_counters.h"
#include "platform/random_draw.h"
#include "words/word_dictionary.h"

#include <QList>

namespace ChoiceRules {

std::array<int, 4> rowOrder(int r)
{
    switch (r) {
    case 2: return {2, 1, 3, 4};
    case 3: return {3, 4, 1, 2};
    case 4: return {2, 3, 4, 1};
    default: return {1, 2, 3, 4};
    }
}

int drawRow()
{
    return RandomDraw::between(1, 4);
}

namespace {

// Whether the "$" at i (0-based) opens an entry: text follows it up to the next "$" or the
// end.
bool opensEntry(const WordDictionaryText &dictionary, qsizetype i)
{
    return i + 1 < dictionary.size() && dictionary.mid(i + 2, i + 3) != u"$";
}

// The opening "$" (1-based) of up to `most` entries in dictionary order after the entry
// opening at `own` (1-based), going on from the start and ending before `own` comes round
// again; own < 1: from the start, every entry. Only the entries asked for are looked at, as
// a sentence show asks for the options of every word of the sentence.
QList<qsizetype> entriesAfter(const WordDictionaryText &dictionary, qsizetype own, qsizetype most)
{
    QList<qsizetype> starts;
    const auto scan = [&](qsizetype from, qsizetype to) { // the "$" in [from, to), 0-based
        for (qsizetype i = dictionary.closingAfter(from) - 1; i >= 0 && i < to && starts.size() < most;
             i = dictionary.closingAfter(i + 1) - 1)
            if (opensEntry(dictionary, i))
                starts.append(i + 1);
    };
    const qsizetype size = dictionary.size();
    if (own > 0) {
        scan(own, size);
        scan(0, own - 1);
    } else {
        scan(0, size);
    }
    return starts;
}

QString meaningAt(const WordDictionaryText &dictionary, qsizetype start)
{
    return WordDictionaryText::split(dictionary.mid(start, dictionary.closingAfter(start))).meaning;
}

} // namespace

MeaningOptions meaningOptions(const WordDictionaryText &dictionary, const QString &headword)
{
    MeaningOptions options;
    const qsizetype found = dictionary.find(headword);
    if (found > 0)
        options.right = meaningAt(dictionary, found);
    const qsizetype own = found > 0 && opensEntry(dictionary, found - 1) ? found : -1;
    // The other entries in dictionary order, starting after the word's own and going on
    // from the start: the 3rd, 6th and 9th of them; with fewer than nine, the next one not
    // taken yet.
    const QList<qsizetype> others = entriesAfter(dictionary, own, 9);
    const qsizetype count = others.size();
    QList<bool> taken(count, false);
    for (int j = 1; j <= 3 && options.wrong.size() < count; ++j) {
        qsizetype i = (3 * j - 1) % count;
        while (taken.at(i))
            i = (i + 1) % count;
        taken[i] = true;
        options.wrong.append(meaningAt(dictionary, others.at(i)));
    }
    return options;
}

QString withListenVerdict(const QString &record, const QString &verdict)
{
    if (RecordFields::separatorPosition(record, SentenceRecord::ListenTranslate) < 0)
        return record;
    return RecordFields::withField(record, SentenceRecord::ListenTranslate, verdict);
}

QString withoutListenVerdicts(const QString &record)
{
    // Only the verdict field: a note or a Chinese line holding the same words is the user's.
    QString verdict = RecordFields::field(record, SentenceRecord::ListenTranslate);
    const qsizetype before = verdict.size();
    verdict.remove(QString::fromUtf16(ListenWrong));
    verdict.remove(QString::fromUtf16(ListenRight));
    return verdict.size() == before ? record : RecordFields::withField(record, SentenceRecord::ListenTranslate, verdict);
}

QString withMeaningVerdict(const QString &record, int token, const QString &verdict)
{
    if (token < 1)
        return record;
    const qsizetype tokenStart = RecordFields::separatorPosition(record, token, u'^');
    if (tokenStart < 0)
        return record;
    // The tokens lie in field 1, before the first "#".
    const qsizetype fieldEnd = RecordFields::separatorPosition(record, 1);
    if (fieldEnd >= 0 && tokenStart > fieldEnd)
        return record;
    const qsizetype tokenEnd = record.indexOf(u'^', tokenStart + 1);
    qsizetype limit = tokenEnd < 0 ? record.size() : tokenEnd;
    if (fieldEnd >= 0 && fieldEnd < limit)
        limit = fieldEnd;
    qsizetype dollar = tokenStart;
    for (int k = 0; k < 4; ++k) {
        dollar = record.indexOf(u'$', dollar + 1);
        if (dollar < 0 || dollar >= limit)
            return record;
    }
    qsizetype subfieldEnd = record.indexOf(u'$', dollar + 1);
    if (subfieldEnd < 0 || subfieldEnd > limit)
        subfieldEnd = limit;
    QString marked = record;
    marked.replace(dollar + 1, subfieldEnd - dollar - 1, verdict);
    return marked;
}

QString lessonScore(int right, int tested)
{
    return LessonCounters::averageDigits(OrderingRules::percentCut(right, tested), 1);
}

} // namespace ChoiceRules
