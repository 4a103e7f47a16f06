// The voice-making window over a demo recording copied into a self-built lesson of our own:
// its own player (the backup engine on a null sink, in real time), the points pressed while
// it plays, the times it stores in the lesson file, its nudges and its refusals.
#include "selfbuilt_lesson.h"

#include "fulltext/fulltext.h"
#include "platform/gst_engine.h"
#include "platform/image_button.h"
#include "platform/rich_text_box.h"
#include "reference/form11.h"
#include "reference/reference.h"
#include "selfbuilt/form8.h"
#include "selfbuilt/form9.h"
#include "selfbuilt/selfbuilt.h"

#include "reference/desktop_stub.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>

namespace {

// Puts a real recording beside a lesson file, opens the voice-making window from its menu item and
// presses start and end points while its player runs. An accepted end point stops the player and
// writes both time boxes into the sentence's record, so the tests read times from the file as well
// as from the boxes. The window's next and previous buttons move the main window's current
// sentence too; if the main window moves alone, storing is refused. The recording must be in the
// sound folder before the player can be started.
const QString U1 = sentence(QStringLiteral("Hello"), QStringLiteral("你好"), QStringLiteral("0"), QStringLiteral("0"));
const QString U2 = sentence(QStringLiteral("Thanks"), QStringLiteral("谢谢"), QStringLiteral("0"), QStringLiteral("0"));
const QString U3 = sentence(QStringLiteral("Bye"), QStringLiteral("再见"), QStringLiteral("0"), QStringLiteral("0"));
// Has times from the outset, so the window opens with filled boxes and the nudges can be checked
// without a recording or a player.
const QString Timed = sentence(QStringLiteral("Timed"), QStringLiteral("有时间"), QStringLiteral("1.2"), QStringLiteral("2.4"));

class VoiceMakingTest : public SelfBuiltLessonTest
{
protected:
    // Places the demo's first recording where the window looks for lesson 1 of Book. The folder is
    // made first because QFile::copy does not create it; the copy also fails if the target exists,
    // so a test calls this once at most.
    void copyRecording()
    {
        const QString source = DemoFolder::dir() + QStringLiteral("/Sound/") + Form1::defaultBook() + QStringLiteral("/1.mp3");
        ASSERT_TRUE(QFileInfo::exists(source)) << source.toStdString();
        const QString target = home + QStringLiteral("/Sound/%1/1.mp3").arg(Book);
        QDir().mkpath(QFileInfo(target).path());
        ASSERT_TRUE(QFile::copy(source, target));
    }

    // Asks for the form each time, since form9() is null after the window has been closed.
    Form9 &window()
    {
        Form9 *form = m().selfbuilt().form9();
        EXPECT_NE(form, nullptr);
        return *form;
    }

    void openWindow()
    {
        m().form2().ytm(10).trigger();
        ASSERT_TRUE(window().isVisible());
    }

    // "打开" once the file check has seen the file, then the player running.
    void play()
    {
        // The button is enabled by the window's own repeated look at the file, not by opening the
        // window, so a click straight after openWindow() could land on a disabled button. The
        // limit leaves room for one round of that check.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window().Command3->isEnabled(); }, 1500));
        QTest::mouseClick(window().Command3, Qt::LeftButton);
        // The engine starts some time after the click. A test's waits count from here, so the
        // points it presses fall inside the running sound.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window().MMControl1().playState() == MediaEngine::PlayState::Playing; }, 5000));
        ASSERT_TRUE(window().Command4->isEnabled());
    }

    // The start and end of sentence n, counted from 1, as "start#end". value() yields an empty
    // string for a record that does not exist, so a short file fails the comparison and does not
    // stop the run.
    QString times(int n)
    {
        return fileRecords(Book, 1).value(n - 1).section(u'#', 2, 3);
    }
};

} // namespace

TEST_F(VoiceMakingTest, PointsPressedWhilePlayingAreStoredSentenceBySentence)
{
    writeLesson(Book, 1, {U1, U2, U3});
    copyRecording();
    openLesson(Book, 1, 1);
    openWindow();
    Form9 &form = window();
    EXPECT_EQ(form.size(), QSize(m().tw(9630), m().tw(6585)));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("语音制作"));
    EXPECT_EQ(form.Text1->toPlainText(), QStringLiteral("Hello."));
    EXPECT_EQ(form.Text2->toPlainText(), QStringLiteral("你好"));
    EXPECT_EQ(form.Text3->text(), QStringLiteral("0"));
    EXPECT_EQ(form.Text4->text(), QStringLiteral("0"));
    EXPECT_FALSE(form.Command6->isEnabled()) << "an end of 0 cannot be played";
    EXPECT_FALSE(form.Command2->isEnabled()) << "no sentence before the first";
    EXPECT_TRUE(form.Command1->isEnabled());
    // The flag is 1 while the window is open; the end of this test checks that it is 0 again.
    EXPECT_EQ(m().selfbuilt().InputLoad, 1);

    play();
    QTest::qWait(300);
    // The press alone sets the point, as the later tests that never release the button show.
    // Command4 fills the start box, Command5 the end box.
    QTest::mousePress(form.Command4, Qt::LeftButton);
    QTest::mouseRelease(form.Command4, Qt::LeftButton);
    const double start = form.Text3->text().toDouble();
    EXPECT_GT(start, 0.1);
    QTest::qWait(400);
    QTest::mousePress(form.Command5, Qt::LeftButton);
    QTest::mouseRelease(form.Command5, Qt::LeftButton);
    const double end = form.Text4->text().toDouble();
    // The player runs in real time: 400 ms were waited and 0.3 s is asked for, which leaves a
    // margin for the engine's reported position.
    EXPECT_GT(end, start + 0.3);
    EXPECT_TRUE(form.Command6->isEnabled());
    // The end point is what stores: the record now holds exactly the text of both boxes, with no
    // separate save step.
    EXPECT_EQ(times(1), form.Text3->text() + u'#' + form.Text4->text());
    EXPECT_NE(form.MMControl1().playState(), MediaEngine::PlayState::Playing) << "the end point stops the player";

    // The next sentence has no times: both boxes take the point where the player stopped,
    // and the player goes on from there.
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    EXPECT_EQ(m().f, 2);
    EXPECT_EQ(form.Text2->toPlainText(), QStringLiteral("谢谢"));
    EXPECT_EQ(form.Text3->text(), form.Text4->text());
    // The new sentence starts where the last one ended, so a lesson can be timed in one pass. The
    // 0.05 allows for the player stopping slightly off the point that was read.
    EXPECT_NEAR(form.Text3->text().toDouble(), end, 0.05);
    EXPECT_FALSE(form.Command6->isEnabled());
    EXPECT_TRUE(form.Command2->isEnabled());
    // play() is not called here: moving to the next sentence has to start the player by itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.MMControl1().playState() == MediaEngine::PlayState::Playing; }, 5000));
    QTest::qWait(300);
    QTest::mousePress(form.Command5, Qt::LeftButton);
    QTest::mouseRelease(form.Command5, Qt::LeftButton);
    EXPECT_GT(form.Text4->text().toDouble(), form.Text3->text().toDouble() + 0.2);
    EXPECT_EQ(times(2), form.Text3->text() + u'#' + form.Text4->text());
    // The sentence not yet reached keeps its zeros, so the two stores touched only their own
    // records.
    EXPECT_EQ(times(3), QStringLiteral("0#0"));

    // Back to the first: its stored times, the player left where it is.
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    EXPECT_EQ(m().f, 1);
    EXPECT_EQ(form.Text3->text() + u'#' + form.Text4->text(), times(1));

    // Closing gives the flag back and keeps what was stored.
    const QString stored = times(1) + u'|' + times(2);
    // Both records were noted beforehand, joined by "|", so one comparison after closing covers
    // them.
    QTest::mouseClick(form.ExitCommand, Qt::LeftButton);
    settle();
    EXPECT_EQ(m().selfbuilt().form9(), nullptr);
    EXPECT_EQ(m().selfbuilt().InputLoad, 0);
    EXPECT_EQ(times(1) + u'|' + times(2), stored);
}

TEST_F(VoiceMakingTest, NudgesMoveByATenthAndStopAtZero)
{
    writeLesson(Book, 1, {Timed, U2});
    openLesson(Book, 1, 1);
    openWindow();
    Form9 &form = window();
    EXPECT_EQ(form.Text3->text(), QStringLiteral("1.2"));
    EXPECT_EQ(form.Text4->text(), QStringLiteral("2.4"));
    EXPECT_TRUE(form.Command6->isEnabled());
    struct Case
    {
        QLineEdit *box;
        ImageButton *button;
        const char *before, *after;
    };
    // Besides the plain step of 0.1, the cases cover the two places where simple arithmetic would
    // show: 0.3 less 0.1 is 0.19999999999999998 in a double but must read "0.2", and 0.05 less 0.1
    // must stop at "0" and not go below.
    const Case cases[] = {
        {form.Text3, form.Command10, "1.2", "1.3"}, {form.Text3, form.Command11, "0.3", "0.2"},
        {form.Text3, form.Command11, "0", "0"},     {form.Text3, form.Command11, "0.05", "0"},
        {form.Text4, form.Command12, "1.2", "1.3"}, {form.Text4, form.Command13, "0", "0"},
    };
    for (const Case &c : cases) {
        // Each case sets its own starting text, so it depends neither on the case before it nor on
        // the times in the file.
        c.box->setText(QString::fromLatin1(c.before));
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.after)) << c.before;
    }
    // Only numbers go into a time box.
    form.Text3->clear();
    form.Text3->setFocus();
    // Sent as key strokes, the way a learner enters them. Of "1#*a.5" only "1", "." and "5" may
    // stay; a "#" let through would also be dangerous to the record, where it parts the fields.
    QTest::keyClicks(form.Text3, QStringLiteral("1#*a.5"));
    EXPECT_EQ(form.Text3->text(), QStringLiteral("1.5"));
    // A nudge stores nothing.
    EXPECT_EQ(times(1), QStringLiteral("1.2#2.4"));
}

TEST_F(VoiceMakingTest, OpenFollowsTheFileAndTheHelpShowsItsText)
{
    writeLesson(Book, 1, {U1});
    openLesson(Book, 1, 1);
    openWindow();
    Form9 &form = window();
    // Longer than the second between looks at the file, so the disabled buttons below are the
    // result of a look that found nothing, not of one still to come.
    QTest::qWait(1100);
    EXPECT_FALSE(form.Command3->isEnabled());
    EXPECT_FALSE(form.Command4->isEnabled());
    EXPECT_FALSE(form.Slider1->isEnabled());
    copyRecording();
    // The recording arrives while the window is open, and the button has to follow without the
    // window being opened again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Command3->isEnabled(); }, 1200));

    QTest::mouseClick(form.Label2, Qt::LeftButton);
    Form11 *help = m().reference().form11();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->Label1->text(), QStringLiteral("使用说明"));
    EXPECT_TRUE(help->RichTextBox1->toPlainText().startsWith(QStringLiteral("语音制作使用说明")));
}

// "添加MP3" names the file and, once its box is closed, opens the sound folder of the book
// chosen last in "添加至：" (made when missing), which is where "打开" looks for the recording.
TEST_F(VoiceMakingTest, AddMp3OpensThePickedBooksSoundFolderWhereOpenFindsTheRecording)
{
    // Lesson 2 is used so that the expected name is "2.mp3", which differs from the "1.mp3" of the
    // demo recording: the name must come from the open lesson.
    writeLesson(Book, 2, {U1});
    openLesson(Book, 2, 1);
    // The add-sentence dialog's book box set to the second self-built book.
    m().form2().ytm(6).trigger();
    Form8 *add = m().selfbuilt().form8();
    ASSERT_NE(add, nullptr);
    // The Down key moves the focused box from its first book to the second, as a learner's choice
    // would, and PickBook has to follow.
    add->Combo2->setFocus();
    QTest::keyClick(add->Combo2, Qt::Key_Down);
    const QString picked = m().library.newBook(2);
    ASSERT_EQ(m().selfbuilt().PickBook, picked);
    const QString folder = home + QStringLiteral("/Sound/") + picked;
    // The folder must be absent now, or finding it at the end would not show that the button made
    // it.
    ASSERT_FALSE(QFileInfo::exists(folder));

    openWindow();
    Form9 &form = window();
    // Stands in for the desktop and records the addresses asked to be opened. It has to exist
    // before the click that leads to the opening.
    DesktopStub desktop;
    QTest::mouseClick(form.Command8, Qt::LeftButton);
    EXPECT_EQ(openMessages(),
              QStringList{QStringLiteral("请将与当前课文相对应的MP3文件命名为“2.mp3”并将其拷贝到弹出的目录中，然后点击“打开”按钮。")});
    EXPECT_TRUE(desktop.opened.isEmpty()) << "the folder opens when the box is closed";
    // Finds the visible message box and clicks its OK button, since the folder is opened only as a
    // consequence of the box closing.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    // Lets events queued by the closing run before the list of opened folders is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // The learner copies the recording there: "打开" takes it within a second.
    EXPECT_FALSE(form.Command3->isEnabled());
    // The open lesson belongs to Book, yet the file goes into the picked book's folder under the
    // lesson's number, and the window must find it there.
    ASSERT_TRUE(QFile::copy(DemoFolder::dir() + QStringLiteral("/Sound/") + Form1::defaultBook() + QStringLiteral("/1.mp3"),
                            folder + QStringLiteral("/2.mp3")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.Command3->isEnabled(); }, 1500));
}

TEST_F(VoiceMakingTest, StoresAreRefusedForAnEndBeforeTheStartOrAnotherSentence)
{
    writeLesson(Book, 1, {U1, U2});
    copyRecording();
    openLesson(Book, 1, 1);
    openWindow();
    Form9 &form = window();
    // A start of 99 is far beyond the fraction of a second that is played, so the end point
    // pressed below falls before it and has to be refused.
    form.Text3->setText(QStringLiteral("99"));
    play();
    QTest::qWait(200);
    QTest::mousePress(form.Command5, Qt::LeftButton);
    EXPECT_EQ(openMessages(), QStringList{QStringLiteral("结束点必须在开始点之后。")});
    closeMessages();
    EXPECT_EQ(times(1), QStringLiteral("0#0"));

    // The main window moved on by itself: the boxes belong to sentence 1, nothing is stored.
    form.Text3->setText(QStringLiteral("0.1"));
    // The start is now 0.1 and the end will come later than that, so the times themselves are in
    // order and only the changed sentence can cause the refusal.
    m().setSentence(2);
    m().lesson().ShowCurrentSentence();
    quiet();
    QTest::mouseClick(form.Command3, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.MMControl1().playState() == MediaEngine::PlayState::Playing; }, 5000));
    QTest::qWait(300);
    QTest::mousePress(form.Command5, Qt::LeftButton);
    EXPECT_EQ(openMessages(),
              QStringList{QStringLiteral("当前句子已改变，时间未保存。请点击“上一句”或“下一句”回到要设置的句子。")});
    closeMessages();
    // Both records are checked: the times must go neither to the sentence in the window nor to the
    // one the main window has moved to.
    EXPECT_EQ(times(1), QStringLiteral("0#0"));
    EXPECT_EQ(times(2), QStringLiteral("0#0"));
}

TEST_F(VoiceMakingTest, TheKeySentenceViewStoresIntoTheWholeLesson)
{
    // Replaces the closing character of U2 with "@#", the ending that marks a key sentence.
    const QString key = U2.left(U2.size() - 1) + QStringLiteral("@#");
    writeLesson(Book, 1, {U1, key, U3});
    copyRecording();
    openLesson(Book, 1, 1);
    m().form2().ShowTextMode(1).trigger();
    quiet();
    // The view now counts one sentence, although the file holds three. The sentence shown first is
    // the second record, so place in the view and place in the file differ.
    ASSERT_EQ(m().SenCountLabel, 1) << "only the key sentence shown";
    ASSERT_EQ(m().lesson().SenChineseLabel()->text(), QStringLiteral("谢谢"));
    openWindow();
    Form9 &form = window();
    play();
    QTest::qWait(300);
    QTest::mousePress(window().Command4, Qt::LeftButton);
    QTest::qWait(300);
    QTest::mousePress(window().Command5, Qt::LeftButton);
    // Storing by place in the view would put the times into record 1, and writing back only the
    // shown sentences would leave one record. The checks on records 1 and 3 and on the count of 3
    // rule out both.
    EXPECT_EQ(times(2), form.Text3->text() + u'#' + form.Text4->text());
    EXPECT_EQ(times(1), QStringLiteral("0#0"));
    EXPECT_EQ(times(3), QStringLiteral("0#0"));
    EXPECT_EQ(fileRecords(Book, 1).size(), 3);
}
