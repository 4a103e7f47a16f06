// Copying to the clipboard through the menu items a learner uses, on a lesson of the demo
// folder with known records.
#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "playback/playback.h"

#include "lesson_builders.h"
#include "playback/repeat_loop_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTextEdit>

namespace {

// Writes a lesson of eleven one-word sentences, opens the main window on it and compares what the
// copy menu items put on the clipboard with the text expected. Each test calls startOnLesson()
// first, then sets the Chinese and number switches, triggers an item and reads the clipboard. The
// expected English comes from the row captions on screen, the Chinese from the records written at
// the start.
const QString DefaultBook = QStringLiteral("日常口语入门");
// The copied text breaks its lines with CR LF; two in a row close a sentence's entry in a lesson
// copy.
const QString NL = QStringLiteral("\r\n");

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

class CopyTextTest : public DemoFolderTest
{
protected:
    // Eleven sentences, so that the numbers reach two digits; sentence 2 has a note.
    Form1 &startOnLesson()
    {
        QStringList records;
        for (int i = 1; i <= 11; ++i) {
            // "Zebra" sorts after every "Word…", so alphabetical order puts sentence 2 last, while
            // by number it stands before sentence 3.
            const QString words = i == 2 ? QStringLiteral("Zebra") : QStringLiteral("Word%1").arg(i);
            // The blanks around the note must not reach the clipboard: the sentence copies are
            // compared with the trimmed text.
            const QString note = i == 2 ? u8("  注释二 ") : QString();
            records.append(LessonBuilders::record(LessonBuilders::english({words}), u8("中文%1").arg(i),
                                                  QString::number(i), QString::number(i) + QStringLiteral(".5"),
                                                  {note}));
        }
        editLesson(DefaultBook, 1, [&](QString &text) { text = u'*' + records.join(u'*') + u'*'; });
        Form1 &main = start();
        main.playback().VoicePause();
        return main;
    }

    static QString clipboard() { return QGuiApplication::clipboard()->text(); }
};

TEST_F(CopyTextTest, LessonCopyFollowsTheChineseAndNumberSwitches)
{
    Form1 &main = startOnLesson();
    Form2 &menus = main.form2();
    const QString english1 = main.lesson().opener().rows().EnglishTextLabel(1).caption();
    ASSERT_FALSE(english1.isEmpty());
    // The item's caption names what a click would do, so "hide" means the numbers are showing now.
    // Triggering it without this check could turn them on.
    const bool numbersShown = menus.ShowIndex->text() == u"隐藏句子序号";
    if (numbersShown)
        menus.ShowIndex->trigger(); // numbers off
    ASSERT_NE(menus.ShowIndex->text(), u"隐藏句子序号");

    main.fulltext().AllChineseCheck = QStringLiteral("0");
    menus.irk(12).trigger(); // "复制课文到剪切板"
    QString text = clipboard();
    EXPECT_TRUE(text.startsWith(english1 + (NL + NL))) << text.toStdString();
    EXPECT_FALSE(text.contains(u8("中文")));
    // One blank line per sentence gives 11. QString::count also takes overlapping matches, so a
    // stray third line break in a row would raise the count.
    EXPECT_EQ(text.count((NL + NL)), 11);
    EXPECT_TRUE(text.endsWith((NL + NL)));

    main.fulltext().AllChineseCheck = QStringLiteral("1");
    menus.ShowIndex->trigger(); // numbers on
    ASSERT_EQ(menus.ShowIndex->text(), u"隐藏句子序号");
    menus.irk(12).trigger();
    text = clipboard();
    EXPECT_TRUE(text.startsWith(QStringLiteral("01.") + english1 + NL + u8("中文1") + (NL + NL))) << text.toStdString();
    // The leading blank line ties "11." to the start of an entry, right after sentence 10 ends.
    EXPECT_TRUE(text.contains(NL + NL + QStringLiteral("11.") + main.lesson().opener().rows().EnglishTextLabel(11).caption() + NL
                              + u8("中文11") + (NL + NL)));
}

TEST_F(CopyTextTest, LessonCopyListsSentencesByNumberInASortedOrder)
{
    Form1 &main = startOnLesson();
    Form2 &menus = main.form2();
    menus.LessonOrder(1).trigger(); // "字母顺序": "Zebra" comes last
    main.fulltext().AllChineseCheck = QStringLiteral("1");
    menus.irk(12).trigger();
    const QString text = clipboard();
    const qsizetype second = text.indexOf(u8("中文2\r\n"));
    // indexOf gives -1 when the text is absent; as second is at least 0, second < third also
    // proves that sentence 3 was copied.
    const qsizetype third = text.indexOf(u8("中文3\r\n"));
    ASSERT_GE(second, 0);
    EXPECT_LT(second, third);
}

TEST_F(CopyTextTest, SentenceCopiesTakeTheNoteOnlyWithTheChinese)
{
    Form1 &main = startOnLesson();
    Form2 &menus = main.form2();
    main.setSentence(2);
    main.lesson().ShowCurrentSentence();
    main.playback().VoicePause();
    const QString english = main.lesson().opener().rows().EnglishTextLabel(2).caption();
    const QString note = main.lesson().panels().SenNoteText()->toPlainText().trimmed();
    ASSERT_EQ(note, u8("注释二"));

    struct Row {
        const char *what;
        QAction *item;
        bool chinese;
        QString expected;
    } rows[] = {
        {"full text, Chinese hidden", &menus.irk(11), false, english},
        {"full text, Chinese shown", &menus.irk(11), true, english + NL + u8("中文2") + NL + note},
        {"sentence study, Chinese hidden", menus.CopySen, false, english},
        {"sentence study, Chinese shown", menus.CopySen, true, english + NL + u8("中文2") + NL + note},
    };
    // Neighbouring rows expect different texts, so an item that copies nothing leaves the previous
    // row's text and fails.
    for (const Row &row : rows) {
        // Both switches get the row's value, so the expectation holds whichever of them the item
        // reads.
        main.fulltext().AllChineseCheck = row.chinese ? QStringLiteral("1") : QStringLiteral("0");
        main.fulltext().SenChineseCheck = row.chinese ? 1 : 0;
        row.item->trigger();
        EXPECT_EQ(clipboard(), row.expected) << row.what;
    }

    // Without a note the Chinese copy ends in its line break.
    main.setSentence(3);
    main.lesson().ShowCurrentSentence();
    main.playback().VoicePause();
    main.fulltext().SenChineseCheck = 1;
    menus.CopySen->trigger();
    EXPECT_TRUE(clipboard().endsWith(u8("中文3") + NL));
}

} // namespace
