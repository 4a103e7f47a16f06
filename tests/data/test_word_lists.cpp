// The word lists read at start: every file whole, the five-star list appended to grade 2,
// missing files empty.
#include "data/word_lists.h"

#include "data_folder_fixture.h"
#include "platform/file_io.h"

#include <gtest/gtest.h>

namespace {

class WordListFiles : public DataFolderTest
{
};

TEST_F(WordListFiles, EveryFileIsReadWhole)
{
    // Each file gets its own number in its text, so two files read into each other's place would
    // be noticed. File n belongs to element n - 1 of its array.
    for (int n = 1; n <= 5; ++n)
        writeCp936(QStringLiteral("SETTING/Level/%1.dat").arg(n), QStringLiteral("$level%1$word$\r\n").arg(n));
    for (int n = 1; n <= 7; ++n)
        writeCp936(QStringLiteral("SETTING/Level/S%1.dat").arg(n), QStringLiteral("$sort%1$").arg(n));
    const QString dictionary = u8("*ship#ʃɪp#n. 船；舰#3*\r\nsea#siː#n. 海#5*\r\n");
    writeCp936(QStringLiteral("SETTING/lib.dll"), dictionary);
    writeCp936(QStringLiteral("SETTING/wg.dll"), u8("$look after$照顾$"));
    writeCp936(QStringLiteral("DICTSRC.da3"), QStringLiteral("source"));

    const WordLists lists = WordLists::read();
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(lists.WordLevel[n - 1], QStringLiteral("$level%1$word$\r\n").arg(n)) << n;
    EXPECT_EQ(lists.WordSort[0], QStringLiteral("$sort1$"));
    // The five-star list is joined on as it is, without a separator: "$sort2$" followed by
    // "$level5$word$" gives "$$" in the middle. WordLevel[4] still holds the same list by itself.
    EXPECT_EQ(lists.WordSort[1], QStringLiteral("$sort2$$level5$word$\r\n")) << "grade 2 ends with the five-star list";
    for (int n = 3; n <= 7; ++n)
        EXPECT_EQ(lists.WordSort[n - 1], QStringLiteral("$sort%1$").arg(n)) << n;
    // The dictionary is not a member of the lists that were read. Only its path comes from
    // WordLists, and the text is read through that path.
    EXPECT_EQ(FileIo::readText(WordLists::dictionaryPath()), dictionary)
        << "IPA outside GBK and line breaks survive";
    EXPECT_EQ(WordLists::phrases(), u8("$look after$照顾$"));
    EXPECT_EQ(WordLists::strSend(), QStringLiteral("source")) << "the dictionary source is read when asked for";
}

TEST_F(WordListFiles, MissingFilesReadEmpty)
{
    // Only the five-star list, in a lower-case folder.
    writeCp936(QStringLiteral("setting/level/5.dat"), QStringLiteral("$five$"));
    // The folder was made as "setting/level", so the read has to find it whatever the case of the
    // names, also on a file system where case matters.
    const WordLists lists = WordLists::read();
    EXPECT_EQ(lists.WordLevel[4], QStringLiteral("$five$"));
    EXPECT_EQ(lists.WordSort[1], QStringLiteral("$five$")) << "a missing grade 2 is exactly the five-star list";
    for (int n : {0, 1, 2, 3})
        EXPECT_TRUE(lists.WordLevel[n].isEmpty()) << n;
    // Index 1 is left out here and index 4 in the loop above, because those two hold the five-star
    // list.
    for (int n : {0, 2, 3, 4, 5, 6})
        EXPECT_TRUE(lists.WordSort[n].isEmpty()) << n;
    EXPECT_TRUE(FileIo::readText(WordLists::dictionaryPath()).isEmpty());
    EXPECT_TRUE(WordLists::phrases().isEmpty());
    EXPECT_TRUE(WordLists::strSend().isEmpty());
}

} // namespace
