// A notebook sentence plays from its source on a real main window over a copy of the demo
// folder, players on the null outputs: copied by Shift+click and opened by "打开笔记本", a
// sentence of the video course shows its picture over the video area, and a typed-in
// sentence of a self-built book without a recording is spoken by the English voice.
#include "data/book_kinds.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_tree_view.h"
#include "modes/command_bar.h"
#include "notes/notes.h"
#include "platform/image_button.h"
#include "speech/speech.h"
#include "video/video_form.h"

#include "fulltext/fulltext_labels.h"
#include "platform/sound_files.h"
#include "video/video_fixture.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class NotebookSourceTest : public VideoFolderTest
{
protected:
    // Shift+click on the first word of sentence n of the full text copies it into the
    // current notebook; "打开笔记本" on the confirmation opens that notebook.
    void copyAndOpen(int n)
    {
        QWidget *content = m().lesson().panels().AllWordMainPicture;
        const QList<QList<RowLabel *>> sentences = FullTextLabels::sentences(m());
        ASSERT_GE(sentences.size(), n);
        RowLabel *word = sentences.at(n - 1).at(0);
        QTest::keyPress(content, Qt::Key_Shift);
        QTest::mousePress(word, Qt::LeftButton, {}, word->rect().center());
        QTest::mouseRelease(word, Qt::LeftButton, {}, word->rect().center());
        QTest::keyRelease(content, Qt::Key_Shift);
        ASSERT_TRUE(m().Picture7(23).isVisible()) << "the copy is confirmed";
        ImageButton *open = m().form2().commandBar().button(11);
        ASSERT_NE(open, nullptr);
        QTest::mouseClick(open, Qt::LeftButton, {}, open->rect().center());
        ASSERT_EQ(m().CurrentBook, BookKinds::Notebook.toString());
        pause();
    }
};

} // namespace

// The notebook sentence of the video course plays its lesson's video, shown over the video
// area above the tree as a video lesson's is.
TEST_F(NotebookSourceTest, AVideoSentenceShowsItsPicture)
{
    Form1 &main = openVideo(1);
    ASSERT_NO_FATAL_FAILURE(copyAndOpen(2));
    EXPECT_EQ(main.notes().NoteCurrentBook, VideoBook);
    EXPECT_EQ(main.notes().NoteLessonIndex, u"1"_s);
    EXPECT_TRUE(play().GetCurrentPath.endsWith(u"/Sound/"_s + VideoBook + u"/1.wmv"_s))
        << play().GetCurrentPath.toStdString();

    const double r = main.DpiRatio;
    VideoForm &form = video().videoForm();
    ASSERT_NE(video().Picture6, nullptr);
    EXPECT_TRUE(video().Picture6->isVisible());
    EXPECT_TRUE(form.isVisible()) << "the source's picture";
    EXPECT_EQ(form.pos(), QPoint(main.x() + main.tw(105 * r), main.y() + main.tw(1670 * r)));
    EXPECT_EQ(form.size(), video().Picture6->size());
    EXPECT_GT(form.width(), main.tw(2000 * r));
    EXPECT_EQ(main.TreeView1->y(), video().Picture6->y() + video().Picture6->height() + main.tw(15 * r));
}

// The typed-in sentence of the self-built book has no times ("#0#0#"): in the notebook,
// "标准读音" has the English voice read it, as in its own book.
TEST_F(NotebookSourceTest, ASelfBuiltSentenceWithoutRecordingIsSpoken)
{
    Form1 &main = start();
    main.show();
    openQuietly(StudyMode::FullText, u"[自建]课本1"_s);
    ASSERT_TRUE(main.BasicLabel.record(1).contains(u"#0#0#"_s));
    ASSERT_NO_FATAL_FAILURE(copyAndOpen(1));
    EXPECT_EQ(main.notes().NoteCurrentBook, u"[自建]课本1"_s);

    main.form2().modeSwitch().TabImage_Click(2);
    pause();
    ImageButton &standard = main.lesson().panels().button(u"VoiceModeCommand(3)"_s);
    QTest::mouseClick(&standard, Qt::LeftButton, {}, standard.rect().center());
    EXPECT_EQ(main.speech().TsRead, 1) << "the English voice speaks";
    EXPECT_EQ(main.speech().Form7Text, u"Good morning, Tom."_s);
    EXPECT_TRUE(SoundFiles::waitUntil([&] { return main.speech().TsRead == 0; }, 15000));
}
