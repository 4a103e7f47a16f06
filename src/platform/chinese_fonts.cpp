// ChineseFonts: simplified Chinese asked of the font configuration; the font files' mapped
// pages given back.
#include "platform/chinese_fonts.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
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

// A mapping of /proc/self/smaps that may be given back: read-only, of a font file, and
// without a page of its own (every page still the file's).
struct FontMapping
{
    quintptr start = 0;
    quintptr end = 0;
    bool font = false;
    bool ownPages = false;
};

void release(const FontMapping &m)
{
    if (!m.font || m.ownPages || m.end <= m.start)
        return;
    void *at = reinterpret_cast<void *>(m.start);
    madvise(at, m.end - m.start, MADV_RANDOM);
    madvise(at, m.end - m.start, MADV_DONTNEED);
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
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return;
    // Each mapping: "start-end perms offset dev inode path", then "Key: value kB" lines.
    // Read a line at a time into one buffer: the whole listing is megabytes of text.
    FontMapping current;
    char line[4096];
    qint64 length = 0;
    while ((length = smaps.readLine(line, sizeof line)) > 0) {
        QByteArrayView text(line, length);
        while (!text.isEmpty() && (text.back() == '\n' || text.back() == ' '))
            text.chop(1);
        unsigned long start = 0;
        unsigned long end = 0;
        char perms[8] = {};
        if (std::sscanf(line, "%lx-%lx %7s", &start, &end, perms) == 3) {
            release(current);
            const qsizetype slash = text.lastIndexOf('/');
            current = {quintptr(start), quintptr(end),
                       qstrcmp(perms, "r--p") == 0 && slash >= 0 && isFontFile(text.sliced(slash)), false};
        } else if (text.startsWith("Anonymous:")) {
            unsigned long kb = 0;
            if (std::sscanf(line, "Anonymous: %lu", &kb) != 1 || kb > 0)
                current.ownPages = true; // written once: its pages are not the file's any more
        }
    }
    release(current);
}

} // namespace ChineseFonts
