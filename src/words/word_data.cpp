// Word study records: finding a word's record and counting one study.
#include "words/word_data.h"

#include "data/study_tallies.h"
#include "platform/number_text.h"

#include <algorithm>
#include <limits>

namespace WordStudyRecords {

namespace {

constexpr QChar Star = u'*';
constexpr QChar Dollar = u'$';

// The span of word's record in the tally: from just after its "*" to the next "*".
struct Span
{
    // A negative start means that the word has no record.
    qsizetype start = -1;
    qsizetype length = 0;
};

// Searching with both the "*" and the "$" keeps "apple" from matching inside "pineapple" or
// "apples". In "*cat$2$$*" the record of "cat" starts at 1 and is 7 long. A last record without a
// closing "*" runs to the end of the tally.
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

// A stored count within the range of a count: a damaged file's count of many digits reads
// as the largest one instead of wrapping round.
int countOf(const QString &text)
{
    return int(std::clamp<qint64>(NumberText::valInt(text), std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

// One more study; the largest count stays as it is.
int raised(int count)
{
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

// Missing fields read as empty text. Fields after the place are not kept in Record, so code that
// rewrites a record carries them over with afterMark instead of rebuilding it from here.
Record parse(const QString &text)
{
    Record record;
    record.word = text.section(Dollar, 0, 0);
    record.count = countOf(text.section(Dollar, 1, 1));
    record.mark = text.section(Dollar, 2, 2);
    record.place = text.section(Dollar, 3, 3);
    return record;
}

// The record from its third "$" on (the place and the empty fields), or "$" when it has
// fewer.
QString afterMark(const QString &record)
{
    // Starting at -1 makes the first search begin at 0. "cat$2$◆$B\1$$$$" gives "$B\1$$$$", while
    // "cat$2" gives "$".
    qsizetype third = -1;
    for (int n = 0; n < 3; ++n) {
        third = record.indexOf(Dollar, third + 1);
        if (third < 0)
            return QStringLiteral("$");
    }
    return record.mid(third);
}

} // namespace

// One "*" closes a record and opens the next, so "*a$1*b$2*" gives "a$1" and "b$2". Text after the
// last "*" is not returned.
QList<QString> recordTexts(const QString &tally)
{
    QList<QString> texts;
    qsizetype star = tally.indexOf(Star);
    while (star >= 0) {
        const qsizetype next = tally.indexOf(Star, star + 1);
        if (next < 0)
            break;
        texts << tally.mid(star + 1, next - star - 1);
        star = next;
    }
    return texts;
}

QList<Record> all(const QString &tally)
{
    QList<Record> records;
    for (const QString &text : recordTexts(tally))
        records << parse(text);
    return records;
}

bool isLearned(const QString &recordText)
{
    return recordText.contains(u'◆');
}

// Only an existing record is changed; an unknown word leaves the tally as it is. A record with
// count 2 gets count 3 and the mark "◆", and keeps its place and trailing fields.
std::optional<Record> studied(QString &tally, const QString &word)
{
    const Span span = locate(tally, word);
    if (span.start < 0)
        return std::nullopt;
    const QString old = tally.mid(span.start, span.length);
    const int count = raised(countOf(old.section(Dollar, 1, 1)));
    const QString now = word + Dollar + NumberText::str(count) + Dollar + u'◆' + afterMark(old);
    tally.replace(span.start, span.length, now);
    return parse(now);
}

std::optional<Record> unmarked(QString &tally, const QString &word)
{
    const Span span = locate(tally, word);
    if (span.start < 0)
        return std::nullopt;
    // Removes the mark from the whole record and not just its mark field, because isLearned
    // searches the whole text.
    const QString now = tally.mid(span.start, span.length).remove(u'◆');
    tally.replace(span.start, span.length, now);
    return parse(now);
}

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
    // Repeats in a row count once: cat, cat, dog, cat counts "cat" twice. The caller has to keep
    // lastWord between calls for this to work.
    if (word == lastWord)
        return result;
    lastWord = word;
    result.counted = true;
    // locate needs a "*" before the word, so the first record would not be found again without
    // this one.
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
        result.count = raised(record.count);
        // A "◆" once set survives later studies; any other mark is replaced by the one passed in.
        // The place stays that of the first study.
        const QString keptMark = record.mark == QStringLiteral("◆") ? record.mark : mark;
        tally.replace(span.start, span.length,
                      word + Dollar + NumberText::str(result.count) + Dollar + keptMark + afterMark(old));
    }

    // Independent of created: a word with an old record still counts as new today at its first
    // study in today's list.
    if (!StudyTally::containsEntry(today, word)) {
        StudyTally::appendEntry(today, word);
        result.newToday = true;
    }
    return result;
}

} // namespace WordStudyRecords
