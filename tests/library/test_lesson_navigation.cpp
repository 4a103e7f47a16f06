// Lesson navigation on the main window started over a copy of the demo program folder:
// a click in the book tree, next and previous lesson, the refusals during an exam, the
// favourites and their window, the book introduction window and the tool-window set-up.
#include "app/form1.h"
#include "data/settings_file.h"
#include "data/setting_slots.h"
#include "lesson/lesson_view.h"
#include "library/book_catalogue.h"
#include "library/book_intro_window.h"
#include "library/book_library.h"
#include "library/book_tree_view.h"
#include "library/favourites.h"
#include "library/favourites_window.h"
#include "modes/form2.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "platform/rich_text_box.h"
#include "platform/text_codec.h"
#include "reference/reference.h"
#include "scores/scores.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

const QString Starter = u8("日常口语入门"); // node 80, lessons at 81 to 83
const QString Situations = u8("生活情景对话"); // node 84, lessons at 85 to 87

class NavigationTest : public DemoFormTest
{
protected:
    // The lesson sound comes too: a missing one would start its download.
    void SetUp() override { useDemo(DemoFolder::Sound::Copy); }

    QString at(const QString &relative) const { return home + u'/' + relative; }

    void changeSettings(const std::function<void(SettingsText &)> &change)
    {
        SettingsText text = SettingsText::read(setFile());
        change(text);
        ASSERT_TRUE(FileIo::writePlainText(setFile(), text.toText()));
    }

    Form1 &start()
    {
        DemoFormTest::start({.show = true});
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return *form;
    }

    // A real click on the node's row of the tree.
    void clickNode(int n)
    {
        BookTreeView &tree = *form->TreeView1;
        tree.selectNode(n);
        const QRect rect = tree.visualItemRect(tree.item(n));
        ASSERT_TRUE(rect.isValid()) << n;
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Opens a lesson as the favourites window does.
    void open(int n)
    {
        form->NodeIndex = n;
        ASSERT_TRUE(form->bookTree().TreeToNum());
        form->bookLibrary().IntoLoad();
        form->TreeView1->selectNode(n);
    }

    // The texts of the message boxes shown now; they are closed.
    QStringList takeMessages()
    {
        QStringList texts;
        for (QMessageBox *box : form->findChildren<QMessageBox *>()) {
            if (!box->isVisible())
                continue;
            texts << box->text();
            box->close();
        }
        QCoreApplication::processEvents();
        return texts;
    }

    // The open lesson: the position and what the loader read for it.
    void expectOpened(int node, const QString &book, int lesson, const char *what)
    {
        const Form1 &m = *form;
        EXPECT_EQ(m.NodeIndex, node) << what;
        EXPECT_EQ(m.CurrentBook, book) << what;
        EXPECT_EQ(m.LessonIndex, lesson) << what;
        EXPECT_EQ(m.LastNodeIndex, node) << what << ": the loader opened that lesson";
        EXPECT_EQ(m.LastBook, book) << what;
        EXPECT_EQ(m.LastLessonIndex, lesson) << what;
        EXPECT_EQ(form->Label1(13).text(), form->bookTree().text(node)) << what;
        EXPECT_GT(m.BasicLabel.count(), 0) << what;
        EXPECT_EQ(m.SavedSen, 1) << what << ": starts at the first sentence";
        EXPECT_EQ(m.f, 1) << what;
        EXPECT_EQ(form->TreeView1->selectedNode(), node) << what;
    }
};

// --- The two forms of the tree ----------------------------------------------------------

// Settings field 46 chooses the tree the start-up builds: "1" the categorised tree with the
// self-built books and their menu, anything else the flat list of the books alone.
TEST_F(NavigationTest, TreeStyleChoosesTheCategorisedTreeOrTheFlatList)
{
    const BookCatalogue catalogue = BookCatalogue::read(home + QStringLiteral("/SETTING/BookCatalog.dat"));
    ASSERT_GT(catalogue.bookTitles().size(), 2);
    for (const char *style : {"1", "0"}) {
        SCOPED_TRACE(style);
        const bool categorised = QLatin1String(style) == QLatin1String("1");
        changeSettings([style](SettingsText &text) { text.setField(46, QString::fromLatin1(style)); });
        Form1 &m = start();
        const BookTreeView &tree = *m.TreeView1;
        QStringList top;
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            top << tree.topLevelItem(i)->text(0);
        EXPECT_EQ(m.form2().SelfBook->isVisible(), categorised) << "the self-built book menu";
        EXPECT_EQ(m.form2().ytg(5).isVisible(), categorised);

        if (categorised) {
            EXPECT_EQ(top.first(), u8("视频教程"));
            EXPECT_TRUE(top.contains(u8("自建课本")));
            expectOpened(81, Starter, 1, "the stored lesson");
            continue;
        }

        // Every book and the notebook at the top level in catalogue order, nothing else,
        // each followed by its lessons and closed but for the book of the selected lesson;
        // node 2 is the first book's first lesson when it has lessons.
        EXPECT_EQ(top, catalogue.bookTitles());
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            EXPECT_EQ(tree.topLevelItem(i)->isExpanded(), top[i] == Starter) << top[i].toStdString();
        const QTreeWidgetItem *starter = tree.topLevelItem(int(top.indexOf(Starter)));
        const QTreeWidgetItem *situations = tree.topLevelItem(int(top.indexOf(Situations)));
        ASSERT_TRUE(starter && situations);
        const int starterNode = BookTreeView::nodeNumber(starter);
        const int situationsNode = BookTreeView::nodeNumber(situations);
        ASSERT_EQ(starter->childCount(), 3);
        EXPECT_EQ(BookTreeView::nodeNumber(starter->child(0)), starterNode + 1);
        EXPECT_EQ(situationsNode, starterNode + 4) << "the next book follows the last lesson";
        EXPECT_EQ(BookTreeView::nodeNumber(tree.topLevelItem(1)),
                  BookTreeView::nodeNumber(tree.topLevelItem(0)) + 1 + tree.topLevelItem(0)->childCount());

        // The stored node 81 names no lesson of this list: the default book's first lesson
        // opens, found in this list.
        expectOpened(starterNode + 1, Starter, 1, "the default lesson in the flat list");

        // A click on a lesson row opens it, next lesson wraps inside its book.
        clickNode(situationsNode + 3);
        expectOpened(situationsNode + 3, Situations, 3, "a clicked lesson of the flat list");
        m.bookLibrary().IntoNextLesson();
        expectOpened(situationsNode + 1, Situations, 1, "next lesson after the last");
    }
}

// --- The tree click -----------------------------------------------------------------------

TEST_F(NavigationTest, TreeClickOpensTheLessonAtItsFirstSentence)
{
    Form1 &m = start();
    m.SavedSen = 3;
    m.SetFocusTimer.setEnabled(false);

    clickNode(82);
    expectOpened(82, Starter, 2, "lesson 2 of the first book");
    EXPECT_EQ(m.ClickNodeIndex, 82);
    EXPECT_EQ(m.StartSen, 1);
    EXPECT_TRUE(m.SetFocusTimer.enabled());
    EXPECT_TRUE(m.NoteReadSen);
    EXPECT_FALSE(m.bookLibrary().ClickNodeMode);

    clickNode(86);
    expectOpened(86, Situations, 2, "a lesson of the other book");

    // A book node with lessons opens nothing; only the clicked node is kept.
    clickNode(80);
    EXPECT_EQ(m.NodeIndex, 86);
    EXPECT_EQ(m.CurrentBook, Situations);
    EXPECT_EQ(m.LessonIndex, 2);
    EXPECT_EQ(m.LastNodeIndex, 86) << "no lesson was opened";
    EXPECT_EQ(m.ClickNodeIndex, 80);
    EXPECT_TRUE(takeMessages().isEmpty());
}

struct ExamRow
{
    const char *what;
    std::function<void(Form1 &)> startExam;
};

TEST_F(NavigationTest, ExamRefusesTheTreeClickAndNextLesson)
{
    const ExamRow rows[] = {
        {"the exam's flag", [](Form1 &m) { m.scores().ExamBarVisible = true; }},
        {"the exam bar shown", [](Form1 &m) { m.Picture7(89).show(); }},
    };
    for (const ExamRow &row : rows) {
        Form1 &m = start();
        open(82);
        m.ClickNodeIndex = 82;
        row.startExam(m);

        clickNode(86);
        EXPECT_EQ(takeMessages(),
                  QStringList{u8("考试模式下不能切换课程，如需切换请先退出考试（点击界面上方“考试模式”右侧“×”）")})
            << row.what;
        expectOpened(82, Starter, 2, row.what);
        EXPECT_EQ(m.ClickNodeIndex, 82) << row.what;

        m.bookLibrary().IntoNextLesson();
        EXPECT_EQ(takeMessages(), QStringList{u8("考试模式中不能进入下一课")}) << row.what;
        expectOpened(82, Starter, 2, row.what);

        // Previous lesson is not refused.
        m.bookLibrary().IntoBackLesson();
        expectOpened(81, Starter, 1, row.what);
    }
}

// --- Next and previous lesson ----------------------------------------------------------

struct StepRow
{
    const char *what;
    int from;
    bool next;
    int node;
    const QString &book;
    int lesson;
    const char *message; // nullptr: none
};

TEST_F(NavigationTest, NextAndPreviousLessonWrapWithinTheBook)
{
    const StepRow rows[] = {
        {"next", 81, true, 82, Starter, 2, nullptr},
        {"next past the last lesson wraps to lesson 1", 83, true, 81, Starter, 1, nullptr},
        {"next in the other book wraps there", 87, true, 85, Situations, 1, nullptr},
        {"previous", 86, false, 85, Situations, 1, nullptr},
        {"previous at lesson 1", 85, false, 85, Situations, 1, "当前已经是第1课"},
    };
    Form1 &m = start();
    for (const StepRow &row : rows) {
        open(row.from);
        if (row.next)
            m.bookLibrary().IntoNextLesson();
        else
            m.bookLibrary().IntoBackLesson();
        expectOpened(row.node, row.book, row.lesson, row.what);
        EXPECT_EQ(takeMessages(), row.message ? QStringList{u8(row.message)} : QStringList()) << row.what;
    }

    // From the book node itself next lesson opens lesson 1.
    m.NodeIndex = 84;
    ASSERT_TRUE(m.bookTree().TreeToNum());
    m.bookLibrary().IntoNextLesson();
    expectOpened(85, Situations, 1, "from the book node");
}

TEST_F(NavigationTest, NextLessonWrapsAtTheLastLessonNodeOfAShortenedBook)
{
    // A self-built book whose list holds three titles but which shows only two lessons.
    const QString book = u8("[自建]课本1");
    changeSettings([](SettingsText &text) { text.setField(SettingSlots::field(62), QStringLiteral("2")); });
    QDir().mkpath(at(QStringLiteral("SETTING/BookList")));
    ASSERT_TRUE(FileIo::writePlainText(at(QStringLiteral("SETTING/BookList/") + book + QStringLiteral(".dat")),
                                       u8("^第一课^第二课^第三课^")));
    QDir().mkpath(at(QStringLiteral("Book/") + book));
    for (const char *n : {"1", "2"}) {
        const QString lesson = at(QStringLiteral("Book/") + book + u'/' + QLatin1String(n) + QStringLiteral(".dat"));
        QFile::remove(lesson); // the demo's own self-built lessons give way
        ASSERT_TRUE(QFile::copy(at(QStringLiteral("Book/") + Starter + QStringLiteral("/1.dat")), lesson));
    }

    Form1 &m = start();
    ASSERT_TRUE(m.bookTree().LoadPickNode());
    const int slot = m.library.PickNode1;
    ASSERT_EQ(m.bookTree().text(slot), book);
    ASSERT_EQ(m.bookTree().node(slot).children.size(), 2);

    open(slot + 2);
    m.bookLibrary().IntoNextLesson();
    expectOpened(slot + 1, book, 1, "past the second lesson node");
    EXPECT_TRUE(takeMessages().isEmpty());
}

struct CaptionRow
{
    bool autoNext;
    const char *senEnd;
    const char *wordEnd;
    const char *sentenceButtons;
    const char *wordButton;
    double tipTop; // Picture7(17), twips
};

TEST_F(NavigationTest, LessonEndCaptionsFollowTheAutomaticNextLesson)
{
    const CaptionRow rows[] = {
        {true, "进入下一课", "进入下一课", "下一课", "下一课", 2085},
        {false, "返回首句", "返回首词", "首句", "首词", -3085},
    };
    Form1 &m = start();
    for (const CaptionRow &row : rows) {
        m.form2().AutoNextLesson->setChecked(row.autoNext);
        BookLibrary &library = m.bookLibrary();
        library.CommandCaption();
        EXPECT_EQ(library.SenEndText, u8(row.senEnd)) << row.autoNext;
        EXPECT_EQ(library.WordEndText, u8(row.wordEnd)) << row.autoNext;
        EXPECT_EQ(library.LessonEndCaption, u8(row.sentenceButtons)) << row.autoNext;
        EXPECT_EQ(library.WordLessonEndCaption, u8(row.wordButton)) << row.autoNext;
        EXPECT_EQ(m.Picture7(17).y(), m.tw(row.tipTop * m.DpiRatio)) << row.autoNext;
        // The lesson-end buttons the panels have made carry the captions.
        for (const char *name : {"SenBegainCommand", "WriteCommand(0)", "WriteModeCommand(3)", "WordBegainCommand",
                                 "OrderModeCommand(0)", "BackModeCommand(0)"}) {
            if (const auto *button = m.findChild<ImageButton *>(QString::fromLatin1(name))) {
                EXPECT_EQ(button->caption(), u8(row.sentenceButtons)) << name;
            }
        }
        if (const auto *button = m.findChild<ImageButton *>(QStringLiteral("VoiceModeCommand(0)"))) {
            EXPECT_EQ(button->caption(), u8(row.wordButton));
        }
    }
    EXPECT_EQ(m.Label1(131).text(), u8("继续点击将进入下一课，点击“■”返回首句"));
}

// --- The lesson count of a book ---------------------------------------------------------

// The start-up and every lesson opening count the book's lessons by one rule: a missing
// list counts 1; a list that does not end in its closing "^" counts the lessons the tree
// shows for it, so that next lesson after the last of them goes back to the first.
TEST_F(NavigationTest, StartupAndLessonOpeningCountADamagedBookListAlike)
{
    const QString listPath = at(QStringLiteral("SETTING/BookList/") + Starter + QStringLiteral(".dat"));
    const QString intact = FileIo::readText(listPath);
    ASSERT_TRUE(intact.endsWith(u'^'));
    struct Row
    {
        const char *what;
        QString list; // empty: the list is removed
        int count;
    } rows[] = {
        {"a missing list", QString(), 1},
        {"a line break after the closing \"^\"", intact + QStringLiteral("\r\n"), 3},
        {"the closing \"^\" missing", intact.chopped(1), 2},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        QFile::remove(listPath);
        if (!row.list.isEmpty()) {
            ASSERT_TRUE(FileIo::writePlainText(listPath, row.list));
        }
        Form1 &m = start();
        const BookNode &book = m.bookTree().node(80);
        ASSERT_EQ(book.text, Starter);
        ASSERT_EQ(book.children.size(), row.count == 1 ? 0 : row.count) << "the lessons the tree shows";
        EXPECT_EQ(m.CurrentBook, Starter);
        EXPECT_EQ(m.lesson().BookLessonCountLabel, row.count) << "the start-up's count";

        m.lesson().BookLessonCountLabel = -1;
        if (book.children.isEmpty()) {
            m.LoadData();
            EXPECT_EQ(m.lesson().BookLessonCountLabel, row.count) << "the lesson opening's count";
            continue;
        }
        const int last = 80 + row.count;
        open(last);
        EXPECT_EQ(m.lesson().BookLessonCountLabel, row.count) << "the lesson opening's count";
        m.bookLibrary().IntoNextLesson();
        expectOpened(81, Starter, 1, "next lesson after the last one the tree shows");
    }
}

// --- Favourites ---------------------------------------------------------------------

// The two favourites items of the full-text settings menu.
QAction &saveLessonItem(Form1 &m)
{
    QAction &item = m.form2().irk(2);
    EXPECT_EQ(item.text(), u8("将课文导入收藏夹"));
    return item;
}

QAction &openFavouritesItem(Form1 &m)
{
    QAction &item = m.form2().irk(3);
    EXPECT_EQ(item.text(), u8("打开收藏夹"));
    return item;
}

TEST_F(NavigationTest, LessonSaveAddsTheOpenLessonOnce)
{
    Form1 &m = start();
    open(82);
    const QString title = m.bookTree().text(82);
    saveLessonItem(m).trigger();
    EXPECT_EQ(takeMessages(), QStringList{u8("已将当前课文导入到收藏夹")});
    EXPECT_EQ(FileIo::readText(at(QStringLiteral("SETTING/lf.dll"))), u8("*") + Starter + u'/' + title + u8("#82*"));

    const QByteArray before = FileIo::readWhole(at(QStringLiteral("SETTING/lf.dll")));
    saveLessonItem(m).trigger();
    EXPECT_EQ(takeMessages(), QStringList{u8("当前课文在收藏夹中已存在")});
    EXPECT_EQ(FileIo::readWhole(at(QStringLiteral("SETTING/lf.dll"))), before);
}

TEST_F(NavigationTest, FavouritesWindowDeletesOnlyTheChosenRecordAndOpensByTitles)
{
    Form1 &m = start();
    const QString lesson1 = m.bookTree().text(81);
    const QString lesson3 = m.bookTree().text(87);
    // Stored node numbers that no longer match, and a damaged end (no closing "*").
    ASSERT_TRUE(Favourites::write(u8("*") + Starter + u'/' + lesson1 + u8("#7*") + Situations + u'/' + lesson3
                                  + u8("#9")));

    openFavouritesItem(m).trigger();
    ASSERT_TRUE(m.bookLibrary().form34Loaded());
    Form34 &window = m.bookLibrary().form34();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.parentWidget(), &m) << "owned by the main window";
    ASSERT_EQ(window.List2->count(), 2);
    EXPECT_EQ(window.List2->item(0)->text(), Starter + u'/' + lesson1);
    EXPECT_EQ(window.List2->item(1)->text(), Situations + u'/' + lesson3);
    EXPECT_TRUE(window.Command2->isEnabled());

    // A lesson added from the main window while the window is open survives a delete.
    open(82);
    saveLessonItem(m).trigger();
    takeMessages();
    window.List2->setCurrentRow(0);
    QTest::mouseClick(window.Command3, Qt::LeftButton);
    const QStringList left = Favourites::records(FileIo::readText(at(QStringLiteral("SETTING/lf.dll"))));
    EXPECT_EQ(left, (QStringList{Situations + u'/' + lesson3 + u8("#9"),
                                 Starter + u'/' + m.bookTree().text(82) + u8("#82")}));
    ASSERT_EQ(window.List2->count(), 2);
    EXPECT_EQ(window.List2->currentRow(), 0);

    // The entry opens by its titles, whatever its stored node.
    QPointer<Form34> watch(&window);
    QTest::mouseClick(window.Command2, Qt::LeftButton);
    expectOpened(87, Situations, 3, "the favourite");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull()) << "opening closes the window";
    EXPECT_FALSE(m.bookLibrary().form34Loaded());

    // Deleting the rest leaves the empty list with both buttons disabled.
    openFavouritesItem(m).trigger();
    Form34 &again = m.bookLibrary().form34();
    QTest::mouseClick(again.Command3, Qt::LeftButton);
    QTest::mouseClick(again.Command3, Qt::LeftButton);
    EXPECT_EQ(again.List2->count(), 0);
    EXPECT_FALSE(again.Command2->isEnabled());
    EXPECT_FALSE(again.Command3->isEnabled());
    EXPECT_EQ(FileIo::readText(at(QStringLiteral("SETTING/lf.dll"))), u8("*"));
}

// A delete that cannot be saved (the file's place taken by a folder) keeps the list as it
// stands and tells why.
TEST_F(NavigationTest, AFavouriteDeleteThatCannotBeSavedKeepsTheListAndSaysWhy)
{
    Form1 &m = start();
    ASSERT_TRUE(Favourites::write(u8("*") + Starter + u'/' + m.bookTree().text(81) + u8("#81*")));
    openFavouritesItem(m).trigger();
    Form34 &window = m.bookLibrary().form34();
    ASSERT_EQ(window.List2->count(), 1);
    const QString file = at(QStringLiteral("SETTING/lf.dll"));
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file));
    window.List2->setCurrentRow(0);
    QTest::mouseClick(window.Command3, Qt::LeftButton);
    EXPECT_EQ(window.List2->count(), 1) << "the lesson stays in the list";
    QStringList told;
    for (QMessageBox *box : window.findChildren<QMessageBox *>())
        if (box->isVisible())
            told << box->text();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().startsWith(u8("无法保存收藏夹："))) << told.first().toStdString();
}

TEST_F(NavigationTest, FavouriteWhoseTitlesAreGoneOpensNothing)
{
    Form1 &m = start();
    open(82);
    ASSERT_TRUE(Favourites::write(u8("*没有的书/第1课#82*") + Starter + u8("/没有的课#81*")));
    Form34 &window = m.bookLibrary().form34();
    for (int row : {0, 1}) {
        window.List2->setCurrentRow(row);
        window.Command2_Click();
        expectOpened(82, Starter, 2, "an entry that is not in the tree");
    }
    EXPECT_TRUE(m.bookLibrary().form34Loaded());
}

// --- The book introduction -------------------------------------------------------------

TEST_F(NavigationTest, IntroductionRoundTripInTheFileOfItsOwnBook)
{
    Form1 &m = start();
    open(82);
    const QString starterFile = at(QStringLiteral("Book/") + Starter + QStringLiteral("/Book.rtf"));
    const QString situationsFile = at(QStringLiteral("Book/") + Situations + QStringLiteral("/Book.rtf"));
    ASSERT_FALSE(QFileInfo::exists(starterFile));

    // A book without an introduction starts with an empty file.
    m.reference().wsf();
    Form30 &window = m.bookLibrary().form30();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(QFileInfo::exists(starterFile));
    EXPECT_TRUE(FileIo::readWhole(starterFile).startsWith("{\\rtf"));
    EXPECT_EQ(window.RichTextBox1->text(), QString());
    // The empty box tells the learner there is none yet, on one line inside the box; the
    // hint is no text of the box and no text of the file.
    QWidget *page = window.RichTextBox1->viewport();
    const QString hint = window.RichTextBox1->placeholderText();
    EXPECT_EQ(hint, u8("本教材暂无简介，可在此输入简介。"));
    EXPECT_LT(QFontMetrics(window.RichTextBox1->font()).horizontalAdvance(hint), page->width());
    const QImage drawn = page->grab().toImage();
    const QColor face = drawn.pixelColor(page->width() - 2, page->height() - 2);
    int inked = 0;
    for (int y = 0; y < std::min(drawn.height(), QFontMetrics(window.RichTextBox1->font()).height() * 2); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            inked += drawn.pixelColor(x, y) != face;
    EXPECT_GT(inked, 20) << "the hint is drawn at the top of the box";

    // Typed, then another book opened from elsewhere while the window stays: the text
    // goes to the book it was typed for.
    window.RichTextBox1->setText(u8("入门简介"));
    open(86);
    QTest::mouseClick(window.ExitCommand, Qt::LeftButton);
    EXPECT_EQ(FileIo::readText(starterFile), u8("入门简介"));
    EXPECT_FALSE(QFileInfo::exists(situationsFile));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(m.bookLibrary().form30Loaded()) << "the exit button closes the window";

    // The other book's introduction starts empty, in a window made anew.
    m.reference().wsf();
    EXPECT_EQ(m.bookLibrary().form30().RichTextBox1->text(), QString());
    EXPECT_TRUE(QFileInfo::exists(situationsFile));
    m.bookLibrary().form30().RichTextBox1->setText(u8("情景简介"));

    // A click in the tree hides the window, keeping the text and saving it.
    clickNode(81);
    Form30 &kept = m.bookLibrary().form30();
    EXPECT_FALSE(kept.isVisible());
    EXPECT_EQ(kept.RichTextBox1->text(), u8("情景简介"));
    EXPECT_EQ(FileIo::readText(situationsFile), u8("情景简介"));

    // Shown again for the first book, the box holds that book's introduction.
    m.reference().wsf();
    EXPECT_TRUE(kept.isVisible());
    EXPECT_EQ(kept.RichTextBox1->text(), u8("入门简介"));
    EXPECT_EQ(FileIo::readText(situationsFile), u8("情景简介"));
}

// An introduction that cannot be saved (its file's place taken by a folder) stays in the
// box, and the learner is told once why; another book's introduction waits for it, and the
// window closes only when the learner agrees to lose the text, or once it is saved.
TEST_F(NavigationTest, AnIntroductionThatCannotBeSavedStaysAndTheLearnerIsTold)
{
    Form1 &m = start();
    open(82);
    m.reference().wsf();
    Form30 &window = m.bookLibrary().form30();
    const QString file = at(QStringLiteral("Book/") + Starter + QStringLiteral("/Book.rtf"));
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file));
    const auto told = [&] {
        QStringList texts;
        for (QMessageBox *box : window.findChildren<QMessageBox *>(QStringLiteral("Form30Message")))
            if (box->isVisible()) {
                texts << box->text();
                box->close();
            }
        return texts;
    };

    // Hidden by a click in the tree: kept, and told why.
    window.RichTextBox1->setText(u8("入门简介"));
    clickNode(81);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.RichTextBox1->text(), u8("入门简介"));
    const QStringList first = told();
    ASSERT_EQ(first.size(), 1);
    EXPECT_TRUE(first.first().startsWith(u8("无法保存教材简介“Book.rtf”："))) << first.first().toStdString();

    // Shown for another book, the box keeps the text it could not save, told no more.
    open(86);
    m.reference().wsf();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.RichTextBox1->text(), u8("入门简介"));
    EXPECT_EQ(window.loadedPath(), file);
    EXPECT_EQ(told(), QStringList());

    // Closing asks first; "否" keeps the window and its text.
    const auto answer = [&](QMessageBox::StandardButton button) {
        QTimer::singleShot(0, &window, [button] {
            if (auto *ask = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                ask->button(button)->click();
        });
    };
    answer(QMessageBox::No);
    QTest::mouseClick(window.ExitCommand, Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.RichTextBox1->text(), u8("入门简介"));

    // The file's place free again, the close saves and goes.
    ASSERT_TRUE(QDir(file).removeRecursively());
    QPointer<Form30> watch(&window);
    QTest::mouseClick(window.ExitCommand, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(FileIo::readText(file), u8("入门简介"));
}

TEST_F(NavigationTest, ExitSavesTheIntroductionBeingTyped)
{
    Form1 &m = start();
    open(82);
    m.reference().wsf();
    m.bookLibrary().form30().RichTextBox1->setText(u8("退出前输入"));
    m.ExitCommand_Click();
    EXPECT_EQ(FileIo::readText(at(QStringLiteral("Book/") + Starter + QStringLiteral("/Book.rtf"))),
              u8("退出前输入"));
}

// --- The tool-window set-up --------------------------------------------------------

struct ScaleRow
{
    int dpi;
    int winOrder;
};

TEST_F(NavigationTest, ToolWindowsKeepTheirPixelSizeAndSwitchFonts)
{
    const ScaleRow rows[] = {{96, 0}, {120, 0}, {144, 1}, {96, 1}};
    Form1 &m = start();
    for (const ScaleRow &row : rows) {
        const std::string what = "dpi " + std::to_string(row.dpi) + ", WinOrder " + std::to_string(row.winOrder);
        m.DPI = row.dpi;
        m.DpiRatio = float(1440.0 / row.dpi / 15.0);
        m.WinOrder = row.winOrder;
        ASSERT_TRUE(Favourites::write(QStringLiteral("*"))); // an empty list: both buttons disabled

        Form34 *favourites = new Form34(m);
        Form30 *intro = new Form30(m);
        const double r = m.DpiRatio;
        const QString family = row.winOrder == 1 ? u8("微软雅黑") : u8("新宋体");

        EXPECT_NEAR(favourites->setup().r(), r, 1e-6) << what;
        EXPECT_NEAR(favourites->setup().windowTwips().width(), 7950 * r, 0.01) << what;
        EXPECT_EQ(favourites->width(), 530) << what << ": the pixels of 7950 twips at 96 dots per inch";
        EXPECT_EQ(intro->height(), 366) << what;
        EXPECT_EQ(intro->RichTextBox1->width(), 518) << what;

        EXPECT_NEAR(favourites->List2->font().pointSizeF(), 9 * r, 0.01) << what;
        EXPECT_NEAR(favourites->Label10->font().pointSizeF(), 9 * r, 0.01) << what;
        EXPECT_TRUE(favourites->Label10->font().bold()) << what;
        EXPECT_NEAR(intro->RichTextBox1->font().pointSizeF(), 9 * r, 0.01) << what;
        EXPECT_EQ(favourites->Label10->font().family(), family) << what;
        EXPECT_EQ(favourites->List2->font().family(), family) << what;
        EXPECT_EQ(favourites->Command2->font().family(), family) << what;
        EXPECT_EQ(intro->Label1->font().family(), family) << what;
        EXPECT_EQ(intro->RichTextBox1->font().family(), u8("新宋体")) << what << ": the text keeps its font";

        // Labels move up 45 twips with the font switch; the rest keeps its place.
        const double up = row.winOrder == 1 ? 45 * r : 0;
        EXPECT_NEAR(favourites->setup().twips(favourites->Label10).top(), 165 * r - up, 0.01) << what;
        EXPECT_NEAR(favourites->setup().twips(favourites->Command3).top(), 5040 * r, 0.01) << what;
        // The frame lies one pixel outside the list's picture.
        EXPECT_EQ(favourites->Shape1->geometry(), favourites->Picture1->geometry().adjusted(-1, -1, 1, 1)) << what;
        EXPECT_EQ(intro->Shape1->geometry(), intro->RichTextBox1->geometry().adjusted(-1, -1, 1, 1)) << what;

        EXPECT_FALSE(favourites->Command2->isEnabled()) << what << ": a disabled button stays disabled";
        EXPECT_FALSE(favourites->Command3->isEnabled()) << what;

        delete favourites;
        delete intro;
    }
}

TEST_F(NavigationTest, ToolWindowsMoveByALeftDragOnTheirBackgroundAndCloseByTheirCross)
{
    Form1 &m = start();
    ASSERT_TRUE(Favourites::write(QStringLiteral("*")));
    auto *favourites = new Form34(m);
    auto *intro = new Form30(m);
    struct Window
    {
        const char *name;
        QPointer<QWidget> window;
        QLabel *title;
        ImageButton *exit;
    };
    const Window windows[] = {
        {"favourites", favourites, favourites->Label10, favourites->ExitCommand},
        {"introduction", intro, intro->Label1, intro->ExitCommand},
    };
    for (const Window &w : windows) {
        SCOPED_TRACE(w.name);
        QWidget &window = *w.window;
        window.show();
        const QPoint background(200, 10); // the title bar between the caption and the cross
        ASSERT_EQ(window.childAt(background), nullptr);
        const auto drag = [](QWidget *on, Qt::MouseButton button, QPoint from, QPoint by) {
            QTest::mousePress(on, button, {}, from);
            QTest::mouseMove(on, from + by);
            QTest::mouseRelease(on, button, {}, from + by);
        };

        const QPoint start = window.pos();
        drag(&window, Qt::LeftButton, background, QPoint(30, 20));
        EXPECT_EQ(window.pos(), start + QPoint(30, 20)) << "the window follows the mouse";

        // A press on the title caption reaches the window too, but a control is under it.
        drag(w.title, Qt::LeftButton, w.title->rect().center(), QPoint(30, 20));
        EXPECT_EQ(window.pos(), start + QPoint(30, 20)) << "a drag from a control";
        drag(&window, Qt::RightButton, background, QPoint(30, 20));
        EXPECT_EQ(window.pos(), start + QPoint(30, 20)) << "a drag with the right button";

        QTest::mouseClick(w.exit, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.window.isNull()) << "the cross closes the window, which is deleted then";
    }
}

} // namespace
