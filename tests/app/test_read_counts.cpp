// What the start-up reads from disk: each file of the reopened lesson once, and the book
// list folder listed a bounded number of times however many books the catalogue holds.
#include "app/form1.h"
#include "data/book_list.h"
#include "data/lesson_file.h"
#include "library/book_tree_model.h"
#include "platform/program_folder.h"
#include "platform/read_cache.h"

#include "demo_form.h"

#include <gtest/gtest.h>

namespace {

using ReadCountTest = DemoFormTest;

int catalogueBooks(Form1 &m)
{
    int books = 0;
    for (int n = 1; n <= m.bookTree().count(); ++n)
        books += BookTreeModel::isBookKind(m.bookTree().node(n).kind) ? 1 : 0;
    return books;
}

TEST_F(ReadCountTest, StartupReadsEachFileOnceAndListsTheBookListsBoundedly)
{
    useDemo();
    ReadCache::Tally tally;
    Form1 &m = start();
    ASSERT_FALSE(m.CurrentBook.isEmpty());
    // The demo's catalogue has many books: a listing per book would show here.
    ASSERT_GE(catalogueBooks(m), 50);

    const QString lesson = LessonFile::location(m.CurrentBook, m.LessonIndex).path();
    const QString bookList = BookList::location(m.CurrentBook).path();
    const QString notebookList = BookList::location(QStringLiteral("我的笔记本")).path();
    for (const QString &file : {lesson, bookList, notebookList, ProgramFolder::path(u"\\SETTING\\SetFile.dat")}) {
        ASSERT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
        EXPECT_EQ(tally.reads(file), 1) << file.toStdString();
    }
    EXPECT_LE(tally.listings(home + QStringLiteral("/SETTING/BookList")), 2);

    // Opening the lesson again is one more opening: its file is read once more.
    ReadCache::Tally again;
    m.LoadData();
    EXPECT_EQ(again.reads(lesson), 1);
    EXPECT_LE(again.listings(home + QStringLiteral("/SETTING/BookList")), 2);
}

} // namespace
