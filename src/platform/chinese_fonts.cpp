// ChineseFonts: simplified Chinese asked of the font configuration; the font files' mapped
// pages given back.
#include "platform/chinese_fonts.h"

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

#include <sys/mman.h>

namespace ChineseFonts {

void preferSimplified()
{
    if (qEnvironmentVariableIsEmpty("FC_LANG"))
        qputenv("FC_LANG", QByteArrayLiteral("zh-cn"));
}

void releaseMappedPages()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return;
    // "start-end perms offset dev inode path"
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields[1] != "r--p")
            continue; // never written: its pages are the file's, read again at will
        const QByteArray path = fields[5].toLower();
        if (!path.endsWith(".ttf") && !path.endsWith(".ttc") && !path.endsWith(".otf") && !path.endsWith(".otc"))
            continue;
        const QList<QByteArray> range = fields[0].split('-');
        bool okStart = false;
        bool okEnd = false;
        const quintptr start = range.value(0).toULongLong(&okStart, 16);
        const quintptr end = range.value(1).toULongLong(&okEnd, 16);
        if (!okStart || !okEnd || end <= start)
            continue;
        void *at = reinterpret_cast<void *>(start);
        madvise(at, end - start, MADV_RANDOM);
        madvise(at, end - start, MADV_DONTNEED);
    }
}

} // namespace ChineseFonts
