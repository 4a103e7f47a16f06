// The demo's video lesson drawn on a real X server (Xvfb, started by this test): under the
// default engine (mpv, vo x11) and the backup engine (GStreamer, ximagesink) the screen
// shows the current sentence's scene colour where the video lies, and the white letters of
// the subtitle strip over it. Under the backup engine the picture follows the sentence
// being played: after a start into the video lesson, and after a switch through ▶, 下一句,
// 上一句, continuous play and a sentence clicked in the full text. With
// QUORLEN_SCREEN_OUTPUTS=program the players take the program's own outputs on a machine
// without a sound device.
#include "playback/repeat_loop_fixture.h"
#include "video_book_node.h"
#include "video_screen.h"
#include "video_x_main.h"

#include "data/settings_fields.h"
#include "fulltext/fulltext_labels.h"
#include "exercises/panel_messages.h"
#include "menu_press.h"
#include "modes/mode_tabs.h"
#include "no_sound_device.h"
#include "screen_press.h"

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
#include <QTemporaryDir>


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

// The engines' displays: the media-player window, and the backup engine's Picture9 in the
// video mode and the floating box's Picture12 in the other modes. Each shows the scene of
// the sentence being played.
class PlayedSceneTest : public VideoScreenTest
{
protected:
    void TearDown() override
    {
        closeMessages();
        VideoScreenTest::TearDown();
    }

    QWidget &picture9() { return *m().video().Picture9; }
    QWidget &picture12() { return *m().video().Picture13->findChild<QWidget *>(QStringLiteral("Picture12")); }

    static void press(QWidget *control)
    {
        ASSERT_TRUE(control && control->isVisible());
        ASSERT_EQ(ScreenPress::click(*control), control) << "the control is there to press";
    }

    void pressTab(StudyMode mode)
    {
        ASSERT_NO_FATAL_FAILURE(press(m().form2().modeSwitch().tabs().TabImage(int(mode))));
        ASSERT_TRUE(waitFor([&] { return m().mode() == mode; }, 3000)) << "the tab opened its mode";
        closeMessages();
    }

    // Sentence `sentence` becomes current and plays, well inside its time: `display` shows
    // its scene.
    void expectScene(QWidget &display, int sentence, const char *what)
    {
        SCOPED_TRACE(what);
        MediaEngine &player = m().playback().lessonPlayer();
        ASSERT_TRUE(waitFor([&] { return m().f == sentence; }, 8000)) << "sentence " << sentence << " is not current";
        // Well inside: 0.4 s past its start, in the unit of the engine in use.
        const double start = m().S1.toDouble() + m().playback().fromSeconds(0.4), end = m().S2.toDouble();
        ASSERT_TRUE(waitFor([&] { return player.position() >= start && m().f == sentence; }, 8000))
            << "sentence " << sentence << " does not play: the player stands at " << player.position();
        ASSERT_LT(player.position(), end);
        ASSERT_TRUE(display.isVisible());
        const QImage screen = m().screen()->grabWindow(0).toImage();
        // The picture above the subtitle strip, where the strip lies over it.
        QRect place(display.mapToGlobal(QPoint(0, 0)), display.size());
        const Form15 &strip = m().video().subtitleStrip();
        if (strip.isVisible() && strip.geometry().intersects(place))
            place.setBottom(std::min(place.bottom(), strip.y() - 1));
        EXPECT_GT(share(screen, place.adjusted(2, 2, -2, -2), VideoScreen::sceneColour(sentence), 24), 0.5)
            << "the picture is not sentence " << sentence << "'s";
    }

    // The subtitle strip shows sentence `sentence`'s words.
    void expectSubtitle(int sentence)
    {
        Form15 &strip = m().video().subtitleStrip();
        ASSERT_TRUE(strip.isVisible());
        QString words;
        for (int i = 1; i <= strip.wordCount; ++i)
            words += strip.Label1(i).text();
        EXPECT_EQ(words.remove(u' '), LessonView::englishText(m().BasicLabel.record(sentence)).remove(u' '))
            << "the subtitle is not sentence " << sentence << "'s";
    }
};

// A start into the video lesson's third sentence in 视频播放, under either engine (settings
// field 34): the picture and the subtitle show that sentence, no lesson-end note stands
// there, and the picture follows continuous play into the next sentence.
TEST_F(PlayedSceneTest, StartIntoTheVideoLessonPlaysOnWithItsPicture)
{
    const int node = bookNode(start(), VideoBook) + 1;
    ASSERT_GT(node, 1);
    for (const bool backup : {true, false}) {
        SCOPED_TRACE(backup ? "backup engine" : "default engine");
        SettingsText settings = SettingsText::read(setFile());
        settings.setField(SettingsField::NodeIndex, QString::number(node));
        settings.setField(SettingsField::SavedSen, QStringLiteral("3"));
        settings.setField(SettingsField::ModeIndex, QStringLiteral("5"));
        settings.setField(SettingsField::PlayEngine, backup ? QStringLiteral("1") : QStringLiteral("2"));
        ASSERT_TRUE(FileIo::writePlainText(setFile(), settings.toText()));

        Form1 &main = DemoFormTest::start({.show = true});
        ASSERT_EQ(main.playback().backupEngine(), backup);
        ASSERT_EQ(main.CurrentBook, VideoBook);
        ASSERT_EQ(main.LessonIndex, 1);
        QWidget &picture = backup ? picture9() : static_cast<QWidget &>(main.video().videoForm());
        ASSERT_NO_FATAL_FAILURE(expectScene(picture, 3, "the sentence left"));
        ASSERT_NO_FATAL_FAILURE(expectSubtitle(3));
        EXPECT_TRUE(main.Picture7(15).isHidden()) << "the lesson-end note";
        ASSERT_NO_FATAL_FAILURE(expectScene(picture, 4, "continuous play"));
        ASSERT_NO_FATAL_FAILURE(expectSubtitle(4));
        EXPECT_TRUE(main.video().VideoPauseCommand->isVisible());
    }
}

// 备用引擎 chosen in 全文浏览 while the video lesson is open ("设置 > 语音选项 > 真人语音引擎"):
// a sentence clicked in the full text shows its scene in the floating box; in 视频播放 ▶ and
// continuous play, 下一句 and 上一句 show the scene of the sentence they play, and back in
// 全文浏览 the box takes the picture again.
TEST_F(PlayedSceneTest, AfterASwitchThePictureFollowsTheFullTextAndTheButtons)
{
    Form1 &main = DemoFolderTest::start();
    main.show();
    main.form2().AutoNextLesson->setChecked(false);
    openBookLesson(main, VideoBook, 1);
    closeMessages();
    ASSERT_EQ(main.mode(), StudyMode::FullText);
    const QPoint gear = main.mapToGlobal(QPoint(main.width() - 220, main.height() / 4));
    ASSERT_NO_FATAL_FAILURE(
        MenuPress::choose(*main.form2().AllModeSet, QStringLiteral("语音选项"), QStringLiteral("真人语音引擎"), gear));
    closeMessages();
    ASSERT_NO_FATAL_FAILURE(press(main.playback().Option3));
    ASSERT_TRUE(waitFor([&] { return main.playback().PlayEngine == QStringLiteral("1"); }, 10000));
    closeMessages();
    // The switch plays the first sentence once, in the floating box.
    ASSERT_NO_FATAL_FAILURE(expectScene(picture12(), 1, "the switch"));
    const auto clickSentence = [&](int n) {
        RowLabel &word = *FullTextLabels::sentences(main).at(n - 1).at(0);
        ASSERT_NO_FATAL_FAILURE(press(&word));
    };
    ASSERT_NO_FATAL_FAILURE(clickSentence(3));
    ASSERT_NO_FATAL_FAILURE(expectScene(picture12(), 3, "a sentence clicked in the full text"));
    ASSERT_TRUE(waitFor([&] { return !main.playback().ReadTimer.enabled(); }, 8000));

    ASSERT_NO_FATAL_FAILURE(pressTab(StudyMode::VideoPlay));
    // ▶ plays on from the end of the sentence played last.
    ASSERT_NO_FATAL_FAILURE(press(main.video().VideoReadCommand));
    ASSERT_NO_FATAL_FAILURE(expectScene(picture9(), 4, "▶"));
    ASSERT_NO_FATAL_FAILURE(expectScene(picture9(), 5, "continuous play"));
    ASSERT_NO_FATAL_FAILURE(press(main.video().VideoNextCommand));
    ASSERT_NO_FATAL_FAILURE(expectScene(picture9(), 6, "下一句"));
    ASSERT_NO_FATAL_FAILURE(press(main.video().VideoBackCommand));
    ASSERT_NO_FATAL_FAILURE(expectScene(picture9(), 5, "上一句"));

    ASSERT_NO_FATAL_FAILURE(pressTab(StudyMode::FullText));
    ASSERT_NO_FATAL_FAILURE(clickSentence(2));
    ASSERT_NO_FATAL_FAILURE(expectScene(picture12(), 2, "the full text again"));
}

} // namespace

int main(int argc, char **argv)
{
    XServer::runWithoutStrictStringChecks(argv);
    const bool programOutputs = qEnvironmentVariable("QUORLEN_SCREEN_OUTPUTS") == QLatin1String("program");
    QTemporaryDir soundless;
    if (programOutputs)
        Soundless::applyHere(Soundless::environment(soundless.path()));
    return runVideoTestsOnXvfb(argc, argv, [programOutputs] {
        if (programOutputs) {
            // The program's own outputs, the video output fitted to this display.
            MediaOutputs::fitVideoToDisplay();
            return;
        }
        // Real pictures on the X server; no sound anywhere.
        MediaOutputs outputs = MediaOutputs::nullOutputs();
        outputs.mpvVideo = QStringLiteral("x11");
        outputs.gstVideo = QStringLiteral("ximagesink");
        MediaOutputs::setDefaults(outputs);
    });
}
