// Merging and deleting sentences through the full text's menus on lessons written into a
// copy of the demo folder: the lesson file each writes, the sentence the main window then
// shows, and the refusals that leave the file as it was.
#include "selfbuilt_lesson.h"

#include "fulltext/fulltext.h"
#include "notes/notes.h"
#include "selfbuilt/selfbuilt.h"

#include <QFileInfo>

namespace {

// The number texts of neighbours meet: the second of one record is the first of the next. Only R1
// and R2 are given a note, so merging 1 with 2 joins two notes, while merging 4 with 5 joins none.
const QString R1 = sentence(QStringLiteral("One"), QStringLiteral("一"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("n1"));
const QString R2 = sentence(QStringLiteral("Two"), QStringLiteral("二"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("n2"));
const QString R3 = sentence(QStringLiteral("Three"), QStringLiteral("三"), QStringLiteral("3"), QStringLiteral("4"));
const QString R4 = sentence(QStringLiteral("Four"), QStringLiteral("四"), QStringLiteral("4"), QStringLiteral("5"));
const QString R5 = sentence(QStringLiteral("Five"), QStringLiteral("五"), QStringLiteral("5"), QStringLiteral("6"));
const QStringList Five = {R1, R2, R3, R4, R5};

// The first five fields of the merge of two records as the main window builds it.
QString mergedHead(const QString &a, const QString &b)
{
    // mid(1) drops the opening caret of b, because the closing caret of a serves both. No blank is
    // put between them, which fits records whose tokens end in punctuation. The start time (field
    // 2) is taken from a and the end time (field 3) from b; the Chinese texts get a blank between
    // them, the notes do not.
    return a.section(u'#', 0, 0) + b.section(u'#', 0, 0).mid(1) + u'#' + a.section(u'#', 1, 1) + u' '
           + b.section(u'#', 1, 1) + u'#' + a.section(u'#', 2, 2) + u'#' + b.section(u'#', 3, 3) + u'#'
           + a.section(u'#', 4, 4) + b.section(u'#', 4, 4);
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class LessonEditsTest : public SelfBuiltLessonTest
{
};

} // namespace

TEST_F(LessonEditsTest, MergesRewriteTheLessonAndShowTheMergedSentence)
{
    struct Case
    {
        const char *name;
        int at;
        int item; // TwoSen(0) with the previous, TwoSen(1) with the next
        QStringList expected;
        // Sentence number shown after the merge, counted from 1. The merged sentence takes the
        // lower of the two positions: 2 with the next stays at 2, 2 with the previous goes to 1.
        int current;
    };
    const Case cases[] = {
        {"2 with the next", 2, 1, {R1.section(u'#', 0, 4), mergedHead(R2, R3), R4.section(u'#', 0, 4), R5.section(u'#', 0, 4)}, 2},
        {"2 with the previous", 2, 0, {mergedHead(R1, R2), R3.section(u'#', 0, 4), R4.section(u'#', 0, 4), R5.section(u'#', 0, 4)}, 1},
        // The last two: the reopening lands on the merged sentence, not past the lesson.
        {"5 with the previous", 5, 0, {R1.section(u'#', 0, 4), R2.section(u'#', 0, 4), R3.section(u'#', 0, 4), mergedHead(R4, R5)}, 4},
    };
    // The lesson is written afresh for each case, because the merge before it left only four
    // sentences in the file.
    for (const Case &c : cases) {
        writeLesson(Book, 1, Five);
        openLesson(Book, 1, c.at);
        // trigger() does nothing on a disabled action, so this also needs opening the lesson at
        // this sentence to have enabled the item.
        m().form2().TwoSen(c.item).trigger();
        EXPECT_EQ(heads(fileRecords(Book, 1)), c.expected) << c.name;
        EXPECT_EQ(m().f, c.current) << c.name;
        EXPECT_EQ(m().SenCountLabel, 4) << c.name;
        // Positions count from 1 and the list from 0, hence current - 1. Field 1 is the Chinese,
        // so the label proves that the window shows the merged text and not just the right number.
        EXPECT_EQ(m().lesson().SenChineseLabel()->text(), c.expected.at(c.current - 1).section(u'#', 1, 1)) << c.name;
        EXPECT_EQ(openMessages(), QStringList{QStringLiteral("句子合并完成！")}) << c.name;
        // Messages left open would be counted again in the next case.
        closeMessages();
    }
}

TEST_F(LessonEditsTest, TheMergeItemsFollowTheSentenceShown)
{
    // At sentence 1 of 2 there is no previous sentence but there is a next one, so just one of the
    // two items may be enabled.
    writeLesson(Book, 1, {R1, R2});
    openLesson(Book, 1, 1);
    EXPECT_FALSE(m().form2().TwoSen(0).isEnabled());
    EXPECT_TRUE(m().form2().TwoSen(1).isEnabled());
    // The item for the next sentence was enabled a moment ago. Opening the shorter lesson must
    // switch it off again, not leave it from before.
    writeLesson(Book, 1, {R1});
    openLesson(Book, 1, 1);
    EXPECT_FALSE(m().form2().TwoSen(0).isEnabled());
    EXPECT_FALSE(m().form2().TwoSen(1).isEnabled());
}

TEST_F(LessonEditsTest, DeletingASentenceKeepsTheOthersAndMovesOn)
{
    struct Case
    {
        const char *name;
        QStringList lesson;
        int at;
        int item; // ytm(12) or SenEdit(3)
        QStringList expected;
        // Deleting 3 of 5 stays at 3, which is now the old fourth sentence. Deleting 5 of 5 has
        // nothing after it, so the window steps back to 4.
        int current;
        // Empty for the item of the self-built menu, which deletes without a message; the other
        // item reports the deletion.
        QStringList messages;
    };
    const QStringList reported{QStringLiteral("已将当前句从本课删除")};
    // The duplicate case tells deletion by position from deletion by text: taking the third of R1,
    // R2, R1, R2 must leave R1, R2, R2, whereas removing the first match would leave R2, R1, R2.
    const Case cases[] = {
        {"3 of 5", Five, 3, 3, {R1, R2, R4, R5}, 3, reported},
        {"5 of 5", Five, 5, 3, {R1, R2, R3, R4}, 4, reported},
        {"3 of 5 from the self-built menu", Five, 3, 12, {R1, R2, R4, R5}, 3, {}},
        // The equal sentence before it stays.
        {"a duplicate", {R1, R2, R1, R2}, 3, 3, {R1, R2, R2}, 3, reported},
    };
    for (const Case &c : cases) {
        writeLesson(Book, 1, c.lesson);
        openLesson(Book, 1, c.at);
        if (c.item == 12)
            m().form2().ytm(12).trigger();
        else
            m().form2().SenEdit(3).trigger();
        // Both sides are reduced to their first five fields, because here the expected lists hold
        // whole records.
        EXPECT_EQ(heads(fileRecords(Book, 1)), heads(c.expected)) << c.name;
        EXPECT_EQ(m().f, c.current) << c.name;
        EXPECT_EQ(m().lesson().SenChineseLabel()->text(), c.expected.at(c.current - 1).section(u'#', 1, 1)) << c.name;
        EXPECT_EQ(openMessages(), c.messages) << c.name;
        closeMessages();
    }
}

TEST_F(LessonEditsTest, ASentenceOfABuiltInBookIsDeletedToo)
{
    const QString book = Form1::defaultBook();
    const QStringList before = fileRecords(book, 1);
    // With at least three sentences the second has a neighbour on each side, and deleting it
    // cannot become the deletion of the lesson's only sentence, which asks first.
    ASSERT_GE(before.size(), 3);
    openLesson(book, 1, 2);
    m().form2().SenEdit(3).trigger();
    QStringList expected = before;
    // List index 1 is sentence 2, the one opened above.
    expected.removeAt(1);
    EXPECT_EQ(heads(fileRecords(book, 1)), heads(expected));
    EXPECT_EQ(openMessages(), QStringList{QStringLiteral("已将当前句从本课删除")});
}

TEST_F(LessonEditsTest, TheOnlySentenceAndTheWholeLessonGoOnlyAfterYes)
{
    // Item 12 deletes the sentence and item 13 the lesson. With a single sentence left both end in
    // removing the lesson file, so both must ask and then lead to the same place.
    for (const int item : {12, 13}) {
        // Has to be inside the loop: the first pass ends with this file deleted.
        writeLesson(Book, 2, {R1});
        openLesson(Book, 2, 1);
        m().form2().ytm(item).trigger();
        ASSERT_TRUE(answer(QStringLiteral("否"))) << item;
        EXPECT_TRUE(QFileInfo::exists(lessonPath(Book, 2))) << item;
        EXPECT_EQ(m().CurrentBook, Book);

        // The answer "否" ended the first request, so the item is triggered again to get a new
        // question.
        m().form2().ytm(item).trigger();
        ASSERT_TRUE(answer(QStringLiteral("是"))) << item;
        EXPECT_FALSE(QFileInfo::exists(lessonPath(Book, 2))) << item;
        // The main window is on the default book's first lesson in the full text.
        EXPECT_EQ(m().CurrentBook, Form1::defaultBook()) << item;
        EXPECT_EQ(m().NodeIndex, m().fallbackNode()) << item;
        EXPECT_EQ(m().f, 1) << item;
        EXPECT_EQ(m().mode(), StudyMode::FullText) << item;
        closeMessages();
    }
    // The settings were written: the next start opens there too.
    start({.quiet = true});
    closeMessages();
    EXPECT_EQ(m().CurrentBook, Form1::defaultBook());
    EXPECT_EQ(m().LessonIndex, 1);
}

TEST_F(LessonEditsTest, RefusalsLeaveTheLessonAsItWas)
{
    struct Case
    {
        const char *name;
        bool keyView;
        int order;
        // A function from the form to its action, so the table can name the menu items without
        // touching the window while it is built. A lambda without captures converts to such a
        // pointer.
        QAction *(*item)(Form2 &);
        const char *message;
    };
    // Order 1 is the lesson's own order, 2 a sorted one. The second case breaks both conditions
    // for a merge and expects the message about the order, so the order must be tested before the
    // view.
    const Case cases[] = {
        {"merge in a sorted order", false, 2, [](Form2 &m) { return &m.TwoSen(1); }, "请在设置菜单“句子排序”中选择“课文顺序”后使用此功能"},
        {"merge in a sorted order, key view", true, 2, [](Form2 &m) { return &m.TwoSen(0); }, "请在设置菜单“句子排序”中选择“课文顺序”后使用此功能"},
        {"merge in the key view", true, 1, [](Form2 &m) { return &m.TwoSen(1); }, "请在“显示全文”模式中使用句子合并功能。"},
        {"split in the key view", true, 1, [](Form2 &m) { return &m.SenEdit(1); }, "请在“显示全文”模式下进行句子拆分"},
        {"delete in the key view", true, 1, [](Form2 &m) { return &m.SenEdit(3); }, "请在“显示全文”模式下进行删除。"},
        {"self-built delete in the key view", true, 1, [](Form2 &m) { return &m.ytm(12); }, "请在“显示全文”模式下进行删除。"},
        {"splitting phrases only explains", false, 1, [](Form2 &m) { return &m.WordGroupSet(1); },
         "拆分词组方法：右键点击课文中的词组，在查词窗口中点击文本图标，在弹出的菜单中选择“拆分词组”即可。"},
    };
    for (const Case &c : cases) {
        writeLesson(Book, 1, Five);
        openLesson(Book, 1, 3);
        // Read inside a lambda so that the QFile is closed when it returns, before the menu action
        // runs on the same lesson file.
        const QByteArray before = [&] {
            QFile file(lessonPath(Book, 1));
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        // Both settings are changed after the lesson is opened and directly on the objects, so the
        // action meets them at the moment it is triggered.
        m().notes().ShowLessonMode = c.keyView ? 1 : 0;
        m().fulltext().om = c.order;
        c.item(m().form2())->trigger();
        EXPECT_EQ(openMessages(), QStringList{QString::fromUtf8(c.message)}) << c.name;
        closeMessages();
        QFile file(lessonPath(Book, 1));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Compares the whole file byte for byte, so even a rewrite that changed only the study
        // fields would show.
        EXPECT_EQ(file.readAll(), before) << c.name;
        EXPECT_EQ(m().f, 3) << c.name;
        // The window lives on through the loop, so the view and the order are put back for the
        // next case.
        m().notes().ShowLessonMode = 0;
        m().fulltext().om = 1;
    }
}
