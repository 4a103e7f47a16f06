// The program as a user starts it on a machine without a sound device and without a
// session bus (as a CI machine is): the lesson plays on silently in real time, the user is
// told once, SIGTERM ends it as its exit does, and no process it started is left running.
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "platform/file_io.h"
#include "platform/sound_output.h"

#include "demo_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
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

    // No sound device even on a machine that has one: no PipeWire or PulseAudio socket in
    // the runtime folder, an ALSA configuration without devices, no session bus, no display.
    const QString runtime = tmp.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString alsaConfig = tmp.filePath(QStringLiteral("asound.conf"));
    {
        QFile empty(alsaConfig);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    const QByteArray markerValue = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    const QByteArray marker = "QUORLEN_TEST_MARKER=" + markerValue;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QUORLEN_MEDIA_OUTPUT", "DBUS_SESSION_BUS_ADDRESS", "PULSE_SERVER", "PULSE_RUNTIME_PATH",
                             "PIPEWIRE_REMOTE", "PIPEWIRE_RUNTIME_DIR", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("QUORLEN_HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("ALSA_CONFIG_PATH"), alsaConfig);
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
