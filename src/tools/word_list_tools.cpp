// The word-list tools of the developer window.
#include "tools/word_list_tools.h"

namespace WordListTools {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// "cat[n]" gives "cat"; an entry that starts with "[" gives an empty string, and callers keep it
// as an entry.
QString cutAtBracket(const QString &entry)
{
    const qsizetype at = entry.indexOf(u'[');
    return at < 0 ? entry : entry.left(at);
}

} // namespace

QStringList entries(const QString &text)
{
    QStringList out;
    if (text.isEmpty())
        return out;
    qsizetype from = 0; // the opening separator
    for (;;) {
        // The search starts one past the last separator, so position 0 is never tested: "$a$b$c"
        // gives "a" and "b", and "$$" gives one empty entry.
        const qsizetype next = text.indexOf(u'$', from + 1);
        if (next < 0)
            break;
        out.append(text.mid(from + 1, next - from - 1));
        from = next;
    }
    return out;
}

QString bareWords(const QString &entryList)
{
    QString out = QStringLiteral("$");
    for (const QString &entry : entries(entryList))
        out += cutAtBracket(entry) + u'$';
    return out;
}

QString levelOneCleaned(const QString &levelList)
{
    // Works on a copy, as remove() edits in place. "x$", CR LF, "$y$" becomes "$x$y$"; a line
    // break with no "$" after it stays.
    return u'$' + QString(levelList).remove(CrLf + u'$');
}

QString levelThreeWords(const QString &levelList)
{
    QString out = QStringLiteral("$");
    for (const QString &entry : entries(QString(levelList).replace(CrLf, QStringLiteral("$")))) {
        // The bracket goes first, so a dot inside it can't be taken for the number's: "2.dog[n.]"
        // gives "dog", "cat[n.]" gives "cat".
        QString word = cutAtBracket(entry);
        const qsizetype dot = word.indexOf(u'.');
        if (dot >= 0)
            word = word.mid(dot + 1);
        out += word + u'$';
    }
    return out;
}

QString phraseList(const QString &dictionary)
{
    QString out = QStringLiteral("$");
    for (const QString &entry : entries(dictionary)) {
        // Tested after the cut, so a blank or hyphen inside the brackets doesn't make a phrase.
        const QString head = cutAtBracket(entry);
        if (head.contains(u'-') || head.contains(u' '))
            out += head + QStringLiteral("[]$");
    }
    return out;
}

QString titleList(const QString &lines)
{
    QString text = u'^' + lines;
    // Each replace is a single pass: four breaks fold to two, then one, but five fold to three,
    // then two, which leaves an empty title.
    text.replace(CrLf + CrLf + CrLf, CrLf);
    text.replace(CrLf + CrLf, CrLf);
    text.replace(CrLf, QStringLiteral("^"));
    return text + u'^';
}

QStringList titles(const QString &list)
{
    QStringList parts = list.split(u'^');
    // Titles lie between the first and the last "^".
    if (parts.size() < 2)
        return {};
    parts.removeFirst();
    parts.removeLast();
    return parts;
}

QString reversedInto(const QString &before, const QStringList &titles)
{
    QString out = before;
    // The signed index lets an empty list skip the loop. "x^" with titles "a" and "b" gives
    // "^x^b^a^".
    for (qsizetype i = titles.size() - 1; i >= 0; --i)
        out += titles.at(i) + u'^';
    return u'^' + out;
}

} // namespace WordListTools
