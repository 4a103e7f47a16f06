// The note panel in the video mode stays over the video while the window changes size: a
// drag to a larger size, 最大化 and a drag to a smaller size keep the player window hidden
// and the panel on top, inside the window; once the panel is closed the video comes back and a size change
// keeps it. A real main window over a copy of the demo program folder, its video course.
#include "fulltext/fulltext.h"
#include "modes/command_bar.h"
#include "video/video_form.h"
#include "window/window_chrome.h"

#include "video/video_fixture.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTextEdit>

#include <functional>

namespace {

class VideoNoteResizeTest : public VideoFolderTest
{
};

struct SizeChange
{
    const char *what;
    std::function<void(Form1 &)> change;
};

void click(QWidget *button)
{
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

const SizeChange Changes[] = {
    {"dragged larger", [](Form1 &m) { m.resize(m.width() + 120, m.height() + 90); }},
    {"最大化", [](Form1 &m) { click(m.chrome().MaxCommand); }},
    {"dragged smaller", [](Form1 &m) { m.resize(m.width() - 150, m.height() - 100); }},
};

} // namespace

TEST_F(VideoNoteResizeTest, TheNotePanelStaysOverTheVideoAsTheWindowChangesSize)
{
    Form1 &main = openVideo(5);
    QTest::qWait(300); // the start-up's deferred layout has run
    pause();
    VideoForm &form = video().videoForm();
    ASSERT_TRUE(form.isVisible());
    QWidget &panel = main.Picture7(22);
    main.form2().WordSetAll->trigger();
    ASSERT_TRUE(panel.isVisible());
    QTest::qWait(0); // a window hidden goes at the end of the event loop's pass
    ASSERT_FALSE(form.isVisible()) << "the video window gives way to the panel";

    for (const SizeChange &c : Changes) {
        SCOPED_TRACE(c.what);
        c.change(main);
        QTest::qWait(100); // the layouts the size change starts
        EXPECT_FALSE(form.isVisible()) << "the video window over the note panel";
        ASSERT_TRUE(panel.isVisible());
        EXPECT_TRUE(main.rect().contains(panel.geometry()));
        const QTextEdit &box = main.fulltext().AllNoteText();
        EXPECT_GT(box.width(), 100);
        EXPECT_GT(box.height(), 30);
        // Nothing of the window stands over the panel's box.
        const QPoint centre = box.mapTo(&main, box.rect().center());
        QWidget *top = main.childAt(centre);
        ASSERT_NE(top, nullptr);
        EXPECT_TRUE(top == &panel || panel.isAncestorOf(top)) << top->objectName().toStdString();
    }

    // Closed: the video is back, and a size change keeps it.
    ImageButton *close = main.form2().commandBar().button(12);
    ASSERT_NO_FATAL_FAILURE(click(close));
    EXPECT_FALSE(panel.isVisible());
    ASSERT_TRUE(form.isVisible());
    main.resize(main.width() - 60, main.height() - 40);
    QTest::qWait(100);
    EXPECT_TRUE(form.isVisible());
    EXPECT_GT(form.width(), 100);
    EXPECT_GT(form.height(), 100);
}
