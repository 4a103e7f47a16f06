// Fuzz target: the authoring tools' dictionary source DICTSRC.da3, cut at its "<单词块>"
// markers into one entry file per block in a fresh folder. Every block is written or
// refused by its title, and an entry file holds the last block of its title.
#include "fuzz_support.h"

#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "platform/text_codec.h"
#include "tools/dictionary_split.h"

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString source = Fuzz::fileText(data, size);
    QStringList blocks;
    QStringList titles;
    const qsizetype count = DictionarySplit::forEachBlock(source, [&](const DictionarySplit::Block &block) {
        FUZZ_CHECK(block.text.contains(block.title));
        blocks.append(block.text.toString());
        titles.append(block.title.toString());
    });
    FUZZ_CHECK(count == blocks.size());
    if (count > 64)
        return 0; // a file each: enough blocks to see the rule at work

    const QString folder = Fuzz::freshProgramFolder() + QStringLiteral("/Dic");
    const DictionarySplit::Result result = DictionarySplit::write(source, folder);
    FUZZ_CHECK(result.written + result.unnamed.size() + result.failed.size() == count);
    FUZZ_CHECK(result.failed.isEmpty() || result.written < count);
    // A later block of a title replaces the file of the one before.
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const QString &title = titles[i];
        if (!ProgramFolder::isSafeComponent(title) || !ProgramFolder::isSafeComponent(title.left(1))
            || titles.lastIndexOf(title) != i)
            continue;
        bool read = false;
        const QByteArray bytes = FileIo::readWhole(folder + u'/' + title.left(1) + u'/' + title + QStringLiteral(".txt"), &read);
        if (!read)
            continue; // a name the file system cannot take (too long): counted as failed
        FUZZ_CHECK(bytes == TextCodec::encodeCp936(blocks[i] + QStringLiteral("\r\n")));
    }
    return 0;
}
