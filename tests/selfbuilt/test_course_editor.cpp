// The course editor opened from its menu item on a self-built book of twelve lessons: the
// lesson and book renamed on disk, in the lists and in the tree, the lesson count with the
// tree rebuilt, and the refusals that write nothing.
#include "selfbuilt_lesson.h"

#include "data/book_list.h"
#include "data/slot_names.h"
#include "data/study_list.h"
#include "library/book_tree_view.h"
#include "platform/image_button.h"
#include "platform/text_codec.h"
#include "selfbuilt/form14.h"
#include "selfbuilt/selfbuilt.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Drives the editor through its real boxes and buttons, then compares what OK left behind in the
// files, the tree and the main window's state. The fixture prepares the book, and its helpers open
// the editor, fill it in and read the results back. A lesson has to be open before the menu item
// is triggered, because the editor starts from the lesson shown. Results on disk are read again
// after OK, while the form itself counts as closed only after settle(). Two tests also call
// start() again to see what outlives the session.
const QString R1 = sentence(QStringLiteral("One"), QStringLiteral("一"), QStringLiteral("1"), QStringLiteral("2"));

// Holds a book with twelve titles but lesson files for 1, 2 and 10 only, which are the lessons the
// tests open. A test that opens another lesson has to write its file first.
class CourseEditorTest : public SelfBuiltLessonTest
{
protected:
    void SetUp() override
    {
        SelfBuiltLessonTest::SetUp();
        // Titles stand between "^" marks with one at each end, as in "^第1课^第2课^", so the loop only
        // has to append a title and its closing mark.
        QString list = QStringLiteral("^");
        for (int i = 1; i <= 12; ++i)
            list += QStringLiteral("第%1课^").arg(i);
        writeFile(QStringLiteral("SETTING/BookList/%1.dat").arg(Book), TextCodec::encodeCp936(list));
        // The count matches the twelve titles in the list just written. Both are in place before
        // the tree is loaded, since the tests expect one node for each counted lesson.
        m().library.newBookLesson(1) = 12;
        m().bkw();
        m().bookTree().LoadPickNode();
        for (int n : {1, 2, 10})
            writeLesson(Book, n, {R1});
    }

    // Looks the form up at each call, so no pointer outlives a closed editor. Usable only while
    // the form exists; for the closed state the tests compare form14() with nullptr themselves.
    Form14 &editor()
    {
        Form14 *form = m().selfbuilt().form14();
        EXPECT_NE(form, nullptr);
        return *form;
    }

    void openEditor(int lesson)
    {
        openLesson(Book, lesson);
        m().form2().ytm(7).trigger();
        ASSERT_TRUE(editor().isVisible());
    }

    // insert() replaces the selection, so selectAll() must come first or the new text would be
    // added to the old.
    static void retype(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        box->selectAll();
        box->insert(text); // Chinese comes from an input method, not keys
    }

    void ok() { QTest::mouseClick(editor().Command1, Qt::LeftButton); }

    QStringList titles(const QString &book) const { return BookList::titles(BookList::read(book)); }

    // The title is the part of a study record before its first "#"; the progress fields behind it
    // are left out of the comparison.
    QStringList studyTitles(const QString &book) const
    {
        QStringList out;
        const StudyList list = StudyList::read(StudyList::location(book).path());
        for (const QString &r : list.records())
            out << r.section(u'#', 0, 0);
        return out;
    }

    QStringList lessonNodes(const QString &book)
    {
        QStringList out;
        for (int n : m().bookTree().node(bookNode(book)).children)
            out << m().bookTree().text(n);
        return out;
    }
};

// Both ends are included: numbered(2, 12) gives eleven titles, and a start above the end gives an
// empty list.
QStringList numbered(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QStringLiteral("第%1课").arg(i);
    return out;
}

} // namespace

TEST_F(CourseEditorTest, OpensOnTheLessonShown)
{
    openEditor(10);
    Form14 &form = editor();
    EXPECT_EQ(form.size(), QSize(m().tw(5670), m().tw(3165)));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("课程编辑"));
    EXPECT_EQ(form.Text1->text(), QStringLiteral("第10课"));
    EXPECT_EQ(form.Text2->text(), QStringLiteral("课本1"));
    EXPECT_EQ(form.Combo1->currentText(), QStringLiteral("12"));
    EXPECT_EQ(form.Combo1->itemText(0), QStringLiteral("1"));
    // The drop-down reaches 500 although this book has twelve titles; the limit is applied at OK,
    // as the refusal cases show.
    EXPECT_EQ(form.Combo1->itemText(form.Combo1->count() - 1), QStringLiteral("500"));
    // The count shown whole in its box, the box within its white frame.
    form.Combo1->setEditText(QStringLiteral("100"));
    EXPECT_TRUE(textWholeAboveBottom(*form.Combo1->lineEdit()));
    EXPECT_GE(form.Combo1->lineEdit()->height(), form.Combo1->fontMetrics().height());
    EXPECT_TRUE(form.ModeShape2->geometry().contains(form.Combo1->geometry()));
    form.Combo1->setEditText(QStringLiteral("12"));
    // Focus may arrive only once events have run, so it is polled for up to a second before the
    // cursor is checked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.focusWidget() == form.Text1; }, 1000));
    EXPECT_EQ(form.Text1->cursorPosition(), form.Text1->text().size());
}

TEST_F(CourseEditorTest, ALessonTitleChangesItsOwnEntriesOnly)
{
    // "第1课" is inside "第10课" to "第12课": those keep their titles.
    openEditor(1);
    // Without the old title in the study list beforehand, finding the new one later would not show
    // a rename.
    ASSERT_TRUE(studyTitles(Book).contains(QStringLiteral("第1课")));
    retype(editor().Text1, QStringLiteral("开篇"));
    ok();
    QStringList expected = QStringList{QStringLiteral("开篇")} + numbered(2, 12);
    EXPECT_EQ(titles(Book), expected);
    EXPECT_EQ(studyTitles(Book).mid(0, 12), expected);
    EXPECT_EQ(lessonNodes(Book), expected);
    EXPECT_EQ(m().TreeView1->item(m().NodeIndex)->text(0), QStringLiteral("开篇"));
    EXPECT_EQ(m().Label1(1).text(), QStringLiteral("开篇"));
    EXPECT_EQ(m().Label1(13).text(), QStringLiteral("开篇"));
    settle();
    EXPECT_EQ(m().selfbuilt().form14(), nullptr);
    EXPECT_TRUE(openMessages().isEmpty());

    // The lesson's progress is still found under its new title when it is saved.
    m().SaveData();
    EXPECT_EQ(studyTitles(Book).mid(0, 12), expected);
}

TEST_F(CourseEditorTest, AStudyListThatCannotBeWrittenIsSaidAfterTheEditorCloses)
{
    openEditor(2);
    // The study list was read; its file then replaced by a folder, so the write fails.
    const QString studyList = StudyList::location(Book).path();
    // The file has to go first, as a folder cannot be created under a name a file still holds.
    ASSERT_TRUE(QFile::remove(studyList));
    ASSERT_TRUE(QDir().mkpath(studyList + QStringLiteral("/x")));
    retype(editor().Text1, QStringLiteral("第二课"));
    ok();
    settle();
    EXPECT_EQ(m().selfbuilt().form14(), nullptr) << "the rename itself is done";
    EXPECT_EQ(titles(Book).value(1), QStringLiteral("第二课"));
    const QStringList told = openMessages();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.at(0).startsWith(QStringLiteral("学习记录无法保存："))) << told.at(0).toStdString();
    closeMessages();
    QDir(studyList).removeRecursively();
}

TEST_F(CourseEditorTest, ABookNameMovesItsListFoldersAndStudyList)
{
    writeFile(QStringLiteral("Sound/%1/1.mp3").arg(Book), "not a real sound");
    openEditor(1);
    // Taken before OK, because the list can no longer be read under the old name afterwards.
    const QStringList studied = studyTitles(Book);
    retype(editor().Text2, QStringLiteral("英语"));
    ok();
    // Only "英语" is typed; the stored name carries the "[自建]" prefix.
    const QString renamed = QStringLiteral("[自建]英语");
    for (const QString &gone : {QStringLiteral("SETTING/BookList/%1.dat"), QStringLiteral("Book/%1"),
                                QStringLiteral("Sound/%1"), QStringLiteral("setting/studylist/%1.dat")}) {
        const QString before = ProgramPath().fixed(gone.arg(Book)).find().path;
        const QString after = ProgramPath().fixed(gone.arg(renamed)).find().path;
        // Checking that the old path is gone as well tells a move from a copy.
        EXPECT_FALSE(QFileInfo::exists(before)) << before.toStdString();
        EXPECT_TRUE(QFileInfo::exists(after)) << after.toStdString();
    }
    EXPECT_EQ(studyTitles(renamed), studied);
    EXPECT_EQ(m().CurrentBook, renamed);
    EXPECT_EQ(m().library.NewBook1, renamed);
    EXPECT_EQ(m().bookTree().text(bookNode(renamed)), renamed);
    EXPECT_EQ(m().SenCountLabel, 1) << "the lesson reopened from its new folder";

    // The settings were written: the next start knows the book by its new name.
    start({.quiet = true});
    closeMessages();
    EXPECT_EQ(m().library.NewBook1, renamed);
    EXPECT_EQ(m().CurrentBook, renamed);
    EXPECT_EQ(titles(renamed), numbered(1, 12));
}

TEST_F(CourseEditorTest, ACountRebuildsTheTreeAndIsKept)
{
    openEditor(2);
    const int node = m().NodeIndex;
    editor().Combo1->setFocus();
    // Without the selection the typed 6 would join the 12 already there.
    editor().Combo1->lineEdit()->selectAll();
    QTest::keyClicks(editor().Combo1, QStringLiteral("6"));
    ok();
    EXPECT_EQ(m().library.NewBookLesson1, 6);
    EXPECT_EQ(m().Slots.TM(Slot::NewBookLesson1), QStringLiteral("6"));
    EXPECT_EQ(lessonNodes(Book), numbered(1, 6));
    EXPECT_EQ(m().NodeIndex, node);
    EXPECT_EQ(m().TreeView1->selectedNode(), node);
    EXPECT_EQ(titles(Book), numbered(1, 12)) << "the list keeps every title";

    start({.quiet = true});
    closeMessages();
    EXPECT_EQ(m().library.NewBookLesson1, 6);
}

TEST_F(CourseEditorTest, RefusalsWriteNothing)
{
    // Typing "占用" leads to the name "[自建]占用", which this folder already occupies.
    QDir().mkpath(home + QStringLiteral("/Book/[自建]占用"));
    struct Case
    {
        const char *name;
        int lesson;
        QString book, title, count;
        QString message;
    };
    const QString nameRule = QStringLiteral("请输入课本名称（不能含有“\\”）。");
    // Each row has one value to be refused, so its message points to that value. The count must
    // lie between the open lesson's number and the number of titles: with lesson 1 open, 0 and 13
    // fall outside 1 to 12; with lesson 10 open, 6 falls below 10, though the count test accepts 6
    // with lesson 2 open.
    const Case cases[] = {
        {"empty book name", 1, "", "第1课", "12", nameRule},
        {"a backslash", 1, "a\\b", "第1课", "12", nameRule},
        {"another slot's title", 1, "课本2", "第1课", "12", QStringLiteral("已有名为“[自建]课本2”的课本。")},
        {"a folder in the way", 1, "占用", "第1课", "12", ""},
        {"empty lesson title", 1, "课本1", " ", "12", QStringLiteral("请输入课程名称。")},
        {"another lesson's title", 1, "课本1", "第2课", "12", QStringLiteral("本课本中已有名为“第2课”的课程。")},
        {"more lessons than titles", 1, "课本1", "第1课", "13", QStringLiteral("课程数必须是1至12之间的整数。")},
        {"no lessons", 1, "课本1", "第1课", "0", QStringLiteral("课程数必须是1至12之间的整数。")},
        {"below the open lesson", 10, "课本1", "第10课", "6", QStringLiteral("课程数必须是10至12之间的整数。")},
    };
    // Raw bytes are kept rather than parsed titles, so a rewrite that changes only the file's form
    // would show too.
    const QByteArray list = [this] {
        QFile file(BookList::location(Book).path());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    for (const Case &c : cases) {
        openEditor(c.lesson);
        retype(editor().Text2, c.book);
        retype(editor().Text1, c.title);
        editor().Combo1->setEditText(c.count);
        ok();
        const QStringList messages = openMessages();
        ASSERT_EQ(messages.size(), 1) << c.name;
        // An empty expected message means only the ending is compared, leaving the text before it
        // open.
        if (c.message.isEmpty())
            EXPECT_TRUE(messages.at(0).endsWith(QStringLiteral("已存在，无法重命名课本。"))) << c.name;
        else
            EXPECT_EQ(messages.at(0), c.message) << c.name;
        closeMessages();
        EXPECT_TRUE(editor().isVisible()) << c.name;
        QFile file(BookList::location(Book).path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), list) << c.name;
        EXPECT_EQ(m().CurrentBook, Book) << c.name;
        EXPECT_EQ(m().library.NewBookLesson1, 12) << c.name;
        // A refusal leaves the editor open, so it is cancelled here and the next row starts with a
        // new form.
        QTest::mouseClick(editor().Command3, Qt::LeftButton); // "取消"
        settle();
        EXPECT_EQ(m().selfbuilt().form14(), nullptr) << c.name;
    }

    // The main window moved to another lesson: the editor no longer applies.
    openEditor(1);
    // This title was accepted in the rename test, so the refusal can only come from the change of
    // lesson.
    retype(editor().Text1, QStringLiteral("开篇"));
    openLesson(Book, 10);
    ok();
    EXPECT_EQ(openMessages(), QStringList{QStringLiteral("当前课程已改变，请关闭本窗口后重新打开“课程编辑”。")});
    EXPECT_EQ(titles(Book), numbered(1, 12));
}
