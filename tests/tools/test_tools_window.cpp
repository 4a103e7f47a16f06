// The authoring tools on the main window over a copy of the demo program folder: the
// "开发工具" item only with \SETTING\Tools\, the developer window's buttons clicked for
// real, the batch clearing, the migrations run twice, the download list and the gathering.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "lesson/lesson_view.h"
#include "notes/notes.h"
#include "library/book_library.h"
#include "library/book_tree_model.h"
#include "library/book_tree_view.h"
#include "platform/file_io.h"
#include "platform/wave_pcm.h"
#include "scores/scores.h"
#include "platform/text_codec.h"
#include "tools/tools.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "words/form4.h"
#include "words/selector_window.h"
#include "words/words.h"
#include "data/slot_names.h"
#include "lesson/lesson_opener.h"

#include "demo_form.h"
#include "lesson_builders.h"
#include "screen_input.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString Starter = QStringLiteral("日常口语入门");
constexpr int StarterLesson1 = 81; // the tree node of its lesson 1; lessons 2 and 3 follow

// Drives the real main window and developer window against files on disk. The usual order in a
// test is to write the lesson and its side files, startAt() a tree node, openTools(), click() a
// button, then read the files back and collect the message boxes with takeMessages().
class ToolsWindowTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        useDemo(DemoFolder::Sound::Link);
        // The 开发工具 item appears only with this folder, so without it openTools() would find no way
        // to the developer window.
        QDir().mkpath(home + QStringLiteral("/SETTING/Tools"));
    }

    QString at(const QString &relative) const { return home + u'/' + relative; }
    // Raw bytes, for checks where the stored form counts or nothing at all may have changed. A
    // file that cannot be opened reads as empty, so a comparison with known content fails.
    QByteArray bytes(const QString &relative) const
    {
        QFile file(at(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Reads the lesson from disk each time and not from the form, so it shows what a tool has
    // really saved.
    QStringList lessonRecords(int lesson) const
    {
        return LessonFile::split(LessonFile::read(LessonFile::location(Starter, lesson).path()));
    }
    // Every record of lesson n given a study count and a studied mark, and a mark in a note.
    void markStudied(int lesson)
    {
        QStringList records = lessonRecords(lesson);
        // A failed ASSERT leaves this helper but not the test that called it; the failure is
        // recorded and the test goes on.
        ASSERT_FALSE(records.isEmpty());
        for (QString &r : records) {
            r = RecordFields::withField(r, SentenceRecord::StudyCount, QStringLiteral("4"));
            r = RecordFields::withField(r, SentenceRecord::Studied, QStringLiteral("■"));
        }
        // The same character as the studied mark, placed in the note of the first record. It shows
        // whether a tool clears by field or strikes the character out of the whole record.
        records[0] = RecordFields::withField(records[0], SentenceRecord::Note, QStringLiteral("看■"));
        ASSERT_TRUE(LessonFile::save(LessonFile::location(Starter, lesson).path(), LessonFile::join(records)));
    }

    Form1 &startAt(int node)
    {
        DemoFormTest::start({.show = true, .quiet = true});
        // The node is set first, TreeToNum() then works from it and IntoLoad() opens the lesson. A
        // lesson file prepared by a test must be saved before this point, or the form holds the
        // older records.
        form->NodeIndex = node;
        EXPECT_TRUE(form->bookTree().TreeToNum());
        form->bookLibrary().IntoLoad();
        form->TreeView1->selectNode(node);
        // Playback is stopped so that it cannot run on to other sentences while the test clicks
        // its buttons.
        form->playback().ReadTimer.setEnabled(false);
        form->playback().VoicePause();
        return *form;
    }

    // The developer window reached as a user reaches it: "更多", then "开发工具".
    Form4 &openTools()
    {
        QMenu &more = form->chrome().mouse().MoreSoftware();
        // The item is expected last in the menu. An empty menu gives a null pointer, which the
        // check below turns into a failed expectation, and the trigger is skipped.
        QAction *item = more.actions().isEmpty() ? nullptr : more.actions().last();
        EXPECT_TRUE(item && item->text() == QStringLiteral("开发工具"));
        if (item)
            item->trigger();
        Form4 &tools = form->form4();
        // The clicks go to places on the screen, so the window has to be really shown before the
        // first of them.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&tools));
        return tools;
    }

    // A press at the button's place on screen, on the widget found there.
    void click(Form4 &tools, const QString &name)
    {
        // The name is the object name, such as "Form1.Command3", and not the caption, which for
        // that button is "Command3".
        auto *button = tools.findChild<QPushButton *>(name);
        ASSERT_TRUE(button) << name.toStdString();
        // A button without width has not been laid out and has no place to be pressed.
        ASSERT_GT(button->width(), 0);
        // Something lying over the button, such as an open message box, would take the press
        // instead. This is why tests call takeMessages() before they click again.
        ASSERT_TRUE(ScreenInput::isOrInside(ScreenInput::widgetOver(button), button)) << name.toStdString();
        ScreenInput::click(button);
    }

    // The texts of the message boxes open now, over either window; they are closed.
    QStringList takeMessages()
    {
        QStringList texts;
        QList<QMessageBox *> boxes = form->findChildren<QMessageBox *>();
        // Form4 is asked for its boxes only if it is loaded, so collecting messages does not
        // depend on the developer window being open.
        if (form->form4Loaded())
            boxes += form->form4().findChildren<QMessageBox *>();
        for (QMessageBox *box : boxes) {
            // A closed box may still exist as a child of its window until it is deleted. Skipping
            // hidden ones keeps an old text from being counted again in a later call.
            if (!box->isVisible())
                continue;
            texts << box->text();
            box->close();
        }
        // Lets the windows deal with the closing before the next click looks for the widget on
        // top.
        QCoreApplication::processEvents();
        return texts;
    }
};

TEST_F(ToolsWindowTest, ToolsItemOnlyWithTheToolsFolder)
{
    // SetUp() has made the folder, so it has to go again before the form starts.
    QDir(home + QStringLiteral("/SETTING/Tools")).removeRecursively();
    start();
    QMenu &more = form->chrome().mouse().MoreSoftware();
    for (const QAction *item : more.actions())
        EXPECT_NE(item->text(), QStringLiteral("开发工具"));

    // The folder is made before the second start, so this form starts with it present.
    QDir().mkpath(home + QStringLiteral("/SETTING/Tools"));
    start();
    Form4 &tools = openTools();
    for (const char16_t *caption : {u"词典分割", u"单词级别去中文", u"词频去多余字符", u"词频去中文", u"筛选词组",
                                    u"标题抓换", u"标题倒转", u"Command8", u"Command3", u"ClearLesson",
                                    u"ClearToData", u"twl", u"kvs", u"vct", u"cnk", u"nct", u"C10", u"C11", u"C13", u"c15",
                                    u"c16"}) {
        const QString text = QString::fromUtf16(caption);
        QPushButton *found = nullptr;
        // Looked up by caption here, unlike in click(), because the test is about what the user
        // reads on the buttons.
        for (QPushButton *b : tools.findChildren<QPushButton *>())
            if (b->text() == text)
                found = b;
        ASSERT_TRUE(found) << text.toStdString();
        EXPECT_TRUE(found->isVisible());
        // Guards against a button that counts as visible but is squeezed to almost nothing.
        EXPECT_GT(found->width(), 10) << text.toStdString();
        // A screen reader reads this name, so it has to match the caption.
        EXPECT_EQ(found->accessibleName(), text);
    }
}

TEST_F(ToolsWindowTest, BatchClearsEveryLessonOnceFromTheOpenOne)
{
    for (int lesson = 1; lesson <= 3; ++lesson)
        markStudied(lesson);
    // Starting on lesson 2 shows that the run reaches lesson 1 too, which lies before the open
    // lesson, and not just those after it.
    startAt(StarterLesson1 + 1);
    Form4 &tools = openTools();
    click(tools, QStringLiteral("Form1.Command3"));

    for (int lesson = 1; lesson <= 3; ++lesson) {
        const QStringList records = lessonRecords(lesson);
        for (int i = 0; i < records.size(); ++i) {
            // An empty field is expected, not "0". The message gives lesson and sentence, both
            // counted from one.
            EXPECT_EQ(RecordFields::field(records[i], SentenceRecord::StudyCount), QString()) << lesson << ":" << i + 1;
            EXPECT_EQ(RecordFields::field(records[i], SentenceRecord::Studied), QString()) << lesson << ":" << i + 1;
        }
        EXPECT_EQ(RecordFields::field(records.value(0), SentenceRecord::Note), QStringLiteral("看■"))
            << "a mark in a note stays";
        // Every one of the three lessons must have a backup, as the batch writes lessons the user
        // has not opened.
        EXPECT_TRUE(QFileInfo::exists(at(QStringLiteral("SETTING/Tools/backup/%1/%2.dat").arg(Starter).arg(lesson))));
    }
    EXPECT_EQ(form->NodeIndex, StarterLesson1 + 1) << "the run ends on the lesson it started from";
    EXPECT_TRUE(form->isVisible());
    // One message for the whole run and not one for each lesson.
    EXPECT_EQ(takeMessages(), QStringList{QStringLiteral("dd")});
}

TEST_F(ToolsWindowTest, BatchDuringAnExamClearsTheOpenLessonAndStops)
{
    for (int lesson = 1; lesson <= 3; ++lesson)
        markStudied(lesson);
    startAt(StarterLesson1 + 1);
    // Set directly, without starting an exam: going on to the next lesson is refused while the
    // exam bar shows.
    form->scores().ExamBarVisible = true;
    Form4 &tools = openTools();
    click(tools, QStringLiteral("Form1.ClearLesson"));
    // The open lesson is cleared before the step to the next one is tried, so lesson 2 has lost
    // its counts while lesson 3 still has its "4".
    EXPECT_EQ(RecordFields::field(lessonRecords(2).value(1), SentenceRecord::StudyCount), QString());
    EXPECT_EQ(RecordFields::field(lessonRecords(3).value(1), SentenceRecord::StudyCount), QStringLiteral("4"))
        << "next lesson refused: the run stops";
    EXPECT_TRUE(form->isVisible());
    QStringList said = takeMessages();
    // The boxes may be found in either order, as they can belong to different windows, so the
    // texts are sorted before comparing.
    said.sort();
    EXPECT_EQ(said, (QStringList{QStringLiteral("dd"), QStringLiteral("考试模式中不能进入下一课")})) << "its message once";
    form->scores().ExamBarVisible = false;
}

TEST_F(ToolsWindowTest, MigrationWritesWideTokensAndTheCoursewareField)
{
    using LessonBuilders::record;
    // Narrow tokens as input: "Good$good$$" has three separators and must come out with five, with
    // the mark ◆ of "day" kept in its place. The extra field ends in one brace in the first record
    // and is nothing but braces in the second.
    const QStringList records = {
        record(QStringLiteral("^Good$good$$^ ^day$day$◆$^.^"), QStringLiteral("你好。"), QStringLiteral("0.5"),
               QStringLiteral("2.5"), {QStringLiteral("动画}")}),
        record(QStringLiteral("^Bye$bye$$^.^"), QStringLiteral("再见。"), QStringLiteral("3"), QStringLiteral("4"),
               {QStringLiteral("}}")}),
    };
    ASSERT_TRUE(LessonFile::save(LessonFile::location(Starter, 1).path(), LessonFile::join(records)));
    startAt(StarterLesson1);
    Form4 &tools = openTools();
    click(tools, QStringLiteral("Command8"));
    // bytes() takes a path below the program folder, so the full lesson path is first made
    // relative to it.
    const QByteArray written = bytes(QDir(home).relativeFilePath(LessonFile::location(Starter, 1).path()));
    EXPECT_TRUE(written.startsWith("*^Good$good$$$$^")) << "plain text, the tokens widened";
    const QStringList after = lessonRecords(1);
    ASSERT_EQ(after.size(), 2);
    // The two new separators go in at the end of each word token. The full stop is no word token
    // and stays as it was.
    EXPECT_EQ(RecordFields::field(after[0], 1), QStringLiteral("^Good$good$$$$^ ^day$day$◆$$$^.^"));
    // "动画}" is split: the name stays in field 5 and the brace moves to field 17. In the second
    // record both braces move, giving "}}" there.
    EXPECT_EQ(RecordFields::field(after[0], 5), QStringLiteral("动画"));
    EXPECT_EQ(RecordFields::field(after[0], 17), QStringLiteral("}"));
    EXPECT_EQ(RecordFields::field(after[1], 17), QStringLiteral("}}"));
    // record() counts from one, so record(1) is after[0]. If the form kept the old record, the
    // next save would write it over the migrated file.
    EXPECT_EQ(form->BasicLabel.record(1), after[0]) << "a later save keeps the migration";
}

TEST_F(ToolsWindowTest, LessonToolsRunTwiceChangeNothingTheSecondTime)
{
    startAt(StarterLesson1);
    Form4 &tools = openTools();
    const QString lesson = LessonFile::location(Starter, 1).path();
    // Taken before any tool has run, because the backup is compared with it at the end.
    const QByteArray original = bytes(QDir(home).relativeFilePath(lesson));

    // Names in the form the tool reads them, each closed by "*". They turn up as speakers in the
    // third and fourth records below.
    tools.Text1_5->setText(QStringLiteral("Tom*Lucy*"));
    // For each tool the file after the first click must equal the file after the second, byte for
    // byte. The tools also run one after another on the same lesson, so each one works on what the
    // earlier ones wrote.
    for (const char *name : {"Form1.ClearToData", "Command8", "Form1.twl", "Form1.vct", "Form1.kvs", "Form1.C13"}) {
        click(tools, QString::fromLatin1(name));
        // The message is closed before the second click, as an open box could lie over the button
        // and fail the check in click().
        takeMessages();
        const QByteArray once = bytes(QDir(home).relativeFilePath(lesson));
        click(tools, QString::fromLatin1(name));
        takeMessages();
        EXPECT_EQ(bytes(QDir(home).relativeFilePath(lesson)), once) << name;
    }
    // Six tools have run twice each by now. A backup renewed by any of them would hold a changed
    // lesson.
    EXPECT_EQ(bytes(QStringLiteral("SETTING/Tools/backup/%1/1.dat").arg(Starter)), original)
        << "the backup is the lesson before the first tool";

    const QStringList records = lessonRecords(1);
    // The checks below index up to records[3], so fewer records have to stop the test here.
    ASSERT_GE(records.size(), 4);
    EXPECT_EQ(RecordFields::field(records[2], SentenceRecord::Speaker), QStringLiteral("Tom"));
    EXPECT_EQ(RecordFields::field(records[3], SentenceRecord::Speaker), QStringLiteral("Lucy"));
    EXPECT_EQ(RecordFields::field(records[form->f - 1], SentenceRecord::Paragraph), QStringLiteral("|"));
    EXPECT_EQ(form->BasicLabel.record(3), records[2]) << "the records in memory are the file's";
}

TEST_F(ToolsWindowTest, ListsAreReplacedByTheNextRun)
{
    startAt(StarterLesson1);
    Form4 &tools = openTools();
    click(tools, QStringLiteral("Form1.nct"));
    // This tool gives no message when it succeeds, unlike those that say "dd".
    EXPECT_TRUE(takeMessages().isEmpty());
    const QString list = FileIo::readText(at(QStringLiteral("downloadfile.dat")));
    EXPECT_TRUE(list.startsWith(QStringLiteral("|1.mp3|"))) << list.toStdString();
    EXPECT_EQ(FileIo::readText(at(QStringLiteral("downloadlesson.dat"))), Starter);
    // The next lesson's run: its list, and nothing of lesson 1's.
    form->NodeIndex = StarterLesson1 + 1;
    ASSERT_TRUE(form->bookTree().TreeToNum());
    form->bookLibrary().IntoLoad();
    ASSERT_EQ(form->LessonIndex, 2);
    click(tools, QStringLiteral("Form1.nct"));
    EXPECT_TRUE(takeMessages().isEmpty());
    const QString next = FileIo::readText(at(QStringLiteral("downloadfile.dat")));
    EXPECT_TRUE(next.startsWith(QStringLiteral("|2.mp3|"))) << next.toStdString();
    // A run that appended or cut too little would still hold the entry of lesson 1.
    EXPECT_FALSE(next.contains(QStringLiteral("|1.mp3|"))) << next.toStdString();
    EXPECT_EQ(FileIo::readText(at(QStringLiteral("downloadlesson.dat"))), Starter);

    click(tools, QStringLiteral("Command5"));
    EXPECT_EQ(takeMessages(), QStringList{QStringLiteral("dd")});
    EXPECT_TRUE(bytes(QStringLiteral("SETTING/Tools/D/lib.txt")).startsWith("$"));
    // A changed dictionary: the phrase list of the second run is that dictionary's.
    form->words().WordData.setText(QStringLiteral("$look at[lʊk æt]看$ship[ʃɪp]船$well-known[ˌwelˈnəʊn]著名的$"));
    click(tools, QStringLiteral("Command5"));
    EXPECT_EQ(takeMessages(), QStringList{QStringLiteral("dd")});
    // Compared whole: the brackets are kept but emptied, the meanings are dropped, and nothing of
    // the longer first list may remain.
    EXPECT_EQ(FileIo::readText(at(QStringLiteral("SETTING/Tools/D/lib.txt"))),
              QStringLiteral("$look at[]$well-known[]$"));

    click(tools, QStringLiteral("Command2"));
    const QStringList missing = takeMessages();
    ASSERT_EQ(missing.size(), 1);
    EXPECT_TRUE(missing[0].startsWith(QStringLiteral("找不到词表文件"))) << "a missing source is said, not \"dd\"";

    // The title boxes: a typed list to a title list and back to front.
    tools.Text3->setPlainText(QStringLiteral("a\nb\n\nc"));
    click(tools, QStringLiteral("Command6"));
    EXPECT_EQ(tools.Text3->toPlainText(), QStringLiteral("^a^b^c^"));
    click(tools, QStringLiteral("Command7"));
    // Command7 works on the text Command6 has just put into Text3, so the two clicks depend on
    // their order.
    EXPECT_EQ(tools.Text4->toPlainText(), QStringLiteral("^c^b^a^"));
    EXPECT_EQ(tools.SenCountLabel->text(), QStringLiteral("3"));
    // The result is left selected as a whole, ready to be copied.
    EXPECT_EQ(tools.Text4->textCursor().selectedText(), QStringLiteral("^c^b^a^"));
    // One label per title under the template, each directly below the one before.
    ASSERT_EQ(tools.Label1.size(), 4);
    EXPECT_EQ(tools.Label1[0]->text(), QStringLiteral("Label1"));
    for (int i = 1; i <= 3; ++i) {
        const QLabel *label = tools.Label1[i];
        EXPECT_EQ(label->text(), QString(QChar(u'a' + i - 1)));
        EXPECT_TRUE(label->isVisible());
        // A label that kept the template's width would cut off a longer title.
        EXPECT_GE(label->width(), label->sizeHint().width()) << "the title is not clipped";
        EXPECT_EQ(label->x(), tools.Label1[i - 1]->x());
        // The top of each label is the bottom of the one before, which means neither a gap nor an
        // overlap.
        EXPECT_EQ(label->y(), tools.Label1[i - 1]->y() + tools.Label1[i - 1]->height());
    }
    // A second run takes the first run's labels away.
    tools.Text3->setPlainText(QStringLiteral("^x^"));
    click(tools, QStringLiteral("Command7"));
    // The template and one title: the three labels of the first run must be gone from the array
    // and not merely hidden.
    ASSERT_EQ(tools.Label1.size(), 2);
    EXPECT_EQ(tools.Label1[1]->text(), QStringLiteral("x"));
}

TEST_F(ToolsWindowTest, TheChoicePoolListTellsItsSelectedIndex)
{
    startAt(StarterLesson1);
    // A copy taken before the developer window opens, so the list is compared with the lesson's
    // pool as it was at that time.
    const QStringList pool = form->lesson().opener().List5;
    ASSERT_GE(pool.size(), 4);
    Form4 &tools = openTools();
    ASSERT_NE(tools.List5, nullptr);
    ASSERT_EQ(tools.List5->count(), pool.size());
    for (int i = 0; i < pool.size(); ++i)
        EXPECT_EQ(tools.List5->item(i)->text(), pool[i]);
    EXPECT_GT(tools.List5->height(), 40);

    // A release with nothing selected (the press selects), then a click on the second entry.
    tools.List5->setCurrentRow(-1);
    // The rectangle is in the coordinates of the viewport, so the mouse events are sent there and
    // not to the list itself.
    const QRect second = tools.List5->visualItemRect(tools.List5->item(1));
    QTest::mouseRelease(tools.List5->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(takeMessages(), QStringList{QStringLiteral("-1")});
    // The press selects the row and the release tells it. Rows count from zero, so the second
    // entry is "1".
    QTest::mouseClick(tools.List5->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(takeMessages(), QStringList{QStringLiteral("1")});
}

TEST_F(ToolsWindowTest, AutomaticNewWordChoiceMarksTheLessonByGradeAndLength)
{
    using LessonBuilders::record;
    // The words cover the rules of the choice: a long rare word, a short one, a hyphened one,
    // senior words of two lengths, words without a grade and one word marked beforehand.
    const QStringList records = {
        record(QStringLiteral("^A$a$$$$$^ ^wonderful$wonderful$$$$$^ ^photographer$photographer$$$$$^.^"), QStringLiteral("一。")),
        record(QStringLiteral("^tiny$tiny$$$$$^ ^garden$garden$$$$$^ ^well-known$well-known$$$$$^.^"), QStringLiteral("二。")),
        record(QStringLiteral("^It$it$◆$$$$^ ^rains$rain$$$$$^.^"), QStringLiteral("三。")),
    };
    ASSERT_TRUE(LessonFile::save(LessonFile::location(Starter, 1).path(), LessonFile::join(records)));
    // The grade lists are written before the start. "wonderful", "tiny" and "well-known" share one
    // list, so their different outcomes come from length and hyphen alone.
    ASSERT_NO_FATAL_FAILURE(writeFile(QStringLiteral("SETTING/Level/S1.dat"), "$rain$"));
    ASSERT_NO_FATAL_FAILURE(writeFile(QStringLiteral("SETTING/Level/S2.dat"), "$photographer$garden$"));
    ASSERT_NO_FATAL_FAILURE(writeFile(QStringLiteral("SETTING/Level/S3.dat"), "$wonderful$tiny$well-known$"));
    startAt(StarterLesson1);
    Form4 &tools = openTools();
    // The headwords marked new in the lesson file.
    const auto marked = [&] {
        QStringList words;
        for (const QString &r : lessonRecords(1))
            for (const QString &token : RecordFields::field(r, 1).split(u'^'))
                if (token.section(u'$', 2, 2) == QStringLiteral("◆"))
                    words << token.section(u'$', 1, 1);
        words.sort();
        return words;
    };

    // By frequency no line has a grade tag: only the word marked before stays marked.
    form->Slots.setTM(Slot::WordListGrouping, QStringLiteral("0"));
    click(tools, QStringLiteral("Form1.C10"));
    // The selector is deleted later, not at once. The test body does not return to an event loop,
    // so the pending delete is delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Without tags no pass finds a line, yet the run must still leave the earlier mark on "it" and
    // not wipe it.
    EXPECT_EQ(marked(), QStringList{QStringLiteral("it")});
    EXPECT_EQ(form->words().form18(), nullptr) << "the selector is unloaded";

    // By grade: the long 四级 word, then 高中 words from the longest until three are added.
    form->Slots.setTM(Slot::WordListGrouping, QStringLiteral("1"));
    click(tools, QStringLiteral("Form1.C10"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With its tag "wonderful" has 13 characters and passes the rare limit, "tiny" has 8 and
    // fails, "well-known" has a hyphen. "photographer" and then "garden" bring the added words to
    // three, so "rain" is not reached. "it" was marked before and does not count.
    EXPECT_EQ(marked(), (QStringList{QStringLiteral("garden"), QStringLiteral("it"), QStringLiteral("photographer"),
                                     QStringLiteral("wonderful")}));
    EXPECT_EQ(form->words().form18(), nullptr);
    EXPECT_TRUE(takeMessages().isEmpty());
    // The file alone is not enough: the form's own record must carry the mark too, or a later save
    // would lose it.
    EXPECT_TRUE(form->BasicLabel.record(1).contains(QStringLiteral("wonderful$wonderful$◆$"))) << "the lesson reopened";
}

TEST_F(ToolsWindowTest, DictionarySplitShowsBothWindowsAgainAndAnotherSplitReplacesTheEntries)
{
    // The source is written in code page 936. It ends with a marker because a block counts only
    // when another marker follows it.
    ASSERT_NO_FATAL_FAILURE(writeFile(QStringLiteral("DICTSRC.da3"),
                                      TextCodec::encodeCp936(QStringLiteral("<单词块>\n<单词><![CDATA[ship]]></单词>船<单词块>"))));
    startAt(StarterLesson1);
    Form4 &tools = openTools();
    click(tools, QStringLiteral("Command1"));
    EXPECT_TRUE(tools.isVisible());
    EXPECT_TRUE(form->isVisible());
    const QStringList said = takeMessages();
    ASSERT_EQ(said.size(), 1);
    // The message tells how many entries were written after "dd", so just its beginning is
    // compared.
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("dd\n写入 1 个"))) << said[0].toStdString();
    // The source has no line break before the closing marker, so the single "\r\n" at the end is
    // the one the writer adds.
    EXPECT_EQ(FileIo::readText(at(QStringLiteral("SETTING/Tools/D/Word/s/ship.txt"))),
              QStringLiteral("单词块>\n<单词><![CDATA[ship]]></单词>船\r\n"));

    // The source corrected and split again: the entry is the corrected one.
    ASSERT_NO_FATAL_FAILURE(writeFile(QStringLiteral("DICTSRC.da3"),
                                      TextCodec::encodeCp936(QStringLiteral("<单词块>\n<单词><![CDATA[ship]]></单词>船，舰<单词块>"))));
    click(tools, QStringLiteral("Command1"));
    const QStringList again = takeMessages();
    ASSERT_EQ(again.size(), 1);
    EXPECT_TRUE(again[0].startsWith(QStringLiteral("dd\n写入 1 个"))) << again[0].toStdString();
    // The new meaning is longer and the folder is the same, so this also shows that an existing
    // entry does not stop the second split.
    EXPECT_EQ(FileIo::readText(at(QStringLiteral("SETTING/Tools/D/Word/s/ship.txt"))),
              QStringLiteral("单词块>\n<单词><![CDATA[ship]]></单词>船，舰\r\n"));
}

TEST_F(ToolsWindowTest, GatheringCopiesRecordingsAndReportsWordsWithoutMeaning)
{
    // Three words in three states: "morning" has a recording but nothing stored, "good" has a
    // stored sound, and "name" has neither, nor an entry in the dictionary set below.
    ASSERT_NO_FATAL_FAILURE(writeFile(QStringLiteral("SETTING/Tools/F/voice/m/morning.wav"), "recorded morning"));
    ASSERT_NO_FATAL_FAILURE(writeFile(QStringLiteral("Word/g/good.wav"), "stored good"));
    // The demo folder may bring these sounds along. They are removed so that the run has to supply
    // them.
    QFile::remove(at(QStringLiteral("Word/m/morning.wav")));
    QFile::remove(at(QStringLiteral("Word/n/name.wav")));
    startAt(StarterLesson1);
    // A dictionary of two entries keeps the extract short enough to be compared as a whole.
    form->words().WordData.setText(QStringLiteral("$good[gʊd]好的$morning[ˈmɔːnɪŋ]早上$"));
    const QString title = form->Label1(1).text();
    ASSERT_FALSE(title.isEmpty());
    Form4 &tools = openTools();
    click(tools, QStringLiteral("Form1.cnk"));
    // The extract file serves as the sign that the run has got through its words. The wait allows
    // five seconds, as speaking takes time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(at(QStringLiteral("SETTING/Tools/F/1.dat"))); }, 5000));

    EXPECT_EQ(bytes(QStringLiteral("Word/m/morning.wav")), QByteArray("recorded morning"));
    EXPECT_EQ(bytes(QStringLiteral("Word/g/good.wav")), QByteArray("stored good")) << "no overwrite";
    // "name" has neither a recording nor a stored sound: the English voice speaks it into the store.
    PcmMono spoken;
    QString error;
    // Parsing the file and asking for more than a tenth of a second rules out an empty file and
    // one with a header but no sound.
    EXPECT_TRUE(WavePcm::read(bytes(QStringLiteral("Word/n/name.wav")), &spoken, &error)) << error.toStdString();
    EXPECT_GT(spoken.seconds(), 0.1);
    EXPECT_EQ(FileIo::readText(at(QStringLiteral("SETTING/Tools/F/1.dat"))),
              QStringLiteral("$good[gʊd]好的$morning[ˈmɔːnɪŋ]早上$"));
    const QString report = FileIo::readText(at(QStringLiteral("SETTING/Tools/D/mds.dat")));
    // The line break in front makes sure that "name" is the whole word and not the end of a longer
    // one. The place is the lesson's title followed by the sentence number.
    EXPECT_TRUE(report.contains(QStringLiteral("\r\nname[]") + title + QStringLiteral("第1句\r\n"))) << report.toStdString();
    EXPECT_FALSE(report.contains(QStringLiteral("morning[]")));
    const QStringList said = takeMessages();
    // Asks only that "dd" is among the messages, so others shown during the run do not fail the
    // test.
    EXPECT_TRUE(said.contains(QStringLiteral("dd"))) << "the run ends with the batch clearing";
}

TEST_F(ToolsWindowTest, GatheringAPhraseCopiesItsWordsFilesOverTheStoredOnes)
{
    using LessonBuilders::record;
    ASSERT_TRUE(LessonFile::save(LessonFile::location(Starter, 1).path(),
                                 LessonFile::join({record(QStringLiteral("^Look at$look at$$$$$^ ^me$me$$$$$^.^"),
                                                          QStringLiteral("看着我。"))})));
    // The recordings and entry texts of the phrase's words, and older ones in the stores.
    const struct
    {
        QString source, store;
    } parts[] = {
        {QStringLiteral("SETTING/Tools/F/voice/l/look.wav"), QStringLiteral("Word/l/look.wav")},
        {QStringLiteral("SETTING/Tools/F/voice/a/at.wav"), QStringLiteral("Word/a/at.wav")},
        {QStringLiteral("SETTING/Tools/D/Word/l/look.txt"), QStringLiteral("Dic/l/look.txt")},
        {QStringLiteral("SETTING/Tools/D/Word/a/at.txt"), QStringLiteral("Dic/a/at.txt")},
    };
    for (const auto &part : parts) {
        // The content names the path it was written to, so a file copied to the wrong place is
        // told apart as well as one not copied.
        ASSERT_NO_FATAL_FAILURE(writeFile(part.source, "new " + part.source.toUtf8()));
        ASSERT_NO_FATAL_FAILURE(writeFile(part.store, "old " + part.store.toUtf8()));
    }
    // The phrase's own sound and the word's own entry text: kept, as for any word.
    ASSERT_NO_FATAL_FAILURE(writeFile(QStringLiteral("SETTING/Tools/F/voice/l/look at.wav"), "new look at"));
    ASSERT_NO_FATAL_FAILURE(writeFile(QStringLiteral("Word/l/look at.wav"), "old look at"));
    ASSERT_NO_FATAL_FAILURE(writeFile(QStringLiteral("SETTING/Tools/D/Word/m/me.txt"), "new me"));
    ASSERT_NO_FATAL_FAILURE(writeFile(QStringLiteral("Dic/m/me.txt"), "old me"));
    // With a sound in the store, "me" does not have to be spoken.
    ASSERT_NO_FATAL_FAILURE(writeFile(QStringLiteral("Word/m/me.wav"), "old me"));
    startAt(StarterLesson1);
    form->words().WordData.setText(QStringLiteral("$look at[lʊk æt]看$look[lʊk]看$at[æt]在$me[miː]我$"));
    Form4 &tools = openTools();
    click(tools, QStringLiteral("Form1.cnk"));
    // Same wait as in the test before: the files are compared once the extract is there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(at(QStringLiteral("SETTING/Tools/F/1.dat"))); }, 5000));

    for (const auto &part : parts)
        EXPECT_EQ(bytes(part.store), "new " + part.source.toUtf8()) << part.store.toStdString();
    EXPECT_EQ(bytes(QStringLiteral("Word/l/look at.wav")), QByteArray("old look at"));
    EXPECT_EQ(bytes(QStringLiteral("Dic/m/me.txt")), QByteArray("old me"));
    // The words of the phrase follow it directly and come before "me", the next word of the
    // sentence.
    EXPECT_EQ(FileIo::readText(at(QStringLiteral("SETTING/Tools/F/1.dat"))),
              QStringLiteral("$look at[lʊk æt]看$look[lʊk]看$at[æt]在$me[miː]我$"));
    // Closes whatever boxes the run has opened. Their texts do not matter here.
    takeMessages();
}

TEST_F(ToolsWindowTest, WordChecksAndTheKeySentenceView)
{
    using LessonBuilders::record;
    // Sentences 1 and 3 both have "it" and "s" around an apostrophe, but 1 has the capital and 3
    // the mark ◆. Sentences 2 and 4 each hold a token made of two words, one with a hyphen and one
    // with a space.
    QStringList records = {
        record(QStringLiteral("^It$it$$$$$^'^s$s$$$$$^ ^late$late$$$$$^.^"), QStringLiteral("晚了。")),
        record(QStringLiteral("^A$a$$$$$^ ^well-known$well-known$$$$$^ ^place$place$$$$$^.^"), QStringLiteral("名地。")),
        record(QStringLiteral("^it$it$◆$$$$^'^s$s$$$$$^ ^fine$fine$$$$$^.^"), QStringLiteral("好。")),
        record(QStringLiteral("^Look at$look at$$$$$^ ^it$it$$$$$^.^"), QStringLiteral("看。")),
    };
    for (QString &r : records)
        r = RecordFields::withField(r, SentenceRecord::StudyCount, QStringLiteral("2"));
    // Done before the save, so the key mark is in the file the form loads. The filtered view at
    // the end is built on this sentence.
    records[1] = SentenceRecord::withKeyMark(records[1]);
    ASSERT_TRUE(LessonFile::save(LessonFile::location(Starter, 1).path(), LessonFile::join(records)));
    startAt(StarterLesson1);
    Form4 &tools = openTools();

    // The first button names sentence 1 and not sentence 3. The second names a sentence and the
    // word as it is written there, "Look at" and not the headword "look at", with one box for each
    // find.
    const struct {
        const char *button;
        QStringList said;
    } checks[] = {
        {"Form1.c15", {QStringLiteral("1")}},
        {"Form1.c16", {QStringLiteral("2 well-known"), QStringLiteral("4 Look at")}},
    };
    for (const auto &c : checks) {
        click(tools, QString::fromLatin1(c.button));
        QStringList said = takeMessages();
        said.sort();
        EXPECT_EQ(said, c.said) << c.button;
    }

    click(tools, QStringLiteral("Form1.C11"));
    EXPECT_EQ(form->f, 4);
    // Unlike the automatic choice, this button leaves the selector open for the user.
    Form18 *selector = form->words().form18();
    ASSERT_TRUE(selector);
    EXPECT_TRUE(selector->isVisible());
    // Every headword once, untagged and alphabetical; the marked word checked.
    QStringList lines;
    QStringList checked;
    // Nine word tokens and more across four sentences come down to eight lines, as "it" stands in
    // three of them and is listed once.
    for (int i = 0; i < selector->List2->count(); ++i) {
        lines << selector->List2->item(i)->text();
        if (selector->List2->item(i)->checkState() == Qt::Checked)
            checked << lines.last();
    }
    EXPECT_EQ(lines, (QStringList{QStringLiteral("[]a"), QStringLiteral("[]fine"), QStringLiteral("[]it"),
                                  QStringLiteral("[]late"), QStringLiteral("[]look at"), QStringLiteral("[]place"),
                                  QStringLiteral("[]s"), QStringLiteral("[]well-known")}));
    // One marked place is enough: "it" has the mark in sentence 3 but not in 1 and 4, and its line
    // is checked.
    EXPECT_EQ(checked, QStringList{QStringLiteral("[]it")});
    // No row is current, so no word looks chosen before the user has clicked one.
    EXPECT_EQ(selector->List2->currentRow(), -1);
    EXPECT_GT(selector->List2->visualItemRect(selector->List2->item(0)).width(), 40);
    const QRect screen = selector->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(selector->frameGeometry().topLeft())) << "the selector is kept on the screen";
    // One pixel of tolerance is allowed on the right side. QRect::right() is left + width - 1, the
    // last column inside the rectangle.
    EXPECT_LE(selector->frameGeometry().right(), screen.right() + 1);
    // Closed so that it cannot lie over the button that is clicked next.
    selector->close();

    // Only the key sentence shown: the tools still change and write every sentence.
    form->BasicLabel = ShownRecords::filtered(form->BasicLabel.wholeLesson(), QList<int>{2});
    form->notes().ShowLessonMode = 1;
    click(tools, QStringLiteral("Form1.ClearToData"));
    const QStringList after = lessonRecords(1);
    // A tool that saved just what is shown would leave one record here and lose the other three.
    ASSERT_EQ(after.size(), 4);
    for (const QString &r : after)
        EXPECT_EQ(RecordFields::field(r, SentenceRecord::StudyCount), QString());
    // Clearing the study data must not take the key mark with it.
    EXPECT_TRUE(SentenceRecord::isKeySentence(after[1]));
    // record(1) counts within the shown records, so in this view it is the lesson's second
    // sentence, after[1].
    EXPECT_EQ(form->BasicLabel.record(1), after[1]) << "the shown record is the whole lesson's";
}

} // namespace
