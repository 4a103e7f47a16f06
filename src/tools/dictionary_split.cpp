// The dictionary split, one forward scan over the source.
#include "tools/dictionary_split.h"

#include "platform/program_folder.h"
#include "platform/text_codec.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <cstdio>

namespace DictionarySplit {

namespace {

constexpr QStringView Marker = u"<单词块>";
constexpr qsizetype TitleOffset = 18; // the title starts at the block's 19th character

QStringView titleOf(QStringView block)
{
    const qsizetype bracket = block.indexOf(u']');
    if (bracket <= TitleOffset)
        return {};
    return block.mid(TitleOffset, bracket - TitleOffset);
}

// An entry file written under a temporary name and renamed over the one a split before
// wrote, so a file of the final name is always whole, and a split that stops half-way is
// simply run again. Twenty thousand of them are written without a sync each: the source
// they come from stays, and a lost file is made again by the next split.
bool writeEntryFile(const QString &path, const QByteArray &bytes)
{
    const QString part = path + QStringLiteral(".part");
    QFile file(part);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    // rename() replaces the old file in one step; QFile::rename would refuse an existing one.
    if (!written || std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(part);
        return false;
    }
    return true;
}

} // namespace

qsizetype forEachBlock(QStringView source, const std::function<void(const Block &)> &take)
{
    qsizetype count = 0;
    qsizetype from = 0; // the position: the first character, then each marker found
    for (;;) {
        const qsizetype marker = source.indexOf(Marker, from + 1);
        if (marker < 0)
            break;
        const QStringView block = source.mid(from + 1, marker - from - 1);
        take(Block{block, titleOf(block)});
        ++count;
        from = marker;
    }
    return count;
}

Result write(QStringView source, const QString &folder)
{
    Result result;
    QSet<QString> madeFolders;
    forEachBlock(source, [&](const Block &block) {
        const QString title = block.title.toString();
        const QString letter = title.left(1);
        if (!ProgramFolder::isSafeComponent(title) || !ProgramFolder::isSafeComponent(letter)) {
            result.unnamed.append(title.isEmpty() ? block.text.left(40).toString().simplified() : title);
            return;
        }
        const QString dir = folder + u'/' + letter;
        if (!madeFolders.contains(letter)) {
            QDir().mkpath(dir);
            madeFolders.insert(letter);
        }
        const QString path = dir + u'/' + title + QStringLiteral(".txt");
        if (writeEntryFile(path, TextCodec::encodeCp936(block.text.toString() + QStringLiteral("\r\n"))))
            ++result.written;
        else
            result.failed.append(QDir::toNativeSeparators(path));
    });
    return result;
}

} // namespace DictionarySplit
