// The typing boxes that grow with what the learner types, on the real window: a word typed
// into the dictations' and the fill-in's boxes one key at a time at a learner's pace, half
// of the right one or a wrong one wider than its blank; the grown box covers none of the
// punctuation after its blank nor the next word, and shows the whole of what was typed.
#include "app/form1.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "playback/playback.h"

#include "fulltext/fulltext_labels.h"
#include "layout_walk.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct TypedRow
{
    const char *mode;
    int sentence;
    const char *typed; // one key each
    const char *what;  // what the step is, as the finding names it
};

} // namespace

TEST_F(LayoutTest, ATypingBoxThatGrowsWithTheWordCoversNoTextAfterIt)
{
    Form1 &main = m();
    // Sentence 1 is "Good morning! My name is Tom Baker.", sentence 2 "Good morning, Tom.
    // I'm Lucy Wang.".
    const TypedRow rows[] = {
        // The box moves on to "morning", the blank before "!" or ",".
        {"听写练习 单词顺序听写", 1, "Good mornin", "a word half typed before \"!\""},
        {"听写练习 单词顺序听写", 2, "Good mornin", "a word half typed before \",\""},
    };
    for (const TypedRow &row : rows) {
        const QString mode = QString::fromUtf8(row.mode);
        SCOPED_TRACE(row.what);
        enter(u"全文浏览"_s);
        click(FullTextLabels::sentences(main).at(row.sentence - 1).at(0));
        enter(mode);
        main.playback().VoicePause();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        QTest::qWait(100);
        for (const char *c = row.typed; *c; ++c) {
            QTest::keyClick(main.windowHandle(), *c);
            QTest::qWait(100); // a learner's pace
        }
        main.playback().VoicePause();
        check(mode, u"%1 typed (\"%2\")"_s.arg(QString::fromUtf8(row.what), QString::fromUtf8(row.typed)));
    }
}
