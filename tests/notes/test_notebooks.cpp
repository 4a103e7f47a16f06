// The notebooks on a real main window over a copy of the demo program folder: Shift+click
// and the menu item copy the current sentence into the current notebook, a copy is refused
// when the notebook has the sentence, a key sentence keeps its mark, "打开笔记本" opens the
// notebook where the same gestures delete, the last deletion removes the file and opens
// the default book; the notebook chosen from the menu, the key-sentence import, the rename
// with its refusals, and a notebook that could not be read.
#include "app/form1.h"
#include "data/book_kinds.h"
#include "data/book_list.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/study_list.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "library/book_tree_view.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "notes/notebook_text.h"
#include "notes/notes.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "playback/playback.h"

#include "notes_fixture.h"
#include "fulltext/fulltext_labels.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTreeWidgetItem>

using namespace Qt::StringLiterals;

namespace {

const QString DefaultBook = u"日常口语入门"_s;

class NotebookTest : public NotesTest
{
protected:
    QString notebookPath(int n) const { return home + u"/Book/我的笔记本/%1.dat"_s.arg(n); }
    QString notebookText(int n) const
    {
        bool ok = false;
        const QString text = FileIo::readText(notebookPath(n), &ok);
        return ok ? text : u"<none>"_s;
    }

    // A click on the first word of sentence n of the full text, with `key` held.
    void clickSentence(int n, Qt::Key key = Qt::Key_Shift)
    {
        QWidget *target = m().lesson().panels().AllWordMainPicture;
        QList<QList<RowLabel *>> sentences = FullTextLabels::sentences(m());
        ASSERT_GE(sentences.size(), n);
        RowLabel *word = sentences.at(n - 1).at(0);
        if (key != Qt::Key_unknown)
            QTest::keyPress(target, key);
        QTest::mousePress(word, Qt::LeftButton, {}, word->rect().center());
        QTest::mouseRelease(word, Qt::LeftButton, {}, word->rect().center());
        if (key != Qt::Key_unknown)
            QTest::keyRelease(target, key);
    }

    // Makes sentence n current as a step to it does.
    void showSentence(int n)
    {
        m().setSentence(n);
        m().lesson().ShowCurrentSentence();
    }

    CommandBar &bar() { return m().form2().commandBar(); }
    void clickButton(int index)
    {
        ImageButton *button = bar().button(index);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    // The confirmation panel as the learner sees it: on screen, with its message.
    void expectConfirmation(const QString &text)
    {
        QWidget &panel = m().Picture7(23);
        EXPECT_TRUE(panel.isVisible());
        EXPECT_GT(panel.width(), 100);
        EXPECT_TRUE(m().rect().intersects(panel.geometry()));
        EXPECT_EQ(m().Label1(110).text(), text);
        EXPECT_TRUE(m().Label1(110).isVisible());
    }

    static QString english(const QString &record) { return RecordFields::field(record, 1); }
};

} // namespace

// Copy, duplicate, key sentence, then in the opened notebook: delete by Shift+click, by the
// menu item (told once), and the last sentence, which removes the file.
TEST_F(NotebookTest, CopyThenDeleteAgainstTheNotebookText)
{
    Form1 &main = startFullText();
    ASSERT_EQ(main.CurrentBook, DefaultBook);
    ASSERT_EQ(main.notes().NoteBookIndex, 1);
    ASSERT_FALSE(QFile::exists(notebookPath(1)));
    const QString source = u"#"_s + DefaultBook + u"~1#"_s;

    struct Step
    {
        const char *what;
        int sentence;
        bool menu;        // the item "将当前句导入笔记本" on the sentence made current
        int added;        // records expected after the step
        QString message;  // the message box shown, if any
    };
    const Step steps[] = {
        {"copy", 1, false, 1, {}},
        {"duplicate", 1, false, 1, u"当前句子在笔记本中已存在"_s},
        {"key sentence", 3, false, 2, {}},
        {"by the menu", 4, true, 3, {}},
        {"duplicate by the menu", 3, true, 3, u"当前句子在笔记本中已存在"_s},
    };
    QStringList expected;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        m().Picture7(23).hide();
        if (step.menu) {
            showSentence(step.sentence);
            main.form2().ToNote->trigger();
        } else {
            clickSentence(step.sentence);
        }
        ASSERT_EQ(main.f, step.sentence);
        const QString record = main.BasicLabel.record(step.sentence);
        if (expected.size() < step.added) {
            const bool key = SentenceRecord::isKeySentence(record);
            expected << SentenceRecord::withoutKeyMark(record) + source + (key ? u"@#"_s : QString());
            expectConfirmation(u"已将当前句子导入到笔记本（快捷键：Shift+鼠标点击句子）"_s);
        } else {
            EXPECT_FALSE(m().Picture7(23).isVisible());
        }
        EXPECT_EQ(notebookText(1), u"*"_s + expected.join(u'*') + u"*"_s);
        EXPECT_EQ(takeMessages(), step.message.isEmpty() ? QStringList() : QStringList{step.message});
    }
    EXPECT_TRUE(SentenceRecord::isKeySentence(expected.at(1)));
    EXPECT_TRUE(expected.at(1).endsWith(u"~1#@#"_s));

    // "打开笔记本": the notebook in the full text at its last sentence, from its source.
    clickButton(11);
    ASSERT_EQ(main.CurrentBook, BookKinds::Notebook.toString());
    ASSERT_EQ(main.LessonIndex, 1);
    ASSERT_EQ(main.SenCountLabel, 3);
    EXPECT_EQ(main.f, 3);
    EXPECT_EQ(main.mode(), StudyMode::FullText);
    EXPECT_EQ(main.notes().NoteCurrentBook, DefaultBook);
    EXPECT_EQ(main.notes().NoteLessonIndex, u"1"_s);
    EXPECT_EQ(main.form2().ToNote->text(), u"将当前句从笔记本中删除"_s);
    EXPECT_FALSE(main.form2().SelectNote->isVisible());
    takeMessages();

    const auto englishOnDisk = [this] {
        QStringList fields;
        for (const QString &r : NotebookText::records(notebookText(1)))
            fields << english(r);
        return fields;
    };
    // Shift+click on the middle sentence deletes it; the sentence after it is current.
    clickSentence(2);
    EXPECT_EQ(englishOnDisk(), (QStringList{english(expected.at(0)), english(expected.at(2))}));
    EXPECT_EQ(main.SenCountLabel, 2);
    EXPECT_EQ(main.f, 2);
    EXPECT_EQ(takeMessages(), QStringList());
    // The menu item on the last sentence: the one before becomes current, the shortcut told.
    main.form2().ToNote->trigger();
    EXPECT_EQ(englishOnDisk(), QStringList{english(expected.at(0))});
    EXPECT_EQ(main.f, 1);
    EXPECT_EQ(takeMessages(), QStringList{u"已将当前句从笔记本中删除（快捷键：Shift+鼠标点击句子）"_s});
    // The last sentence: the file goes and the default book opens in the full text.
    main.form2().ToNote->trigger();
    EXPECT_FALSE(QFile::exists(notebookPath(1)));
    EXPECT_EQ(main.CurrentBook, DefaultBook);
    EXPECT_EQ(main.LessonIndex, 1);
    EXPECT_EQ(main.NodeIndex, main.fallbackNode());
    EXPECT_EQ(main.mode(), StudyMode::FullText);
    EXPECT_EQ(main.TreeView1->currentItem(), main.TreeView1->item(main.NodeIndex));
    EXPECT_EQ(takeMessages(), QStringList());
    EXPECT_EQ(main.form2().ToNote->text(), u"将当前句导入笔记本"_s);
}

// The notebook chosen from "选择笔记本" receives the copies and is stored with the settings;
// the key-sentence import adds each key sentence once and saves once.
TEST_F(NotebookTest, ChosenNotebookAndKeySentenceImport)
{
    Form1 &main = startFullText();
    Form2 &menus = main.form2();
    menus.CurrentNoteIndex(4).trigger();
    EXPECT_EQ(main.notes().NoteBookIndex, 5);
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(menus.CurrentNoteIndex(k).isChecked(), k == 4) << k;
    clickSentence(2);
    const QString copied = NotebookText::record(main.BasicLabel.record(2), DefaultBook, 1);
    EXPECT_EQ(notebookText(5), u"*"_s + copied + u"*"_s);
    EXPECT_FALSE(QFile::exists(notebookPath(1)));

    // The demo lesson's key sentences: 3, 6 and 12.
    menus.ymk(6).trigger();
    QStringList keys;
    for (int i = 1; i <= main.BasicLabel.count(); ++i)
        if (SentenceRecord::isKeySentence(main.BasicLabel.record(i)))
            keys << NotebookText::record(main.BasicLabel.record(i), DefaultBook, 1);
    ASSERT_EQ(keys.size(), 3);
    EXPECT_EQ(notebookText(5), u"*"_s + copied + u"*"_s + keys.join(u'*') + u"*"_s);
    expectConfirmation(u"提示：已将本课所有的重点句导入到笔记本中。"_s);
    // Again: every record is there already; the file is written, nothing added.
    menus.ymk(6).trigger();
    EXPECT_EQ(NotebookText::records(notebookText(5)).size(), 4);

    // Opened, the notebook's own key sentences imported keep their one source.
    clickButton(11);
    ASSERT_EQ(main.CurrentBook, BookKinds::Notebook.toString());
    ASSERT_EQ(main.LessonIndex, 5);
    menus.CurrentNoteIndex(6).trigger();
    menus.ymk(6).trigger();
    const QStringList imported = NotebookText::records(notebookText(7));
    ASSERT_EQ(imported.size(), 3);
    for (const QString &r : imported) {
        EXPECT_EQ(r.count(u'~'), 1) << r.toStdString();
        EXPECT_TRUE(r.endsWith(u"#日常口语入门~1#@#"_s)) << r.toStdString();
    }

    main.SetDat();
    EXPECT_EQ(SettingsText::read(setFile()).field(58), u"7"_s);
}

// Copies are refused without a sound notebook: one that could not be read is never
// written over; one with nothing to import says so.
TEST_F(NotebookTest, RefusedCopies)
{
    Form1 &main = startFullText();
    writeFile(u"Book/我的笔记本/1.dat"_s, "*kept*");
    main.lesson().opener().NotebookReadable = false;
    clickSentence(1);
    const QStringList messages = takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.at(0).startsWith(u"无法读取笔记本文件："_s)) << messages.at(0).toStdString();
    EXPECT_EQ(notebookText(1), u"*kept*"_s);
    EXPECT_FALSE(m().Picture7(23).isVisible());

    // A lesson without key sentences.
    main.lesson().opener().NotebookReadable = true;
    for (int i = 1; i <= main.BasicLabel.count(); ++i)
        main.BasicLabel.setRecord(i, SentenceRecord::withoutKeyMark(main.BasicLabel.record(i)));
    main.form2().ymk(6).trigger();
    EXPECT_EQ(takeMessages(), QStringList{u"本课没有重点句"_s});
    EXPECT_EQ(notebookText(1), u"*kept*"_s);
}

// The rename of the open notebook: the names file, the tree, the titles, the menu and the
// study-list record; an empty name and another notebook's name are refused.
TEST_F(NotebookTest, RenameTheOpenNotebook)
{
    Form1 &main = startFullText();
    Form2 &menus = main.form2();
    menus.CurrentNoteIndex(1).trigger();
    clickSentence(1);
    clickButton(11);
    ASSERT_EQ(main.CurrentBook, BookKinds::Notebook.toString());
    ASSERT_EQ(main.LessonIndex, 2);
    takeMessages();
    const QString namesPath = home + u"/SETTING/BookList/我的笔记本.dat"_s;
    const QStringList before = BookList::titles(FileIo::readText(namesPath));
    ASSERT_EQ(before.size(), 20);
    ASSERT_EQ(main.Label1(1).text(), before.at(1));

    QLineEdit &box = *bar().Text1(9);
    const struct
    {
        const char *what;
        QString typed;
        QString message; // empty: renamed
    } rows[] = {
        {"empty", u"  "_s, u"请输入笔记本名称"_s},
        {"another notebook's name", before.at(0), u"已有同名的笔记本"_s},
        {"separators full-width", u"旅行^口语"_s, {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        menus.irk(0).trigger();
        ASSERT_TRUE(m().Picture7(53).isVisible());
        EXPECT_EQ(box.text(), main.Label1(1).text());
        box.setText(row.typed);
        clickButton(34);
        EXPECT_EQ(takeMessages(), row.message.isEmpty() ? QStringList() : QStringList{row.message});
        EXPECT_EQ(m().Picture7(53).isVisible(), !row.message.isEmpty());
        if (!row.message.isEmpty()) {
            EXPECT_EQ(BookList::titles(FileIo::readText(namesPath)), before);
        }
    }
    const QString name = u"旅行＾口语"_s;
    QStringList after = before;
    after[1] = name;
    EXPECT_EQ(BookList::titles(FileIo::readText(namesPath)), after);
    EXPECT_EQ(main.Label1(1).text(), name);
    EXPECT_EQ(main.TreeView1->item(main.NodeIndex)->text(0), name);
    EXPECT_EQ(menus.CurrentNoteIndex(1).text(), name);
    // The notebook's study record goes with it, so its progress is still saved.
    const StudyList list = StudyList::read(StudyList::location(BookKinds::Notebook.toString()).path());
    EXPECT_GE(list.find(name), 0);
    EXPECT_LT(list.find(before.at(1)), 0);
    showSentence(1);
    EXPECT_GE(StudyList::read(StudyList::location(BookKinds::Notebook.toString()).path()).find(name), 0);

    // Outside the notebook book the confirm button renames nothing.
    main.CurrentBook = DefaultBook;
    box.setText(u"别的"_s);
    m().Picture7(53).show();
    clickButton(34);
    EXPECT_EQ(BookList::titles(FileIo::readText(namesPath)), after);
}
