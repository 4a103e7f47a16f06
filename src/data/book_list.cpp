// Book lists: lesson titles between "^" separators.
#include "data/book_list.h"

#include "platform/file_io.h"

namespace BookList {

namespace {

constexpr QChar Caret = u'^';

} // namespace

ProgramPath location(const QString &book)
{
    ProgramPath path(u"\\SETTING\\BookList");
    path.add(book, u".dat");
    return path;
}

QStringList titles(QStringView text)
{
    // The first character is stepped over without a look at it. "^A^B^" gives "A" (1 to 2) and "B"
    // (3 to 4); the search from 5 then finds nothing and ends the loop. An empty text never enters
    // it.
    QStringList list;
    qsizetype start = 1;
    while (start <= text.size()) {
        const qsizetype next = text.indexOf(Caret, start);
        if (next < 0)
            break;
        list.append(text.mid(start, next - start).toString());
        start = next + 1;
    }
    return list;
}

int titleCount(QStringView text)
{
    // Counts what titles() would return without building the list; the size test covers the empty
    // text and a lone "^".
    return text.size() < 2 ? 0 : int(text.mid(1).count(Caret));
}

bool isClosed(QStringView text)
{
    // A lone "^" is the opening one, so it does not count as closed.
    return text.size() >= 2 && text.endsWith(Caret);
}

QString read(const QString &book, bool *ok)
{
    bool read = false;
    QString text;
    const ResolvedPath path = location(book).find();
    if (path.ok())
        text = FileIo::readText(path.path, &read);
    if (ok)
        *ok = read;
    return read ? text : QString();
}

} // namespace BookList
