// "课文统计" through the running program: F5 in the full text and the menu item open it over a
// demo book whose lessons the test writes; "本册" writes and reads Book.txt.
#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "modes/form2.h"
#include "platform/file_io.h"
#include "scores/scores.h"
#include "scores/statistics_book.h"
#include "scores/statistics_window.h"

#include "demo_form.h"
#include "modal_answer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

const QString Book = QStringLiteral("日常口语入门");
const QString OtherBook = QStringLiteral("生活情景对话");

// The book's figures: lesson 2 missing, go/went, Tom/tom, "the" in the five- and three-star
// lists, a "$" in a note.
const QString BookCache = QStringLiteral(
    "8\\6\\3\\2.6\\33%\\0%\\33%\\0%\\0%\\33%\\16%\\16%\\16%\\0%\\33%\\0%\\0%\\16%\\183\\40\\");

class StatisticsWindowTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        useDemo(DemoFolder::Sound::Link);
        writeFile(QStringLiteral("SETTING/Level/5.dat"), "$go$\r\n$the$\r\n");
        writeFile(QStringLiteral("SETTING/Level/3.dat"), "$the$\r\n$tom$\r\n");
        writeFile(QStringLiteral("SETTING/Level/S1.dat"), "$go$\r\n");
        writeFile(QStringLiteral("SETTING/Level/S3.dat"), "$go$\r\n$apple$\r\n");
        writeFile(QStringLiteral("SETTING/Level/S5.dat"), "$tom$\r\n");
        lesson(1, QStringLiteral("*^Go$go$$$$$^ ^went$go$$$$$^ ^Tom$Tom$$$$$^.^#去#0#6##############*"
                                 "^tom$tom$$$$$^ ^the$the$$$$$^ ^apple$apple$$$$$^.^#苹果$#6#10#注意 $x$ 和 $y$#############*"));
        QFile::remove(home + QStringLiteral("/Book/") + Book + QStringLiteral("/2.dat"));
        lesson(3, QStringLiteral("*^zebra$zebra$$$$$^ ^go$go$$$$$^.^#斑马#0#2##############*\r\n"));
        start({.quiet = true});
        openQuietly(StudyMode::FullText, Book);
    }

    void lesson(int n, const QString &text)
    {
        ASSERT_TRUE(FileIo::writePlainText(QStringLiteral("%1/Book/%2/%3.dat").arg(home, Book).arg(n), text));
    }

    Form29 *window() { return m().findChild<Form29 *>(); }

    // The window once its pass has run.
    Form29 *counted()
    {
        Form29 *w = window();
        QDeadlineTimer deadline(3000);
        while (w && w->counting() && !deadline.hasExpired())
            QTest::qWait(5);
        return w;
    }

    QString cacheFile(const QString &book) const { return home + QStringLiteral("/Book/") + book + QStringLiteral("/Book.txt"); }
    static QByteArray bytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(StatisticsWindowTest, F5CountsTheLessonOnce)
{
    m().show();
    QTest::keyClick(&m(), Qt::Key_F5);
    Form29 *w = counted();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("课文统计"));
    EXPECT_EQ(w->size(), QSize(428, 563));
    // The title is centred where the design font's line is (165 + 90 twips: 17 pixels),
    // whatever the height of the font that stands in for it.
    EXPECT_EQ(w->Label1->text(), QStringLiteral("课文统计"));
    EXPECT_NEAR(w->Label1->geometry().center().y(), 17, 1);
    EXPECT_GT(w->Label1->width(), 40);
    EXPECT_FALSE(w->Picture1->isVisible());
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_FALSE(w->Label16->isVisible());

    // Lesson 1: six tokens of field 1, five headwords, ten seconds of sound.
    EXPECT_EQ(w->Label5->text(), QStringLiteral("6"));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("5"));
    EXPECT_EQ(w->Label13->text(), QStringLiteral("2"));
    EXPECT_EQ(w->Label14->text(), QStringLiteral("3"));
    EXPECT_EQ(w->Label8[5]->text(), QStringLiteral("40%"));
    EXPECT_EQ(w->Label8[3]->text(), QStringLiteral("40%"));
    EXPECT_EQ(w->Label8[0]->text(), QStringLiteral("20%"));
    EXPECT_EQ(w->Label10[3]->text(), QStringLiteral("40%"));
    EXPECT_EQ(w->Label10[0]->text(), QStringLiteral("0%"));
    EXPECT_EQ(w->Label17->text(), QStringLiteral("36"));
    EXPECT_EQ(w->Label18->text(), QStringLiteral("[慢速]"));

    // Bars: 40% is 1200 twips (80 pixels), "0%" hides its bar; the fixed texts follow the numbers.
    EXPECT_EQ(w->Label11[5]->width(), 80);
    EXPECT_TRUE(w->Label11[5]->isVisible());
    EXPECT_FALSE(w->Label11[4]->isVisible());
    EXPECT_FALSE(w->Label12[0]->isVisible());
    EXPECT_EQ(w->Label6[1]->x(), w->Label5->x() + w->Label5->width() + 8);
    EXPECT_EQ(w->Label6[26]->x() + w->Label6[26]->width() + 4, w->Label18->x());
    // (Int(20 + 40 + 60 + 160) + Int(40 + 120 + 40) + 100) / 3
    EXPECT_EQ(w->Label15->text(), QStringLiteral("193"));
    EXPECT_EQ(w->Shape1->filled(), 8);
    EXPECT_FALSE(QFileInfo::exists(cacheFile(Book)));

    // F5 again brings the same window forward without a new count.
    w->Label5->setText(QStringLiteral("kept"));
    QTest::keyClick(&m(), Qt::Key_F5);
    EXPECT_EQ(window(), w);
    EXPECT_FALSE(w->counting());
    EXPECT_EQ(w->Label5->text(), QStringLiteral("kept"));

    // Closed, the menu item loads it afresh.
    QTest::mouseClick(reinterpret_cast<QWidget *>(w->ExitCommand), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window());
    m().form2().irk(14).trigger();
    w = counted();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Label5->text(), QStringLiteral("6"));
}

TEST_F(StatisticsWindowTest, BookScopeWritesAndReadsBookTxt)
{
    m().show();
    m().scores().showForm29();
    Form29 *w = counted();
    ASSERT_TRUE(w);
    QTest::mouseClick(w->Option4, Qt::LeftButton);
    ASSERT_TRUE(w->Option4->isChecked());
    EXPECT_TRUE(w->Picture1->isVisible()); // the cover while the book is counted
    counted();
    EXPECT_FALSE(w->Picture1->isVisible());
    EXPECT_EQ(bytes(cacheFile(Book)), BookCache.toLatin1());
    EXPECT_EQ(w->Label5->text(), QStringLiteral("8"));
    EXPECT_EQ(w->Label17->text(), QStringLiteral("40"));
    EXPECT_EQ(w->Shape1->filled(), 7);
    EXPECT_FALSE(w->Label16->isVisible()); // a built-in book offers no "刷新"

    // "本课" counts the lesson again; "本册" then shows the cache without a pass.
    QTest::mouseClick(w->Option3, Qt::LeftButton);
    counted();
    EXPECT_EQ(w->Label5->text(), QStringLiteral("6"));
    writeFile(QStringLiteral("Book/") + Book + QStringLiteral("/Book.txt"),
              "120\\75\\12\\10\\40%\\30%\\0%\\20%\\10%\\0%\\0\\0\\0\\0\\0\\0\\0\\0\\150\\142\\\r\n");
    QTest::mouseClick(w->Option4, Qt::LeftButton);
    EXPECT_FALSE(w->counting());
    EXPECT_EQ(w->Label5->text(), QStringLiteral("120"));
    EXPECT_EQ(w->Label8[5]->text(), QStringLiteral("40%"));
    EXPECT_EQ(w->Label11[5]->width(), 80);
    EXPECT_FALSE(w->Label11[3]->isVisible());
    EXPECT_FALSE(w->Label11[0]->isVisible());
    EXPECT_TRUE(w->Label12[0]->isVisible()); // the reset's "0" leaves a bar of width 0
    EXPECT_EQ(w->Label18->text(), QStringLiteral("[常速]"));

    // A cache cut short is counted afresh and replaced.
    writeFile(QStringLiteral("Book/") + Book + QStringLiteral("/Book.txt"), "120\\75\\12\\");
    QTest::mouseClick(w->Option3, Qt::LeftButton);
    counted();
    QTest::mouseClick(w->Option4, Qt::LeftButton);
    counted();
    EXPECT_EQ(bytes(cacheFile(Book)), BookCache.toLatin1());
}

TEST_F(StatisticsWindowTest, CacheGoesToTheBookThatWasJoined)
{
    m().scores().showForm29();
    Form29 *w = counted();
    ASSERT_TRUE(w);
    w->Option4->setChecked(true);
    w->Option4_Click();
    ASSERT_TRUE(w->counting());
    m().CurrentBook = OtherBook; // the main window moves on before the pass runs
    counted();
    EXPECT_EQ(bytes(cacheFile(Book)), BookCache.toLatin1());
    EXPECT_FALSE(QFileInfo::exists(cacheFile(OtherBook)));
}

TEST_F(StatisticsWindowTest, RefreshForTheNotebookAndSelfBuiltBooks)
{
    m().scores().showForm29();
    Form29 *w = counted();
    ASSERT_TRUE(w);
    for (const QString &book : {QStringLiteral("我的笔记本"), QStringLiteral("[自建]课本1")}) {
        m().CurrentBook = book;
        QTest::mouseClick(w->Option4, Qt::LeftButton);
        counted();
        EXPECT_TRUE(w->Label16->isVisible()) << book.toStdString();
        EXPECT_EQ(w->Label16->text(), QStringLiteral("刷新"));
        QTest::mouseClick(w->Label16, Qt::LeftButton);
        EXPECT_TRUE(w->counting());
        counted();
        QTest::mouseClick(w->Option3, Qt::LeftButton);
        EXPECT_FALSE(w->Label16->isVisible());
        counted();
    }
}

TEST_F(StatisticsWindowTest, CacheThatCannotBeWrittenIsTold)
{
    // A folder stands where Book.txt should be: it reads as a damaged cache, so the book is
    // counted, and the new cache cannot replace it.
    ASSERT_TRUE(QDir().mkpath(cacheFile(Book)));
    m().show();
    m().scores().showForm29();
    Form29 *w = counted();
    ASSERT_TRUE(w);
    const QStringList boxes = answering(QMessageBox::Ok, [&] {
        QTest::mouseClick(w->Option4, Qt::LeftButton);
        counted();
    });
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().startsWith(QStringLiteral("无法保存“Book\\%1\\Book.txt”").arg(Book))) << boxes.first().toStdString();
    // The figures of the count stay on screen.
    EXPECT_EQ(w->Label5->text(), QStringLiteral("8"));
    EXPECT_FALSE(w->Picture1->isVisible());
}
