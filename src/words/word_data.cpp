// Word study records: finding a word's record and counting one study.
#include "words/word_data.h"

#include "data/study_tallies.h"
#include "platform/number_text.h"

namespace WordStudyRecords {

namespace {

constexpr QChar Star = u'*';
constexpr QChar Dollar = u'$';

// The span of word's record in the tally: from just after its "*" to the next "*".
struct Span
{
    qsizetype start = -1;
    qsizetype length = 0;
};

Span locate(const QString &tally, const QString &word)
{
    const qsizetype at = tally.indexOf(Star + word + Dollar);
    if (at < 0)
        return {};
    const qsizetype start = at + 1;
    qsizetype end = tally.indexOf(Star, start);
    if (end < 0)
        end = tally.size();
    return {start, end - start};
}

Record parse(const QString &text)
{
    Record record;
    record.word = text.section(Dollar, 0, 0);
    record.count = int(NumberText::valInt(text.section(Dollar, 1, 1)));
    record.mark = text.section(Dollar, 2, 2);
    record.place = text.section(Dollar, 3, 3);
    return record;
}

} // namespace

std::optional<Record> find(const QString &tally, const QString &word)
{
    const Span span = locate(tally, word);
    if (span.start < 0)
        return std::nullopt;
    return parse(tally.mid(span.start, span.length));
}

Counted add(QString &tally, QString &today, QString &lastWord, const QString &word, const QString &mark,
            const QString &bookCode, int lesson)
{
    Counted result;
    if (word == lastWord)
        return result;
    lastWord = word;
    result.counted = true;
    if (tally.isEmpty())
        tally = Star;

    const Span span = locate(tally, word);
    if (span.start < 0) {
        StudyTally::appendEntry(tally, word + QStringLiteral("$1$") + mark + Dollar + bookCode + u'\\'
                                           + NumberText::str(lesson) + QStringLiteral("$$$$"));
        result.created = true;
        result.count = 1;
    } else {
        const QString old = tally.mid(span.start, span.length);
        const Record record = parse(old);
        result.count = record.count + 1;
        const QString keptMark = record.mark == QStringLiteral("◆") ? record.mark : mark;
        // The record from its third "$" on: the place and the empty fields, unchanged.
        qsizetype third = -1;
        for (int n = 0; n < 3; ++n) {
            third = old.indexOf(Dollar, third + 1);
            if (third < 0)
                break;
        }
        const QString rest = third < 0 ? QStringLiteral("$") : old.mid(third);
        tally.replace(span.start, span.length,
                      word + Dollar + NumberText::str(result.count) + Dollar + keptMark + rest);
    }

    if (!StudyTally::containsEntry(today, word)) {
        StudyTally::appendEntry(today, word);
        result.newToday = true;
    }
    return result;
}

} // namespace WordStudyRecords
