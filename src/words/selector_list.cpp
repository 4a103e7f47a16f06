// SelectorList: the selector's headword list and the marks written back from it.
#include "words/selector_list.h"

#include "data/shown_records.h"
#include "words/level_lookup.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <utility>

namespace SelectorList {

namespace {

constexpr QChar Dollar = u'$';
constexpr QChar Caret = u'^';
constexpr QChar Star = u'*';
constexpr QChar Hash = u'#';
const QString Mark = QStringLiteral("◆");

// A word token of a record's English field: its headword and where its mark field lies.
// `closed` is false for a token whose mark field is not followed by a "$" (it has only
// two "$"): such a token carries no mark and takes none.
struct Token
{
    QString headword;
    qsizetype markStart = 0;
    qsizetype markLength = 0;
    bool closed = false;
};

QList<Token> tokensOf(const QString &record)
{
    QList<Token> tokens;
    qsizetype end = record.indexOf(Hash);
    if (end < 0)
        end = record.size();
    qsizetype start = 0;
    while (start < end) {
        qsizetype next = record.indexOf(Caret, start);
        if (next < 0 || next > end)
            next = end;
        const qsizetype first = record.indexOf(Dollar, start);
        if (first >= 0 && first < next) {
            const qsizetype second = record.indexOf(Dollar, first + 1);
            if (second >= 0 && second < next) {
                qsizetype third = record.indexOf(Dollar, second + 1);
                Token token;
                token.headword = record.mid(first + 1, second - first - 1);
                token.closed = third >= 0 && third < next;
                if (!token.closed)
                    third = next;
                token.markStart = second + 1;
                token.markLength = third - second - 1;
                tokens << token;
            }
        }
        start = next + 1;
    }
    return tokens;
}

QString markOf(const QString &record, const Token &token)
{
    return record.mid(token.markStart, token.markLength);
}

bool isMarked(const QString &record, const Token &token)
{
    return token.closed && markOf(record, token) == Mark;
}

// Every marked token of `word` in the record unmarked; whether any was.
bool unmarkAll(QString &record, const QString &word)
{
    const QList<Token> tokens = tokensOf(record);
    bool changed = false;
    for (qsizetype i = tokens.size() - 1; i >= 0; --i) {
        const Token &t = tokens[i];
        if (t.headword == word && isMarked(record, t)) {
            record.remove(t.markStart, t.markLength);
            changed = true;
        }
    }
    return changed;
}

// The first unmarked token of `word` in the record marked; whether there was one.
bool markFirst(QString &record, const QString &word)
{
    for (const Token &t : tokensOf(record)) {
        if (t.headword == word && t.closed && t.markLength == 0) {
            record.insert(t.markStart, Mark);
            return true;
        }
    }
    return false;
}

bool holdsMark(const QString &record, const QString &word)
{
    const QList<Token> tokens = tokensOf(record);
    return std::any_of(tokens.begin(), tokens.end(),
                       [&](const Token &t) { return t.headword == word && isMarked(record, t); });
}

// The records of a lesson text: the pieces between its "*". The piece before the first
// "*" and the one after the last are no records and are never changed.
QStringList piecesOf(const QString &lessonText)
{
    return lessonText.split(Star);
}

struct Tag
{
    const char16_t *tag;
    const char16_t *key;
};

constexpr std::array<Tag, 5> FrequencyTags = {{
    {u"[一星级]", u":A"}, {u"[二星级]", u":B"}, {u"[三星级]", u":C"}, {u"[四星级]", u":D"}, {u"[五星级]", u":E"},
}};
constexpr Tag FrequencyOther = {u"[其他]", u":F"};
constexpr std::array<Tag, 7> GradeTags = {{
    {u"[初中]", u":G"}, {u"[高中]", u":F"}, {u"[四级]", u":E"}, {u"[六级]", u":D"},
    {u"[雅思]", u":C"}, {u"[托福]", u":B"}, {u"[GRE]", u":A"},
}};
constexpr Tag GradeOther = {u"[其他]", u":H"};

Tag tagOf(const WordLevels::FoldedLists &lists, const QString &headword, Grouping grouping)
{
    if (grouping == Grouping::Untagged)
        return {u"[]", u""};
    if (grouping == Grouping::Frequency) {
        const int level = lists.level(headword); // five stars first, as the table tests them
        return level ? FrequencyTags[level - 1] : FrequencyOther;
    }
    const int grade = lists.grade(headword); // 初中 first
    return grade ? GradeTags[grade - 1] : GradeOther;
}

} // namespace

QList<Item> build(const QString &lessonText, const WordLevels::FoldedLists &lists, Grouping grouping)
{
    QList<Item> items;
    QSet<QString> listed;
    QSet<QString> marked;
    const QStringList pieces = piecesOf(lessonText);
    for (qsizetype p = 1; p + 1 < pieces.size(); ++p) {
        const QString &record = pieces[p];
        for (const Token &t : tokensOf(record)) {
            if (t.headword.isEmpty())
                continue;
            if (isMarked(record, t))
                marked.insert(t.headword);
            if (listed.contains(t.headword))
                continue;
            listed.insert(t.headword);
            const Tag tag = tagOf(lists, t.headword, grouping);
            items << Item{QString::fromUtf16(tag.key), QString::fromUtf16(tag.tag), t.headword, false};
        }
    }
    // The sorted staging list: "<key>\<tag><headword>" ascending without regard to case,
    // each entry folded once rather than at every comparison.
    QList<std::pair<QString, qsizetype>> staging;
    staging.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        staging.append({(items[i].key + u'\\' + items[i].text()).toCaseFolded(), i});
    std::stable_sort(staging.begin(), staging.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<Item> sorted;
    sorted.reserve(items.size());
    for (const auto &[text, i] : staging) {
        sorted.append(items[i]);
        sorted.last().checked = marked.contains(sorted.last().headword);
    }
    return sorted;
}

QString wordOf(const QString &line)
{
    const qsizetype bracket = line.indexOf(u']');
    return bracket < 0 ? QString() : line.mid(bracket + 1);
}

QString applied(const QString &lessonText, const QList<Choice> &choices)
{
    QStringList pieces = piecesOf(lessonText);
    // The records that hold each headword, in lesson order, so a word touches only those.
    QHash<QString, QList<qsizetype>> holders;
    for (qsizetype p = 1; p + 1 < pieces.size(); ++p) {
        for (const Token &t : tokensOf(pieces[p])) {
            QList<qsizetype> &list = holders[t.headword];
            if (list.isEmpty() || list.last() != p)
                list << p;
        }
    }
    for (const Choice &choice : choices) {
        const QList<qsizetype> records = holders.value(choice.word);
        for (qsizetype p : records)
            unmarkAll(pieces[p], choice.word);
        if (!choice.checked)
            continue;
        for (qsizetype p : records)
            if (markFirst(pieces[p], choice.word))
                break;
    }
    return pieces.join(Star);
}

void apply(ShownRecords &records, const QList<Choice> &choices)
{
    for (const Choice &choice : choices) {
        if (!choice.checked) {
            for (int n = 1; n <= records.wholeCount(); ++n) {
                QString record = records.wholeLesson().at(n - 1);
                if (unmarkAll(record, choice.word))
                    records.setWholeRecord(n, record);
            }
            continue;
        }
        bool marked = false;
        for (int f = 1; f <= records.count() && !marked; ++f)
            marked = holdsMark(records.record(f), choice.word);
        for (int f = 1; f <= records.count() && !marked; ++f) {
            QString record = records.record(f);
            if (markFirst(record, choice.word)) {
                records.setRecord(f, record);
                marked = true;
            }
        }
    }
}

} // namespace SelectorList
