// A started main window over a copy of the demo folder, with lessons of our own written
// into it and opened as a click on their tree node opens them.
#pragma once

#include "app/form1.h"
#include "data/lesson_file.h"
#include "library/book_tree_model.h"
#include "lesson/lesson_view.h"
#include "modes/form2.h"
#include "playback/playback.h"

#include "demo_form.h"
#include "exercises/panel_messages.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QStringList>

class SelfBuiltLessonTest : public DemoFormTest
{
protected:
    const QString Book = QStringLiteral("[自建]课本1");

    void SetUp() override
    {
        DemoFormTest::SetUp();
        // With the demo's recordings, so no lesson asks to download its sound; copied, as
        // the tests write recordings of their own beside them.
        useDemo(DemoFolder::Sound::Copy);
        start({.show = true, .quiet = true});
        closeMessages();
    }

    QString lessonPath(const QString &book, int n) const
    {
        return LessonFile::location(book, n).path();
    }

    void writeLesson(const QString &book, int n, const QStringList &records)
    {
        const ResolvedPath path = LessonFile::location(book, n).prepare();
        ASSERT_TRUE(path.ok());
        ASSERT_TRUE(LessonFile::save(path.path, LessonFile::join(records)));
    }

    // The records of a lesson file as a lesson opening reads them.
    QStringList fileRecords(const QString &book, int n) const
    {
        return LessonFile::split(LessonFile::read(lessonPath(book, n)));
    }

    // English, Chinese, times and note of each record: what the edits write, before the
    // study marks a reopening adds.
    static QStringList heads(const QStringList &records)
    {
        QStringList out;
        for (const QString &r : records)
            out << r.section(u'#', 0, 4);
        return out;
    }

    int bookNode(const QString &book)
    {
        BookTreeModel &tree = m().bookTree();
        for (int n = 1; n <= tree.count(); ++n)
            if (tree.text(n) == book && BookTreeModel::isBookKind(tree.node(n).kind))
                return n;
        return 0;
    }

    // Lesson n of `book` opened at `sentence` in the full text, its playback stopped.
    void openLesson(const QString &book, int n, int sentence = 1)
    {
        const int node = bookNode(book);
        ASSERT_NE(node, 0) << book.toStdString();
        m().NodeIndex = node + n;
        ASSERT_TRUE(m().bookTree().TreeToNum());
        m().SavedSen = sentence;
        m().setMode(StudyMode::FullText);
        m().form2().modeSwitch().ModeSelect();
        m().LoadData();
        quiet();
        ASSERT_EQ(m().CurrentBook, book);
        ASSERT_EQ(m().f, sentence);
    }

    void quiet()
    {
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    }

    // Windows closed since are deleted (they close with a deferred deletion).
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The open question box's button with `caption` clicked.
    bool answer(const QString &caption)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
                for (QAbstractButton *b : box->buttons())
                    if (b->text() == caption) {
                        b->click();
                        return true;
                    }
        return false;
    }
};

// A record of a sentence with English "word", Chinese, times and note, as the lesson
// files hold it.
inline QString sentence(const QString &word, const QString &chinese, const QString &start, const QString &end,
                        const QString &note = QString())
{
    return QStringLiteral("^%1$%2$$$$$^.^#%3#%4#%5#%6#############")
        .arg(word, word.toLower(), chinese, start, end, note);
}

// Whether the dark ink of the text `box` shows on screen stops short of the box's bottom edge,
// as a line shown whole does; a box too low for its font cuts the letters off at that edge.
inline bool textWholeAboveBottom(QWidget &box)
{
    const QImage shown = box.grab().toImage();
    int lastInk = -1;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (qGray(shown.pixel(x, y)) < 100)
                lastInk = y;
    return lastInk >= 0 && lastInk < shown.height() - 1;
}
