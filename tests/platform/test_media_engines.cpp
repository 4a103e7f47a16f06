// Both media engines playing short generated sounds on null outputs, in real time.
#include "platform/gst_engine.h"
#include "platform/media_engine.h"
#include "platform/mpv_engine.h"
#include "platform/mpv_library.h"
#include "platform/sound_output.h"

#include "sound_files.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using SoundFiles::waitUntil;
using State = MediaEngine::PlayState;

namespace {

// The lesson sound of the tests: three "sentences" of tones between silences, 4 s.
const std::vector<SoundFiles::Segment> lessonSegments = {
    {0.3, 0}, {0.9, 440}, {0.3, 0}, {1.0, 660}, {0.3, 0}, {1.0, 550}, {0.2, 0},
};

struct EngineKind
{
    const char *name;
    std::function<std::unique_ptr<MediaEngine>()> make;
    double perSecond; // positions per second: 1 (seconds) or 1000 (milliseconds)
};

std::ostream &operator<<(std::ostream &out, const EngineKind &kind)
{
    return out << kind.name;
}

const EngineKind mpvKind = {
    "Mpv", [] { return std::make_unique<MpvEngine>(MediaOutputs::nullOutputs()); }, 1.0};
// The default engine made while its core is still being prepared, as the program's lesson
// player is made at start-up: the core arrives once the test's event loop runs, and what
// the test asked of the engine before that must hold.
const EngineKind mpvWaitingKind = {"MpvWaitingForItsCore",
                                   [] {
                                       MpvEngine::prepare(MediaOutputs::nullOutputs(), MpvController::Start::Later);
                                       auto engine = std::make_unique<MpvEngine>(MediaOutputs::nullOutputs());
                                       EXPECT_TRUE(engine->controller()->isPending());
                                       QTimer::singleShot(0, [] { MpvController::startPrepared(); });
                                       return engine;
                                   },
                                   1.0};
const EngineKind gstKind = {
    "Gst", [] { return std::make_unique<GstEngine>(MediaOutputs::nullOutputs()); }, 1000.0};

class MediaEngines : public ::testing::TestWithParam<EngineKind>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        wav = dir.filePath("lesson.wav");
        ASSERT_TRUE(SoundFiles::writeWav(wav, lessonSegments));
        engine = GetParam().make();
        QObject::connect(engine.get(), &MediaEngine::playStateChanged,
                         [this](MediaEngine::PlayState s) { states.push_back(s); });
        QObject::connect(engine.get(), &MediaEngine::positionLanded, [this](double at) { landed.push_back(at); });
    }

    // Seconds in the engine's unit.
    double u(double seconds) const { return seconds * GetParam().perSecond; }

    // Halts the engine as the program's pause does.
    void halt()
    {
        if (engine->unit() == MediaEngine::Unit::Seconds)
            engine->pause();
        else
            engine->stop();
    }

    struct Stretch
    {
        bool stopped = false;
        double stopPosition = 0; // the position that ended the watch
        qint64 msToStop = 0;     // wall time from play() to that moment
    };

    // Plays from s1 and stops past s2 the way the program does: a 10 ms watch reading the
    // position, and optionally the engine's end hint.
    Stretch playStretch(double s1, double s2, bool hint)
    {
        Stretch result;
        engine->setPosition(s1);
        if (hint)
            engine->setEndHint(s2);
        else
            engine->clearEndHint();
        QElapsedTimer clock;
        clock.start();
        engine->play();
        QTimer watch;
        watch.setTimerType(Qt::PreciseTimer);
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            const double at = engine->position();
            if (at > s2) {
                halt();
                watch.stop();
                result.stopped = true;
                result.stopPosition = at;
                result.msToStop = clock.elapsed();
            }
        });
        watch.start();
        waitUntil([&] { return result.stopped; }, SoundFiles::LongWait);
        return result;
    }

    QTemporaryDir dir;
    QString wav;
    std::unique_ptr<MediaEngine> engine;
    std::vector<State> states;
    std::vector<double> landed;
};

TEST_P(MediaEngines, PlaysAStretchFromItsStartAndStopsJustPastItsEnd)
{
    struct Case
    {
        const char *what;
        bool hint;
        double bound; // seconds past the end the stop may land
    };
    const Case cases[] = {{"watch and end hint", true, 0.02}, {"watch alone", false, 0.6}};
    ASSERT_TRUE(engine->open(wav));
    // Opened, positioned and started at once, as a lesson's first sentence is.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const double s1 = u(1.2), s2 = u(2.2);
        landed.clear();
        const Stretch stretch = playStretch(s1, s2, c.hint);
        ASSERT_TRUE(stretch.stopped);
        ASSERT_FALSE(landed.empty());
        EXPECT_NEAR(landed.front(), s1, u(0.03));
        // The watch ends the play only once the sound has really played to the end.
        EXPECT_GE(stretch.msToStop, 1000 - 60);
        EXPECT_GT(stretch.stopPosition, s2);
        EXPECT_LE(stretch.stopPosition, s2 + u(c.bound));
        // Halted: the position stays where the sound stopped.
        QTest::qWait(300);
        const double settled = engine->position();
        EXPECT_GT(settled, s2);
        EXPECT_LE(settled, s2 + u(c.bound));
    }
}

// Sentence after sentence, as the lesson loop plays them: each start lies past the end of
// the stretch before, whose end must not hold the next one.
TEST_P(MediaEngines, PlaysStretchesOneAfterAnother)
{
    ASSERT_TRUE(engine->open(wav));
    const double stretches[][2] = {{0.3, 0.8}, {1.2, 1.7}, {2.0, 2.4}, {0.5, 0.9}};
    for (const auto &s : stretches) {
        SCOPED_TRACE(s[0]);
        const Stretch stretch = playStretch(u(s[0]), u(s[1]), true);
        ASSERT_TRUE(stretch.stopped);
        EXPECT_GT(stretch.stopPosition, u(s[1]));
        EXPECT_LE(stretch.stopPosition, u(s[1] + 0.02));
    }
}

TEST_P(MediaEngines, GoesThroughThePlayStates)
{
    ASSERT_TRUE(engine->open(wav));
    EXPECT_EQ(engine->playState(), State::Transitioning);
    ASSERT_TRUE(waitUntil([&] { return engine->playState() == State::Ready; }, SoundFiles::LongWait));
    engine->setPosition(u(0.5));
    engine->play();
    EXPECT_EQ(engine->playState(), State::Playing);
    QTest::qWait(200);
    engine->pause();
    EXPECT_EQ(engine->playState(), State::Paused);
    const double pausedAt = engine->position();
    QTest::qWait(200);
    EXPECT_NEAR(engine->position(), pausedAt, u(0.01));
    engine->play();
    EXPECT_EQ(engine->playState(), State::Playing);
    // Goes on from where it was.
    ASSERT_TRUE(waitUntil([&] { return engine->position() > pausedAt + u(0.05); }, SoundFiles::LongWait));
    EXPECT_LT(engine->position(), pausedAt + u(1.0));
    engine->stop();
    EXPECT_EQ(engine->playState(), State::Stopped);
    const std::vector<State> expected = {State::Transitioning, State::Ready, State::Playing, State::Paused,
                                         State::Playing, State::Stopped};
    EXPECT_EQ(states, expected);
}

TEST_P(MediaEngines, ReportsTheEndOfTheFileAfterItHasPlayedOut)
{
    ASSERT_TRUE(engine->open(wav));
    QSignalSpy ends(engine.get(), &MediaEngine::endOfFile);
    ASSERT_TRUE(waitUntil([&] { return engine->duration() > 0; }, SoundFiles::LongWait));
    EXPECT_NEAR(engine->duration(), u(4.0), u(0.05));
    QElapsedTimer clock;
    clock.start();
    engine->setPosition(engine->duration() - u(0.6));
    engine->play();
    ASSERT_TRUE(waitUntil([&] { return ends.count() > 0; }, SoundFiles::LongWait));
    EXPECT_GE(clock.elapsed(), 600 - 60);
    EXPECT_EQ(ends.count(), 1);
    ASSERT_GE(states.size(), 2u);
    EXPECT_EQ(states[states.size() - 2], State::Ended);
    EXPECT_EQ(states.back(), State::Stopped);
    EXPECT_NEAR(engine->position(), engine->duration(), u(0.05));
}

TEST_P(MediaEngines, AnEndHintIsNotTheEndOfTheFile)
{
    ASSERT_TRUE(engine->open(wav));
    QSignalSpy ends(engine.get(), &MediaEngine::endOfFile);
    engine->setPosition(u(0.5));
    engine->setEndHint(u(0.9));
    engine->play();
    // Left alone, the engine stops by itself just past the hint.
    ASSERT_TRUE(waitUntil([&] { return engine->position() > u(0.9); }, SoundFiles::LongWait));
    QTest::qWait(200);
    EXPECT_NEAR(engine->position(), u(0.9), u(0.005));
    EXPECT_NE(engine->playState(), State::Playing);
    EXPECT_EQ(ends.count(), 0);
}

TEST_P(MediaEngines, AWordSoundStartsByItselfAndEndsStopped)
{
    const QString word = dir.filePath("Hello.wav");
    ASSERT_TRUE(SoundFiles::writeWav(word, {{0.4, 880}, {0.1, 0}}));
    QSignalSpy ends(engine.get(), &MediaEngine::endOfFile);
    engine->setAutoStart(true);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        states.clear();
        ASSERT_TRUE(engine->open(word));
        ASSERT_TRUE(waitUntil([&] { return ends.count() == round + 1; }, SoundFiles::LongWait));
        ASSERT_FALSE(states.empty());
        EXPECT_EQ(states.back(), State::Stopped);
        EXPECT_NE(std::find(states.begin(), states.end(), State::Playing), states.end());
    }
}

TEST_P(MediaEngines, AMissingFileGivesAMessageAndNothingBreaks)
{
    QSignalSpy errors(engine.get(), &MediaEngine::error);
    const QString missing = dir.filePath("none/1.mp3");
    EXPECT_FALSE(engine->open(missing));
    ASSERT_EQ(errors.count(), 1);
    const QString message = errors.at(0).at(0).toString();
    EXPECT_TRUE(message.contains(QStringLiteral("找不到"))) << message.toStdString();
    EXPECT_TRUE(message.contains(missing)) << message.toStdString();
    EXPECT_EQ(engine->lastError(), message);
    EXPECT_EQ(engine->playState(), State::Undefined);
    // Whatever the program does next on this player is harmless.
    engine->setPosition(u(1));
    engine->setEndHint(u(2));
    engine->play();
    engine->pause();
    engine->stop();
    (void)engine->position();
    QTest::qWait(100);
    EXPECT_EQ(engine->playState(), State::Undefined);
    // And the next file plays.
    ASSERT_TRUE(engine->open(wav));
    engine->play();
    ASSERT_TRUE(waitUntil([&] { return engine->position() > u(0.2); }, SoundFiles::LongWait));
}

TEST_P(MediaEngines, AFileThatIsNoSoundGivesAMessage)
{
    const QString bad = dir.filePath("bad.mp3");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(20000, 'x'));
    file.close();
    QSignalSpy errors(engine.get(), &MediaEngine::error);
    engine->open(bad);
    engine->play();
    ASSERT_TRUE(waitUntil([&] { return errors.count() > 0; }, SoundFiles::LongWait));
    EXPECT_TRUE(errors.at(0).at(0).toString().contains(QStringLiteral("无法"))) << errors.at(0).at(0).toString().toStdString();
    EXPECT_EQ(engine->playState(), State::Undefined);
}

TEST_P(MediaEngines, ClosesAndOpensAgain)
{
    ASSERT_TRUE(engine->open(wav));
    engine->play();
    ASSERT_TRUE(waitUntil([&] { return engine->position() > u(0.2); }, SoundFiles::LongWait));
    engine->close();
    EXPECT_EQ(engine->playState(), State::Undefined);
    EXPECT_EQ(engine->duration(), 0.0);
    QTest::qWait(100);
    ASSERT_TRUE(engine->open(wav));
    landed.clear();
    engine->setPosition(u(2.0));
    engine->play();
    ASSERT_TRUE(waitUntil([&] { return !landed.empty(); }, SoundFiles::LongWait));
    EXPECT_NEAR(landed.front(), u(2.0), u(0.03));
    ASSERT_TRUE(waitUntil([&] { return engine->position() > u(2.2); }, SoundFiles::LongWait));
}

TEST_P(MediaEngines, PlaysMp3)
{
    if (!SoundFiles::haveLame())
        GTEST_SKIP() << "lame is not installed";
    const QString mp3 = dir.filePath("lesson.mp3");
    ASSERT_TRUE(SoundFiles::makeMp3(wav, mp3));
    ASSERT_TRUE(engine->open(mp3));
    const Stretch stretch = playStretch(u(1.5), u(2.5), true);
    ASSERT_TRUE(stretch.stopped);
    ASSERT_FALSE(landed.empty());
    EXPECT_NEAR(landed.front(), u(1.5), u(0.03));
    EXPECT_GE(stretch.msToStop, 1000 - 60);
    QTest::qWait(200);
    EXPECT_GT(engine->position(), u(2.5));
    EXPECT_LE(engine->position(), u(2.52));
}

INSTANTIATE_TEST_SUITE_P(Engines, MediaEngines, ::testing::Values(mpvKind, mpvWaitingKind, gstKind),
                         [](const ::testing::TestParamInfo<EngineKind> &info) { return std::string(info.param.name); });

// What the two engines do differently, as the players they stand for did.
class EngineDifferences : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        wav = dir.filePath("lesson.wav");
        ASSERT_TRUE(SoundFiles::writeWav(wav, lessonSegments));
    }

    QTemporaryDir dir;
    QString wav;
};

TEST_F(EngineDifferences, MpvSeekReadsItsTargetAtOnceAndStopReturnsToTheStart)
{
    MpvEngine engine(MediaOutputs::nullOutputs());
    QSignalSpy landed(&engine, &MediaEngine::positionLanded);
    ASSERT_TRUE(engine.open(wav));
    engine.setPosition(2.5);
    EXPECT_DOUBLE_EQ(engine.position(), 2.5); // while loading
    ASSERT_TRUE(waitUntil([&] { return landed.count() > 0; }, SoundFiles::LongWait));
    EXPECT_NEAR(engine.position(), 2.5, 0.005);
    engine.setPosition(1.0);
    EXPECT_DOUBLE_EQ(engine.position(), 1.0); // before the seek has landed
    ASSERT_TRUE(waitUntil([&] { return landed.count() > 1; }, SoundFiles::LongWait));
    EXPECT_NEAR(engine.position(), 1.0, 0.005);
    engine.play();
    QTest::qWait(200);
    engine.stop();
    ASSERT_TRUE(waitUntil([&] { return landed.count() > 2; }, SoundFiles::LongWait));
    EXPECT_NEAR(engine.position(), 0.0, 0.005);
}

TEST_F(EngineDifferences, MpvWithoutAnOutputThatOpensPlaysOnSilentlyInRealTimeAndSaysSoOnce)
{
    // An output list none of whose outputs opens, as on a machine without a sound device.
    MediaOutputs outputs = MediaOutputs::nullOutputs();
    outputs.mpvAudio = QStringLiteral("alsa");
    const MpvController::Options noDevice = {{"audio-device", "alsa/quorlen-no-such-device"}};
    const bool toldBefore = SoundOutput::instance().reportedMissing();
    QSignalSpy told(&SoundOutput::instance(), &SoundOutput::missing);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        MpvEngine engine(outputs, noDevice);
        QSignalSpy ended(&engine, &MediaEngine::endOfFile);
        QSignalSpy landed(&engine, &MediaEngine::positionLanded);
        ASSERT_TRUE(engine.open(wav));
        engine.setPosition(2.5);
        ASSERT_TRUE(waitUntil([&] { return landed.count() > 0; }, SoundFiles::LongWait));
        QElapsedTimer clock;
        clock.start();
        engine.play();
        ASSERT_TRUE(waitUntil([&] { return ended.count() > 0; }, SoundFiles::LongWait));
        // 1.5 s of sound left: played in real time, not skipped nor run through at once.
        EXPECT_GT(clock.elapsed(), 1200);
    }
    QTest::qWait(50); // the notice is queued
    EXPECT_TRUE(SoundOutput::instance().reportedMissing());
    EXPECT_EQ(told.count(), toldBefore ? 0 : 1);
    if (!told.isEmpty()) {
        EXPECT_EQ(told.at(0).at(0).toString(), SoundOutput::missingMessage());
    }
}

TEST_F(EngineDifferences, GstSetPositionIsTheStartOfTheNextPlay)
{
    GstEngine engine(MediaOutputs::nullOutputs());
    QSignalSpy landed(&engine, &MediaEngine::positionLanded);
    ASSERT_TRUE(engine.open(wav));
    engine.setPosition(500);
    engine.play();
    ASSERT_TRUE(waitUntil([&] { return engine.position() > 700; }, SoundFiles::LongWait));
    engine.stop();
    const double stoppedAt = engine.position();
    EXPECT_EQ(engine.playState(), State::Stopped);
    engine.setPosition(3000);
    QTest::qWait(100);
    EXPECT_NEAR(engine.position(), stoppedAt, 2); // the position stays until the play
    landed.clear();
    engine.play();
    ASSERT_TRUE(waitUntil([&] { return landed.count() > 0; }, SoundFiles::LongWait));
    EXPECT_NEAR(landed.at(0).at(0).toDouble(), 3000, 30);
    ASSERT_TRUE(waitUntil([&] { return engine.position() > 3100; }, SoundFiles::LongWait));
}

TEST_F(EngineDifferences, MpvPlaysAtHalfSpeed)
{
    MpvEngine engine(MediaOutputs::nullOutputs());
    ASSERT_TRUE(engine.supportsRate());
    ASSERT_TRUE(engine.setRate(0.5));
    EXPECT_DOUBLE_EQ(engine.rate(), 0.5);
    ASSERT_TRUE(engine.open(wav));
    engine.play();
    ASSERT_TRUE(waitUntil([&] { return engine.position() > 0.1; }, SoundFiles::LongWait));
    const double from = engine.position();
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(1200);
    const double moved = engine.position() - from;
    const double wall = clock.nsecsElapsed() / 1e9;
    EXPECT_GT(moved / wall, 0.35);
    EXPECT_LT(moved / wall, 0.65);
    // The rate holds for the next file too, as the program sets it only at opening.
    ASSERT_TRUE(engine.open(wav));
    EXPECT_DOUBLE_EQ(engine.rate(), 0.5);
}

TEST_F(EngineDifferences, MpvVolumeIsKeptWithinZeroToHundred)
{
    MpvEngine engine(MediaOutputs::nullOutputs());
    ASSERT_TRUE(engine.supportsVolume());
    const std::pair<int, int> rows[] = {{30, 30}, {150, 100}, {-4, 0}, {100, 100}};
    for (const auto &[asked, got] : rows) {
        SCOPED_TRACE(asked);
        EXPECT_TRUE(engine.setVolume(asked));
        EXPECT_EQ(engine.volume(), got);
    }
}

TEST_F(EngineDifferences, GstHasNoRateAndNoVolume)
{
    GstEngine engine(MediaOutputs::nullOutputs());
    ASSERT_TRUE(engine.open(wav));
    EXPECT_FALSE(engine.supportsRate());
    EXPECT_FALSE(engine.setRate(0.5));
    EXPECT_DOUBLE_EQ(engine.rate(), 1.0);
    EXPECT_FALSE(engine.supportsVolume());
    EXPECT_FALSE(engine.setVolume(30));
    // It still plays at normal speed.
    engine.play();
    ASSERT_TRUE(waitUntil([&] { return engine.position() > 100; }, SoundFiles::LongWait));
    const double from = engine.position();
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(800);
    const double rate = (engine.position() - from) / clock.elapsed();
    EXPECT_GT(rate, 0.8);
    EXPECT_LT(rate, 1.2);
}

// Takes every MP3 decoder out of GStreamer's choice for the life of the object.
class WithoutMp3Decoders
{
public:
    WithoutMp3Decoders()
    {
        GstCaps *mp3 = gst_caps_from_string("audio/mpeg, mpegversion=(int)1, layer=(int)3");
        GList *factories = gst_element_factory_list_get_elements(GST_ELEMENT_FACTORY_TYPE_DECODER, GST_RANK_NONE);
        for (GList *l = factories; l; l = l->next) {
            auto *factory = GST_ELEMENT_FACTORY(l->data);
            if (gst_element_factory_can_sink_any_caps(factory, mp3)) {
                m_lowered.push_back({GST_PLUGIN_FEATURE(gst_object_ref(factory)),
                                     gst_plugin_feature_get_rank(GST_PLUGIN_FEATURE(factory))});
                gst_plugin_feature_set_rank(GST_PLUGIN_FEATURE(factory), GST_RANK_NONE);
            }
        }
        gst_plugin_feature_list_free(factories);
        gst_caps_unref(mp3);
    }
    ~WithoutMp3Decoders()
    {
        for (auto &[feature, rank] : m_lowered) {
            gst_plugin_feature_set_rank(feature, rank);
            gst_object_unref(feature);
        }
    }
    bool any() const { return !m_lowered.empty(); }

private:
    std::vector<std::pair<GstPluginFeature *, guint>> m_lowered;
};

TEST_F(EngineDifferences, GstNamesAMissingDecoder)
{
    if (!SoundFiles::haveLame())
        GTEST_SKIP() << "lame is not installed";
    const QString mp3 = dir.filePath("lesson.mp3");
    ASSERT_TRUE(SoundFiles::makeMp3(wav, mp3));
    GstEngine engine(MediaOutputs::nullOutputs());
    const WithoutMp3Decoders noDecoders;
    ASSERT_TRUE(noDecoders.any());
    QSignalSpy errors(&engine, &MediaEngine::error);
    engine.open(mp3);
    engine.play();
    ASSERT_TRUE(waitUntil([&] { return errors.count() > 0; }, SoundFiles::LongWait));
    const QString message = errors.at(0).at(0).toString();
    EXPECT_TRUE(message.startsWith(QStringLiteral("缺少 GStreamer 插件："))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("MP3")) || message.contains(QStringLiteral("MPEG")))
        << message.toStdString();
    EXPECT_EQ(errors.count(), 1);
}

TEST_F(EngineDifferences, GstNamesAMissingOutput)
{
    MediaOutputs outputs = MediaOutputs::nullOutputs();
    outputs.gstAudio = QStringLiteral("nosuchaudiosink");
    GstEngine engine(outputs);
    QSignalSpy errors(&engine, &MediaEngine::error);
    EXPECT_FALSE(engine.open(wav));
    ASSERT_EQ(errors.count(), 1);
    const QString message = errors.at(0).at(0).toString();
    EXPECT_TRUE(message.contains(QStringLiteral("缺少 GStreamer 插件"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("nosuchaudiosink"))) << message.toStdString();
}

} // namespace

TEST_F(EngineDifferences, AnEngineTakesTheCorePreparedForItsOptionsAndOnlyThat)
{
    // Prepared for the engine's outputs: the engine made next plays on that core.
    MpvEngine::prepare(MediaOutputs::nullOutputs());
    {
        MpvEngine engine(MediaOutputs::nullOutputs());
        QSignalSpy landed(&engine, &MediaEngine::positionLanded);
        ASSERT_TRUE(engine.open(wav));
        engine.setPosition(2.5);
        ASSERT_TRUE(waitUntil([&] { return landed.count() > 0; }, SoundFiles::LongWait));
        EXPECT_NEAR(engine.position(), 2.5, 0.005);
        engine.play();
        ASSERT_TRUE(waitUntil([&] { return engine.position() > 2.7; }, SoundFiles::LongWait));
        EXPECT_TRUE(engine.setVolume(40));
        EXPECT_EQ(engine.volume(), 40);
    }
    // An engine with options of its own gets a core with them, not the prepared one; the
    // engine after it makes its own core too, with the design volume.
    MpvEngine::prepare(MediaOutputs::nullOutputs());
    MpvEngine quiet(MediaOutputs::nullOutputs(), {{"volume", "37"}});
    EXPECT_EQ(quiet.volume(), 37);
    MpvEngine next(MediaOutputs::nullOutputs());
    EXPECT_EQ(next.volume(), 100);
    ASSERT_TRUE(next.open(wav));
    QSignalSpy landed(&next, &MediaEngine::positionLanded);
    next.setPosition(1.0);
    ASSERT_TRUE(waitUntil([&] { return landed.count() > 0; }, SoundFiles::LongWait));
    EXPECT_NEAR(next.position(), 1.0, 0.005);
}

TEST_F(EngineDifferences, AnEngineWaitingForItsCoreKeepsWhatItIsAskedAndDoesItWhenTheCoreArrives)
{
    MpvEngine::prepare(MediaOutputs::nullOutputs(), MpvController::Start::Later);
    MpvEngine engine(MediaOutputs::nullOutputs());
    ASSERT_TRUE(engine.controller()->isPending());
    QSignalSpy landed(&engine, &MediaEngine::positionLanded);
    ASSERT_TRUE(engine.open(wav));
    EXPECT_TRUE(engine.setVolume(140));
    EXPECT_EQ(engine.volume(), 100); // kept within 0 to 100
    EXPECT_TRUE(engine.setVolume(35));
    EXPECT_TRUE(engine.setRate(0.5));
    engine.setPosition(1.2);
    engine.setEndHint(1.5);
    engine.play();
    // Nothing starts until the core is there; the engine reads as a file still loading.
    QTest::qWait(200);
    EXPECT_TRUE(engine.controller()->isPending());
    EXPECT_EQ(engine.playState(), State::Transitioning);
    EXPECT_DOUBLE_EQ(engine.position(), 1.2);
    EXPECT_EQ(engine.volume(), 35);
    EXPECT_DOUBLE_EQ(engine.rate(), 0.5);

    MpvController::startPrepared();
    ASSERT_TRUE(waitUntil([&] { return landed.count() > 0; }, SoundFiles::LongWait));
    EXPECT_TRUE(engine.controller()->isValid());
    EXPECT_EQ(engine.playState(), State::Playing);
    EXPECT_NEAR(landed.at(0).at(0).toDouble(), 1.2, 0.005);
    EXPECT_EQ(engine.volume(), 35);
    EXPECT_DOUBLE_EQ(engine.rate(), 0.5);
    // The end hint holds: at half speed the 0.3 s to it take about 0.6 s.
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(waitUntil([&] { return engine.playState() == State::Paused; }, SoundFiles::LongWait));
    EXPECT_GE(clock.elapsed(), 450);
    EXPECT_NEAR(engine.position(), 1.5, 0.02);
}

TEST_F(EngineDifferences, ACoreThatCannotStartFailsTheFileOpenedWhileWaitingForIt)
{
    // An option mpv does not have: the prepared core cannot be made.
    const MpvController::Options unknown = {{"quorlen-no-such-option", "1"}};
    MpvEngine::prepare(MediaOutputs::nullOutputs(), MpvController::Start::Later, unknown);
    MpvEngine engine(MediaOutputs::nullOutputs(), unknown);
    ASSERT_TRUE(engine.controller()->isPending());
    QSignalSpy errors(&engine, &MediaEngine::error);
    ASSERT_TRUE(engine.open(wav));
    engine.play();
    MpvController::startPrepared();
    ASSERT_TRUE(waitUntil([&] { return errors.count() > 0; }, SoundFiles::LongWait));
    EXPECT_FALSE(engine.controller()->isValid());
    EXPECT_EQ(errors.count(), 1);
    EXPECT_TRUE(errors.at(0).at(0).toString().contains(QStringLiteral("quorlen-no-such-option")))
        << errors.at(0).at(0).toString().toStdString();
    EXPECT_EQ(engine.playState(), State::Undefined);
    // The engine made next makes a core of its own.
    MpvEngine next(MediaOutputs::nullOutputs());
    EXPECT_TRUE(next.controller()->isValid());
}

// The lesson player is made at start-up and asked for its file before its core is there:
// the core opens that file on its helper thread as soon as it is made. The GUI thread is
// held here while the core is made, as the window's first paint holds it, so the file has
// loaded before the core is handed over; what the engine does then must hold for the file
// asked for last, and for none when it was closed meanwhile.
class EarlyOpen : public EngineDifferences
{
protected:
    void SetUp() override
    {
        EngineDifferences::SetUp();
        // Loaded first (a test process starts without it), so that the wait below is
        // ample for making the core and loading a file.
        QString error;
        ASSERT_NE(MpvLibrary::api(&error), nullptr) << error.toStdString();
    }

    // Makes the prepared core while the GUI thread waits, does `meanwhile` and then hands
    // the core over. Returns the duration mpv reported at the hand-over (-1: no file
    // loaded by then).
    double handOver(MpvEngine &engine, const std::function<void()> &meanwhile = {})
    {
        double durationAtHandOver = -1;
        QObject::connect(engine.controller(), &MpvController::ready, engine.controller(), [&] {
            durationAtHandOver = engine.controller()->doubleProperty("duration").value_or(-1);
        });
        MpvController::startPrepared();
        QThread::msleep(1500);
        if (meanwhile)
            meanwhile();
        EXPECT_TRUE(waitUntil([&] { return !engine.controller()->isPending(); }, SoundFiles::LongWait));
        return durationAtHandOver;
    }
};

TEST_F(EarlyOpen, TheFileAskedForLastIsOpenedByTheCoreAndPlaysFromWhereItWasAsked)
{
    const QString shorter = dir.filePath("shorter.wav");
    ASSERT_TRUE(SoundFiles::writeWav(shorter, {{0.2, 0}, {1.3, 440}, {0.5, 0}}));
    MpvEngine::prepare(MediaOutputs::nullOutputs(), MpvController::Start::Later);
    MpvEngine engine(MediaOutputs::nullOutputs());
    ASSERT_TRUE(engine.controller()->isPending());
    QSignalSpy started(engine.controller(), &MpvController::fileStarted);
    QSignalSpy landed(&engine, &MediaEngine::positionLanded);
    ASSERT_TRUE(engine.open(wav));
    ASSERT_TRUE(engine.open(shorter));
    engine.setPosition(0.5);
    engine.setEndHint(1.0);
    engine.play();
    // Loaded by the core itself: the hand-over finds its duration.
    EXPECT_NEAR(handOver(engine), 2.0, 0.01);
    ASSERT_TRUE(waitUntil([&] { return engine.playState() == State::Paused; }, SoundFiles::LongWait));
    EXPECT_NEAR(landed.at(0).at(0).toDouble(), 0.5, 0.005);
    EXPECT_NEAR(engine.position(), 1.0, 0.02);
    EXPECT_NEAR(engine.duration(), 2.0, 0.01);
    EXPECT_EQ(started.count(), 1); // not opened a second time
}

TEST_F(EarlyOpen, AFileClosedBeforeTheCoreCameIsNotLeftOpen)
{
    MpvEngine::prepare(MediaOutputs::nullOutputs(), MpvController::Start::Later);
    MpvEngine engine(MediaOutputs::nullOutputs());
    QSignalSpy started(engine.controller(), &MpvController::fileStarted);
    ASSERT_TRUE(engine.open(wav));
    engine.play();
    // Closed once the core has opened the file, before the GUI thread took the core: the
    // core started the file, and stops it when it comes.
    handOver(engine, [&] { engine.close(); });
    QTest::qWait(300);
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(engine.playState(), State::Undefined);
    EXPECT_EQ(engine.controller()->flagProperty("idle-active"), std::optional<bool>(true));
    // Withdrawn before the core was made, the file is not opened at all.
    MpvEngine::prepare(MediaOutputs::nullOutputs(), MpvController::Start::Later);
    MpvEngine other(MediaOutputs::nullOutputs());
    QSignalSpy otherStarted(other.controller(), &MpvController::fileStarted);
    ASSERT_TRUE(other.open(wav));
    other.close();
    EXPECT_LT(handOver(other), 0);
    QTest::qWait(300);
    EXPECT_EQ(otherStarted.count(), 0);
    // And the engine opens a file as ever afterwards.
    QSignalSpy landed(&engine, &MediaEngine::positionLanded);
    ASSERT_TRUE(engine.open(wav));
    engine.setPosition(2.0);
    ASSERT_TRUE(waitUntil([&] { return landed.count() > 0; }, SoundFiles::LongWait));
    EXPECT_NEAR(engine.position(), 2.0, 0.005);
}
