// Fuzz target: the favourites file lf.dll (an RTF document of "book/lesson#node" records):
// its records, the entry each shows with its book and lesson, and a lesson added to the
// list. The list written back reads the same, and a lesson once added is found.
#include "fuzz_support.h"

#include "library/favourites.h"

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = Fuzz::fileText(data, size);
    const QStringList records = Favourites::records(text);
    for (const QString &record : records) {
        FUZZ_CHECK(!record.contains(u'*') && !record.trimmed().isEmpty());
        const QString entry = Favourites::shownEntry(record);
        FUZZ_CHECK(record.startsWith(entry));
        const QString book = Favourites::bookOf(entry);
        const QString lesson = Favourites::lessonOf(entry);
        if (entry.contains(u'/'))
            FUZZ_CHECK(book + u'/' + lesson == entry);
    }
    const QString joined = Favourites::join(records);
    FUZZ_CHECK(Favourites::records(joined) == records);

    const QString added = Favourites::record(QStringLiteral("日常口语入门"), QStringLiteral("第3课 问路"), 12);
    const QString withAdded = Favourites::join(QStringList(records) << added);
    FUZZ_CHECK(Favourites::contains(withAdded, QStringLiteral("第3课 问路"), 12));
    FUZZ_CHECK(Favourites::records(withAdded).size() == records.size() + 1);
    return 0;
}
