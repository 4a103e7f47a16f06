// The program as a user starts it on a machine without a sound device and without a
// session bus (as a CI machine is): the lesson plays on silently in real time, the user is
// told once, SIGTERM ends it as its exit does, and no process it started is left running;
// started into the video lesson on an X server, it ends cleanly however it is quit.
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "library/book_catalogue.h"
#include "library/book_tree_model.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "platform/x_errors.h"
#include "platform/sound_output.h"

#include "demo_folder.h"
#include "no_sound_device.h"
#include "x_server.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <csignal>
#include <ostream>
#include <sys/types.h>

namespace {

// How long the program may take to start and open the lesson sound (a sanitized build on
// a busy machine is slow), and how long it then runs before it is ended: the first
// sentence's two plays and pauses, with room to spare. The demo's sentences last about
// two seconds.
constexpr int StartMs = 90000;
constexpr int RunMs = 20000;

// The processes whose environment holds `marker`, as "pid: command line".
QStringList processesMarked(const QByteArray &marker)
{
    QStringList found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(entry));
        if (!environ.open(QIODevice::ReadOnly) || !environ.readAll().split('\0').contains(marker))
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        const QByteArray command = cmdline.open(QIODevice::ReadOnly) ? cmdline.readAll().replace('\0', ' ') : QByteArray();
        found.append(entry + QStringLiteral(": ") + QString::fromLocal8Bit(command));
    }
    return found;
}

// The marked processes still there after a grace time for those on their way out.
QStringList processesLeft(const QByteArray &marker)
{
    QElapsedTimer clock;
    clock.start();
    QStringList left = processesMarked(marker);
    while (!left.isEmpty() && clock.elapsed() < 3000) {
        QTest::qWait(100);
        left = processesMarked(marker);
    }
    return left;
}

void killAll(const QStringList &processes)
{
    for (const QString &process : processes)
        ::kill(pid_t(process.section(u':', 0, 0).toLongLong()), SIGKILL);
}

} // namespace

// Each engine: the default one (mpv) and the backup one (GStreamer).
struct EngineRow
{
    const char *name;
    const char *playEngine; // the settings field PlayEngine
};

std::ostream &operator<<(std::ostream &out, const EngineRow &row)
{
    return out << row.name;
}

class NoSoundDevice : public ::testing::TestWithParam<EngineRow>
{
};

INSTANTIATE_TEST_SUITE_P(Engines, NoSoundDevice,
                         ::testing::Values(EngineRow{"DefaultEngine", "2"}, EngineRow{"BackupEngine", "1"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(NoSoundDevice, LessonPlaysOnSilentlyAndEndsCleanlyOnSigterm)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString home = tmp.filePath(QStringLiteral("home"));
    DemoFolder::makeHome(home, DemoFolder::Sound::Link);
    if (testing::Test::HasFatalFailure())
        return;
    const QString setFile = home + QStringLiteral("/SETTING/SetFile.dat");
    SettingsText settings = SettingsText::read(setFile);
    // Sentence study, each sentence played twice with a pause of a second between the
    // plays, then on to the next sentence by itself.
    settings.setField(SettingsField::ModeIndex, QStringLiteral("2"));
    settings.setField(SettingsField::SenReadCount, QStringLiteral("2"));
    settings.setField(SettingsField::Timer3Interval, QStringLiteral("1000"));
    settings.setField(SettingsField::PlayMode, QStringLiteral("1"));
    settings.setField(SettingsField::PlayEngine, QString::fromLatin1(GetParam().playEngine));
    ASSERT_TRUE(FileIo::writePlainText(setFile, settings.toText()));

    // No sound device even on a machine that has one, and no display.
    const Soundless::Environment soundless = Soundless::environment(tmp.path());
    ASSERT_FALSE(soundless.set.isEmpty());
    const QByteArray markerValue = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    const QByteArray marker = "QUORLEN_TEST_MARKER=" + markerValue;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QUORLEN_MEDIA_OUTPUT", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    Soundless::apply(soundless, env);
    env.insert(QStringLiteral("QUORLEN_HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QUORLEN_TEST_MARKER"), QString::fromLatin1(markerValue));

    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(tmp.path());
    program.start(QStringLiteral(QUORLEN_EXECUTABLE), {});
    ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();

    // The notice comes as the lesson player opens its sound output: the lesson plays.
    QString earlyOutput;
    QElapsedTimer clock;
    clock.start();
    while (!earlyOutput.contains(SoundOutput::missingMessage()) && program.state() == QProcess::Running
           && clock.elapsed() < StartMs) {
        program.waitForReadyRead(200);
        earlyOutput += QString::fromLocal8Bit(program.readAllStandardError());
    }
    const bool endedEarly = program.waitForFinished(RunMs);
    earlyOutput += QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_FALSE(endedEarly) << "the program ended by itself:\n" << earlyOutput.toStdString();
    if (!endedEarly) {
        ::kill(pid_t(program.processId()), SIGTERM);
        EXPECT_TRUE(program.waitForFinished(30000)) << "SIGTERM did not end the program";
    }
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(5000);
    }
    const QString errors = earlyOutput + QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << errors.toStdString();

    // Told once, in Chinese, and played on: the exit wrote a sentence past the first.
    EXPECT_EQ(errors.count(SoundOutput::missingMessage()), 1) << errors.toStdString();
    bool written = false;
    const SettingsText saved = SettingsText::read(setFile, {}, &written);
    EXPECT_TRUE(written);
    EXPECT_GE(saved.field(SettingsField::SavedSen).toInt(), 2) << "the lesson stood on sentence 1";
    EXPECT_EQ(saved.field(SettingsField::PlayEngine), QString::fromLatin1(GetParam().playEngine));

    const QStringList left = processesLeft(marker);
    killAll(left);
    EXPECT_TRUE(left.isEmpty()) << "left running: " << left.join(QStringLiteral("; ")).toStdString();
}

namespace {

// How the learner ends the program.
enum class Quit { Sigterm, ExitButton, WindowManagerClose };

// One quit from the video lesson, with the lesson's engine, on an X server with or without
// a window manager.
struct QuitRow
{
    const char *name;
    const char *playEngine;
    Quit quit;
    bool windowManager;
};

std::ostream &operator<<(std::ostream &out, const QuitRow &row)
{
    return out << row.name;
}

// The tree node of lesson `lesson` of `book` in the tree the program builds from the
// folder's catalogue (the categorised tree or the flat list, as settings field 46 says).
int lessonNode(const QString &home, const QString &book, int lesson, const QString &treeStyle)
{
    ProgramFolder::setRoot(home);
    LibraryState state;
    BookTreeModel tree(state);
    if (treeStyle == u"1")
        dmn(tree);
    else
        dmh(tree);
    ProgramFolder::setRoot(QString());
    for (int n = 1; n <= tree.count(); ++n)
        if (tree.text(n) == book && BookTreeModel::isBookKind(tree.node(n).kind))
            return n + lesson;
    return 0;
}

// xdotool on the test's X server: its output, lines without blanks at the ends.
QStringList xdotool(const QString &display, const QStringList &args)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral("xdotool"), args);
    tool.waitForFinished(10000);
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// The program's main window: the largest window of the process titled "Quorlen".
QString mainWindowOf(const QString &display, qint64 pid, QRect *geometry)
{
    QString best;
    for (const QString &id : xdotool(display, {QStringLiteral("search"), QStringLiteral("--pid"), QString::number(pid),
                                               QStringLiteral("--name"), QStringLiteral("^Quorlen$")})) {
        QRect place;
        for (const QString &line : xdotool(display, {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id})) {
            const QString value = line.section(u'=', 1);
            if (line.startsWith(u"X="))
                place.moveLeft(value.toInt());
            else if (line.startsWith(u"Y="))
                place.moveTop(value.toInt());
            else if (line.startsWith(u"WIDTH="))
                place.setWidth(value.toInt());
            else if (line.startsWith(u"HEIGHT="))
                place.setHeight(value.toInt());
        }
        if (place.width() * place.height() > geometry->width() * geometry->height()) {
            *geometry = place;
            best = id;
        }
    }
    return best;
}

} // namespace

class QuitFromVideoLesson : public ::testing::TestWithParam<QuitRow>
{
};

INSTANTIATE_TEST_SUITE_P(
    Ways, QuitFromVideoLesson,
    ::testing::Values(QuitRow{"Sigterm", "2", Quit::Sigterm, false},
                      QuitRow{"ExitButton", "2", Quit::ExitButton, false},
                      QuitRow{"ExitButtonUnderOpenbox", "2", Quit::ExitButton, true},
                      QuitRow{"OpenboxClose", "2", Quit::WindowManagerClose, true},
                      QuitRow{"OpenboxCloseBackupEngine", "1", Quit::WindowManagerClose, true}),
    [](const auto &info) { return std::string(info.param.name); });

// Started straight into the video lesson on an X server (Xvfb) with the program's own
// outputs and no sound device: however it is ended, the exit writes the settings, no X
// error is printed, and the exit status is 0.
TEST_P(QuitFromVideoLesson, EndsWithStatusZeroAndTheSettingsWritten)
{
    const QuitRow &row = GetParam();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString home = tmp.filePath(QStringLiteral("home"));
    DemoFolder::makeHome(home, DemoFolder::Sound::Link);
    if (testing::Test::HasFatalFailure())
        return;
    const QString setFile = home + QStringLiteral("/SETTING/SetFile.dat");
    SettingsText settings = SettingsText::read(setFile);
    const int node = lessonNode(home, QStringLiteral("情景英语视频教程"), 1, settings.field(SettingsField::TreeStyle));
    ASSERT_GT(node, 0);
    settings.setField(SettingsField::NodeIndex, QString::number(node));
    settings.setField(SettingsField::SavedSen, QStringLiteral("2"));
    settings.setField(SettingsField::ModeIndex, QStringLiteral("5"));
    settings.setField(SettingsField::PlayEngine, QString::fromLatin1(row.playEngine));
    settings.setField(SettingsField::StartCount, QStringLiteral("7"));
    ASSERT_TRUE(FileIo::writePlainText(setFile, settings.toText()));

    QString display;
    const pid_t xvfb = XServer::startXvfb(&display, "1280x1024x24");
    ASSERT_GT(xvfb, 0) << "Xvfb did not start";
    pid_t openbox = 0;
    if (row.windowManager) {
        const QByteArray before = qgetenv("DISPLAY");
        qputenv("DISPLAY", display.toLatin1());
        openbox = XServer::startOpenbox();
        qputenv("DISPLAY", before);
    }
    const auto stopServers = qScopeGuard([&] {
        XServer::stop(openbox);
        XServer::stop(xvfb);
    });
    ASSERT_TRUE(!row.windowManager || openbox > 0) << "openbox did not start";

    const Soundless::Environment soundless = Soundless::environment(tmp.path());
    ASSERT_FALSE(soundless.set.isEmpty());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QUORLEN_MEDIA_OUTPUT", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    Soundless::apply(soundless, env);
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QUORLEN_HOME"), home);
    // libxkbcommon-x11 reads strings that the address checker's strict checks take for
    // overflows (as XServer::runWithoutStrictStringChecks says).
    env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":strict_string_checks=0"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(tmp.path());
    program.start(QStringLiteral(QUORLEN_EXECUTABLE), {});
    ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();
    const auto stopProgram = qScopeGuard([&] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    });

    // The lesson plays: the no-sound notice is up, and under the default engine its video
    // output has made its window in the player window.
    QString output;
    const auto shown = [&](const QStringList &search) { return !xdotool(display, search).isEmpty(); };
    const QStringList notice{QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^提示$")};
    const QStringList videoOutput{QStringLiteral("search"), QStringLiteral("--class"), QStringLiteral("^mpv$")};
    QElapsedTimer clock;
    clock.start();
    while (program.state() == QProcess::Running && clock.elapsed() < StartMs
           && !(shown(notice) && (row.playEngine != QByteArrayView("2") || shown(videoOutput)))) {
        program.waitForReadyRead(300);
        output += QString::fromLocal8Bit(program.readAllStandardError());
    }
    ASSERT_EQ(program.state(), QProcess::Running) << output.toStdString();
    ASSERT_TRUE(shown(notice)) << "the lesson did not open its sound output\n" << output.toStdString();
    ASSERT_TRUE(row.playEngine != QByteArrayView("2") || shown(videoOutput)) << "no video output\n" << output.toStdString();
    QTest::qWait(2000);
    // The notice is window-modal: closed first, so that the main window takes the press.
    for (const QString &box : xdotool(display, notice))
        xdotool(display, {QStringLiteral("key"), QStringLiteral("--window"), box, QStringLiteral("Return")});
    QTest::qWait(500);

    QRect place;
    const QString window = mainWindowOf(display, program.processId(), &place);
    switch (row.quit) {
    case Quit::Sigterm:
        ::kill(pid_t(program.processId()), SIGTERM);
        break;
    case Quit::ExitButton:
        // The window's own "×" stands in its top right corner.
        ASSERT_FALSE(window.isEmpty());
        xdotool(display, {QStringLiteral("mousemove"), QString::number(place.right() - 12), QString::number(place.top() + 8),
                          QStringLiteral("click"), QStringLiteral("1")});
        break;
    case Quit::WindowManagerClose: {
        ASSERT_FALSE(window.isEmpty());
        QProcess wmctrl;
        QProcessEnvironment wmEnv = QProcessEnvironment::systemEnvironment();
        wmEnv.insert(QStringLiteral("DISPLAY"), display);
        wmctrl.setProcessEnvironment(wmEnv);
        wmctrl.start(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), window});
        wmctrl.waitForFinished(10000);
        break;
    }
    }
    EXPECT_TRUE(program.waitForFinished(30000)) << "the program did not end";
    output += QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << output.toStdString();
    // Xlib's default report (and its end of the process), its report of the Qt objects
    // then destroyed on the video output's thread, and the program's own report: the
    // engines let go of their windows before the windows go, so there is no error.
    for (const QString &line : {QStringLiteral("X Error of failed request"), QStringLiteral("BadWindow"),
                                QStringLiteral("Timers cannot be stopped from another thread"),
                                QString::fromUtf8(XErrors::reportPrefix())})
        EXPECT_FALSE(output.contains(line)) << output.toStdString();

    // The exit wrote the settings: this start counted, the lesson and the mode as left.
    const SettingsText saved = SettingsText::read(setFile);
    EXPECT_EQ(saved.field(SettingsField::StartCount), QStringLiteral("8"));
    EXPECT_EQ(saved.field(SettingsField::NodeIndex), QString::number(node));
    EXPECT_EQ(saved.field(SettingsField::ModeIndex), QStringLiteral("5"));
    EXPECT_GE(saved.field(SettingsField::SavedSen).toInt(), 2);
}
