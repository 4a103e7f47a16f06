// The lesson notes window on a real main window over a copy of the demo program folder:
// F4 and the menu item open the note of the current lesson, created empty the first time;
// what is typed is saved to that lesson's file at the close button, when another lesson
// opens (the window then closes) and at exit; a note that cannot be written is told and
// stays in the editor.
#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "notes/form28.h"
#include "notes/notes.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "platform/rich_text_box.h"
#include "playback/playback.h"

#include "notes_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString DefaultBook = u"日常口语入门"_s;

class LessonNotesTest : public NotesTest
{
protected:

    QString notePath(int lesson) const { return home + u"/Book/"_s + DefaultBook + u"/%1.rtf"_s.arg(lesson); }
    static QString noteText(const QString &path)
    {
        bool ok = false;
        const QString text = FileIo::readText(path, &ok);
        return ok ? text : u"<none>"_s;
    }
    Form28 *window() { return m().notes().form28(); }
    void type(const QString &text)
    {
        QTest::keyClicks(window()->RichTextBox1, text);
    }
    void waitClosed() { EXPECT_TRUE(QTest::qWaitFor([this] { return window() == nullptr; }, 2000)); }
};

} // namespace

TEST_F(LessonNotesTest, NoteOfEachLessonKeptApart)
{
    Form1 &main = startFullText();
    ASSERT_FALSE(QFile::exists(notePath(1)));

    // F4: the window with an empty note of lesson 1, created as RTF beside the lesson.
    QTest::keyClick(main.lesson().panels().AllWordMainPicture, Qt::Key_F4);
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->size(), QSize(main.tw(12000), main.tw(9000)));
    EXPECT_EQ(window()->windowTitle(), u"课文笔记"_s);
    EXPECT_TRUE(FileIo::readWhole(notePath(1)).startsWith("{\\rtf"));
    EXPECT_EQ(noteText(notePath(1)), QString());
    EXPECT_TRUE(window()->RichTextBox1->text().isEmpty());

    // Typed, closed: the note is in its file; reopened by the menu item it is shown.
    type(u"first lesson"_s);
    QTest::mouseClick(window()->ExitCommand, Qt::LeftButton, {}, window()->ExitCommand->rect().center());
    waitClosed();
    EXPECT_EQ(noteText(notePath(1)), u"first lesson"_s);
    main.form2().irk(9).trigger();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->RichTextBox1->text(), u"first lesson"_s);

    // Typed, then another lesson opens: saved to lesson 1's note, the window closed, and
    // lesson 2's note untouched.
    window()->RichTextBox1->moveCursor(QTextCursor::End);
    type(u" more"_s);
    main.bookLibrary().IntoNextLesson();
    ASSERT_EQ(main.LessonIndex, 2);
    waitClosed();
    EXPECT_EQ(noteText(notePath(1)), u"first lesson more"_s);
    EXPECT_FALSE(QFile::exists(notePath(2)));

    // Lesson 2's own note, saved at exit.
    main.form2().irk(9).trigger();
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->RichTextBox1->text().isEmpty());
    type(u"second"_s);
    main.ExitCommand_Click();
    EXPECT_EQ(noteText(notePath(2)), u"second"_s);
    EXPECT_EQ(noteText(notePath(1)), u"first lesson more"_s);
}

TEST_F(LessonNotesTest, ANoteThatCannotBeWrittenStaysInTheEditor)
{
    Form1 &main = startFullText();
    main.notes().wsv();
    ASSERT_NE(window(), nullptr);
    type(u"keep me"_s);
    // The note's file replaced by a folder: the write cannot replace it.
    ASSERT_TRUE(QFile::remove(notePath(1)));
    ASSERT_TRUE(QDir().mkpath(notePath(1) + u"/x"_s));
    QTest::mouseClick(window()->ExitCommand, Qt::LeftButton, {}, window()->ExitCommand->rect().center());
    QTest::qWait(50);
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->RichTextBox1->text(), u"keep me"_s);
    const QStringList told = takeMessages(*window());
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.at(0).startsWith(u"课文笔记无法保存："_s));
}
