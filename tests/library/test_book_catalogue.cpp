// The catalogue file and the tree build: line forms, parents, the checks of shipped data,
// encodings, the shipped shape, the expansion pass and rebuilding after the self-built
// slots change.
#include "library_fixture.h"

#include <QStringEncoder>

#include <iterator>

namespace {

using Kind = CatalogueLine::Kind;

// The kinds of the kept lines in file order, so that one comparison with an expected list checks
// their number, order and kind together.
QList<Kind> kinds(const BookCatalogue &c)
{
    QList<Kind> list;
    for (const CatalogueLine &line : c.lines())
        list << line.kind;
    return list;
}

// The nodes under n, n not included, of one kind.
int countBelow(const BookTreeModel &tree, int n, BookNodeKind kind)
{
    // The comparison adds 1 for a child of the wanted kind and 0 otherwise. The recursion goes
    // into children of other kinds too, so a book inside a subgroup still counts for the category
    // above it.
    int found = 0;
    for (int child : tree.node(n).children)
        found += (tree.node(child).kind == kind) + countBelow(tree, child, kind);
    return found;
}

// Counts over the whole tree by node number, whatever the depth. Nodes are numbered from 1 to
// count(), both included.
int countKind(const BookTreeModel &tree, BookNodeKind kind)
{
    int found = 0;
    for (int n = 1; n <= tree.count(); ++n)
        found += tree.node(n).kind == kind;
    return found;
}

// The lowest-numbered node with this caption, or 0, which is no node number in these loops.
// Captions can repeat: in the full fixture "品牌教材" is both a group and a category, and this would
// return the group, node 2.
int findText(const BookTreeModel &tree, const QString &text)
{
    for (int n = 1; n <= tree.count(); ++n) {
        if (tree.text(n) == text)
            return n;
    }
    return 0;
}

} // namespace

// A line that does not fit costs one error and is dropped, and reading goes on with the next line.
// Comments and blank lines are dropped without an error.
TEST(BookCatalogue, LeavesOutLinesThatDoNotFit)
{
    struct Row {
        const char *name;
        QString text;
        QList<Kind> kept;
        int errors;
    };
    // A parent has to be a kept line further up, so one bad line can cost others. In "the children
    // of a refused group" the group has three fields instead of four and is refused, "book|A父1|B"
    // then names an unknown parent and is refused as well, and "book|A|C" is kept: two errors,
    // kinds Category and Book.
    const Row rows[] = {
        {"comments, blanks and CR LF", "# note\r\n\r\n  \r\ncategory|A\r\nbook|A|B\r\n", {Kind::Category, Kind::Book}, 0},
        {"byte-order mark", "\uFEFFcategory|A\n", {Kind::Category}, 0},
        {"unknown word", "category|A\nchapter|A|B\nbook|A|C\n", {Kind::Category, Kind::Book}, 1},
        {"upper-case word", "CATEGORY|A\n", {}, 1},
        {"TAB separators", "category\tA\n", {}, 1},
        {"missing field", "category|A\ngroup|A父1|A\n", {Kind::Category}, 1},
        {"extra field", "category|A\nbook|A|B|C\n", {Kind::Category}, 1},
        {"empty field", "category|A\nbook|A|\n", {Kind::Category}, 1},
        {"notebook without its name", "notebook\n", {}, 1},
        {"book before its category", "book|A|B\ncategory|A\nbook|A|C\n", {Kind::Category, Kind::Book}, 1},
        {"group under no earlier node", "category|A\ngroup|A父1|B|G\n", {Kind::Category}, 1},
        {"book under a book", "category|A\nbook|A|B\nbook|B|C\n", {Kind::Category, Kind::Book}, 1},
        {"selfbuilt under no earlier node", "selfbuilt|自建课本\ncategory|自建课本\n", {Kind::Category}, 1},
        {"the children of a refused group", "category|A\ngroup|A父1|A\nbook|A父1|B\nbook|A|C\n",
         {Kind::Category, Kind::Book}, 2},
        {"category key used twice", "category|A\ncategory|A\nbook|A|B\n", {Kind::Category, Kind::Book}, 1},
        {"group key of a category", "category|A\ngroup|A|A|G\n", {Kind::Category}, 1},
        // A book name may repeat a key: the tree takes it, validate() reports it.
        {"book named like its category", "category|A\nbook|A|A\n", {Kind::Category, Kind::Book}, 0},
    };
    for (const Row &row : rows) {
        const BookCatalogue c = BookCatalogue::parse(row.text);
        EXPECT_EQ(kinds(c), row.kept) << row.name;
        EXPECT_EQ(c.errors().size(), row.errors) << row.name;
    }

    // The second argument is the name that messages begin with. The message gives the line,
    // counted from 1, and quotes the parent that was not found, here "B", not the book "C".
    const BookCatalogue c = BookCatalogue::parse("category|A\nbook|B|C\n", "catalog.txt");
    // Stops the test here if there is no error, because first() must not be called on an empty
    // list.
    ASSERT_EQ(c.errors().size(), 1);
    EXPECT_TRUE(c.errors().first().startsWith("catalog.txt 第2行")) << c.errors().first().toStdString();
    EXPECT_TRUE(c.errors().first().contains("“B”")) << c.errors().first().toStdString();
}

TEST(BookCatalogue, KeysParentsCaptionsAndLineNumbers)
{
    const BookCatalogue c = BookCatalogue::parse("category|视频教程\ngroup|视频教程父1|视频教程|品牌教材\n"
                                                 "group|视频教程子1|视频教程父1|系列\nbook|视频教程子1|[电影]书 名\n"
                                                 "notebook|我的笔记本\n\ncategory|自建课本\nselfbuilt|自建课本\n");
    struct Row {
        Kind kind;
        QString key, parent, caption;
        int line;
    };
    const Row rows[] = {
        {Kind::Category, "视频教程", "", "视频教程", 1},
        {Kind::Group, "视频教程父1", "视频教程", "品牌教材", 2},
        {Kind::Group, "视频教程子1", "视频教程父1", "系列", 3},
        {Kind::Book, "[电影]书 名", "视频教程子1", "[电影]书 名", 4},
        {Kind::Notebook, "我的笔记本", "", "我的笔记本", 5},
        {Kind::Category, "自建课本", "", "自建课本", 7},
        {Kind::SelfBuilt, "", "自建课本", "", 8},
    };
    // The loop below runs over the parsed lines and indexes rows with the same i, so a surplus
    // line would read past the end of the array.
    ASSERT_EQ(c.lines().size(), qsizetype(std::size(rows)));
    for (qsizetype i = 0; i < c.lines().size(); ++i) {
        const CatalogueLine &line = c.lines()[i];
        EXPECT_EQ(line.kind, rows[i].kind) << i;
        EXPECT_EQ(line.key, rows[i].key) << i;
        EXPECT_EQ(line.parent, rows[i].parent) << i;
        EXPECT_EQ(line.caption, rows[i].caption) << i;
        EXPECT_EQ(line.lineNumber, rows[i].line) << i;
    }
    // The notebook counts as a title beside the books; categories, groups and the selfbuilt line
    // do not.
    EXPECT_EQ(c.bookTitles(), QStringList({"[电影]书 名", "我的笔记本"}));
    EXPECT_TRUE(c.validate().isEmpty()) << c.validate().join('\n').toStdString();
}

// These texts mostly parse without errors. validate() applies stricter rules on top and also
// passes on the errors of the reading, as the last row shows.
TEST(BookCatalogue, ValidateFindsWhatShippedDataMustNotHave)
{
    struct Row {
        const char *name;
        QString text;
        QStringList problems; // a part of each problem, in order
    };
    // Group keys are the category's key, then "父" directly under the category or "子" under another
    // group, then a number. The two series count separately and start again in the next category:
    // in the first row A父1, A子1, A子2 and A父2 follow one another, A子2 lies under A子1 and is still a
    // "子", and B begins at B父1. One line can also raise two problems: the notebook named "." is
    // reported for the folder name and for not being "我的笔记本".
    const Row rows[] = {
        {"groups numbered per category and place",
         "category|A\ngroup|A父1|A|G\ngroup|A子1|A父1|S\ngroup|A子2|A子1|T\ngroup|A父2|A|H\n"
         "category|B\ngroup|B父1|B|I\n",
         {}},
        {"group number skipped", "category|A\ngroup|A父2|A|G\n", {"第2行：分组键“A父2”应为“A父1”"}},
        {"group under a group keyed as under the category", "category|A\ngroup|A父1|A|G\ngroup|A父2|A父1|S\n",
         {"“A父2”应为“A子1”"}},
        {"group keyed after another category", "category|A\ncategory|B\ngroup|A父1|B|G\n", {"“A父1”应为“B父1”"}},
        {"book named like an earlier key", "category|A\nbook|A|B\nbook|A|B\nbook|A|A\n",
         {"第3行：键“B”", "第4行：键“A”"}},
        {"category named like an earlier book", "category|A\nbook|A|B\ncategory|B\n", {"第3行：键“B”"}},
        {"names that cannot name a folder", "category|A\nbook|A|..\nbook|A|a/b\nbook|A|a\\b\nnotebook|.\n",
         {"“..”", "“a/b”", "“a\\b”", "“.”", "笔记本应名为"}},
        {"names that break the program's records", "category|A\nbook|A|a^b\nbook|A|a$b\nbook|A|a#b\nbook|A|a*b\n",
         {"“a^b”", "“a$b”", "“a#b”", "“a*b”"}},
        {"a built-in book that passes for a self-built one", "category|A\nbook|A|[自建]课本1\n", {"含“自建”"}},
        {"the notebook under another name", "notebook|笔记\n", {"笔记本应名为“我的笔记本”"}},
        {"lines left out by the reading", "category|A\nchapter|A\n", {"第2行无法识别"}},
    };
    for (const Row &row : rows) {
        const QStringList problems = BookCatalogue::parse(row.text).validate();
        // The number has to match before the problems are compared by index. It also catches a
        // problem the row does not expect, which the partial matches below would miss.
        ASSERT_EQ(problems.size(), row.problems.size()) << row.name << "\n" << problems.join('\n').toStdString();
        for (qsizetype i = 0; i < problems.size(); ++i)
            EXPECT_TRUE(problems[i].contains(row.problems[i])) << row.name << ": " << problems[i].toStdString();
    }
}

// The shipped source and the fixture of the shipped shape both pass every check; the
// small fixture is well formed but short of the totals.
TEST(BookCatalogue, ShippedCatalogueHasTheShippedTotals)
{
    bool ok = false;
    const BookCatalogue shipped = BookCatalogue::read(QUORLEN_SOURCE_DIR "/assets/demo/catalog.txt", &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(shipped.validate(), QStringList());
    EXPECT_EQ(shipped.validateTotals(), QStringList());

    const BookCatalogue full = BookCatalogue::read(QUORLEN_FIXTURES "/library/full/SETTING/BookCatalog.dat", &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(full.validate(), QStringList());
    EXPECT_EQ(full.validateTotals(), QStringList());

    const BookCatalogue small = BookCatalogue::read(QUORLEN_FIXTURES "/library/small/SETTING/BookCatalog.dat", &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(small.validate(), QStringList());
    const QStringList totals = small.validateTotals();
    // Three messages and no fourth: the small fixture misses the totals for categories, groups and
    // books, while its notebook and selfbuilt lines raise nothing. Messages begin with the bare
    // file name, not the path given to read().
    ASSERT_EQ(totals.size(), 3) << totals.join('\n').toStdString();
    EXPECT_EQ(totals[0], "BookCatalog.dat：分类的数目是3，应为11");
    EXPECT_TRUE(totals[1].contains("分组的数目是3，应为9"));
    EXPECT_TRUE(totals[2].contains("书的数目是6，应为132"));

    // A second notebook or self-built line is one too many.
    const BookCatalogue twice = BookCatalogue::parse("notebook|我的笔记本\ncategory|自建课本\nselfbuilt|自建课本\n"
                                                     "selfbuilt|自建课本\n");
    // This text is short of books and groups too, so the messages are searched for the one of
    // interest instead of being counted.
    EXPECT_TRUE(twice.validateTotals().join('\n').contains("selfbuilt 行的数目是2，应为1"));
    EXPECT_FALSE(twice.validateTotals().join('\n').contains("notebook"));
}

// The same text in three encodings has to give the same catalogue. The title is compared as well
// as the errors, because "|" and the keywords are ASCII and a wrongly decoded name could still
// pass as a well-formed line.
TEST_F(BookTreeTest, CatalogueFileEncodings)
{
    const QString text = QStringLiteral("category|实用口语\nbook|实用口语|日常口语\n");
    QStringEncoder gb18030("GB18030");
    const struct {
        const char *name;
        QByteArray bytes;
    } rows[] = {
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + text.toUtf8()},
        {"UTF-8 without one", text.toUtf8()},
        {"code page 936", gb18030(text)},
    };
    for (const auto &row : rows) {
        // Each row overwrites the one catalogue file under the temporary root, which SetUp() has
        // made the program folder that readProgramFolder() reads.
        LibraryFixture::writeFile(root() + "/SETTING/BookCatalog.dat", row.bytes);
        bool ok = false;
        const BookCatalogue c = BookCatalogue::readProgramFolder(&ok);
        EXPECT_TRUE(ok) << row.name;
        EXPECT_TRUE(c.errors().isEmpty()) << row.name;
        EXPECT_EQ(c.bookTitles(), QStringList({"日常口语"})) << row.name;
    }
}

TEST_F(BookTreeTest, MissingCatalogueEmptiesTheTree)
{
    useFixture("small");
    build();
    // Without nodes from the first build, the count of 0 at the end would prove nothing about
    // emptying.
    ASSERT_GT(tree.count(), 0);
    QFile::remove(root() + "/SETTING/BookCatalog.dat");
    // Starts as true so that the false below must come from the call. build() cannot be used here,
    // as it expects the reading to succeed.
    bool read = true;
    dmn(tree, &read);
    EXPECT_FALSE(read);
    EXPECT_EQ(tree.count(), 0);
}

TEST_F(BookTreeTest, FullCatalogueHasTheShippedShape)
{
    useFixture("full");
    // Written after the fixture is copied, since QFile::copy() does not replace an existing file
    // and the copy would fail on a list of the same name. It has to be there before build(), which
    // takes the lessons from it.
    writeBookList("视频样书01", titles("第一课", 3));
    build();

    const struct {
        int node;
        const char *key;
        const char *text;
        int image;
        BookNodeKind kind;
    } first[] = {
        {1, "视频教程", "视频教程", 3, BookNodeKind::Category},
        {2, "视频教程父1", "品牌教材", 1, BookNodeKind::Group},
        {3, "视频样书01", "视频样书01", 1, BookNodeKind::Book},
        {4, "", "第一课1", 2, BookNodeKind::Lesson},
    };
    // Numbers run depth first: category 1, its group 2, the group's book 3 and the book's first
    // lesson 4, each the child of the one before. Lessons have no key.
    for (const auto &row : first) {
        const BookNode &node = tree.node(row.node);
        EXPECT_EQ(node.key, row.key) << row.node;
        EXPECT_EQ(node.text, row.text) << row.node;
        EXPECT_EQ(node.image, row.image) << row.node;
        EXPECT_EQ(node.kind, row.kind) << row.node;
    }
    EXPECT_EQ(tree.node(4).parent, 3);
    EXPECT_EQ(tree.node(3).parent, 2);
    EXPECT_EQ(tree.node(2).parent, 1);

    QStringList top;
    for (int n : tree.topLevel())
        top << tree.text(n);
    // Twelve entries from eleven categories, because the notebook stands at the top level among
    // them. "品牌教材" here is the category, not the group of the same caption in node 2.
    EXPECT_EQ(top, QStringList({"视频教程", "品牌教材", "实用口语", "英语考试", "出国英语", "职场英语",
                                "英语听力", "美文演讲", "影视原声", "少儿英语", "我的笔记本", "自建课本"}));
    EXPECT_EQ(countKind(tree, BookNodeKind::Group), 9);
    EXPECT_EQ(countKind(tree, BookNodeKind::Book), 132);
    EXPECT_EQ(countKind(tree, BookNodeKind::SelfBuiltBook), 5);

    // Books at any depth under the first nine top-level nodes. They add up to 131 of the 132, so
    // one book lies outside these nine.
    const int booksPerCategory[] = {49, 17, 17, 15, 10, 6, 3, 5, 9};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(countBelow(tree, tree.topLevel()[i], BookNodeKind::Book), booksPerCategory[i]) << i;

    // The subgroup sits inside the first group; the book after "end" directly under the
    // category.
    const int subgroup = findText(tree, "样例视频系列");
    EXPECT_EQ(tree.node(subgroup).key, "视频教程子1");
    EXPECT_EQ(tree.node(subgroup).parent, 2);
    // Compared with topLevel()[1] because the caption "品牌教材" would not tell the category from
    // group node 2.
    EXPECT_EQ(tree.node(findText(tree, "样例教材单本")).parent, tree.topLevel()[1]);
    EXPECT_EQ(tree.node(findText(tree, "出国样书01")).parent, tree.topLevel()[4]);

    // The book test holds every built-in title and the notebook.
    EXPECT_EQ(tree.builtInTitleCaption().count('$'), 2 * 133);
    // The 133 titles above are the 132 books and the notebook, at two "$" each. This loop then
    // asks for the books one at a time.
    for (int n = 1; n <= tree.count(); ++n) {
        if (tree.node(n).kind == BookNodeKind::Book) {
            EXPECT_TRUE(tree.IsBookTitle(tree.text(n))) << n;
        }
    }
}

TEST_F(BookTreeTest, ExpansionFollowsCaptions)
{
    useFixture("full");
    build();
    QStringList open;
    for (int n = 1; n <= tree.count(); ++n) {
        if (tree.isExpanded(n))
            open << tree.node(n).key;
    }
    // The group captioned "品牌教材" opens with the categories; the category's own groups
    // stay closed, and so does a category captioned otherwise ("少儿英语").
    EXPECT_EQ(open, QStringList({"视频教程", "视频教程父1", "品牌教材", "实用口语", "英语考试", "出国英语",
                                 "职场英语", "英语听力", "美文演讲", "影视原声", "我的笔记本", "自建课本"}));
}

// Renaming a slot and rebuilding changes nothing before the category "自建课本".
TEST_F(BookTreeTest, RebuildKeepsNumbersBeforeSelfBuiltBooks)
{
    useFixture("small");
    state.NewBookLesson1 = 2;
    state.NewBookLesson3 = 2;
    build();
    // Holds copies of the nodes, because the second build refills the tree. The list counts from
    // 0, so node n is at n - 1.
    QList<BookNode> before;
    for (int n = 1; n <= 35; ++n)
        before << tree.node(n);

    // The slot's name, the file name of its list and its lesson count have to agree before the
    // rebuild: four titles are written and NewBookLesson3 is set to 4.
    state.NewBook3 = "[自建]新名字";
    writeBookList("[自建]新名字", titles("新课", 4));
    state.NewBookLesson3 = 4;
    build(); // NewBookIndex is still 5 from the first build
    // The index is 5 again and not 10, so a rebuild starts the self-built books over instead of
    // adding to those of the build before.
    EXPECT_EQ(state.NewBookIndex, 5);
    for (int n = 1; n <= 35; ++n) {
        EXPECT_EQ(tree.node(n).key, before[n - 1].key) << n;
        EXPECT_EQ(tree.node(n).text, before[n - 1].text) << n;
        EXPECT_EQ(tree.node(n).parent, before[n - 1].parent) << n;
    }
    EXPECT_EQ(tree.node(36).key, "[自建]新名字");
    EXPECT_EQ(tree.text(36), "[自建]新名字");
    // Node 36 is the renamed book, 37 to 40 are its four lessons, and the books of slots 4 and 5
    // follow without lessons at 41 and 42.
    EXPECT_EQ(texts(37, 42), QStringList({"新课1", "新课2", "新课3", "新课4", "[自建]课本4", "[自建]课本5"}));
    EXPECT_TRUE(tree.IsBookTitle("[自建]新名字"));
}

// The flat list: the books and the notebook at the top level in catalogue order, each
// followed by its lessons, after a categorised build as well as on an empty tree.
TEST_F(BookTreeTest, FlatListHoldsTheBooksAloneInCatalogueOrder)
{
    useFixture("full");
    writeBookList("视频样书01", titles("第一课", 3));
    writeBookList("我的笔记本", titles("第", 2));
    // Self-built book 2 is given a lesson and a list on purpose: if the flat list took in
    // self-built books, the node count and the titles below would no longer match.
    state.NewBookLesson2 = 1;
    writeBookList("[自建]课本2", titles("自建课", 1));
    const BookCatalogue catalogue = BookCatalogue::readProgramFolder();
    // The first round starts from an empty tree. The second calls build() first, so categories,
    // open nodes and a NewBookIndex of 5 are there for the flat list to clear away.
    for (bool afterCategorised : {false, true}) {
        SCOPED_TRACE(afterCategorised);
        if (afterCategorised)
            build();
        // The result names books whose list could not be used. Such a book still gets its node, as
        // "视频样书02" does at number 5 below.
        EXPECT_TRUE(dmh(tree, catalogue).contains("视频样书02")) << "a book without a list is named";
        EXPECT_EQ(state.NewBookIndex, 0) << "no self-built book was added";

        QStringList top;
        for (int n : tree.topLevel())
            top << tree.text(n);
        EXPECT_EQ(top, catalogue.bookTitles());
        // 133 titles, three lessons of "视频样书01" and two of the notebook.
        EXPECT_EQ(tree.count(), 133 + 3 + 2);
        EXPECT_EQ(texts(1, 5), QStringList({"视频样书01", "第一课1", "第一课2", "第一课3", "视频样书02"}));
        EXPECT_EQ(tree.node(2).parent, 1);
        EXPECT_EQ(tree.node(1).kind, BookNodeKind::Book);
        EXPECT_EQ(tree.node(1).image, BookTreeModel::ImageBook);
        for (int n = 1; n <= tree.count(); ++n) {
            EXPECT_FALSE(tree.isExpanded(n)) << n;
            EXPECT_NE(tree.node(n).kind, BookNodeKind::Category) << n;
            EXPECT_NE(tree.node(n).kind, BookNodeKind::Group) << n;
            EXPECT_NE(tree.node(n).kind, BookNodeKind::SelfBuiltBook) << n;
        }

        // The notebooks are the notebook book's lessons, found as in the categorised tree.
        ASSERT_TRUE(tree.LoadNoteNode());
        EXPECT_EQ(tree.text(state.NoteNode), "我的笔记本");
        EXPECT_EQ(tree.node(state.NoteNode).image, BookTreeModel::ImageCategory);
        // Two nodes after the notebook is its second lesson. TreeToNum() turns the node number in
        // NodeIndex into a book name and a lesson number within that book.
        state.NodeIndex = state.NoteNode + 2;
        ASSERT_TRUE(tree.TreeToNum());
        EXPECT_EQ(state.CurrentBook, "我的笔记本");
        EXPECT_EQ(state.LessonIndex, 2);
        // A lesson of a book: its book and number.
        state.NodeIndex = 3;
        // Node 1 is the book and node 2 its first lesson, so node 3 gives lesson 2. CurrentBook
        // has to change from the notebook set just before.
        ASSERT_TRUE(tree.TreeToNum());
        EXPECT_EQ(state.CurrentBook, "视频样书01");
        EXPECT_EQ(state.LessonIndex, 2);
    }
}
