// A note being typed when the lesson moves on by itself: sentence study's automatic next
// sentence and the full text's continuous play refill the note box while it keeps the
// focus. On a real main window over a copy of the demo program folder, with the lesson
// sound on the null output, the text typed for sentence 1 stays sentence 1's note, in the
// lesson held and in the lesson file, and the box shows sentence 2's own note.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "library/book_tree_view.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "playback/playback.h"
#include "words/words.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTextEdit>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct AdvanceCase
{
    const char *what;
    // Enters the mode and makes the lesson move on after one play of a sentence; gives the
    // note box the learner types into.
    std::function<QTextEdit *(Form1 &)> prepare;
};

const AdvanceCase Cases[] = {
    {"sentence study, automatic next sentence",
     [](Form1 &m) -> QTextEdit * {
         m.form2().modeSwitch().TabImage_Click(2);
         m.form2().SenModeReadSet(1).trigger(); // "1次"
         m.form2().SenReadTimeSet(0).trigger(); // "无间隔"
         m.playback().PlayMode = 1;             // automatic next sentence
         return m.lesson().panels().SenNoteText();
     }},
    {"full text, continuous play",
     [](Form1 &m) -> QTextEdit * {
         m.form2().modeSwitch().TabImage_Click(1);
         m.Slots.setTM(Slot::ContinuousPlay, u"1"_s);
         m.words().SeeMode = 1;
         QTest::keyClick(&m, Qt::Key_F3); // the note panel
         return &m.fulltext().AllNoteText();
     }},
};

class TypedNoteTest : public DemoFormTest
{
protected:
    QString noteOnDisk(int sentence, int lesson = 0) const
    {
        const QStringList records = LessonFile::split(LessonFile::read(
            home + u"/Book/%1/%2.dat"_s.arg(form->CurrentBook).arg(lesson ? lesson : form->LessonIndex)));
        return RecordFields::field(records.value(sentence - 1), SentenceRecord::Note);
    }
    QString noteHeld(int sentence) { return RecordFields::field(m().BasicLabel.record(sentence), SentenceRecord::Note); }
};

} // namespace

TEST_F(TypedNoteTest, ANoteTypedWhileTheLessonMovesOnStaysWithItsSentence)
{
    int fresh = 0;
    for (const AdvanceCase &c : Cases) {
        SCOPED_TRACE(c.what);
        // A fresh program folder and learner for each case.
        home = m_dir.path() + u'/' + QString::number(++fresh);
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
        Form1 &main = start({.show = true, .quiet = true});
        main.StartCount = 5; // no beginner tips
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        QTextEdit *box = c.prepare(main);
        ASSERT_NE(box, nullptr);
        main.setSentence(1);
        main.lesson().ShowCurrentSentence();
        main.playback().ReadTimer.setEnabled(false);
        main.playback().VoicePause();
        // The start-up's own focus step, which would take the focus from the box, is over.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !main.SetFocusTimer.enabled(); }, 3000));
        const QString secondNote = noteHeld(2);
        ASSERT_TRUE(box->isVisible());
        ASSERT_GT(box->width(), 50);

        // The sentence plays, and the learner clicks into the box and types.
        main.playback().SenPlaySound();
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->viewport()->rect().center());
        box->selectAll();
        QTest::keyClicks(box, u"greeting"_s);
        ASSERT_TRUE(box->hasFocus());
        ASSERT_EQ(main.f, 1);
        ASSERT_TRUE(noteOnDisk(1).isEmpty()) << "nothing written while the box has the focus";

        ASSERT_TRUE(QTest::qWaitFor([&] { return main.f == 2; }, 20000)) << "the lesson did not move on";
        main.playback().ReadTimer.setEnabled(false);
        main.playback().VoicePause();
        EXPECT_TRUE(box->hasFocus()) << "the advance itself refilled the box";
        EXPECT_EQ(noteHeld(1), u"greeting"_s);
        EXPECT_EQ(noteOnDisk(1), u"greeting"_s);
        EXPECT_EQ(box->toPlainText(), secondNote.trimmed()) << "sentence 2's own note";
        EXPECT_EQ(noteHeld(2), secondNote);

        // Leaving the box now writes nothing over either sentence.
        main.TreeView1->setFocus();
        EXPECT_EQ(noteOnDisk(1), u"greeting"_s);
        EXPECT_EQ(noteOnDisk(2), secondNote);
        form.reset();
    }
}

// The next lesson opened (the mini window's "下一课", the last sentence's next step, continuous
// play through the book) while the note box still has the focus: the note goes into the
// lesson it was typed for, not into the one that opens.
TEST_F(TypedNoteTest, ANoteTypedWhenTheNextLessonOpensStaysWithItsLesson)
{
    ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
    Form1 &main = start({.show = true, .quiet = true});
    main.StartCount = 5;
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    main.form2().modeSwitch().TabImage_Click(2);
    main.setSentence(1);
    main.lesson().ShowCurrentSentence();
    main.playback().ReadTimer.setEnabled(false);
    main.playback().VoicePause();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main.SetFocusTimer.enabled(); }, 3000));
    QTextEdit *box = main.lesson().panels().SenNoteText();
    const int lesson = main.LessonIndex;
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->viewport()->rect().center());
    box->selectAll();
    QTest::keyClicks(box, u"greeting"_s);
    ASSERT_TRUE(box->hasFocus());

    main.bookLibrary().IntoNextLesson();
    ASSERT_EQ(main.LessonIndex, lesson + 1);
    EXPECT_EQ(noteOnDisk(1, lesson), u"greeting"_s);
    EXPECT_NE(noteHeld(1), u"greeting"_s) << "the new lesson's sentence keeps its own note";
    EXPECT_NE(noteOnDisk(1), u"greeting"_s);
}
