// The program started straight into the video lesson's 视频播放 on a machine without a sound
// device, as a user starts it, on a real X server (Xvfb, started by this test): without a
// window manager and under openbox, at the normal size and maximised. The no-sound "提示"
// box stands above the video windows and Return closes it; the scene and the subtitle show
// with the box up, after it is closed, after a click on the main window and after a
// maximise and a restore by the window manager; the video and subtitle windows are the
// main window's own (transient for it), above it. Run again at 144 dots per inch.
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "platform/file_io.h"

#include "demo_folder.h"
#include "video_screen.h"
#include "video_x_main.h"
#include "x_server.h"
#include "x_windows.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>
#include <ostream>

using namespace Qt::StringLiterals;
using XWindows::TopWindow;

namespace {

// A sanitized build on a busy machine takes its time to start and to open the video.
constexpr int StartMs = 90000;

struct Row
{
    const char *name;
    bool openbox;
    bool maximised;
};

std::ostream &operator<<(std::ostream &out, const Row &row)
{
    return out << row.name;
}

// The program's windows on the screen, found by what the X server tells of them: the main
// window (transient for nobody, the largest), the box titled "提示", and the two windows
// transient for the main window, the subtitle strip being the lower one along the video's
// bottom edge.
struct ProgramWindows
{
    std::optional<TopWindow> main, box, video, strip;
};

ProgramWindows programWindows(XWindows::Server &x)
{
    ProgramWindows found;
    const std::vector<TopWindow> windows = x.stacking();
    for (const TopWindow &w : windows)
        if (w.viewable && !w.transientFor
            && (!found.main || w.rect.width() * w.rect.height() > found.main->rect.width() * found.main->rect.height()))
            found.main = w;
    if (!found.main)
        return found;
    for (const TopWindow &w : windows) {
        if (!w.viewable || w.transientFor != found.main->client)
            continue;
        if (w.name.contains(u"提示"_s))
            found.box = w;
        else if (!found.video || w.rect.height() > found.video->rect.height())
            found.video = w;
    }
    for (const TopWindow &w : windows)
        if (w.viewable && w.transientFor == found.main->client && found.video && w.client != found.video->client
            && !w.name.contains(u"提示"_s) && w.rect.bottom() == found.video->rect.bottom())
            found.strip = w;
    return found;
}

// The windows, the topmost first, for a failure's message.
QString describe(XWindows::Server &x)
{
    QStringList lines;
    for (const TopWindow &w : x.stacking())
        if (w.viewable)
            lines << QStringLiteral("%1 \"%2\" %3,%4 %5x%6 transient for %7")
                         .arg(w.client, 0, 16).arg(w.name).arg(w.rect.x()).arg(w.rect.y()).arg(w.rect.width())
                         .arg(w.rect.height()).arg(w.transientFor, 0, 16);
    return lines.join(u"; "_s);
}

class VideoWindows : public ::testing::TestWithParam<Row>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        if (GetParam().openbox) {
            m_openbox = XServer::startOpenbox();
            ASSERT_GT(m_openbox, 0) << "openbox could not be started";
        }
    }
    void TearDown() override
    {
        if (m_program.state() != QProcess::NotRunning) {
            ::kill(pid_t(m_program.processId()), SIGTERM);
            if (!m_program.waitForFinished(30000)) {
                m_program.kill();
                m_program.waitForFinished(5000);
            }
        }
        XServer::stop(m_openbox);
    }

    // The program on a copy of the demo folder, in 情景英语视频教程 in 视频播放, with no sound
    // device to open: no PipeWire or PulseAudio socket, ALSA without devices, no bus.
    void startProgram()
    {
        const QString home = m_tmp.filePath(u"home"_s);
        DemoFolder::makeHome(home, DemoFolder::Sound::Link);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        const QString setFile = home + u"/SETTING/SetFile.dat"_s;
        SettingsText settings = SettingsText::read(setFile);
        settings.setField(SettingsField::NodeIndex, u"4"_s);
        settings.setField(SettingsField::SavedSen, u"1"_s);
        settings.setField(SettingsField::ModeIndex, u"5"_s);
        settings.setField(SettingsField::WindowsMode, GetParam().maximised ? u"1"_s : u"0"_s);
        settings.setField(SettingsField::PlayEngine, u"2"_s);
        ASSERT_TRUE(FileIo::writePlainText(setFile, settings.toText()));

        const QString runtime = m_tmp.filePath(u"runtime"_s);
        ASSERT_TRUE(QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString alsaConfig = m_tmp.filePath(u"asound.conf"_s);
        QFile empty(alsaConfig);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        empty.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"QUORLEN_MEDIA_OUTPUT", "DBUS_SESSION_BUS_ADDRESS", "PULSE_SERVER", "PULSE_RUNTIME_PATH",
                                 "PIPEWIRE_REMOTE", "PIPEWIRE_RUNTIME_DIR", "WAYLAND_DISPLAY", "QUORLEN_SCREEN_TEST_CHILD"})
            env.remove(QString::fromLatin1(name));
        env.insert(u"QUORLEN_HOME"_s, home);
        env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        env.insert(u"XDG_RUNTIME_DIR"_s, runtime);
        env.insert(u"ALSA_CONFIG_PATH"_s, alsaConfig);
        m_program.setProcessEnvironment(env);
        m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_program.setWorkingDirectory(m_tmp.path());
        m_program.start(QStringLiteral(QUORLEN_EXECUTABLE), {});
        ASSERT_TRUE(m_program.waitForStarted(10000)) << m_program.errorString().toStdString();
    }

    // The windows once `ready` holds of them (within `ms`).
    ProgramWindows waitForWindows(const std::function<bool(const ProgramWindows &)> &ready, int ms)
    {
        ProgramWindows windows;
        QTest::qWaitFor([&] {
            windows = programWindows(m_x);
            return ready(windows) || m_program.state() != QProcess::Running;
        }, ms);
        return windows;
    }

    // The scene over the video window, away from the box and the strip, and white letters
    // on the strip; the two over the main window. Within a few seconds, as a picture takes
    // its time after a change.
    void expectSceneAndSubtitle(const char *what)
    {
        SCOPED_TRACE(what);
        double scene = 0, letters = 0;
        bool onTop = false;
        ProgramWindows w;
        QTest::qWaitFor([&] {
            w = programWindows(m_x);
            if (!w.video || !w.strip)
                return false;
            const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            const QRect video = w.video->rect, strip = w.strip->rect;
            QRect picture(video.left() + video.width() / 3, video.top() + 4, video.width() / 3,
                          strip.top() - 4 - (video.top() + 4));
            if (w.box && w.box->rect.intersects(picture))
                picture.setTop(std::max(picture.top(), w.box->rect.bottom() + 4));
            scene = VideoScreen::sceneShare(screen, picture);
            letters = VideoScreen::share(screen, strip, Qt::white, 30);
            const auto top = m_x.topmostOver(picture);
            onTop = top && top->client == w.video->client;
            return scene > 0.5 && letters > 0.01 && onTop;
        }, 8000);
        ASSERT_TRUE(w.video && w.strip) << "the video and subtitle windows, transient for the main window";
        EXPECT_GT(scene, 0.5) << "the scene over the video";
        EXPECT_GT(letters, 0.01) << "white subtitle letters";
        EXPECT_TRUE(onTop) << "the video window over the main window";
        EXPECT_TRUE(m_x.above(w.strip->client, w.video->client)) << "the subtitle strip over the video";
    }

    QTemporaryDir m_tmp;
    QProcess m_program;
    XWindows::Server m_x;
    pid_t m_openbox = 0;
};

INSTANTIATE_TEST_SUITE_P(Starts, VideoWindows,
                         ::testing::Values(Row{"NoWindowManager", false, false}, Row{"Openbox", true, false},
                                           Row{"OpenboxMaximised", true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(VideoWindows, TheNoSoundBoxStandsOverTheVideoAndTheVideoStaysOverTheWindow)
{
    ASSERT_TRUE(m_x.ok());
    ASSERT_NO_FATAL_FAILURE(startProgram());

    // The box, the topmost window over its whole place, with the video windows up.
    ProgramWindows w = waitForWindows([](const ProgramWindows &w) { return w.box && w.video && w.strip; }, StartMs);
    ASSERT_TRUE(w.box) << "no 提示 box among " << describe(m_x).toStdString();
    QTest::qWait(3000); // the start-up's deferred placements of the video have run
    w = programWindows(m_x);
    ASSERT_TRUE(w.box);
    const auto over = m_x.topmostOver(w.box->rect);
    ASSERT_TRUE(over);
    EXPECT_EQ(over->client, w.box->client) << "the 提示 box under " << over->name.toStdString();
    ASSERT_NO_FATAL_FAILURE(expectSceneAndSubtitle("with the box up"));

    // Return closes it.
    ASSERT_TRUE(XServer::succeeds("xdotool", {"key", "Return"}));
    w = waitForWindows([](const ProgramWindows &w) { return !w.box; }, 5000);
    EXPECT_FALSE(w.box) << "Return did not close the box";
    ASSERT_NO_FATAL_FAILURE(expectSceneAndSubtitle("the box closed"));

    // A click on the main window, on the book tree beside the video.
    ASSERT_TRUE(w.main);
    const QPoint tree(w.main->rect.left() + w.main->rect.width() / 16, w.main->rect.center().y());
    ASSERT_TRUE(XServer::succeeds("xdotool", {"mousemove", QByteArray::number(tree.x()), QByteArray::number(tree.y()),
                                              "click", "1"}));
    QTest::qWait(1500);
    ASSERT_NO_FATAL_FAILURE(expectSceneAndSubtitle("a click on the main window"));

    // Maximised and restored by the window manager (restored and maximised again).
    if (GetParam().openbox) {
        const QByteArray id = QByteArray::number(w.main->client);
        const QList<QByteArray> steps = GetParam().maximised
                                            ? QList<QByteArray>{"remove,maximized_vert,maximized_horz", "add,maximized_vert,maximized_horz"}
                                            : QList<QByteArray>{"add,maximized_vert,maximized_horz", "remove,maximized_vert,maximized_horz"};
        for (const QByteArray &step : steps) {
            SCOPED_TRACE(step.toStdString());
            ASSERT_TRUE(XServer::succeeds("wmctrl", {"-i", "-r", id, "-b", step}));
            QTest::qWait(3000);
            ASSERT_NO_FATAL_FAILURE(expectSceneAndSubtitle("after the window manager's change"));
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    return runVideoTestsOnXvfb(argc, argv, [] {});
}
