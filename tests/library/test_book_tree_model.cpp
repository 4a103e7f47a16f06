// Lesson addressing over a built tree: book lists into lesson nodes, TreeToNum, the
// self-built slots and the notebook node.
#include "library_fixture.h"

#include "data/book_list.h"
#include "platform/file_io.h"
#include "platform/read_cache.h"

namespace {

struct Address {
    int node;
    bool found;
    int lesson;
    const char *book;
};

} // namespace

TEST(BookList, TitlesAndTheClosingSeparator)
{
    struct Row {
        QString text;
        QStringList titles;
        bool closed;
    };
    const Row rows[] = {
        {"^a^b^c^", {"a", "b", "c"}, true},
        {"^a^^c^", {"a", "", "c"}, true},
        {"^^", {""}, true},
        // The first character opens the list whatever it is.
        {"xa^b^", {"a", "b"}, true},
        // Unclosed: the text after the last separator is no title.
        {"^a^b", {"a"}, false},
        {"^a^b^ ", {"a", "b"}, false},
        {"^a^b^\n", {"a", "b"}, false},
        {"^", {}, false},
        {"", {}, false},
        {"no separators", {}, false},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(BookList::titles(row.text), row.titles) << row.text.toStdString();
        EXPECT_EQ(BookList::isClosed(row.text), row.closed) << row.text.toStdString();
        EXPECT_EQ(BookList::titleCount(row.text), row.titles.size()) << row.text.toStdString();
    }
}

// A book node at number 40 with 12 lessons, between a book of 37 lessons and one of 2.
TEST_F(BookTreeTest, LessonNumbersFollowTheBookNode)
{
    writeCatalogue("category|实用口语\nbook|实用口语|前一本\nbook|实用口语|第四十\nbook|实用口语|后一本\n");
    writeBookList("前一本", titles("前", 37));
    writeBookList("第四十", titles("课", 12));
    writeBookList("后一本", titles("后", 2));
    build();
    ASSERT_EQ(tree.text(40), "第四十");
    ASSERT_EQ(tree.count(), 55);

    const Address rows[] = {
        {43, true, 3, "第四十"},  {40, true, 0, "第四十"}, {41, true, 1, "第四十"},
        {52, true, 12, "第四十"}, {53, true, 0, "后一本"}, {55, true, 2, "后一本"},
        {39, true, 37, "前一本"}, {2, true, 0, "前一本"},
        // No book at or above these: nothing changes.
        {1, false, 0, ""},        {0, false, 0, ""},       {56, false, 0, ""},
        {-3, false, 0, ""},
    };
    for (const Address &row : rows) {
        state.NodeIndex = row.node;
        state.LessonIndex = 77;
        state.CurrentBook = "之前";
        EXPECT_EQ(tree.TreeToNum(), row.found) << row.node;
        EXPECT_EQ(state.LessonIndex, row.found ? row.lesson : 77) << row.node;
        EXPECT_EQ(state.CurrentBook, row.found ? QString(row.book) : QString("之前")) << row.node;
    }
    EXPECT_EQ(tree.text(43), "课3");
    EXPECT_EQ(tree.text(52), "课12");
}

// The small fixture: lessons titled like a book, an empty middle title, a book without a
// list, an unclosed list, an RTF list and a code page 936 list.
TEST_F(BookTreeTest, LessonsOfTheSmallCatalogue)
{
    useFixture("small");
    const QStringList faulty = build();

    EXPECT_EQ(texts(1, 20), QStringList({
        "视频教程", "品牌教材", "情景对话入门", "Greetings", "日常口语一百句", "At the Station",
        "阳光英语系列", "阳光英语第一册", "第一单元", "", "第三单元", "阳光英语第二册",
        "情景对话进阶", "Part 1", "Part 2", "电影", "[电影]海边的灯塔", "Scene 1", "第二幕",
        "实用口语"}));
    EXPECT_EQ(tree.node(10).kind, BookNodeKind::Lesson);
    EXPECT_EQ(tree.node(12).children.size(), 0);
    EXPECT_EQ(faulty, QStringList({"阳光英语第二册", "情景对话进阶"}));

    const Address rows[] = {
        // A lesson titled like a book is still a lesson of its own book.
        {5, true, 2, "情景对话入门"},
        // The empty title is a lesson too.
        {10, true, 2, "阳光英语第一册"},
        {11, true, 3, "阳光英语第一册"},
        // A book without a list is a book without lessons.
        {12, true, 0, "阳光英语第二册"},
        // The titles before the fault of an unclosed list, and the books after it.
        {15, true, 2, "情景对话进阶"},
        {19, true, 2, "[电影]海边的灯塔"},
        {26, true, 5, "日常口语一百句"},
        // Groups and categories have no book above them.
        {7, false, 0, ""},
        {16, false, 0, ""},
        {20, false, 0, ""},
    };
    for (const Address &row : rows) {
        state.NodeIndex = row.node;
        state.LessonIndex = 77;
        state.CurrentBook = "之前";
        EXPECT_EQ(tree.TreeToNum(), row.found) << row.node;
        EXPECT_EQ(state.LessonIndex, row.found ? row.lesson : 77) << row.node;
        EXPECT_EQ(state.CurrentBook, row.found ? QString(row.book) : QString("之前")) << row.node;
    }
}

TEST_F(BookTreeTest, NotebooksFollowTheNotebookNode)
{
    useFixture("small");
    build();
    ASSERT_TRUE(tree.LoadNoteNode());
    EXPECT_EQ(state.NoteNode, 27);
    state.NodeIndex = state.NoteNode + 3;
    ASSERT_TRUE(tree.TreeToNum());
    EXPECT_EQ(state.CurrentBook, "我的笔记本");
    EXPECT_EQ(state.LessonIndex, 3);
    EXPECT_EQ(tree.text(state.NodeIndex), "笔记本三");

    // A tree without the notebook: the last node but one, as always.
    writeCatalogue("category|实用口语\nbook|实用口语|我的笔记本之外\n");
    writeBookList("我的笔记本之外", titles("课", 4));
    build();
    EXPECT_FALSE(tree.LoadNoteNode());
    EXPECT_EQ(state.NoteNode, tree.count() - 1);
}

TEST_F(BookTreeTest, SelfBuiltSlotsTakeTheirCounts)
{
    useFixture("small");
    state.NewBookLesson1 = 12; // its list holds 30 titles
    state.NewBookLesson2 = 0;  // no list
    state.NewBookLesson3 = 5;  // its list holds 2
    state.NewBookLesson4 = 0;
    state.NewBookLesson5 = 0;
    const QStringList faulty = build();

    EXPECT_EQ(tree.text(31), "自建课本");
    EXPECT_EQ(tree.text(32), "[自建]课本1");
    EXPECT_EQ(texts(33, 44), BookList::titles(titles("自建课", 12)));
    EXPECT_EQ(texts(45, 50), QStringList({"[自建]课本2", "[自建]课本3", "句子练习", "对话练习",
                                          "[自建]课本4", "[自建]课本5"}));
    EXPECT_EQ(tree.count(), 50);
    EXPECT_EQ(state.NewBookIndex, 5);
    EXPECT_EQ(faulty, QStringList({"阳光英语第二册", "情景对话进阶", "[自建]课本3"}));

    for (int n : {32, 45, 46, 49, 50})
        EXPECT_EQ(tree.node(n).kind, BookNodeKind::SelfBuiltBook) << n;
    EXPECT_EQ(tree.node(32).key, "[自建]课本1");

    // The slot nodes come from the tree, so a slot whose list is short of its count does
    // not shift the slots after it.
    EXPECT_TRUE(tree.LoadPickNode());
    EXPECT_EQ((QList<int>{state.PickNode1, state.PickNode2, state.PickNode3, state.PickNode4,
                          state.PickNode5}),
              (QList<int>{32, 45, 46, 49, 50}));

    state.NodeIndex = 44;
    ASSERT_TRUE(tree.TreeToNum());
    EXPECT_EQ(state.CurrentBook, "[自建]课本1");
    EXPECT_EQ(state.LessonIndex, 12);
}

TEST_F(BookTreeTest, DuplicateSelfBuiltNamesKeepEverySlot)
{
    useFixture("small");
    state.NewBook2 = state.NewBook1;
    state.NewBookLesson1 = 2;
    state.NewBookLesson2 = 3;
    state.NewBookLesson3 = 1;
    build();

    EXPECT_EQ(texts(32, 42), QStringList({"[自建]课本1", "自建课1", "自建课2", "[自建]课本1",
                                          "自建课1", "自建课2", "自建课3", "[自建]课本3",
                                          "句子练习", "[自建]课本4", "[自建]课本5"}));
    EXPECT_EQ(tree.node(35).key, tree.node(32).key);
    EXPECT_EQ(tree.count(), 42);
    EXPECT_TRUE(tree.isExpanded(31)) << "the expansion pass still runs";

    state.NodeIndex = 38;
    ASSERT_TRUE(tree.TreeToNum());
    EXPECT_EQ(state.CurrentBook, "[自建]课本1");
    EXPECT_EQ(state.LessonIndex, 3);
    EXPECT_TRUE(tree.LoadPickNode());
    EXPECT_EQ((QList<int>{state.PickNode1, state.PickNode2, state.PickNode3, state.PickNode4,
                          state.PickNode5}),
              (QList<int>{32, 35, 39, 41, 42}));
}

TEST_F(BookTreeTest, PickNodesOfATreeWithoutSlots)
{
    writeCatalogue("category|实用口语\nbook|实用口语|唯一\n");
    writeBookList("唯一", titles("课", 3));
    state.NewBookLesson1 = 4;
    state.NewBookLesson2 = 0;
    state.NewBookLesson3 = 2;
    state.NewBookLesson4 = 1;
    build();
    EXPECT_FALSE(tree.LoadPickNode());
    EXPECT_EQ((QList<int>{state.PickNode1, state.PickNode2, state.PickNode3, state.PickNode4,
                          state.PickNode5}),
              (QList<int>{4, 9, 10, 13, 15}));
}

TEST_F(BookTreeTest, BookTestStringHoldsCatalogueTitlesAndSlots)
{
    writeCatalogue("category|实用口语\nbook|实用口语|口语A\nnotebook|我的笔记本\ncategory|考试\n"
                   "book|考试|考试B\ncategory|自建课本\nselfbuilt|自建课本\n");
    state.NewBook3 = "[自建]我的书";
    build();
    EXPECT_EQ(tree.builtInTitleCaption(), "$口语A$$我的笔记本$$考试B$");
    EXPECT_EQ(tree.BookTestString(),
              "$口语A$$我的笔记本$$考试B$$[自建]课本1$[自建]课本2$[自建]我的书$[自建]课本4$[自建]课本5$");

    struct Row {
        QString text;
        bool book;
    };
    const Row rows[] = {
        {"口语A", true},   {"我的笔记本", true}, {"[自建]我的书", true}, {"[自建]课本5", true},
        {"口语a", false},  {"口语", false},      {"[自建]课本3", false}, {"实用口语", false},
    };
    for (const Row &row : rows)
        EXPECT_EQ(tree.IsBookTitle(row.text), row.book) << row.text.toStdString();
}

// A book name that cannot name a file reads as a book without a list, and nothing
// outside the book-list folder is read.
TEST_F(BookTreeTest, UnsafeBookNameReadsNoList)
{
    writeCatalogue("category|实用口语\nbook|实用口语|../outside\nbook|实用口语|..\nbook|实用口语|好书\n");
    LibraryFixture::writeFile(root() + "/SETTING/outside.dat", "^secret^");
    LibraryFixture::writeFile(root() + "/SETTING/BookList/...dat", "^dots^");
    writeBookList("好书", titles("课", 1));
    const QStringList faulty = build();
    EXPECT_EQ(texts(1, tree.count()), QStringList({"实用口语", "../outside", "..", "好书", "课1"}));
    EXPECT_EQ(faulty, QStringList({"../outside", ".."}));
}

// A build looks for the book lists in one listing of their folder: a list is found in
// any spelling of its name or of the folder, as the path lookup finds it, and a book
// without one is still faulty.
TEST_F(BookTreeTest, BookListsAreFoundInAnySpelling)
{
    struct Row {
        const char *folder; // under SETTING
        const char *file;   // the list of the book "Basic Ärger"
    };
    const Row rows[] = {
        {"BookList", "Basic Ärger.dat"}, {"BookList", "BASIC ÄRGER.DAT"},
        {"BookList", "basic ärger.Dat"}, {"booklist", "bASIC äRGER.dat"},
        {"BOOKLIST", "Basic Ärger.dat"},
    };
    for (const Row &row : rows) {
        const QString folder = root() + "/SETTING/" + QString::fromUtf8(row.folder);
        LibraryFixture::writeFile(folder + "/" + QString::fromUtf8(row.file),
                                  TextCodec::encodeCp936(titles("L", 3)));
        writeCatalogue("category|Cat\nbook|Cat|Basic Ärger\nbook|Cat|Nowhere\n");
        const QStringList faulty = build();
        EXPECT_EQ(texts(1, tree.count()), QStringList({"Cat", "Basic Ärger", "L1", "L2", "L3", "Nowhere"}))
            << row.folder << "/" << row.file;
        EXPECT_EQ(faulty, QStringList({"Nowhere"})) << row.folder << "/" << row.file;
        ASSERT_TRUE(QDir(folder).removeRecursively());
    }
}

// Each build lists the folder afresh: a list that appears between two builds, written by
// the program within one opening or put there from outside, is found by the next one.
TEST_F(BookTreeTest, ListWrittenBetweenBuildsIsFoundByTheNextBuild)
{
    writeCatalogue("category|Cat\nbook|Cat|一本\nbook|Cat|二本\n");
    writeBookList("一本", titles("一", 1));
    {
        const ReadCache::Opening opening;
        EXPECT_EQ(build(), QStringList({"二本"}));
        const ResolvedPath list = BookList::location("二本").prepare();
        ASSERT_TRUE(list.ok());
        ASSERT_TRUE(FileIo::writePlainText(list.path, titles("二", 2)));
        EXPECT_EQ(build(), QStringList());
        EXPECT_EQ(texts(1, tree.count()), QStringList({"Cat", "一本", "一1", "二本", "二1", "二2"}));
    }
    QFile::remove(root() + "/SETTING/BookList/二本.dat");
    EXPECT_EQ(build(), QStringList({"二本"}));
    writeBookList("二本", titles("二", 1));
    EXPECT_EQ(build(), QStringList());
    EXPECT_EQ(tree.count(), 5);
}
