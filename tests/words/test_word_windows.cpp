// The new-word selector Form18 and the word progress window Form21 on the main window over
// a copy of the demo folder: opened by their keys and menus, their lists, the tip beside
// the pointer, the marks written by "确定", the study and removal clicks and the replay.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/slot_names.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "notes/notes.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "platform/media_engine.h"
#include "platform/text_codec.h"
#include "speech/speech.h"
#include "words/selector_window.h"
#include "words/word_data.h"
#include "words/word_progress_window.h"
#include "words/word_tip.h"
#include "words/words.h"

#include "playback/repeat_loop_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>

// Each test starts the main window on lesson 1 of the first book, in the full-text mode, with
// level lists the fixture has written itself, so expected rows and labels can be spelled out. The
// tests then drive the list windows through posted mouse and key events and compare three places
// that must agree: the widgets, the data in memory (the study records in tallies.WordStudyData and
// the open LessonData) and the files on disk. Rows are found by their full item text, prefix
// included. The printer here makes a failed comparison of two QStrings show readable text.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The name is the folder under Book. The study records write the same book as "rckyrm", so
// "rckyrm\1" there is lesson 1 of this folder.
const QString Book = QStringLiteral("日常口语入门");
// Written "shqjdh" in the study records; its lessons 1 and 2 hold bill and speak among others, and
// its sound files lie under Sound in a folder of the same name.
const QString Book2 = QStringLiteral("生活情景对话");

// The order of the rows is kept, so an index in the result is also a row number of the list; row()
// relies on that.
QStringList texts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The first x past the widget in its parent's coordinates: x 10 and width 5 give 15, where
// QRect::right() would give 14. The layout checks add their gaps to this edge.
int right(const QWidget *w)
{
    return w->x() + w->width();
}

class WordWindowsTest : public DemoFolderTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the files written next go into the folder it
        // prepares, and all of them are in place before the form starts.
        DemoFolderTest::SetUp();
        // Level lists of our own: "good" five stars and 初中, "morning" one star.
        writeFile(QStringLiteral("SETTING/Level/5.dat"), TextCodec::encodeCp936(QStringLiteral("$good$")));
        // A level file holds its words between dollar signs, in code page 936. A word found in
        // none of the level files is listed under 其他, as meet is.
        writeFile(QStringLiteral("SETTING/Level/1.dat"), TextCodec::encodeCp936(QStringLiteral("$morning$")));
        // The S files serve the grouping by exam grade: good in S1 is listed as 初中 and morning in
        // S7 as GRE, while files 5 and 1 give the same two words their stars.
        writeFile(QStringLiteral("SETTING/Level/S1.dat"), TextCodec::encodeCp936(QStringLiteral("$good$")));
        writeFile(QStringLiteral("SETTING/Level/S7.dat"), TextCodec::encodeCp936(QStringLiteral("$morning$")));
        DemoFormTest::start({.show = true, .quiet = true});
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with
        // another book or lesson than the one its expected texts belong to.
        ASSERT_EQ(m().CurrentBook, Book);
        ASSERT_EQ(m().LessonIndex, 1);
        m().setMode(StudyMode::FullText);
        m().form2().modeSwitch().ModeSelect();
    }

    QString lessonPath(const QString &book, int lesson) const
    {
        return QStringLiteral("%1/Book/%2/%3.dat").arg(home, book).arg(lesson);
    }
    // Reads the file anew at each call, so a test can tell what was saved from what the open
    // lesson holds in memory.
    QString lessonText(const QString &book, int lesson) const { return LessonFile::read(lessonPath(book, lesson)); }
    // Sizes are stated in twips and go through the main form's own conversion, so the expected
    // values follow the screen scale instead of fixing pixel counts.
    int pixels(double twips) { return m().tw(twips * m().DpiRatio); }

    // The reference is good only while the window stays loaded. After "取消" or "确定" form18() is
    // null, so a test that opens the selector again must ask again.
    Form18 &selector()
    {
        Form18 *window = m().words().form18();
        EXPECT_TRUE(window);
        return *window;
    }
    Form21 &progress()
    {
        Form21 *window = m().words().form21();
        EXPECT_TRUE(window);
        return *window;
    }
    // The tip must be loaded already. Where it may not be, test wordTipIfLoaded() first.
    Form22 &tip() { return *m().words().wordTipIfLoaded(); }

    // The row of the list whose text is `text`, -1 when none.
    static int row(const QListWidget *list, const QString &text)
    {
        // The match is exact, with case and prefix: "[其他]meet" is found in the selector where
        // "meet" is not, and "Speak" differs from "speak". With equal texts the first row wins.
        const QStringList all = texts(list);
        return int(all.indexOf(text));
    }
    // A click on the text of an item (the pointer placed there first), or on its check box.
    static QPoint itemPoint(QListWidget *list, int row, bool onCheckBox = false)
    {
        const QRect rect = list->visualItemRect(list->item(row));
        // Eight pixels from the left edge of the row falls on the check box and sixty on the text.
        // The point is in viewport coordinates, which is why the clicks go to list->viewport() and
        // not to the list.
        return onCheckBox ? QPoint(rect.left() + 8, rect.center().y()) : QPoint(rect.left() + 60, rect.center().y());
    }
    static void click(QListWidget *list, int row, Qt::KeyboardModifiers modifiers = {}, bool onCheckBox = false)
    {
        // A row of -1 from row() fails here and returns before any event is sent. It leaves only
        // this helper, so the test itself runs on to its later checks.
        ASSERT_GE(row, 0);
        const QPoint at = itemPoint(list, row, onCheckBox);
        // The posted click carries its own position, but the tip is placed by the real pointer, so
        // both must be at the same spot.
        QCursor::setPos(list->viewport()->mapToGlobal(at));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, at);
    }
    static void doubleClick(QListWidget *list, int row)
    {
        click(list, row);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, itemPoint(list, row));
    }

    int count(const QString &word)
    {
        // -1 means the word has no record, which keeps it apart from a record with a count of 0.
        const auto record = WordStudyRecords::find(m().tallies.WordStudyData, word);
        return record ? record->count : -1;
    }
};

// --- The new-word selector -------------------------------------------------------------

TEST_F(WordWindowsTest, SelectorOpensFromItsKeyAndMenusAndListsTheLesson)
{
    QWidget *panel = m().lesson().panels().modePanel(StudyMode::FullText);
    panel->setFocus();
    QTest::keyClick(panel, Qt::Key_F1);
    Form18 &s = selector();
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.windowTitle(), QStringLiteral("生词选择器"));
    EXPECT_EQ(s.size(), QSize(pixels(7080), pixels(9000)));
    const QStringList lines = texts(s.List2);
    // By frequency (the demo's setting): one star first, five stars next, 其他 last.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("[一星级]morning"));
    EXPECT_EQ(lines.at(1), QStringLiteral("[五星级]good"));
    EXPECT_TRUE(lines.at(2).startsWith(QStringLiteral("[其他]")));
    EXPECT_EQ(lines.count(QStringLiteral("[其他]meet")), 1) << "a word met twice is listed once";
    // The first ticks mirror the lesson's marks: meet carries ◆ in the lesson text and good does
    // not.
    EXPECT_EQ(s.List2->item(row(s.List2, QStringLiteral("[其他]meet")))->checkState(), Qt::Checked);
    EXPECT_EQ(s.List2->item(row(s.List2, QStringLiteral("[五星级]good")))->checkState(), Qt::Unchecked);
    EXPECT_TRUE(s.Option1->isChecked());
    EXPECT_TRUE(s.Picture1->isHidden()) << "the wait panel is gone once the list stands";

    // "级别" lists by exam grade and is kept in TM40: GRE first, 初中 before 其他.
    QTest::mouseClick(s.Option2, Qt::LeftButton);
    EXPECT_EQ(texts(s.List2).first(), QStringLiteral("[GRE]morning"));
    EXPECT_EQ(texts(s.List2).at(1), QStringLiteral("[初中]good"));
    // The slot keeps "1" for the grouping by exam grade and "0" for the one by frequency.
    EXPECT_EQ(m().Slots.TM(Slot::WordListGrouping), QStringLiteral("1"));
    QTest::mouseClick(s.Option1, Qt::LeftButton);
    EXPECT_EQ(m().Slots.TM(Slot::WordListGrouping), QStringLiteral("0"));

    // Opening it again while it is open keeps it as it is.
    s.List2->item(0)->setCheckState(Qt::Checked);
    m().form2().nlf(1).trigger(); // "生词选择器"
    EXPECT_EQ(m().words().form18(), &s);
    EXPECT_EQ(s.List2->item(0)->checkState(), Qt::Checked);
    m().form2().ListAddWord_Click(); // "添加单词至列表"
    EXPECT_EQ(m().words().form18(), &s);

    QTest::mouseClick(s.Command1, Qt::LeftButton); // "取消"
    // The event loop gets a moment to run before the window is expected to be gone, since closing
    // need not destroy it at once.
    QTest::qWait(20);
    EXPECT_FALSE(m().words().form18());
}

TEST_F(WordWindowsTest, SelectorOkWritesTheChecksAndCancelWritesNothing)
{
    // The raw bytes are compared, not the decoded text, so even a rewrite with equal text but
    // another encoding would show.
    const QByteArray before = FileIo::readWhole(lessonPath(Book, 1));
    m().words().showForm18();
    QTest::mouseClick(selector().Command1, Qt::LeftButton);
    EXPECT_EQ(FileIo::readWhole(lessonPath(Book, 1)), before) << "取消 writes nothing";

    m().words().showForm18();
    Form18 &s = selector();
    // A real click on the check boxes: "good" ticked, "meet" unticked; no tip for them.
    click(s.List2, row(s.List2, QStringLiteral("[五星级]good")), {}, true);
    click(s.List2, row(s.List2, QStringLiteral("[其他]meet")), {}, true);
    EXPECT_EQ(s.List2->item(row(s.List2, QStringLiteral("[五星级]good")))->checkState(), Qt::Checked);
    EXPECT_EQ(s.List2->item(row(s.List2, QStringLiteral("[其他]meet")))->checkState(), Qt::Unchecked);
    // The null test has to stand first, because tip() dereferences the pointer.
    EXPECT_FALSE(m().words().wordTipIfLoaded() && tip().isVisible()) << "a tick shows no tip";
    QTest::mouseClick(s.Command2, Qt::LeftButton); // "确定"
    QTest::qWait(20);
    EXPECT_FALSE(m().words().form18());

    const QString text = lessonText(Book, 1);
    EXPECT_FALSE(text.contains(QStringLiteral("$meet$◆$"))) << "an unticked word loses every mark";
    EXPECT_EQ(text.count(QStringLiteral("$good$◆$")), 1) << "a ticked word has one mark";
    // Both searches return the first hit. If an unmarked good stood before the marked one, the
    // plain search would stop earlier and the two positions would differ.
    EXPECT_EQ(text.indexOf(QStringLiteral("$good$◆$")), text.indexOf(QStringLiteral("$good$"))) << "at its first occurrence";
    EXPECT_TRUE(m().lesson().LessonData.contains(QStringLiteral("$good$◆$"))) << "the lesson is shown again";
    EXPECT_TRUE(FileIo::readWhole(lessonPath(Book, 1)).startsWith("{\\rtf"));
}

TEST_F(WordWindowsTest, SelectorOkAfterALessonChangeWritesOnlyTheListedLesson)
{
    m().words().showForm18();
    Form18 &s = selector();
    // The tick is left unsaved while the lesson changes, so "确定" has to write it to lesson 1, from
    // which the list was made, and not to the lesson now open.
    s.List2->item(row(s.List2, QStringLiteral("[五星级]good")))->setCheckState(Qt::Checked);
    m().bookLibrary().IntoNextLesson();
    ASSERT_EQ(m().LessonIndex, 2);
    const QByteArray second = FileIo::readWhole(lessonPath(Book, 2)); // as its opening left it
    const QString shown = m().lesson().LessonData;
    QTest::mouseClick(s.Command2, Qt::LeftButton);
    EXPECT_EQ(lessonText(Book, 1).count(QStringLiteral("$good$◆$")), 1) << "the listed lesson's own file";
    EXPECT_EQ(FileIo::readWhole(lessonPath(Book, 2)), second) << "the open lesson is not touched";
    EXPECT_EQ(m().LessonIndex, 2);
    EXPECT_EQ(m().lesson().LessonData, shown);
}

TEST_F(WordWindowsTest, SelectorOkInTheKeyViewMarksTheWholeLessonByPosition)
{
    m().fulltext().ShowKeySen();
    ASSERT_EQ(m().notes().ShowLessonMode, 1);
    m().words().showForm18();
    Form18 &s = selector();
    // Taken before the ticks change; the check after "确定" goes through the words that were on
    // offer at this point.
    const QStringList lines = texts(s.List2);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(row(s.List2, QStringLiteral("[其他]teacher")), -1) << "only the key sentences' words are listed";
    EXPECT_EQ(row(s.List2, QStringLiteral("[一星级]morning")), -1);
    // Every listed word unticked: the marks go from the whole lesson, key sentence or not.
    for (int i = 0; i < s.List2->count(); ++i)
        s.List2->item(i)->setCheckState(Qt::Unchecked);
    const int meet = row(s.List2, QStringLiteral("[其他]meet"));
    ASSERT_GE(meet, 0) << "meet stands in a key sentence";
    s.List2->item(meet)->setCheckState(Qt::Checked);
    QTest::mouseClick(s.Command2, Qt::LeftButton);
    const QString text = lessonText(Book, 1);
    EXPECT_EQ(text.count(QStringLiteral("$meet$◆$")), 1);
    for (const QString &line : lines)
        if (line != QStringLiteral("[其他]meet")) {
            // The word is what follows the bracket: in "[其他]meet" the bracket is at index 3, so
            // mid(4) gives "meet". It is then looked for in its marked form, between dollar signs
            // with ◆ behind it.
            EXPECT_FALSE(text.contains(u'$' + line.mid(line.indexOf(u']') + 1) + QStringLiteral("$◆$"))) << line.toStdString();
        }
    EXPECT_TRUE(text.contains(QStringLiteral("$teacher$◆$"))) << "a word not listed keeps its mark";
    EXPECT_EQ(m().notes().ShowLessonMode, 1) << "the key view is shown again";
}

TEST_F(WordWindowsTest, SelectorClickShowsTheTipAndSoundsTheWord)
{
    m().words().showForm18();
    Form18 &s = selector();
    click(s.List2, row(s.List2, QStringLiteral("[五星级]good")));
    Form22 &t = tip();
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(t.WordEnglishTextLabel->text(), QStringLiteral("good"));
    EXPECT_EQ(t.WordPronTextLabel->text(), QStringLiteral("[ɡʊd]"));
    EXPECT_EQ(t.WordChineseTextLabel->text(), QStringLiteral("adj. 好的"));
    EXPECT_TRUE(t.Label1->isHidden());
    EXPECT_EQ(t.width(), right(t.WordChineseTextLabel) + pixels(90));
    EXPECT_EQ(t.height(), t.Picture1->height());
    EXPECT_EQ(t.WordPronTextLabel->x(), right(t.WordEnglishTextLabel) + pixels(60));
    const QPoint pointer = QCursor::pos();
    // The tip stands 150 twips right of and below the pointer.
    EXPECT_EQ(t.pos(), pointer + QPoint(pixels(150), pixels(150)));
    // No sound file: the English voice reads the tip's word.
    EXPECT_EQ(m().speech().Form7Text, QStringLiteral("good"));
    EXPECT_EQ(m().speech().PlayIndex, 2);

    // Sideways the tip stays; three pixels down it goes within the watch's 300 ms.
    QCursor::setPos(pointer + QPoint(40, 2));
    // 400 ms is longer than one period of the watch, so it has looked at the pointer at least once
    // with the offset of 40 across and 2 down and left the tip open.
    QTest::qWait(400);
    EXPECT_TRUE(t.isVisible());
    QCursor::setPos(pointer + QPoint(0, 3));
    EXPECT_TRUE(waitFor([&] { return !t.isVisible(); }, 700));
}

// --- The word progress window ----------------------------------------------------------

TEST_F(WordWindowsTest, ProgressWindowListsTheShippedWords)
{
    QWidget *panel = m().lesson().panels().modePanel(StudyMode::FullText);
    panel->setFocus();
    QTest::keyClick(panel, Qt::Key_F8);
    Form21 &w = progress();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.size(), QSize(pixels(12000), pixels(9000)));
    ASSERT_EQ(m().words().WordPassNum, 10);
    EXPECT_EQ(texts(w.List2), QStringList({"reservation", "recommend", "bill", "speak", "phone", "fever", "coat", "popular",
                                           "receipt", "railway"}));
    // With a pass mark of 10, List3 holds the words studied ten times or more and List1 the
    // others, while List2 shows them all in record order. The three labels check the sum: 10
    // words, 3 mastered, 7 to go.
    EXPECT_EQ(texts(w.List3), QStringList({"reservation", "speak", "coat"}));
    // Rows run from the lowest count up. The count is padded to two digits, so the prefix is five
    // characters long, as in "[02] ", and mid(5) leaves the bare word.
    EXPECT_EQ(texts(w.List1), QStringList({"[02] fever", "[03] recommend", "[04] popular", "[05] phone", "[06] railway",
                                           "[07] bill", "[09] receipt"}));
    EXPECT_EQ(w.Label3->text(), QStringLiteral("10"));
    EXPECT_EQ(w.Label4->text(), QStringLiteral("3"));
    EXPECT_EQ(w.Label6->text(), QStringLiteral("7"));
    EXPECT_EQ(w.Image1->pixmap().toImage(), ImageButton::bitmap(QStringLiteral("w0.jpg")).toImage());
    EXPECT_EQ(w.Image1->x(), right(w.Label4) + pixels(90));
    EXPECT_EQ(w.Image1->toolTip(), QStringLiteral("<10"));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("10"));

    // The empty threshold entry makes every learned word mastered; 3 puts four back.
    w.Combo1->setCurrentIndex(w.Combo1->count() - 1);
    // The handler is called directly with the row number; the call with 0 further down works
    // without moving the combo box at all.
    w.Combo1_Click(w.Combo1->count() - 1);
    EXPECT_TRUE(texts(w.List1).isEmpty());
    EXPECT_EQ(w.List3->count(), 10);
    EXPECT_EQ(w.Label4->text(), QStringLiteral("10"));
    EXPECT_EQ(w.Image1->pixmap().toImage(), ImageButton::bitmap(QStringLiteral("w1.jpg")).toImage()) << "10 mastered";
    w.Combo1_Click(0);
    // Only fever, at 2, is below the new mark. recommend stands at exactly 3 and counts as
    // mastered, so reaching the mark is enough.
    EXPECT_EQ(texts(w.List1), QStringList({"[02] fever"}));
    EXPECT_EQ(m().words().WordPassNum, 3);

    // The same window from "学习统计" → "生词学习进度"; the close button unloads it and the tip.
    m().form2().OpenWin(1).trigger();
    EXPECT_EQ(m().words().form21(), &w);
    QTest::mouseClick(w.ExitCommand, Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_FALSE(m().words().form21());
    m().form2().OpenWin(1).trigger();
    EXPECT_TRUE(m().words().form21());
}

TEST_F(WordWindowsTest, ProgressStudyClicksCountOncePerNewItemAndReachTheFileAtExit)
{
    m().words().showForm21();
    Form21 &w = progress();
    const int bill = row(w.List1, QStringLiteral("[07] bill"));
    click(w.List1, bill);
    // bill starts at 7, as its row prefix says, and the first click makes it 8.
    EXPECT_EQ(count(QStringLiteral("bill")), 8);
    Form22 &t = tip();
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(t.WordEnglishTextLabel->text(), QStringLiteral("bill"));
    EXPECT_EQ(t.Label1->text(), QStringLiteral("[8]"));
    EXPECT_TRUE(t.Label2->isHidden());
    EXPECT_EQ(t.width(), right(t.Label1) + pixels(90)) << "not mastered: the face ends after the count";
    EXPECT_EQ(texts(w.List1).at(bill), QStringLiteral("[07] bill")) << "the lists are not rebuilt";

    click(w.List1, bill); // A, A
    EXPECT_EQ(count(QStringLiteral("bill")), 8);
    // A click is compared with the item clicked just before it. After fever in between, bill is a
    // new item again and goes from 8 to 9; fever goes from 2 to 3.
    click(w.List1, row(w.List1, QStringLiteral("[02] fever"))); // A, B, A
    click(w.List1, bill);
    EXPECT_EQ(count(QStringLiteral("bill")), 9);
    EXPECT_EQ(count(QStringLiteral("fever")), 3);

    click(w.List1, row(w.List1, QStringLiteral("[09] receipt")));
    // receipt goes from 9 to 10 and so reaches the pass mark, which brings out Label2 and widens
    // the tip to take it in.
    EXPECT_EQ(t.Label1->text(), QStringLiteral("[10]"));
    EXPECT_TRUE(t.Label2->isVisible()) << "the pass mark reached";
    EXPECT_EQ(t.width(), right(t.Label2) + pixels(90));

    // One item text in two lists counts once; List1 then List2 twice.
    click(w.List2, row(w.List2, QStringLiteral("coat")));
    click(w.List3, row(w.List3, QStringLiteral("coat")));
    // The comparison is by item text: "coat" reads the same in List2 and List3, so the second
    // click adds nothing.
    EXPECT_EQ(count(QStringLiteral("coat")), 11);
    EXPECT_EQ(t.width(), right(t.Label2) + pixels(90));
    click(w.List1, row(w.List1, QStringLiteral("[04] popular")));
    click(w.List2, row(w.List2, QStringLiteral("popular")));
    // "[04] popular" and "popular" are different texts although they name one word, so both clicks
    // count and 4 becomes 6.
    EXPECT_EQ(count(QStringLiteral("popular")), 6);

    // A key pressed and let go before the click leaves it a study click.
    QTest::keyPress(w.List2, Qt::Key_A);
    QTest::keyRelease(w.List2, Qt::Key_A);
    click(w.List2, row(w.List2, QStringLiteral("phone")));
    EXPECT_EQ(count(QStringLiteral("phone")), 6);
    EXPECT_TRUE(WordStudyRecords::find(m().tallies.WordStudyData, QStringLiteral("phone"))->mark == QStringLiteral("◆"));

    // The study clicks have changed only the records in memory so far; leaving the program writes
    // them to WordData.dat.
    m().ExitCommand_Click();
    const QString saved = FileIo::readText(home + QStringLiteral("/SETTING/WordData.dat"));
    // A record reads word, count, mark, then book and lesson. bill has 7 + 1 + 1 = 9; the leading
    // star is the end of the record before it.
    EXPECT_TRUE(saved.contains(QStringLiteral("*bill$9$◆$shqjdh\\1$$$$*")));
    EXPECT_TRUE(saved.contains(QStringLiteral("*coat$11$◆$rckyrm\\2$$$$*")));
}

TEST_F(WordWindowsTest, ProgressCtrlClickRemovesTheMarkFromRecordAndLesson)
{
    // "meet" of the open lesson, marked in its file, studied three times.
    m().tallies.WordStudyData += QStringLiteral("meet$3$◆$rckyrm\\1$$$$*");
    ASSERT_TRUE(m().lesson().LessonData.contains(QStringLiteral("$meet$◆$")));
    // Opened after the record is added, so that its lists are built with meet in them.
    m().words().showForm21();
    Form21 &w = progress();
    const int last = w.List1->count() - 1;
    ASSERT_EQ(texts(w.List1).at(last), QStringLiteral("[09] receipt"));
    click(w.List1, row(w.List1, QStringLiteral("[03] meet")), Qt::ControlModifier);
    // The record itself stays and only its mark is emptied. That takes the word off the lists but
    // keeps its count.
    EXPECT_EQ(WordStudyRecords::find(m().tallies.WordStudyData, QStringLiteral("meet"))->mark, QString());
    EXPECT_EQ(count(QStringLiteral("meet")), 3) << "the count stays";
    EXPECT_FALSE(lessonText(Book, 1).contains(QStringLiteral("$meet$◆")));
    EXPECT_FALSE(m().lesson().LessonData.contains(QStringLiteral("$meet$◆$"))) << "the open lesson is reopened";
    EXPECT_EQ(row(w.List1, QStringLiteral("[03] meet")), -1);
    // Ten shipped words and meet make eleven; removing meet brings the total back to ten.
    EXPECT_EQ(w.Label3->text(), QStringLiteral("10"));

    // The last item removed: the new last one is selected.
    click(w.List1, w.List1->count() - 1, Qt::ControlModifier);
    // Seven shipped words below the mark, plus meet, less meet and receipt, leaves six, so the
    // last row is 5.
    EXPECT_EQ(w.List1->count(), 6);
    EXPECT_EQ(w.List1->currentRow(), 5);
    // receipt belongs to a lesson that is not open; its mark must go from that file all the same.
    EXPECT_FALSE(lessonText(Book, 2).contains(QStringLiteral("$receipt$◆")));

    // Any key held down on the window makes the click a removal: Shift, or a letter.
    for (const Qt::Key held : {Qt::Key_Shift, Qt::Key_A}) {
        SCOPED_TRACE(int(held));
        QListWidget *list = held == Qt::Key_Shift ? w.List2 : w.List1;
        const int at = 0;
        // List1 rows carry the count prefix and List2 rows do not, so only the former are cut.
        const QString word = list == w.List1 ? list->item(at)->text().mid(5) : list->item(at)->text();
        const qint64 before = count(word);
        // The click below is sent without modifiers, so the removal can only come from the key
        // press the window has seen.
        QTest::keyPress(list, held);
        click(list, at);
        QTest::keyRelease(list, held);
        EXPECT_EQ(WordStudyRecords::find(m().tallies.WordStudyData, word)->mark, QString());
        EXPECT_EQ(count(word), before) << "a removal counts no study";
        EXPECT_EQ(row(w.List2, word), -1);
        // The release must clear the flag, or the next plain click would remove a word instead of
        // counting a study.
        EXPECT_FALSE(w.KeyHeld);
    }
}

TEST_F(WordWindowsTest, ProgressRemovalOfAnUnreadableLessonChangesTheRecordOnly)
{
    // Three records whose lesson cannot be read: an unknown book, a lesson number with no file,
    // and a lesson part that climbs out of the book's folder. A count of 4 puts each into List1
    // with the prefix "[04] ".
    m().tallies.WordStudyData += QStringLiteral("odd$4$◆$nosuch\\1$$$$*gone$4$◆$rckyrm\\99$$$$*bad$4$◆$rckyrm\\..\\2$$$$*");
    const QByteArray lesson2 = FileIo::readWhole(lessonPath(Book, 2));
    m().words().showForm21();
    Form21 &w = progress();
    for (const char *item : {"[04] odd", "[04] gone", "[04] bad"}) {
        SCOPED_TRACE(item);
        click(w.List1, row(w.List1, QString::fromUtf8(item)), Qt::ControlModifier);
        const QString word = QString::fromUtf8(item).mid(5);
        EXPECT_EQ(WordStudyRecords::find(m().tallies.WordStudyData, word)->mark, QString());
        EXPECT_EQ(row(w.List2, word), -1);
        QMessageBox *box = nullptr;
        EXPECT_TRUE(waitFor([&] {
            // The click has already returned while the message is on screen, so the box is looked
            // for among the top-level windows as the event loop runs.
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *b = qobject_cast<QMessageBox *>(top); b && b->isVisible())
                    box = b;
            return box != nullptr;
        }, 1000));
        if (box) {
            EXPECT_EQ(box->windowTitle(), QStringLiteral("提示"));
            EXPECT_EQ(box->text(), QStringLiteral("课文文件无法读取，只从列表中移除了该词。"));
            // The box is closed and the events run before the next word, so that the next search
            // cannot find this one.
            box->close();
            QTest::qWait(10);
        }
    }
    EXPECT_FALSE(QFileInfo::exists(lessonPath(Book, 99))) << "nothing is written in its place";
    EXPECT_EQ(FileIo::readWhole(lessonPath(Book, 2)), lesson2);
}

TEST_F(WordWindowsTest, ProgressDoubleClickShowsTheSentenceAndReplaysItsSpan)
{
    m().words().showForm21();
    Form21 &w = progress();
    doubleClick(w.List2, row(w.List2, QStringLiteral("speak")));
    ASSERT_TRUE(w.Picture4->isVisible());
    // Records in the lesson text are set apart by stars; section 1 is what stands between the
    // first star and the second, here the sentence with speak.
    const QString record = lessonText(Book2, 2).section(u'*', 1, 1);
    EXPECT_EQ(w.Sentence.record, record);
    QStringList shown;
    QString blue;
    // The word labels are used from index 1 on, and the first hidden one ends the sentence.
    for (int i = 1; i < w.SenWordLabel.size() && w.SenWordLabel[i]->isVisible(); ++i) {
        shown << w.SenWordLabel[i]->text();
        if (w.SenWordLabel[i]->palette().color(QPalette::WindowText) == QColor(0, 0, 255))
            blue += w.SenWordLabel[i]->text();
    }
    EXPECT_EQ(shown.join(QString()), m().lesson().englishText(record));
    // The texts of the blue labels are joined, so an exact "speak" shows that no other word is
    // coloured.
    EXPECT_EQ(blue, QStringLiteral("speak"));
    EXPECT_EQ(w.Label7->text(), QStringLiteral("你好，我是杰克·史密斯。请问玛丽在吗？"));
    EXPECT_GT(w.Label7->y(), w.SenWordLabel[1]->y());
    EXPECT_GE(w.Picture4->height(), w.Label7->y() + w.Label7->height());

    // Two double clicks before the tick: the second word's sentence plays.
    doubleClick(w.List1, row(w.List1, QStringLiteral("[05] phone")));
    EXPECT_TRUE(w.Timer2.enabled());
    // The double click only arms the timer; the replay fields are read after its tick, when it has
    // switched itself off.
    ASSERT_TRUE(waitFor([&] { return !w.Timer2.enabled(); }, 1500));
    EXPECT_TRUE(w.ReplayPath.endsWith(QStringLiteral("/Sound/") + Book2 + QStringLiteral("/2.mp3")));
    const QStringList fields = w.Sentence.record.split(u'#');
    EXPECT_TRUE(w.Sentence.english.contains(QStringLiteral("$phone$")));
    // Fields 2 and 3 of the sentence record are its start and end in seconds. The player works in
    // milliseconds, so 1.25 would become 1250.
    EXPECT_EQ(w.ReplayFrom, qRound64(fields.at(2).toDouble() * 1000));
    EXPECT_EQ(w.ReplayTo, qRound64(fields.at(3).toDouble() * 1000));
    ASSERT_TRUE(w.replayPlayer());
    EXPECT_EQ(w.replayPlayer()->endHint(), double(w.ReplayTo));

    // A word the lesson holds only with another case is not found: nothing changes.
    m().tallies.WordStudyData += QStringLiteral("Speak$2$◆$shqjdh\\2$$$$*");
    // The record was added behind the open window, whose lists show it only after a reload.
    w.reloadLists();
    // The panel is still up from the double clicks above; hidden first, it can be visible
    // afterwards only if this word opened it.
    w.Picture4->hide();
    doubleClick(w.List2, row(w.List2, QStringLiteral("Speak")));
    EXPECT_FALSE(w.Picture4->isVisible());
    EXPECT_FALSE(w.Timer2.enabled());
}

} // namespace
