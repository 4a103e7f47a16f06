// Sentence notes on a real main window over a copy of the demo program folder: the
// placeholder "[点此添加注释]" of an empty note opens the note box without touching the
// sentence playing, and what is typed there reaches the lesson file; the word menu's
// "查看/添加当前句注释" in the video mode, windowed and in full screen.
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_tree_view.h"
#include "modes/command_bar.h"
#include "notes/notes.h"
#include "platform/image_button.h"
#include "platform/media_engine.h"
#include "video/video_form.h"
#include "words/words.h"

#include "notes_fixture.h"
#include "video/video_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Closes a popup menu that opens within the next moments and tells whether one did; a
// menu run by exec() would otherwise hold the test.
class PopupWatch
{
public:
    PopupWatch()
    {
        QTimer::singleShot(300, [this] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                m_seen = true;
                popup->close();
            }
        });
    }
    bool seen()
    {
        QTest::qWait(400);
        return m_seen;
    }

private:
    bool m_seen = false;
};

// The note of sentence i written into its record and the lesson saved.
void setNote(Form1 &main, int i, const QString &note)
{
    main.BasicLabel.setRecord(i, RecordFields::withField(main.BasicLabel.record(i), SentenceRecord::Note, note));
    main.SaveData();
}

// The note of sentence i in the open lesson's file, as stored.
QString storedNote(const QString &home, Form1 &main, int i)
{
    const QStringList records = LessonFile::split(
        LessonFile::read(home + u"/Book/%1/%2.dat"_s.arg(main.CurrentBook).arg(main.LessonIndex)));
    return RecordFields::field(records.value(i - 1), SentenceRecord::Note);
}

// Runs the event loop until `done` holds or `ms` have passed; whether it held.
bool waitUntil(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

// A click into the note box, then the focus elsewhere, as the learner clicks in and out.
void clickInAndOut(Form1 &main, QTextEdit &box)
{
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.viewport()->rect().center());
    EXPECT_TRUE(box.hasFocus());
    main.TreeView1->setFocus();
    EXPECT_FALSE(box.hasFocus());
}

class SentenceNoteTest : public NotesTest
{
protected:
    // With the lesson sound, which the sentence plays.
    void SetUp() override { useDemo(DemoFolder::Sound::Link); }

    QString noteOnDisk(int sentence) const { return storedNote(home, *form, sentence); }
};

} // namespace

// The placeholder takes its own presses: the right one opens no menu, the left one neither
// pauses the sentence nor is lost; the placeholder goes and the caret is in the note box,
// whose text is the note of the lesson file once the box loses the focus.
TEST_F(SentenceNoteTest, PlaceholderOpensTheNoteBoxForTyping)
{
    Form1 &main = startFullText();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    main.form2().modeSwitch().TabImage_Click(2);
    const QStringList shown = takeMessages();
    EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
    StudyPanels &p = main.lesson().panels();
    QLabel *placeholder = p.NoneNotePicture();
    QTextEdit *note = p.SenNoteText();
    ASSERT_TRUE(note->toPlainText().isEmpty());
    ASSERT_TRUE(placeholder->isVisible());
    EXPECT_EQ(placeholder->text(), u"[点此添加注释]"_s);
    EXPECT_EQ(placeholder->accessibleName(), placeholder->text());
    EXPECT_GE(placeholder->width(), placeholder->sizeHint().width()) << "the whole caption shows";
    EXPECT_GE(placeholder->height(), placeholder->sizeHint().height());
    EXPECT_TRUE(p.SenModePicture->rect().contains(placeholder->geometry()));

    main.playback().SenPlayCommand_Click();
    ASSERT_TRUE(main.playback().ReadTimer.enabled());
    {
        PopupWatch watch;
        QTest::mousePress(placeholder, Qt::RightButton, {}, placeholder->rect().center());
        QTest::mouseRelease(placeholder, Qt::RightButton, {}, placeholder->rect().center());
        EXPECT_FALSE(watch.seen()) << "句子浏览设置 opened under the placeholder";
    }
    EXPECT_TRUE(placeholder->isVisible());

    main.words().WordCardShown = true;
    QTest::mouseClick(placeholder, Qt::LeftButton, {}, placeholder->rect().center());
    EXPECT_TRUE(main.playback().ReadTimer.enabled()) << "the sentence plays on";
    EXPECT_FALSE(placeholder->isVisible());
    EXPECT_TRUE(note->hasFocus());
    EXPECT_FALSE(main.words().WordCardShown);
    main.playback().ReadTimer.setEnabled(false);
    main.playback().VoicePause();

    QTest::keyClicks(note, u"greeting"_s);
    EXPECT_EQ(main.fulltext().AllNoteText().toPlainText(), u"greeting"_s);
    EXPECT_TRUE(noteOnDisk(main.f).isEmpty()) << "written when the box loses the focus";
    main.TreeView1->setFocus();
    EXPECT_EQ(noteOnDisk(main.f), u"greeting"_s);
}

// F3 in the full text opens the note panel beside the sentence: one title over a note box
// that fills the panel, its text the sentence's note.
TEST_F(SentenceNoteTest, NotePanelHasOneTitleOverItsBox)
{
    Form1 &main = startFullText();
    main.setSentence(2);
    main.lesson().ShowCurrentSentence();
    QTest::keyClick(&main, Qt::Key_F3);
    QWidget &panel = main.Picture7(22);
    ASSERT_TRUE(panel.isVisible());
    QList<QLabel *> titles;
    for (QLabel *label : panel.findChildren<QLabel *>())
        if (label->isVisible() && label->text() == u"本句注释"_s)
            titles << label;
    ASSERT_EQ(titles.size(), 1);
    const QLabel &title = *titles.front();
    EXPECT_GE(title.width(), title.fontMetrics().horizontalAdvance(title.text()));
    const QTextEdit &box = main.fulltext().AllNoteText();
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.parentWidget(), &panel);
    EXPECT_GE(box.y(), title.y() + title.height()) << "under the title";
    EXPECT_TRUE(panel.rect().contains(box.geometry()));
    EXPECT_GT(box.width(), panel.width() * 3 / 4) << "the box fills the panel";
    EXPECT_EQ(box.toPlainText(), main.lesson().panels().SenNoteText()->toPlainText());
}

namespace {

class VideoNoteTest : public VideoFolderTest
{
};

} // namespace

// In the video mode the item leaves continuous play alone while the video is windowed;
// from full screen it comes back to the window and pauses. Either way the player window
// gives way to the note panel, centred on the main window, and comes back when it closes.
TEST_F(VideoNoteTest, NotePanelFromTheWordMenuInTheVideoMode)
{
    Form1 &main = openVideo(5);
    QTest::qWait(300); // the start-up's deferred layout has run
    pause();
    VideoForm &form = video().videoForm();
    QWidget &panel = main.Picture7(22);
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full screen" : "windowed");
        video().VideoReadCommand_Click();
        if (full)
            video().xxcc();
        ASSERT_EQ(video().fullScreen(), full);
        ASSERT_TRUE(video().VideoTimer.enabled());
        ASSERT_TRUE(form.isVisible());

        main.form2().WordSetAll->trigger();
        EXPECT_FALSE(video().fullScreen());
        EXPECT_EQ(video().VideoTimer.enabled(), !full) << "continuous play";
        const auto playing = [&] { return play().lessonPlayer().playState() == MediaEngine::PlayState::Playing; };
        if (full)
            EXPECT_FALSE(waitFor(playing, 500)) << "paused";
        else
            EXPECT_TRUE(waitFor(playing, 5000)) << "the film plays on";
        EXPECT_EQ(video().VideoReadCommand->isVisible(), full) << "the play button shows while paused";
        QTest::qWait(300); // the window's own re-placing after full screen has run
        EXPECT_FALSE(form.isVisible()) << "the video window gives way to the panel";
        ASSERT_TRUE(panel.isVisible());
        EXPECT_EQ(panel.pos(), QPoint(main.width() / 2 - panel.width() / 2, main.height() / 2 - panel.height() / 2));
        EXPECT_TRUE(main.rect().contains(panel.geometry()));
        const QTextEdit &box = main.fulltext().AllNoteText();
        EXPECT_TRUE(box.isVisible());
        EXPECT_GT(box.width(), 100);

        ImageButton *close = main.form2().commandBar().button(12);
        ASSERT_NE(close, nullptr);
        QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
        EXPECT_FALSE(panel.isVisible());
        EXPECT_TRUE(form.isVisible()) << "the video window is back";
        pause();
    }
}

// Sentence study with "自动进入下一句": the note panel opened from the word menu stays open
// while the sentence moves on by itself; its box shows the note of each sentence in turn,
// and a click in and out, or a key typed, writes to the sentence it shows, never the one
// before.
TEST_F(SentenceNoteTest, NotePanelFollowsTheAutomaticNextSentence)
{
    Form1 &main = startFullText();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    main.form2().modeSwitch().TabImage_Click(2);
    main.form2().SenReadSet(1).trigger();
    ASSERT_EQ(main.playback().PlayMode, 1);
    main.playback().SenReadCount = 1;
    setNote(main, 1, u"note one"_s);
    setNote(main, 2, u"note two"_s);
    main.setSentence(1);
    main.lesson().ShowCurrentSentence();
    main.playback().ReadTimer.setEnabled(false);
    main.playback().VoicePause();
    takeMessages();

    main.form2().WordSetAll->trigger();
    QWidget &panel = main.Picture7(22);
    ASSERT_TRUE(panel.isVisible());
    QTextEdit &box = main.fulltext().AllNoteText();
    EXPECT_EQ(box.toPlainText(), u"note one"_s);

    main.playback().SenPlayCommand_Click();
    ASSERT_TRUE(waitUntil([&] { return main.f == 2; }, 15000)) << "the sentence moves on";
    main.playback().ReadTimer.setEnabled(false);
    main.playback().VoicePause();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(box.toPlainText(), u"note two"_s) << "the box shows the sentence it belongs to";

    clickInAndOut(main, box);
    EXPECT_EQ(noteOnDisk(1), u"note one"_s);
    EXPECT_EQ(noteOnDisk(2), u"note two"_s);

    box.setFocus();
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Exclam, Qt::ShiftModifier);
    EXPECT_EQ(main.lesson().panels().SenNoteText()->toPlainText(), u"note two!"_s) << "the twin follows each key";
    main.TreeView1->setFocus();
    EXPECT_EQ(noteOnDisk(1), u"note one"_s);
    EXPECT_EQ(noteOnDisk(2), u"note two!"_s);
}

// A note typed on several lines is stored with its lines in field 5, which stays one field
// of one record, and shows them again in both boxes when the lesson is opened anew.
TEST_F(SentenceNoteTest, ANoteKeepsItsLineBreaks)
{
    Form1 &main = startFullText();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    main.form2().modeSwitch().TabImage_Click(2);
    QTextEdit *note = main.lesson().panels().SenNoteText();
    note->setFocus();
    QTest::keyClicks(note, u"first line"_s);
    QTest::keyClick(note, Qt::Key_Return);
    QTest::keyClicks(note, u"second # line"_s);
    main.TreeView1->setFocus();
    const QString stored = noteOnDisk(main.f);
    EXPECT_EQ(stored, u"first line\u2028second ＃ line"_s);
    const QStringList records = LessonFile::split(
        LessonFile::read(home + u"/Book/%1/%2.dat"_s.arg(main.CurrentBook).arg(main.LessonIndex)));
    EXPECT_EQ(records.size(), int(main.SenCountLabel)) << "every sentence still one record";
    EXPECT_EQ(RecordFields::field(records.value(main.f - 1), SentenceRecord::Chinese),
              RecordFields::field(main.BasicLabel.record(main.f), SentenceRecord::Chinese));

    main.lesson().msx();
    main.playback().ReadTimer.setEnabled(false);
    main.playback().VoicePause();
    EXPECT_EQ(main.lesson().panels().SenNoteText()->toPlainText(), u"first line\nsecond ＃ line"_s);
    EXPECT_EQ(main.fulltext().AllNoteText().toPlainText(), u"first line\nsecond ＃ line"_s);
}

// The video mode: the note panel opened from the word menu while the film plays on; as the
// film passes into the next sentence the box shows that sentence's note, and clicking in
// and out or typing writes to that sentence alone.
TEST_F(VideoNoteTest, NotePanelFollowsTheFilmIntoTheNextSentence)
{
    Form1 &main = openVideo(5);
    QTest::qWait(300); // the start-up's deferred layout has run
    pause();
    setNote(main, 1, u"note one"_s);
    setNote(main, 2, u"note two"_s);
    main.setSentence(1);
    main.lesson().ShowCurrentSentence();
    pause();

    video().VideoReadCommand_Click();
    ASSERT_TRUE(video().VideoTimer.enabled());
    main.form2().WordSetAll->trigger();
    ASSERT_TRUE(main.Picture7(22).isVisible());
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QTextEdit &box = main.fulltext().AllNoteText();
    EXPECT_EQ(box.toPlainText(), u"note one"_s);
    ASSERT_TRUE(waitFor([&] { return main.f == 2; }, 10000)) << "the film plays on";
    pause();
    EXPECT_EQ(box.toPlainText(), u"note two"_s);

    clickInAndOut(main, box);
    EXPECT_EQ(storedNote(home, main, 1), u"note one"_s);
    EXPECT_EQ(storedNote(home, main, 2), u"note two"_s);
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&box, u" more"_s);
    main.TreeView1->setFocus();
    EXPECT_EQ(storedNote(home, main, 1), u"note one"_s);
    EXPECT_EQ(storedNote(home, main, 2), u"note two more"_s);
}
