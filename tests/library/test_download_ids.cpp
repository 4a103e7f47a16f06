// The download ids of the books, the lesson sound's file number and the mirrors' settings
// file.
#include "library/book_catalogue.h"
#include "library/download_ids_table.h"
#include "library/download_mirrors.h"
#include "library/lesson_audio_file.h"

#include "demo_folder.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSet>

namespace {

// Slot n is at index n - 1, so a test that changes index 2 renames slot 3, whose id is zjkb3.
const QStringList Slots = {QStringLiteral("[自建]课本1"), QStringLiteral("[自建]课本2"), QStringLiteral("[自建]课本3"),
                           QStringLiteral("[自建]课本4"), QStringLiteral("[自建]课本5")};

// Walks the demo catalogue, looks up each book's id by its title and collects the ids in a set, so
// that the second use of an id is reported at the book that repeats it.
TEST(DownloadIds, EveryBuiltInBookOfTheDemoCatalogueHasItsOwnId)
{
    const QString path = DemoFolder::dir() + QStringLiteral("/SETTING/BookCatalog.dat");
    ASSERT_TRUE(QFileInfo::exists(path)) << "the demo program folder is built by the demo_build test";
    bool ok = false;
    const BookCatalogue catalogue = BookCatalogue::read(path, &ok);
    ASSERT_TRUE(ok);

    // Filled with the five slot ids and the notebook's id before the walk, so a catalogue book
    // that shares one of those fails too.
    QSet<QString> ids;
    for (int slot = 1; slot <= 5; ++slot)
        ids.insert(DownloadIds::selfBuiltId(slot));
    ids.insert(DownloadIds::notebookId());
    for (const CatalogueLine &line : catalogue.lines()) {
        // Lines of another kind are passed over, since an id is expected of books alone.
        if (line.kind != CatalogueLine::Kind::Book)
            continue;
        SCOPED_TRACE(line.key.toStdString());
        const QString id = DownloadIds::idOf(line.key, Slots);
        EXPECT_TRUE(DownloadIds::isWellFormed(id)) << id.toStdString();
        EXPECT_FALSE(ids.contains(id)) << id.toStdString() << " is used twice";
        ids.insert(id);
        // The word progress turns the id back into the same book.
        EXPECT_EQ(DownloadIds::titleOf(id, Slots), line.key);
    }
    EXPECT_FALSE(ids.isEmpty());
}

// Looks at the table itself, so it also covers titles that the demo catalogue does not list. Each
// row is compared with the rows before it and then added to both sets.
TEST(DownloadIds, TableHoldsNoBookTwiceAndOnlyWellFormedIds)
{
    QSet<QString> titles, ids;
    for (const DownloadIds::Row &row : DownloadIds::rows(Slots)) {
        SCOPED_TRACE(row.title.toStdString());
        EXPECT_TRUE(DownloadIds::isWellFormed(row.id)) << row.id.toStdString();
        EXPECT_FALSE(titles.contains(row.title));
        EXPECT_FALSE(ids.contains(row.id)) << row.id.toStdString();
        titles.insert(row.title);
        ids.insert(row.id);
    }
}

// An id belongs to the slot and not to its name: a renamed slot is found by its new name, and the
// old name finds nothing. Titles are compared whole, so a part of a title or an added blank gives
// no id.
TEST(DownloadIds, LookupByWholeTitleWithTheSlotNamesOfNow)
{
    struct Row
    {
        const char *what;
        QString title;
        QStringList slotNames;
        QString id;
    };
    QStringList renamed = Slots;
    renamed[2] = QStringLiteral("我的旅行口语");
    QStringList twice = Slots;
    // Slots 2 and 4 get the same name, and the lookup is expected to give zjkb4, the later one.
    twice[1] = QStringLiteral("同名课本");
    twice[3] = QStringLiteral("同名课本");
    QStringList builtInName = Slots;
    // Slot 1 takes the title of a book with the id rckyrm. The slot is expected to win, with
    // zjkb1.
    builtInName[0] = QStringLiteral("日常口语入门");
    // In the last row both the title and the slot name are empty. They are equal, yet must not
    // count as a match.
    const Row rows[] = {
        {"built-in book", QStringLiteral("日常口语入门"), Slots, QStringLiteral("rckyrm")},
        {"the series sound track", QStringLiteral("[美剧原声]同屋客"), Slots, QStringLiteral("mjystwk")},
        {"notebook", QStringLiteral("我的笔记本"), Slots, QStringLiteral("wdbjb")},
        {"self-built slot 3", QStringLiteral("[自建]课本3"), Slots, QStringLiteral("zjkb3")},
        {"slot 3 renamed keeps its id", QStringLiteral("我的旅行口语"), renamed, QStringLiteral("zjkb3")},
        {"old name of a renamed slot", QStringLiteral("[自建]课本3"), renamed, QString()},
        {"two slots of one name: the later wins", QStringLiteral("同名课本"), twice, QStringLiteral("zjkb4")},
        {"a slot named as a built-in book wins", QStringLiteral("日常口语入门"), builtInName, QStringLiteral("zjkb1")},
        {"part of a title", QStringLiteral("日常口语"), Slots, QString()},
        {"title with a blank after it", QStringLiteral("日常口语入门 "), Slots, QString()},
        {"unknown title", QStringLiteral("没有编号的课本"), Slots, QString()},
        {"empty title against an empty slot", QString(), {QString()}, QString()},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(DownloadIds::idOf(row.title, row.slotNames), row.id);
    }
    // This lookup takes no slot names, so a slot's title finds nothing here although idOf() knows
    // it. Qt treats a null and an empty QString as equal, so either passes.
    EXPECT_EQ(DownloadIds::builtInId(QStringLiteral("[自建]课本3")), QString());
    EXPECT_EQ(DownloadIds::builtInId(QStringLiteral("生活情景对话")), QStringLiteral("shqjdh"));
}

TEST(LessonAudio, ThreeLessonsShareAFileOnlyInTheSeries)
{
    struct Row
    {
        QString book;
        int lesson;
        int number;
    };
    const QString series = LessonAudio::ThreeLessonBook;
    const QString other = QStringLiteral("日常口语入门");
    // The series numbers follow (lesson - 1) / 3 + 1 in whole numbers: lesson 6 gives 2 and lesson
    // 7 gives 3. The last title merely contains part of the series' name, so its lesson 5 stays 5.
    const Row rows[] = {
        {series, 1, 1}, {series, 3, 1}, {series, 4, 2}, {series, 5, 2}, {series, 6, 2}, {series, 7, 3},
        {other, 1, 1},  {other, 5, 5},  {other, 7, 7},  {QStringLiteral("同屋客第1季"), 5, 5},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.book.toStdString() << " lesson " << row.lesson);
        EXPECT_EQ(LessonAudio::fileNumber(row.book, row.lesson), row.number);
    }
    // A book title becomes a folder name, so one that would lead out of the Sound folder must not
    // be found.
    EXPECT_FALSE(LessonAudio::file(QStringLiteral(".."), 1).find().ok());
    // The second argument is the file number, not the lesson: 2 leads to 2.mp3, whereas lesson 2
    // of the series is in file 1. Pass it through fileNumber() first.
    EXPECT_TRUE(LessonAudio::file(series, 2).find().path.endsWith(QStringLiteral("/Sound/[美剧原声]同屋客/2.mp3")));
}

TEST(DownloadMirrors, TwoLinesOfTheSettingsFile)
{
    struct Row
    {
        const char *what;
        QString text;
        QString first, second;
        bool on;
    };
    // The position of a line decides which mirror it names: an empty first line leaves the first
    // mirror empty and the address after it stays the second. One address is enough for on(),
    // while lines of blanks count as empty.
    const Row rows[] = {
        {"empty", QString(), QString(), QString(), false},
        {"blank lines", QStringLiteral(" \r\n \r\n"), QString(), QString(), false},
        {"two mirrors", QStringLiteral("http://a.example/download/\r\nhttps://b.example/download/\r\n"),
         QStringLiteral("http://a.example/download/"), QStringLiteral("https://b.example/download/"), true},
        {"blanks around", QStringLiteral("  http://a.example/d/ \n\thttp://b.example/d/"), QStringLiteral("http://a.example/d/"),
         QStringLiteral("http://b.example/d/"), true},
        {"first only", QStringLiteral("http://a.example/d/"), QStringLiteral("http://a.example/d/"), QString(), true},
        {"second only", QStringLiteral("\nhttp://b.example/d/"), QString(), QStringLiteral("http://b.example/d/"), true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        const DownloadMirrors mirrors = DownloadMirrors::parse(row.text);
        EXPECT_EQ(mirrors.MirrorBase1, row.first);
        EXPECT_EQ(mirrors.MirrorBase2, row.second);
        EXPECT_EQ(mirrors.on(), row.on);
    }
}

} // namespace
