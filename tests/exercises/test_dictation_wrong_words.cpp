// The wrong words of the dictations in the main window over a copy of the demo program
// folder: errors counted into the open lesson's .wro, the list read back when the lesson
// opens again, and the wrong-word window opened from its menu item, listing the words and
// turning the ticked ones into new words of the lesson.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "exercises/exercises.h"
#include "exercises/form31.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "modes/form2.h"
#include "notes/notes.h"
#include "playback/playback.h"
#include "platform/image_button.h"
#include "words/words.h"

#include "dictation_form.h"
#include "file_size_limit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>


namespace {

class DictationWrongWords : public DictationForm
{
protected:
    QString wroFile()
    {
        return home + QStringLiteral("/Book/") + m().LastBook + u'/' + QString::number(m().LastLessonIndex)
               + QStringLiteral(".wro");
    }
    QByteArray wroBytes()
    {
        QFile file(wroFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void wrong(const QString &headword)
    {
        m().words().TokenHeadword = headword;
        m().exercises().WrongWordList();
    }
    static QStringList texts(const QListWidget *list)
    {
        QStringList found;
        for (int i = 0; i < list->count(); ++i)
            found << list->item(i)->text();
        return found;
    }
    // A click on the check box of `row` of the right-hand list, as the learner ticks it.
    static void tick(QListWidget *list, int row)
    {
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = list->visualItemRect(list->item(row));
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
        QCoreApplication::processEvents();
    }
};

TEST_F(DictationWrongWords, ErrorsGoIntoTheOpenLessonsFileAndComeBack)
{
    start({.quiet = true});
    // The lesson's first opening made its file with the empty list.
    EXPECT_EQ(wroBytes(), QByteArray("$"));

    for (const char *word : {"good", "morning", "good", "Good", "Tom"})
        wrong(QString::fromLatin1(word));
    EXPECT_EQ(wroBytes(), QByteArray("$[2]good$[1]morning$[1]Good$[1]Tom$"));
    for (int i = 0; i < 12; ++i)
        wrong(QStringLiteral("morning"));
    EXPECT_EQ(wroBytes(), QByteArray("$[2]good$[9]morning$[1]Good$[1]Tom$"));

    // Another lesson keeps its own list; the first one's list is read back when it opens.
    const int first = m().LessonIndex;
    m().LessonIndex = first + 1;
    m().LoadData();
    ASSERT_EQ(m().LastLessonIndex, first + 1);
    EXPECT_EQ(m().lesson().opener().WrongWordText, QStringLiteral("$"));
    wrong(QStringLiteral("good"));
    EXPECT_EQ(wroBytes(), QByteArray("$[1]good$"));

    m().LessonIndex = first;
    m().LoadData();
    EXPECT_EQ(m().lesson().opener().WrongWordText, QStringLiteral("$[2]good$[9]morning$[1]Good$[1]Tom$"));
    wrong(QStringLiteral("Tom"));
    EXPECT_EQ(wroBytes(), QByteArray("$[2]good$[9]morning$[1]Good$[2]Tom$"));
}

TEST_F(DictationWrongWords, ListGoesToTheLessonItWasReadFrom)
{
    start({.quiet = true});
    const QString lessonOne = wroFile();
    // The tree moved on without opening another lesson: the count stays with lesson 1.
    m().LessonIndex += 1;
    wrong(QStringLiteral("name"));
    QFile file(lessonOne);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("$[1]name$"));
}

TEST_F(DictationWrongWords, ListThatCannotBeSavedIsToldOncePerLesson)
{
    start({.quiet = true});
    const QString path = wroFile();
    // A folder where the file should be: the list cannot be written there.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));
    m().LoadData();
    wrong(QStringLiteral("good"));
    wrong(QStringLiteral("good"));
    QStringList told;
    for (QMessageBox *box : m().findChildren<QMessageBox *>()) {
        told << box->text();
        delete box;
    }
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().startsWith(QStringLiteral("无法保存本课的错词记录"))) << told.first().toStdString();
    EXPECT_TRUE(QFileInfo(path).isDir());
    // The count goes on in memory.
    EXPECT_EQ(m().lesson().opener().WrongWordText, QStringLiteral("$[2]good$"));
}

TEST_F(DictationWrongWords, WindowListsTheWordsAndMakesTheTickedOnesNew)
{
    make();
    // Lesson 1 with "name" marked new; its list as an earlier session left it.
    const QString book = QStringLiteral("日常口语入门");
    editLesson(1, [](int, const QString &record) {
        return QString(record).replace(QStringLiteral("$name$$"), QStringLiteral("$name$◆$"));
    });
    writeFile(QStringLiteral("Book/") + book + QStringLiteral("/1.wro"),
              QByteArray("$[2]good$[1]name$[3]Tom$[2]morning$[1]Good$"));
    start({.show = true, .quiet = true});
    ASSERT_EQ(m().LastBook, book);
    ASSERT_EQ(m().LastLessonIndex, 1);

    Form31 &window = m().form31();
    EXPECT_FALSE(window.isVisible());
    m().form2().SetBackPass(4).trigger(); // "错词统计" of the mode-11 menu
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(texts(window.List2), (QStringList{QStringLiteral("[3]Tom"), QStringLiteral("[2]morning"),
                                                QStringLiteral("[2]good"), QStringLiteral("[1]name"),
                                                QStringLiteral("[1]Good")}));
    EXPECT_EQ(texts(window.List3), (QStringList{QStringLiteral("[3]Tom"), QStringLiteral("[2]morning"),
                                                QStringLiteral("[2]good"), QStringLiteral("[1]Good")}));
    EXPECT_FALSE(window.Command2->isEnabled());

    // The button follows the ticks made with the mouse.
    tick(window.List3, 2);
    EXPECT_EQ(window.List3->item(2)->checkState(), Qt::Checked);
    EXPECT_TRUE(window.Command2->isEnabled());
    tick(window.List3, 2);
    EXPECT_FALSE(window.Command2->isEnabled());
    tick(window.List3, 2);
    ASSERT_TRUE(window.Command2->isEnabled());

    QTest::mouseClick(window.Command2, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    // Only the first "good" token of the lesson got the mark; "Good" (another headword),
    // the other words and the earlier mark of "name" are as they were.
    const QStringList records = lessonRecords();
    ASSERT_GE(records.size(), 2);
    EXPECT_TRUE(records.at(0).contains(QStringLiteral("^Good$good$◆$$$$^")));
    EXPECT_TRUE(records.at(0).contains(QStringLiteral("$name$◆$")));
    EXPECT_FALSE(records.at(1).contains(QStringLiteral("◆")));
    EXPECT_FALSE(records.join(u'*').contains(QStringLiteral("$Tom$◆$")));
    // The lesson opened again with its marks, and its list unchanged.
    EXPECT_TRUE(m().BasicLabel.record(1).contains(QStringLiteral("$good$◆$")));
    EXPECT_EQ(m().lesson().opener().WrongWordText, QStringLiteral("$[2]good$[1]name$[3]Tom$[2]morning$[1]Good$"));

    // Opened again from the word-order menu: "good" is a new word now.
    m().form2().WriteSetList(2).trigger();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(texts(window.List3), (QStringList{QStringLiteral("[3]Tom"), QStringLiteral("[2]morning"),
                                                QStringLiteral("[1]Good")}));
    QTest::mouseClick(window.Command3, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

// A lesson file that cannot be written: the ticked word keeps its mark in the lesson as
// shown, and the learner is told why it was not saved (it was read back from the old file).
TEST_F(DictationWrongWords, AMarkThatCannotBeSavedIsKeptAndTold)
{
    make();
    writeFile(QStringLiteral("Book/日常口语入门/1.wro"), QByteArray("$[2]good$[1]Tom$"));
    start({.show = true, .quiet = true});
    const int sentences = m().AllSenCount;
    const QString lesson = LessonFile::location(m().LastBook, m().LastLessonIndex).path();
    const QByteArray before = [&lesson] {
        QFile file(lesson);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    Form31 &window = m().form31();
    m().form2().SetBackPass(4).trigger();
    ASSERT_TRUE(window.isVisible());
    ASSERT_EQ(window.List3->item(0)->text(), QStringLiteral("[2]good"));
    tick(window.List3, 0);
    {
        // The disk is full for the lesson file's size.
        const FileSizeLimit full(256);
        ASSERT_TRUE(full.set());
        QTest::mouseClick(window.Command2, Qt::LeftButton);
    }
    const QStringList told = closeBoxes();
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.contains(QStringLiteral("无法保存“Book\\日常口语入门\\1.dat”"), Qt::CaseSensitive)
                || std::any_of(told.begin(), told.end(), [](const QString &t) {
                       return t.startsWith(QStringLiteral("无法保存“Book\\日常口语入门\\1.dat”"));
                   }))
        << told.join(u'|').toStdString();
    QFile file(lesson);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "the file keeps its old text";
    // The lesson stays open with the mark, and shown again with it: it counts one new word.
    EXPECT_EQ(m().LastLessonIndex, 1);
    EXPECT_EQ(m().AllSenCount, sentences);
    EXPECT_TRUE(m().BasicLabel.record(1).contains(QStringLiteral("^Good$good$◆$$$$^")));
    EXPECT_EQ(m().lesson().opener().WordCountLabel, 1);
}

TEST_F(DictationWrongWords, KeySentenceViewMarksTheShownSentenceInTheLesson)
{
    make();
    // Sentences 2 and 10 are key sentences; "Tom" is in sentences 1 and 2.
    editLesson(1, [](int n, const QString &record) {
        return n == 2 || n == 10 ? SentenceRecord::withKeyMark(record) : record;
    });
    writeFile(QStringLiteral("Book/日常口语入门/1.wro"), QByteArray("$[2]Tom$[1]visit$[1]name$"));
    start({.show = true, .quiet = true});
    m().form2().ShowTextMode(1).trigger(); // "只显示重点句"
    m().playback().VoicePause();
    ASSERT_EQ(m().SenCountLabel, 2);

    Form31 &window = m().form31();
    m().form2().SetBackPass(4).trigger();
    ASSERT_EQ(texts(window.List3), (QStringList{QStringLiteral("[2]Tom"), QStringLiteral("[1]visit"),
                                                QStringLiteral("[1]name")}));
    tick(window.List3, 0);
    tick(window.List3, 1);
    QTest::mouseClick(window.Command2, Qt::LeftButton);
    m().playback().VoicePause();

    // The marks went into the whole lesson's records of the shown sentences; the view stays.
    const QStringList records = lessonRecords();
    ASSERT_GE(records.size(), 10);
    EXPECT_FALSE(records.at(0).contains(QStringLiteral("◆")));
    EXPECT_TRUE(records.at(1).contains(QStringLiteral("^Tom$Tom$◆$$$$^")));
    EXPECT_TRUE(records.at(9).contains(QStringLiteral("^visit$visit$◆$$$$^")));
    EXPECT_TRUE(SentenceRecord::isKeySentence(records.at(1)));
    EXPECT_EQ(m().notes().ShowLessonMode, 1);
    EXPECT_EQ(m().SenCountLabel, 2);
    EXPECT_TRUE(m().BasicLabel.record(1).contains(QStringLiteral("$Tom$◆$")));
}

TEST_F(DictationWrongWords, EmptyListOpensEmptyAndCloses)
{
    start({.show = true, .quiet = true});
    Form31 &window = m().form31();
    m().form2().WriteSetList(2).trigger();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.List2->count(), 0);
    EXPECT_EQ(window.List3->count(), 0);
    EXPECT_FALSE(window.Command2->isEnabled());

    // Dragged by its background.
    const QPoint background(300, 25);
    ASSERT_EQ(window.childAt(background), nullptr);
    const QPoint before = window.pos();
    QTest::mousePress(&window, Qt::LeftButton, {}, background);
    QTest::mouseMove(&window, background + QPoint(40, 15));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, background + QPoint(40, 15));
    EXPECT_EQ(window.pos(), before + QPoint(40, 15));
    QTest::mouseClick(window.ExitCommand, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
