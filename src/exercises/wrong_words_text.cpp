// WrongWords: the wrong-word text and the new-word marks of the wrong-word window.
#include "exercises/wrong_words_text.h"

#include "platform/number_text.h"

#include <algorithm>

namespace WrongWords {

namespace {

constexpr QChar Dollar = u'$';

// A headword the format can hold: not empty, none of its separators.
bool usable(const QString &word)
{
    return !word.isEmpty() && !word.contains(Dollar) && !word.contains(u'[') && !word.contains(u']');
}

QString unmarkedToken(const QString &word) { return Dollar + word + Dollar + Dollar; }
QString markedToken(const QString &word) { return Dollar + word + Dollar + NewWordMark.toString() + Dollar; }

} // namespace

ProgramPath location(const QString &book, int lessonIndex)
{
    ProgramPath path(u"\\Book");
    path.add(book).add(NumberText::str(lessonIndex), u".wro");
    return path;
}

QString counted(const QString &text, const QString &headword)
{
    QString t = text.isEmpty() ? Empty.toString() : text;
    if (!usable(headword))
        return t;
    // The bracket before and the "$" after the headword make the search match it whole: "]go$" is
    // not found in "]ago$" or "]gone$".
    const QString tail = u']' + headword + Dollar;
    // The entry's "]" follows its count, which follows the "[" just after a "$".
    qsizetype p = -1;
    qsizetype q = -1;
    // A hit counts only when its "[" directly follows a "$" and no other "$" lies between that
    // bracket and the hit; otherwise the search goes on one character later.
    for (qsizetype from = 0; (p = t.indexOf(tail, from)) >= 0; from = p + 1) {
        q = t.lastIndexOf(u'[', p);
        if (q > 0 && t.at(q - 1) == Dollar && t.indexOf(Dollar, q) > p)
            break;
    }
    if (p < 0)
        return t + u'[' + QString::number(1) + tail;
    // In "$[3]go$" q is 1 and p is 3, so the digits between them read 3 and the text becomes
    // "$[4]go$". The entry keeps its place in the list.
    const qint64 old = NumberText::valInt(QStringView(t).mid(q + 1, p - q - 1));
    // A count of many digits reads as the largest whole number: it is not raised past it.
    const qint64 next = old < MaxCount ? old + 1 : qint64(MaxCount);
    // The lower bound turns a count that reads as negative into 1.
    return t.left(q + 1) + QString::number(std::max<qint64>(next, 1)) + t.mid(p);
}

QStringList entries(const QString &text)
{
    QStringList found;
    qsizetype start = text.indexOf(Dollar);
    while (start >= 0) {
        const qsizetype end = text.indexOf(Dollar, start + 1);
        if (end < 0)
            break;
        if (end > start + 1)
            found.append(text.mid(start + 1, end - start - 1));
        // The closing "$" of one entry is also the opening one of the next, so the search resumes
        // on it, not after it. Two adjacent "$" enclose nothing and add no entry.
        start = end;
    }
    return found;
}

QStringList byCount(const QStringList &list)
{
    QStringList sorted = list;
    // Whole entries are compared as text, count included. This puts high counts first only while
    // counts have one digit: "[10]go" would sort below "[9]go".
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded > 0 : QString::compare(a, b, Qt::CaseSensitive) > 0;
    });
    return sorted;
}

QString headword(const QString &entry)
{
    const qsizetype close = entry.indexOf(u']');
    // Without the test, a missing bracket (-1) would make mid(0) return the whole entry as its
    // headword.
    return close < 0 ? QString() : entry.mid(close + 1);
}

bool isNewWordIn(QStringView lessonText, const QString &word)
{
    return usable(word) && lessonText.contains(markedToken(word));
}

QString withNewWord(const QString &record, const QString &word, bool *marked)
{
    // The token is found only with an empty field after the headword: "$go$$" becomes "$go$◆$". A
    // token already marked does not match, so a second call marks the next plain one, if there is
    // one.
    const qsizetype at = usable(word) ? record.indexOf(unmarkedToken(word)) : -1;
    if (marked)
        *marked = at >= 0;
    if (at < 0)
        return record;
    QString result = record;
    return result.replace(at, unmarkedToken(word).size(), markedToken(word));
}

QString withoutNewWord(const QString &record, const QString &word)
{
    if (!usable(word))
        return record;
    QString result = record;
    // Unlike the marking, which changes one token, this replaces every match in the record.
    return result.replace(markedToken(word), unmarkedToken(word));
}

} // namespace WrongWords
