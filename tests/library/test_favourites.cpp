// The favourites file: reading its records from intact and damaged texts, adding with the
// duplicate test, and deleting exactly the chosen record from the file as it is now.
#include "library_fixture.h"

#include "library/favourites.h"
#include "platform/file_io.h"

#include <gtest/gtest.h>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

QStringList u8List(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *item : items)
        list << u8(item);
    return list;
}

} // namespace

struct RecordsRow
{
    const char *what;
    const char *text;
    // An initializer_list refers to its elements without owning them. They live as long as the
    // rows array below, so a copy of a row must not outlive that array.
    std::initializer_list<const char *> records;
};

// The stars separate the records, and a missing star at either end loses nothing. The line break
// after the last star must not turn into a record of its own.
TEST(Favourites, RecordsOfIntactAndDamagedTexts)
{
    const RecordsRow rows[] = {
        {"the empty list", "*", {}},
        {"an empty text", "", {}},
        {"two records in the order added", "*书A/第1课#80*书B/第2课#84*", {"书A/第1课#80", "书B/第2课#84"}},
        {"the last record without its closing star", "*书A/第1课#80*书B/第2课#84", {"书A/第1课#80", "书B/第2课#84"}},
        {"a trailing line break", "*书A/第1课#80*\r\n", {"书A/第1课#80"}},
        {"no leading star", "书A/第1课#80*", {"书A/第1课#80"}},
        {"a lesson title holding a slash", "*书A/a/b#7*", {"书A/a/b#7"}},
    };
    for (const RecordsRow &row : rows)
        EXPECT_EQ(Favourites::records(u8(row.text)), u8List(row.records)) << row.what;
}

// The first # ends the shown entry, so "#c#7" is cut off as a whole. The first slash then ends the
// book, and later slashes belong to the lesson's title.
TEST(Favourites, EntriesSplitAtTheFirstHashAndSlash)
{
    const QString entry = Favourites::shownEntry(u8("书A/a/b#c#7"));
    EXPECT_EQ(entry, u8("书A/a/b"));
    EXPECT_EQ(Favourites::bookOf(entry), u8("书A"));
    EXPECT_EQ(Favourites::lessonOf(entry), u8("a/b"));
}

struct ContainsRow
{
    const char *what;
    const char *lesson;
    int node;
    bool present;
};

// The title must match everything between the first slash and the #. A plain search for "/b#5"
// would find the end of "书B/a/b#5" and wrongly report lesson b as present.
TEST(Favourites, DuplicateTestIgnoresTheBookButNotPartOfATitle)
{
    const QString text = u8("*书A/第1课#80*书B/a/b#5*");
    const ContainsRow rows[] = {
        {"the same lesson and node", "第1课", 80, true},
        {"the same title at another node", "第1课", 81, false},
        {"a title ending the stored one after its slash", "b", 5, false},
        {"a title holding a slash", "a/b", 5, true},
    };
    for (const ContainsRow &row : rows)
        EXPECT_EQ(Favourites::contains(text, u8(row.lesson), row.node), row.present) << row.what;
}

class FavouritesFileTest : public BookTreeTest
{
protected:
    QString file() const { return root() + QStringLiteral("/SETTING/lf.dll"); }
    QString fileText() const { return FileIo::readText(file()); }
    void writeText(const QString &text)
    {
        // The SETTING folder may not exist yet in the test's program folder, and the file cannot
        // be written without it.
        QDir().mkpath(QFileInfo(file()).path());
        ASSERT_TRUE(FileIo::writeRtfText(file(), text));
    }
};

TEST_F(FavouritesFileTest, AddToAMissingFileThenTheSameLessonAgain)
{
    EXPECT_EQ(Favourites::add(u8("书A"), u8("第1课"), 80), Favourites::AddResult::Added);
    EXPECT_TRUE(FileIo::readWhole(file()).startsWith("{\\rtf")) << "the file is an RTF document";
    EXPECT_EQ(fileText(), u8("*书A/第1课#80*"));

    // The raw bytes are kept rather than the text, so a change in the RTF around the records would
    // be noticed too.
    const QByteArray before = FileIo::readWhole(file());
    EXPECT_EQ(Favourites::add(u8("书B"), u8("第1课"), 80), Favourites::AddResult::AlreadyPresent)
        << "another book's record with that title and node counts as the same lesson";
    EXPECT_EQ(FileIo::readWhole(file()), before);

    EXPECT_EQ(Favourites::add(u8("书A"), u8("第1课"), 90), Favourites::AddResult::Added)
        << "after the tree's numbers moved the lesson is added again";
    EXPECT_EQ(fileText(), u8("*书A/第1课#80*书A/第1课#90*"));
}

TEST_F(FavouritesFileTest, AddToADamagedFileKeepsItsRecords)
{
    // The closing star is missing on purpose. Simply appending would join two records into
    // "书B/第2课#84书C/第3课#88", so add() has to put the star in between.
    writeText(u8("*书A/第1课#80*书B/第2课#84"));
    EXPECT_EQ(Favourites::add(u8("书C"), u8("第3课"), 88), Favourites::AddResult::Added);
    EXPECT_EQ(Favourites::records(fileText()), u8List({"书A/第1课#80", "书B/第2课#84", "书C/第3课#88"}));
}

TEST_F(FavouritesFileTest, DeleteRemovesExactlyThatRecordFromTheFileAsItIsNow)
{
    // "书A/第1课#5" is the tail of "另书A/第1课#5"; removing it must not cut the other.
    writeText(u8("*另书A/第1课#5*书A/第1课#5*书B/第2课#6*书A/第1课#5*"));
    // This text grows old on purpose: the next add changes the file, and the delete must work on
    // the file's present records instead of writing this list back.
    const QString read = fileText();
    // Another window adds a lesson after this list was read.
    ASSERT_EQ(Favourites::add(u8("书C"), u8("第3课"), 7), Favourites::AddResult::Added);

    QString written;
    // Index 1 is the first copy of "书A/第1课#5", after the longer record at 0. Of the five records
    // now in the file both copies go and three stay in their order.
    ASSERT_TRUE(Favourites::remove(Favourites::records(read).at(1), &written));
    const QStringList expected = u8List({"另书A/第1课#5", "书B/第2课#6", "书C/第3课#7"});
    EXPECT_EQ(Favourites::records(fileText()), expected) << "both copies go, the later addition stays";
    // The second argument receives the text that was stored, which lets a caller show the new list
    // without reading the file again.
    EXPECT_EQ(written, fileText());

    ASSERT_TRUE(Favourites::remove(u8("另书A/第1课#5")));
    ASSERT_TRUE(Favourites::remove(u8("书B/第2课#6")));
    ASSERT_TRUE(Favourites::remove(u8("书C/第3课#7")));
    EXPECT_EQ(fileText(), u8("*")) << "the last delete leaves the empty list";
}
