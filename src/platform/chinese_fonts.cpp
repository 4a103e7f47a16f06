// ChineseFonts: simplified Chinese asked of the font configuration; the font files' mapped
// pages given back.
#include "platform/chinese_fonts.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QIODevice>
#include <QtGlobal>

#include <cstdio>

#include <sys/mman.h>

namespace ChineseFonts {

void preferSimplified()
{
    if (qEnvironmentVariableIsEmpty("FC_LANG"))
        qputenv("FC_LANG", QByteArrayLiteral("zh-cn"));
}

namespace {

// Both calls leave every byte as it is whatever the range holds by now: the one reads later
// pages one at a time, the other reclaims clean file pages and would write anonymous ones
// to swap.
void release(quintptr start, quintptr end)
{
    if (end <= start)
        return;
    void *at = reinterpret_cast<void *>(start);
    madvise(at, end - start, MADV_RANDOM);
    madvise(at, end - start, MADV_PAGEOUT);
}

bool isFontFile(QByteArrayView path)
{
    for (const char *ending : {".ttf", ".ttc", ".otf", ".otc"}) {
        if (path.size() > 4 && qstrnicmp(path.data() + path.size() - 4, ending, 4) == 0)
            return true;
    }
    return false;
}

} // namespace

void releaseMappedPages()
{
    // The mappings alone: no page of theirs is looked at, so the short listing does.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (maps.open(QIODevice::ReadOnly))
        releaseMappedPages(maps);
}

void releaseMappedPages(QIODevice &listing)
{
    // Each mapping: "start-end perms offset dev inode path" (in smaps followed by "Key: value
    // kB" lines). Read a line at a time into one buffer; only a font's line is parsed.
    char line[4096];
    qint64 length = 0;
    while ((length = listing.readLine(line, sizeof line)) > 0) {
        QByteArrayView text(line, length);
        while (!text.isEmpty() && (text.back() == '\n' || text.back() == ' '))
            text.chop(1);
        const qsizetype slash = text.lastIndexOf('/');
        if (slash < 0 || !isFontFile(text.sliced(slash)))
            continue;
        unsigned long start = 0;
        unsigned long end = 0;
        char perms[8] = {};
        if (std::sscanf(line, "%lx-%lx %7s", &start, &end, perms) == 3 && qstrcmp(perms, "r--p") == 0)
            release(quintptr(start), quintptr(end));
    }
}

} // namespace ChineseFonts
