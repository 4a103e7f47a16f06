// The grammar course window Form5 on a real main window over a copy of the demo program
// folder: opened from the full-text menu, its tree, a topic's text, the topic kept in
// settings field 110 and reselected; and the files the demo ships for it and for the
// phonetic chart.
#include "app/form1.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "modes/form2.h"
#include "platform/file_io.h"
#include "platform/rich_text_box.h"
#include "platform/text_codec.h"
#include "reference/form19.h"
#include "reference/form5.h"
#include "reference/grammar_topics.h"
#include "reference/reference.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace Qt::StringLiterals;

// Checks the topic table by itself, then drives the course window through the main window's menu
// as a user would. The fixture's helpers open the window, find a tree node by its full path, click
// it and read the topic's file separately, so the text shown can be compared with the text on
// disk. GraLesson carries the chosen topic from a click into the settings and back into the
// selection of the next window. The last two tests never start the main window and look only at
// the demo's files.
TEST(GrammarTopics, TopicNamesComeFromTheFullPath)
{
    // The name is everything after the first backslash, so a\b\c gives b\c and not c; a path
    // without a backslash is its own name.
    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"名词", u"名词"},
        {u"名词\\名词的格", u"名词的格"},
        {u"代词\\anyone,any one；no one,none；every,each", u"anyone,any one；no one,none；every,each"},
        {u"a\\b\\c", u"b\\c"},
    };
    for (const auto &[path, name] : cases)
        EXPECT_EQ(GrammarTopics::topicName(QString::fromUtf16(path)), QString::fromUtf16(name));
    // The two chapters whose first topic has their title give one name.
    const QStringList names = GrammarTopics::topicNames();
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    // Comparing sizes above would also pass if this name were absent, so its single presence is
    // checked separately.
    EXPECT_EQ(names.count(u"独立主格"_s), 1);
}

namespace {

class GrammarWindowTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        useDemo(DemoFolder::Sound::Link);
    }

    // "辅助功能" - "语法教程" of the full-text menu.
    Form5 &openFromMenu(Form1 &main)
    {
        QAction &item = main.form2().HelpTool(5);
        // The item is picked by number, so its caption is checked to catch a shifted menu. EXPECT
        // is used because an ASSERT cannot return from a function that yields a value.
        EXPECT_EQ(item.text(), u"语法教程"_s);
        item.trigger();
        Form5 *window = main.reference().form5();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // Compares full paths because a chapter and its first topic can have the same title, which the
    // item text alone could not tell apart. A path not found records a failure and returns null.
    static QTreeWidgetItem *node(Form5 &window, const QString &fullPath)
    {
        for (QTreeWidgetItemIterator it(window.TreeView1); *it; ++it)
            if (Form5::fullPath(*it) == fullPath)
                return *it;
        ADD_FAILURE() << "no node " << fullPath.toStdString();
        return nullptr;
    }

    static void clickNode(Form5 &window, QTreeWidgetItem *item)
    {
        // An item outside the visible part has a rectangle outside the viewport, so it is scrolled
        // in before its rectangle is taken. That rectangle is in viewport coordinates, which is
        // why the click goes to the viewport and not to the tree.
        window.TreeView1->scrollToItem(item);
        const QRect rect = window.TreeView1->visualItemRect(item);
        QTest::mouseClick(window.TreeView1->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Returns the texts of the message boxes now visible and closes them, so a second call reports
    // only newer ones. An empty list means no message was up.
    static QStringList takeMessages()
    {
        QStringList texts;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                texts << box->text();
                box->close();
            }
        QCoreApplication::processEvents();
        return texts;
    }

    // Gives an empty string when the file cannot be read, so a missing topic file fails the length
    // check in EveryTopicHasItsOwnText.
    QString fileText(const QString &name) const
    {
        bool ok = false;
        const QByteArray bytes = FileIo::readWhole(home + u"/SETTING/Grammar/"_s + name + u".txt"_s, &ok);
        return ok ? TextCodec::decodeFileText(bytes) : QString();
    }
};

} // namespace

TEST_F(GrammarWindowTest, TheMenuOpensTheWholeCourseExpanded)
{
    Form1 &main = start({.show = true, .quiet = true});
    Form5 &window = openFromMenu(main);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.size(), QSize(800, 600));
    EXPECT_EQ(window.Label1_111->text(), u"语法教程"_s);
    QTreeWidget &tree = *window.TreeView1;
    // Must hold before the loop, which uses the tree's own row numbers as indexes into the chapter
    // list; the child count below guards the topics likewise.
    ASSERT_EQ(tree.topLevelItemCount(), int(GrammarTopics::chapters().size()));
    for (int c = 0; c < tree.topLevelItemCount(); ++c) {
        const GrammarTopics::Chapter &chapter = GrammarTopics::chapters()[c];
        QTreeWidgetItem *item = tree.topLevelItem(c);
        EXPECT_EQ(item->text(0), chapter.title);
        EXPECT_TRUE(item->isExpanded()) << c;
        ASSERT_EQ(item->childCount(), chapter.topics.size()) << c;
        for (int t = 0; t < item->childCount(); ++t)
            EXPECT_EQ(item->child(t)->text(0), chapter.topics[t]);
    }
    EXPECT_EQ(tree.currentItem(), nullptr) << "nothing stored, nothing selected";
    EXPECT_GT(tree.width(), 150);
    // Choosing the command again only brings the same window forward.
    openFromMenu(main);
    EXPECT_EQ(main.reference().form5(), &window);
}

TEST_F(GrammarWindowTest, AClickedTopicIsShownKeptAndReselected)
{
    Form1 &main = start({.show = true, .quiet = true});
    Form5 &window = openFromMenu(main);
    const QString topic = u"It's for sb.和 It's of sb."_s;
    clickNode(window, node(window, u"动词不定式\\"_s + topic));
    EXPECT_EQ(main.reference().GraLesson, topic);
    const QString shown = window.RichTextBox1->toPlainText();
    EXPECT_FALSE(shown.isEmpty());
    // simplified() turns every run of white space into one blank, so line ends that differ between
    // the file and the text box do not matter.
    EXPECT_EQ(shown.simplified(), fileText(topic).simplified());
    EXPECT_TRUE(takeMessages().isEmpty());

    // Kept in settings field 110, and reselected when the window opens again.
    main.SetDat();
    EXPECT_EQ(SettingsText::read(setFile()).field(SettingsField::GraLesson), topic);
    window.close();
    QCoreApplication::processEvents();
    // If the first window were still registered, the menu could hand it back with its old
    // selection and the stored topic would not be tested.
    ASSERT_EQ(main.reference().form5(), nullptr);
    Form5 &again = openFromMenu(main);
    ASSERT_NE(again.TreeView1->currentItem(), nullptr);
    EXPECT_EQ(Form5::fullPath(again.TreeView1->currentItem()), u"动词不定式\\"_s + topic);
    EXPECT_EQ(again.RichTextBox1->toPlainText().simplified(), fileText(topic).simplified());
}

TEST_F(GrammarWindowTest, TheStoredTopicOpensOnlyWhenItIsATopicOfTheCourse)
{
    const struct {
        const char16_t *stored;
        const char16_t *selected; // full path, empty for none
    } cases[] = {
        {u"独立主格", u"独立主格"}, // the chapter comes before its first topic
        {u"名词的格", u"名词\\名词的格"},
        {u"名词的格 ", u""},        // blanks count
        {u"..\\..\\SETTING\\SetFile", u""},
        {u"", u""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.stored).toStdString());
        Form1 &main = start({.show = true, .quiet = true});
        main.reference().GraLesson = QString::fromUtf16(c.stored);
        Form5 &window = openFromMenu(main);
        const QString selected = QString::fromUtf16(c.selected);
        QTreeWidgetItem *current = window.TreeView1->currentItem();
        // No current item is turned into an empty string, which matches the rows that expect no
        // selection.
        EXPECT_EQ(current ? Form5::fullPath(current) : QString(), selected);
        // The text must be empty exactly when nothing is selected, so the chapter node in the
        // first row has to show a text too.
        EXPECT_EQ(window.RichTextBox1->toPlainText().isEmpty(), selected.isEmpty());
        window.close();
    }
}

TEST_F(GrammarWindowTest, AMissingTopicFileIsToldAndTheTopicStillKept)
{
    Form1 &main = start({.show = true, .quiet = true});
    Form5 &window = openFromMenu(main);
    clickNode(window, node(window, u"名词\\名词的格"_s));
    // A topic is opened first so that there is a text which the failed click could wrongly clear.
    const QString before = window.RichTextBox1->toPlainText();
    ASSERT_TRUE(QFile::remove(home + u"/SETTING/Grammar/冠词位置.txt"_s));
    clickNode(window, node(window, u"冠词和数词\\冠词位置"_s));
    EXPECT_EQ(takeMessages(), QStringList({u"文件不存在"_s}));
    EXPECT_EQ(window.RichTextBox1->toPlainText(), before);
    EXPECT_EQ(main.reference().GraLesson, u"冠词位置"_s);
}

// Every topic of the course has its text in the demo folder, readable in code page 936.
TEST_F(GrammarWindowTest, EveryTopicHasItsOwnText)
{
    QSet<QString> texts;
    for (const QString &name : GrammarTopics::topicNames()) {
        const QString text = fileText(name);
        EXPECT_GT(text.size(), 20) << name.toStdString();
        // The replacement character is what a decoder puts in place of bytes it cannot read.
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << name.toStdString();
        // Equal texts merge in the set, so two topics sharing one text would leave it one short of
        // the number of names.
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), GrammarTopics::topicNames().size()) << "no two topics share a text";
}

// Every cell of the phonetic chart has its sound file, each decodes as MP3, and the demo
// ships the chart's 47 recordings and nothing else.
TEST_F(GrammarWindowTest, EveryChartCellHasADecodableSound)
{
    const QString ffmpeg = QStandardPaths::findExecutable(u"ffmpeg"_s);
    if (ffmpeg.isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    QSet<QString> files;
    // Cells are numbered from 1, so the last index is CellCount itself.
    for (int i = 1; i <= Form19::CellCount; ++i) {
        const QString name = QString::fromLatin1(Form19::cells()[i].file);
        files.insert(name);
        const QString path = home + u"/SETTING/Sound/pron/"_s + name;
        ASSERT_TRUE(QFileInfo(path).isFile()) << name.toStdString();
        QProcess decode;
        // Decodes the whole file and discards the result; with only errors logged, a good file
        // leaves standard error empty.
        decode.start(ffmpeg, {u"-v"_s, u"error"_s, u"-i"_s, path, u"-f"_s, u"null"_s, u"-"_s});
        ASSERT_TRUE(decode.waitForFinished(20000)) << name.toStdString();
        // The streamed part is evaluated only on failure, so after a pass standard error is still
        // unread for the next check.
        EXPECT_EQ(decode.exitCode(), 0) << name.toStdString() << decode.readAllStandardError().toStdString();
        EXPECT_TRUE(decode.readAllStandardError().isEmpty()) << name.toStdString();
    }
    EXPECT_EQ(files.size(), Form19::CellCount - 1) << "cells 35 and 37 share the e";
    const QStringList shipped = QDir(home + u"/SETTING/Sound/pron"_s).entryList(QDir::Files);
    // Comparing sets finds both a recording that is missing and one that no cell uses.
    EXPECT_EQ(QSet<QString>(shipped.begin(), shipped.end()), files) << shipped.join(u' ').toStdString();
}
