// Book list texts: titles between "^" separators.
#include "library/book_list_titles.h"

#include "platform/file_io.h"
#include "platform/program_folder.h"

BookListTitles BookListTitles::parse(const QString &text)
{
    BookListTitles list;
    if (text.isEmpty())
        return list;
    qsizetype start = 1; // just past the opening separator
    for (;;) {
        const qsizetype next = text.indexOf(QLatin1Char('^'), start);
        if (next < 0)
            break;
        list.titles.append(text.mid(start, next - start));
        start = next + 1;
        // In "^A^B^" the second title ends at index 4, so start becomes 5, the text size, and the
        // list is closed; "^A^B" leaves by the failed search instead, with only A taken.
        if (start == text.size()) {
            list.closed = true;
            break;
        }
    }
    return list;
}

int BookListTitles::count(const QString &text)
{
    if (text.size() < 2)
        return 0;
    // Skipping the first character keeps this equal to the number of titles parse gives: 2 for
    // "^A^B^", 1 for "^A^B".
    return int(QStringView(text).mid(1).count(QLatin1Char('^')));
}

namespace BookListFile {

QString read(const QString &book, bool *ok)
{
    const ResolvedPath path = ProgramPath(u"\\SETTING\\BookList").add(book, u".dat").find();
    bool read = false;
    QString text;
    // Without a resolved path nothing is opened and read stays false.
    if (path.ok())
        text = FileIo::readText(path.path, &read);
    if (ok)
        *ok = read;
    return text;
}

} // namespace BookListFile
