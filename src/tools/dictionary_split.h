// The dictionary split: a tagged dictionary source cut at its "<单词块>" markers into one
// entry text per block, named by the block's title.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace DictionarySplit {

// One block: its text (from the character after the marker's "<" up to the next marker)
// and its title (the text before the first "]", from the 19th character on; empty when the
// block has no "]" or too few characters before it).
struct Block
{
    QStringView text;
    QStringView title;
};

// Walks the source once, front to back, and hands each block to `take`. The first block
// starts at the source's second character; the text after the last marker is no block.
// Returns the number of blocks.
qsizetype forEachBlock(QStringView source, const std::function<void(const Block &)> &take);

// What a split wrote.
struct Result
{
    int written = 0;
    QStringList unnamed;     // blocks whose title cannot name a file (the title, or the block's start)
    QStringList failed;      // files that could not be written
};

// Writes each block + CR LF as plain text to <folder>/<first character of title>/<title>.txt,
// replacing the file a split before wrote; the letter folders are made. A title given by
// two blocks names the later block's file.
Result write(QStringView source, const QString &folder);

} // namespace DictionarySplit
