// The dictionary split, one forward scan over the source.
#include "tools/dictionary_split.h"

#include "platform/file_io.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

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
        if (QFileInfo::exists(path)) {
            ++result.existing;
            return;
        }
        if (FileIo::writePlainText(path, block.text.toString() + QStringLiteral("\r\n")))
            ++result.written;
        else
            result.failed.append(QDir::toNativeSeparators(path));
    });
    return result;
}

} // namespace DictionarySplit
