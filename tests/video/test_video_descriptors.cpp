// The video on a real X server without direct rendering (Xvfb, started by this test), as on
// a virtual machine or a remote desktop: the learner's round trip from the video lesson to
// a sound lesson and back, and "默认引擎" pressed while the video plays, each driven by
// presses where the controls stand. The process's descriptor 0 stays on the /dev/null the
// program put there, no round leaves a pipe open, the lesson's video stays open, and the
// picture and the subtitle show the sentence being played. libmpv alone, made with the
// program's options, leaves a descriptor held on 0 open however often its video output
// is made, with the output list of this display and with the GPU output first.
#include "playback/repeat_loop_fixture.h"
#include "video_book_node.h"
#include "video_screen.h"
#include "video_x_main.h"

#include "book_tree_press.h"
#include "exercises/panel_messages.h"
#include "fulltext/fulltext_labels.h"
#include "lesson/lesson_view.h"
#include "menu_press.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "platform/media_engine.h"
#include "platform/mpv_engine.h"
#include "platform/native_video_window.h"
#include "platform/standard_streams.h"
#include "screen_press.h"
#include "video/subtitle_strip.h"
#include "video/video.h"
#include "video/video_form.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString VideoBook = u"情景英语视频教程"_s;
const QString SoundBook = u"日常口语入门"_s;

// The open file that descriptor 0 is, told apart from every other: its device and inode.
struct HeldFile
{
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const HeldFile &) const = default;
};

std::optional<HeldFile> descriptorZero()
{
    struct stat st {};
    if (fstat(STDIN_FILENO, &st) != 0)
        return std::nullopt;
    return HeldFile{st.st_dev, st.st_ino};
}

std::optional<HeldFile> devNull()
{
    struct stat st {};
    if (stat("/dev/null", &st) != 0)
        return std::nullopt;
    return HeldFile{st.st_dev, st.st_ino};
}

// The pipes this process holds open.
int openPipes()
{
    int pipes = 0;
    for (const QString &fd : QDir(u"/proc/self/fd"_s).entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        const QByteArray link = QByteArrayLiteral("/proc/self/fd/") + fd.toLatin1();
        if (readlink(link.constData(), target, sizeof target - 1) > 0 && QByteArray(target).startsWith("pipe:"))
            ++pipes;
    }
    return pipes;
}

// Mesa's drivers, which the GPU output loads and unloads again when it ends, kept loaded:
// the leak check then names them in what they leave behind (their own caches, tests/lsan.supp).
void keepGraphicsDriversLoaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *) {
            const QByteArray name(info->dlpi_name);
            if (name.contains("_dri.so") || name.contains("libEGL_mesa") || name.contains("libLLVM"))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

} // namespace

namespace {

// The main window over a copy of the demo folder, on the X server, its players on the
// outputs this display gets (without sound).
class VideoDescriptorsTest : public DemoFolderTest
{
protected:
    void SetUp() override
    {
        DemoFolderTest::SetUp();
        m_held = descriptorZero();
        ASSERT_TRUE(m_held && m_held == devNull()) << "descriptor 0 held on /dev/null, as the program holds it";
    }
    void TearDown() override
    {
        closeMessages();
        DemoFolderTest::TearDown();
    }

    Form1 &startShown()
    {
        Form1 &main = start();
        main.show();
        QApplication::setActiveWindow(&main);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
        main.StartCount = 5; // no beginner tips
        main.form2().AutoNextLesson->setChecked(false);
        closeMessages();
        return main;
    }

    // Descriptor 0 is still the /dev/null it was at the start, and the round opened no
    // pipe that the first round did not leave.
    void expectDescriptorsKept(int round, const char *what)
    {
        EXPECT_EQ(descriptorZero(), m_held) << what << ": descriptor 0 was closed or replaced";
        const int pipes = openPipes();
        if (round == 1)
            m_pipes = pipes;
        else
            EXPECT_LE(pipes, m_pipes) << what << ": round " << round << " left pipes open";
    }

    // The lesson's row of the book tree pressed where it stands.
    void pressLesson(const QString &book, int lesson)
    {
        const int node = bookNode(m(), book);
        ASSERT_GT(node, 0) << book.toStdString();
        ASSERT_NO_FATAL_FAILURE(BookTreePress::click(*m().TreeView1, node + lesson));
        ASSERT_TRUE(waitFor([&] { return m().CurrentBook == book && m().LessonIndex == lesson; }, 5000))
            << "the tree opened " << book.toStdString() << " " << lesson;
        closeMessages();
    }

    void pressTab(StudyMode mode)
    {
        ImageButton *button = m().form2().modeSwitch().tabs().TabImage(int(mode));
        ASSERT_TRUE(button && button->isVisible());
        ASSERT_EQ(ScreenPress::click(*button), button) << "the tab is there to press";
        ASSERT_TRUE(waitFor([&] { return m().mode() == mode; }, 3000)) << "the tab opened its mode";
        closeMessages();
    }

    static void press(ImageButton *button)
    {
        ASSERT_TRUE(button && button->isVisible());
        ASSERT_EQ(ScreenPress::click(*button), button) << "the button is there to press";
    }

    bool videoOpen()
    {
        const QString file = QFileInfo(m().playback().lessonPlayer().path()).canonicalFilePath();
        return file == QFileInfo(home + u"/Sound/"_s + VideoBook + u"/1.wmv"_s).canonicalFilePath();
    }

    // The current sentence playing, well inside its time: the video panel's picture shows
    // its scene and the subtitle strip its words.
    void expectPictureAndSubtitleOnSentence(const char *what)
    {
        MediaEngine &player = m().playback().lessonPlayer();
        const int f = m().f;
        const double start = m().S1.toDouble(), end = m().S2.toDouble();
        ASSERT_TRUE(waitFor([&] { return player.position() >= start + 0.4; }, 5000))
            << what << ": sentence " << f << " does not play";
        ASSERT_LT(player.position(), end) << what;
        ASSERT_EQ(m().f, f) << what;
        const QImage screen = m().screen()->grabWindow(0).toImage();
        const QRect picture = m().video().videoForm().geometry();
        Form15 &strip = m().video().subtitleStrip();
        const QRect above(picture.left(), picture.top(), picture.width(), std::max(1, strip.y() - picture.top()));
        EXPECT_GT(VideoScreen::share(screen, above, VideoScreen::sceneColour(f), 24), 0.5)
            << what << ": the picture is not sentence " << f << "'s";
        QString words;
        for (int i = 1; i <= strip.wordCount; ++i)
            words += strip.Label1(i).text();
        EXPECT_EQ(words.remove(u' '), LessonView::englishText(m().BasicLabel.record(f)).remove(u' '))
            << what << ": the subtitle is not sentence " << f << "'s";
    }

    // In the video panel: ▶, then 下一句, each showing the sentence it plays; paused after.
    void playAndStep(const char *what)
    {
        SCOPED_TRACE(what);
        ASSERT_NO_FATAL_FAILURE(pressTab(StudyMode::VideoPlay));
        ASSERT_NO_FATAL_FAILURE(press(m().video().VideoReadCommand));
        ASSERT_NO_FATAL_FAILURE(expectPictureAndSubtitleOnSentence("▶"));
        const int next = m().f + 1;
        ASSERT_NO_FATAL_FAILURE(press(m().video().VideoNextCommand));
        ASSERT_TRUE(waitFor([&] { return m().f == next; }, 3000)) << "下一句 moved nothing";
        ASSERT_NO_FATAL_FAILURE(expectPictureAndSubtitleOnSentence("下一句"));
        if (m().video().VideoPauseCommand->isVisible())
            ASSERT_NO_FATAL_FAILURE(press(m().video().VideoPauseCommand));
        m().playback().VoicePause();
    }

    std::optional<HeldFile> m_held;
    int m_pipes = 0;
};

// 视频播放 in the video lesson, 全文浏览, a lesson without video, the video lesson again and
// 视频播放 with ▶: each time the video output is made anew.
TEST_F(VideoDescriptorsTest, RoundTripsThroughASoundLessonKeepTheVideo)
{
    startShown();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(pressLesson(VideoBook, 1));
        ASSERT_NO_FATAL_FAILURE(pressTab(StudyMode::VideoPlay));
        ASSERT_NO_FATAL_FAILURE(pressTab(StudyMode::FullText));
        ASSERT_NO_FATAL_FAILURE(pressLesson(SoundBook, 1));
        ASSERT_NO_FATAL_FAILURE(pressLesson(VideoBook, 1));
        ASSERT_TRUE(videoOpen());
        ASSERT_NO_FATAL_FAILURE(playAndStep("the video lesson again"));
        EXPECT_TRUE(videoOpen());
        ASSERT_NO_FATAL_FAILURE(pressTab(StudyMode::FullText));
        expectDescriptorsKept(round, "the round trip");
    }
}

// "设置 > 语音选项 > 真人语音引擎" and "默认引擎" on its panel while a sentence of the video
// lesson plays in the video area of the full text: the check leaves the playing video alone.
TEST_F(VideoDescriptorsTest, TheDefaultEngineCheckedWhileTheVideoPlaysLeavesIt)
{
    startShown();
    ASSERT_NO_FATAL_FAILURE(pressLesson(VideoBook, 1));
    MediaEngine &player = m().playback().lessonPlayer();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        RowLabel &word = *FullTextLabels::sentences(m()).at(1).at(0);
        ASSERT_EQ(ScreenPress::click(word), &word) << "sentence 2 is there to press";
        ASSERT_TRUE(waitFor([&] { return m().f == 2 && player.playState() == MediaEngine::PlayState::Playing; }, 3000));
        const QPoint gear = m().mapToGlobal(QPoint(m().width() - 220, m().height() / 4));
        ASSERT_NO_FATAL_FAILURE(MenuPress::choose(*m().form2().AllModeSet, u"语音选项"_s, u"真人语音引擎"_s, gear));
        closeMessages();
        QWidget &panel = m().Picture7(12);
        QRadioButton *option = m().playback().Option4;
        ASSERT_TRUE(option && option->isVisible() && panel.isVisible());
        EXPECT_EQ(option->text(), u"默认引擎"_s);
        ASSERT_EQ(ScreenPress::click(*option), option) << "默认引擎 is there to press";
        ASSERT_TRUE(waitFor([&] { return panel.isHidden(); }, 10000)) << "the engine check did not end";
        EXPECT_TRUE(openMessages().isEmpty()) << openMessages().join(u'\n').toStdString();
        closeMessages();
        EXPECT_EQ(m().playback().PlayEngine, u"2"_s);
        EXPECT_TRUE(videoOpen());
        expectDescriptorsKept(round, "默认引擎");
    }
    ASSERT_NO_FATAL_FAILURE(playAndStep("after the checks"));
    EXPECT_EQ(descriptorZero(), m_held);
}

// libmpv without the window: each round a player made with the program's options opens the
// video into a window, a sound lesson, the video again, and is ended.
TEST(MpvAlone, KeepsADescriptorHeldOnZeroOpen)
{
    const QString demo = qEnvironmentVariable("QUORLEN_DEMO_DIR");
    const QString video = demo + u"/Sound/"_s + VideoBook + u"/1.wmv"_s;
    const QString sound = demo + u"/Sound/"_s + SoundBook + u"/1.mp3"_s;
    ASSERT_TRUE(QFileInfo::exists(video) && QFileInfo::exists(sound));
    const std::optional<HeldFile> held = descriptorZero();
    ASSERT_TRUE(held && held == devNull());

    const auto opened = [](MpvEngine &engine, const QString &file) {
        if (!engine.open(file))
            return false;
        return QTest::qWaitFor([&] { return engine.playState() != MediaEngine::PlayState::Transitioning; }, 5000)
               && engine.playState() != MediaEngine::PlayState::Undefined;
    };
    for (const QString &list : {MediaOutputs::desktopVideo(), u"gpu,x11"_s}) {
        SCOPED_TRACE(list.toStdString());
        QWidget window;
        window.resize(320, 240);
        window.setAttribute(Qt::WA_NativeWindow);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        MediaOutputs outputs = MediaOutputs::nullOutputs();
        outputs.mpvVideo = list;
        int pipes = 0;
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(round);
            {
                MpvEngine engine(outputs);
                engine.setVideoWindow(window.winId());
                ASSERT_TRUE(opened(engine, video)) << engine.lastError().toStdString();
                keepGraphicsDriversLoaded();
                engine.play();
                ASSERT_TRUE(QTest::qWaitFor([&] { return engine.position() > 0.3; }, 5000));
                ASSERT_TRUE(opened(engine, sound)) << engine.lastError().toStdString();
                ASSERT_TRUE(opened(engine, video)) << engine.lastError().toStdString();
                engine.play();
                ASSERT_TRUE(QTest::qWaitFor([&] { return engine.position() > 0.3; }, 5000));
            }
            EXPECT_EQ(descriptorZero(), held) << "descriptor 0 was closed or replaced";
            if (round == 1)
                pipes = openPipes();
            else
                EXPECT_LE(openPipes(), pipes) << "the round left pipes open";
        }
    }
}

// mpv's GPU output is listed only where the X server renders directly; this Xvfb does not,
// so the program shows video through the X11 output here.
TEST(VideoOutput, TheGpuOutputOnlyWhereTheServerRendersDirectly)
{
    const struct
    {
        QStringList extensions;
        bool direct;
    } servers[] = {
        {{u"MIT-SHM"_s, u"GLX"_s, u"DRI3"_s, u"Present"_s}, true},
        {{u"GLX"_s, u"DRI2"_s}, true},
        {{u"GLX"_s, u"NV-GLX"_s, u"NV-CONTROL"_s}, true},
        {{u"MIT-SHM"_s, u"GLX"_s, u"XVideo"_s, u"Present"_s}, false},
        {{}, false},
    };
    for (const auto &server : servers)
        EXPECT_EQ(NativeVideoWindow::rendersDirectly(server.extensions), server.direct)
            << server.extensions.join(u' ').toStdString();
    EXPECT_EQ(NativeVideoWindow::rendersDirectly(), std::optional<bool>(false));
    EXPECT_EQ(MediaOutputs::desktopVideo(), u"x11"_s);
    EXPECT_EQ(MediaOutputs::defaults().mpvVideo, u"x11"_s) << "the defaults fitted to this display";
}

} // namespace

int main(int argc, char **argv)
{
    // As the program does first.
    StandardStreams::hold();
    return runVideoTestsOnXvfb(argc, argv, [] {
        // The program's outputs on this display, without sound.
        MediaOutputs outputs = MediaOutputs::nullOutputs();
        outputs.mpvVideo = MediaOutputs().mpvVideo;
        MediaOutputs::setDefaults(outputs);
        MediaOutputs::fitVideoToDisplay();
    });
}
