// The demo's video lesson drawn on a real X server (Xvfb, started by this test): under the
// default engine (mpv, vo x11) and the backup engine (GStreamer, ximagesink) the screen
// shows the current sentence's scene colour where the video lies, and the white letters of
// the subtitle strip over it.
#include "playback/repeat_loop_fixture.h"
#include "video_book_node.h"
#include "video_screen.h"
#include "video_x_main.h"

#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/image_button.h"
#include "platform/media_engine.h"
#include "video/subtitle_strip.h"
#include "video/video.h"
#include "video/video_form.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>


namespace {

const QString VideoBook = QStringLiteral("情景英语视频教程");
const QColor SceneTwo = VideoScreen::sceneColour(2);
using VideoScreen::near;
using VideoScreen::share;


class VideoScreenTest : public DemoFolderTest
{
protected:
    Form1 &openVideoMode()
    {
        Form1 &main = start();
        main.show();
        main.form2().AutoNextLesson->setChecked(false);
        openBookLesson(main, VideoBook, 1);
        main.video().VideoEnglishCheck = 1;
        main.video().VideoChineseCheck = 1;
        main.form2().modeSwitch().TabImage_Click(5);
        return main;
    }

    // Plays sentence 2 for a while and pauses there; the screen as it is then.
    QImage playSentenceTwo(Form1 &main)
    {
        QTest::mouseClick(&main.lesson().opener().rows().Label3(2), Qt::LeftButton);
        EXPECT_EQ(main.f, 2);
        QTest::qWait(1200);
        QTest::mouseClick(main.video().VideoPauseCommand, Qt::LeftButton);
        QTest::qWait(400);
        return main.screen()->grabWindow(0).toImage();
    }

    void expectSceneAndSubtitles(Form1 &main, const QImage &screen, const QRect &picture)
    {
        ASSERT_FALSE(picture.isEmpty());
        // Above the strip the picture is the scene's colour.
        Form15 &strip = main.video().subtitleStrip();
        const QRect above(picture.left(), picture.top(), picture.width(), std::max(1, strip.y() - picture.top()));
        EXPECT_GT(share(screen, above, SceneTwo, 24), 0.5) << "scene colour over the picture";
        // The strip's first word shows white letters.
        const QRect word(strip.mapToGlobal(strip.Label1(1).pos()), strip.Label1(1).size());
        EXPECT_GT(share(screen, word, Qt::white, 30), 0.05) << "white subtitle letters";
        // Only the letters: around them the word's box shows the film as it is just above
        // the strip, never a box of the strip's own colour.
        const qreal ratio = screen.devicePixelRatio();
        const QColor film = screen.pixelColor(qRound(word.center().x() * ratio), qRound((strip.y() - 3) * ratio));
        EXPECT_GT(share(screen, word, film, 24), 0.3) << "the film around the letters";
        EXPECT_EQ(share(screen, word, QColor(0, 0, 255), 60), 0.0) << "no box behind the word";
        const QRect chinese(strip.mapToGlobal(strip.Label2->pos()), strip.Label2->size());
        EXPECT_GT(share(screen, chinese, Qt::white, 30), 0.05) << "white Chinese letters";
        EXPECT_GT(share(screen, chinese, film, 24), 0.3) << "the film around the Chinese letters";
    }
};

TEST_F(VideoScreenTest, SceneColourAndWhiteSubtitlesUnderBothEngines)
{
    {
        SCOPED_TRACE("default engine");
        Form1 &main = openVideoMode();
        const QImage screen = playSentenceTwo(main);
        VideoForm &form = main.video().videoForm();
        expectSceneAndSubtitles(main, screen, form.geometry());

        // The picture follows the window's changes of size: the small area above the tree
        // in 全文浏览, then the video mode again.
        main.form2().modeSwitch().TabImage_Click(0);
        const QImage small = playSentenceTwo(main);
        ASSERT_TRUE(form.isVisible());
        const QRect area = form.geometry();
        EXPECT_LT(area.width(), main.width() / 2) << "the small area";
        EXPECT_GT(share(small, area.adjusted(4, 4, -4, -4), SceneTwo, 24), 0.5) << "scene colour in the small area";
        main.form2().modeSwitch().TabImage_Click(5);
        const QImage again = playSentenceTwo(main);
        EXPECT_GT(form.width(), area.width());
        expectSceneAndSubtitles(main, again, form.geometry());
    }
    {
        SCOPED_TRACE("backup engine");
        Form1 &main = openVideoMode();
        QWidget &panel = main.Picture7(12);
        panel.show();
        QTest::mouseClick(main.playback().Option3, Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return main.playback().PlayEngine == QStringLiteral("1"); }, 10000));
        main.video().SetMovieSize();
        const QImage screen = playSentenceTwo(main);
        QWidget *picture = main.video().Picture9;
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(picture->isVisible());
        expectSceneAndSubtitles(main, screen, QRect(picture->mapToGlobal(QPoint(0, 0)), picture->size()));
    }
}

} // namespace

int main(int argc, char **argv)
{
    return runVideoTestsOnXvfb(argc, argv, [] {
        // Real pictures on the X server; no sound anywhere.
        MediaOutputs outputs = MediaOutputs::nullOutputs();
        outputs.mpvVideo = QStringLiteral("x11");
        outputs.gstVideo = QStringLiteral("ximagesink");
        MediaOutputs::setDefaults(outputs);
    });
}
