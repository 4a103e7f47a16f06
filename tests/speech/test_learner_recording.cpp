// The learner's recording on the sentence panel of the running main window, recording a
// live test tone: "录音", "停止" and "您的读音" clicked, the wave file of each engine in its
// format and length, played to its end; no microphone; an engine change and a sentence
// change while recording.
#include "app/form1.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/effect_sound.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "platform/wave_pcm.h"
#include "playback/playback.h"
#include "speech/speech.h"

#include "demo_form.h"
#include "exercises/panel_messages.h"
#include "platform/sound_files.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

using SoundFiles::waitUntil;

namespace {

// The seconds of sound in a wave file of the given format.
double seconds(const QByteArray &wav, const WaveFormat &format)
{
    const qsizetype at = wav.indexOf("data");
    if (at < 0 || format.sampleRate <= 0)
        return 0;
    const double bytes = qFromLittleEndian<quint32>(wav.constData() + at + 4);
    return bytes / (format.sampleRate * format.channels * format.bitsPerSample / 8.0);
}

class LearnerRecordingTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        ASSERT_TRUE(settingsDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        qunsetenv("QUORLEN_CAPTURE_SOURCE");
        useDemo();
        start({.show = true, .quiet = true});
        closeMessages();
        openQuietly(StudyMode::SentenceStudy, QStringLiteral("日常口语入门"));
        closeMessages();
    }

    void TearDown() override
    {
        qunsetenv("QUORLEN_CAPTURE_SOURCE");
        DemoFormTest::TearDown();
    }

    ImageButton &button(const char *name) { return m().lesson().panels().button(QString::fromLatin1(name)); }
    void click(const char *name) { QTest::mouseClick(&button(name), Qt::LeftButton); }

    void storeFormat(int rate, int channels, int bits)
    {
        QSettings s(QStringLiteral("Quorlen"), QStringLiteral("AudioRecorder"));
        s.setValue(QStringLiteral("StartUp/Rate"), QString::number(rate));
        s.setValue(QStringLiteral("StartUp/Channels"), QString::number(channels));
        s.setValue(QStringLiteral("StartUp/Resolution"), QString::number(bits));
    }

    QTemporaryDir settingsDir;
};

} // namespace

TEST_F(LearnerRecordingTest, EachEngineRecordsASecondInItsFormatThatPlaysToItsEnd)
{
    struct Case
    {
        const char *what;
        int menu; // the "录音引擎" item
        WaveFormat format;
    };
    // Engine 1 takes the demo's \Recorder.wav (22050 Hz, mono, 16 bit); engine 2 the
    // stored values.
    const Case cases[] = {
        {"engine 2, stored stereo 8 bit", 1, {8000, 2, 8}},
        {"engine 1", 0, {22050, 1, 16}},
    };
    storeFormat(8000, 2, 8);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m().form2().SenRecSet(c.menu).trigger();
        EXPECT_TRUE(m().form2().SenRecSet(c.menu).isChecked());
        EXPECT_FALSE(m().form2().SenRecSet(1 - c.menu).isChecked());
        EXPECT_FALSE(button("UserVoiceCommand").isEnabled());
        click("RecordCommand");
        EXPECT_TRUE(button("RecordCommand").isHidden());
        EXPECT_FALSE(button("RecordStopCommand").isHidden());
        EXPECT_EQ(button("RecordStopCommand").caption(), QStringLiteral("停止"));
        ASSERT_TRUE(m().speech().recording());
        QTest::qWait(1000);
        click("RecordStopCommand");
        EXPECT_FALSE(button("RecordCommand").isHidden());
        EXPECT_TRUE(button("RecordStopCommand").isHidden());
        EXPECT_TRUE(button("UserVoiceCommand").isEnabled());
        EXPECT_EQ(button("UserVoiceCommand").caption(), QStringLiteral("您的读音"));
        EXPECT_FALSE(m().playback().ReadTimer.enabled()); // the stop pauses the lesson

        const QString file = m().speech().recordingFile();
        ASSERT_FALSE(file.isEmpty());
        EXPECT_FALSE(file.startsWith(home)); // nothing is written into the program folder
        QFile wav(file);
        ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
        const QByteArray bytes = wav.readAll();
        WaveFormat got;
        ASSERT_TRUE(WavePcm::readFormat(bytes, &got));
        EXPECT_EQ(got.sampleRate, c.format.sampleRate);
        EXPECT_EQ(got.channels, c.format.channels);
        EXPECT_EQ(got.bitsPerSample, c.format.bitsPerSample);
        EXPECT_NEAR(seconds(bytes, got), 1.0, 0.25);

        click("UserVoiceCommand");
        QSignalSpy played(&m().speech().userVoicePlayer(), &EffectSound::finished);
        EXPECT_TRUE(m().speech().userVoicePlayer().isPlaying());
        EXPECT_TRUE(played.wait(10000)) << "a second of sound plays to its end";
    }
    // The recorder's values are kept at exit.
    m().ExitCommand_Click();
    QSettings s(QStringLiteral("Quorlen"), QStringLiteral("AudioRecorder"));
    EXPECT_EQ(s.value(QStringLiteral("StartUp/Rate")).toString(), QStringLiteral("8000"));
    EXPECT_EQ(s.value(QStringLiteral("StartUp/WaveFileName")).toString(), QStringLiteral("C:\\Radio.wav"));
    // The engine chosen last comes back at the next start.
    start({.quiet = true});
    closeMessages();
    EXPECT_TRUE(m().form2().SenRecSet(0).isChecked());
    EXPECT_FALSE(m().form2().SenRecSet(1).isChecked());
    EXPECT_EQ(m().speech().RecordMode, 1);
}

TEST_F(LearnerRecordingTest, WithoutAMicrophoneTheLearnerIsToldAndNothingElseStops)
{
    qputenv("QUORLEN_CAPTURE_SOURCE", "none");
    m().playback().SenPlayCommand_Click();
    click("RecordCommand");
    EXPECT_TRUE(openMessages().contains(QStringLiteral("没有找到录音设备（麦克风），无法录音。")));
    closeMessages();
    EXPECT_FALSE(button("RecordCommand").isHidden());
    EXPECT_TRUE(button("RecordStopCommand").isHidden());
    EXPECT_FALSE(button("UserVoiceCommand").isEnabled());
    EXPECT_FALSE(m().speech().recording());
    EXPECT_TRUE(m().playback().ReadTimer.enabled()); // the sentence plays on
}

TEST_F(LearnerRecordingTest, ASentenceOrEngineChangeEndsAndDropsTheRecording)
{
    struct Case
    {
        const char *what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"next sentence", [&] { click("SenNextCommand"); }},
        {"engine change", [&] { m().form2().SenRecSet(0).trigger(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m().form2().SenRecSet(1).trigger();
        click("RecordCommand");
        ASSERT_TRUE(m().speech().recording());
        QTest::qWait(300);
        c.change();
        EXPECT_FALSE(m().speech().recording());
        EXPECT_TRUE(m().speech().recordingFile().isEmpty());
        EXPECT_FALSE(button("RecordCommand").isHidden());
        EXPECT_TRUE(button("RecordStopCommand").isHidden());
        EXPECT_FALSE(button("UserVoiceCommand").isEnabled());
    }
    // The new sentence is played as any sentence change plays it: no pause by the change.
    EXPECT_EQ(m().f, 2);
}

namespace {

// A run started in sentence study from the stored settings, as a learner starts it: only
// the panels of that mode are made.
class StandardReadingTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        useDemo();
        SettingsText text = SettingsText::read(home + QStringLiteral("/SETTING/SetFileDefault.dat"));
        text.setField(SettingsField::ModeIndex, QStringLiteral("2"));
        ASSERT_TRUE(FileIo::writePlainText(setFile(), text.toText()));
        start({.show = true, .quiet = true});
        closeMessages();
        ASSERT_EQ(m().mode(), StudyMode::SentenceStudy);
    }
};

} // namespace

// "标准读音" beside the recording buttons works in a run that has not shown word browse,
// whose panel holds the other buttons of its row: it plays the sentence, and the right
// button on it offers the speeds.
TEST_F(StandardReadingTest, PlaysBeforeWordBrowseWasEverShown)
{
    ASSERT_FALSE(m().lesson().panels().built(StudyMode::WordBrowse));
    ImageButton &standard = m().lesson().panels().button(QStringLiteral("VoiceModeCommand(3)"));
    ASSERT_TRUE(standard.isVisible());
    EXPECT_EQ(standard.accessibleName(), QStringLiteral("标准读音"));
    EXPECT_GE(standard.width(), standard.fontMetrics().horizontalAdvance(standard.caption())) << "the whole caption shows";
    ASSERT_FALSE(m().playback().ReadTimer.enabled());
    QTest::mouseClick(&standard, Qt::LeftButton);
    EXPECT_TRUE(m().playback().ReadTimer.enabled()) << "the sentence plays";
    m().playback().ReadTimer.setEnabled(false);
    m().playback().VoicePause();

    QMenu *speed = m().form2().RightMenu;
    ASSERT_NE(speed, nullptr);
    QTest::mousePress(&standard, Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_TRUE(QTest::qWaitFor([speed] { return speed->isVisible(); }, 3000));
    QTest::mouseRelease(&standard, Qt::RightButton, {}, QPoint(3, 3));
    speed->close();
    EXPECT_FALSE(m().lesson().panels().built(StudyMode::WordBrowse));
}
