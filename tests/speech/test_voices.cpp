// The voices: every installed voice synthesised into sound that is long enough and not
// silent, the lists with their language first, the rate scales, the cut at sentence ends,
// and a voice speaking through its pipeline on a real-time null output.
#include "platform/speech_voice.h"
#include "platform/voice_synth.h"
#include "platform/wave_pcm.h"

#include "platform/sound_files.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include <cmath>

using SoundFiles::waitUntil;

namespace {

// The sink throws the sound away, but with sync=true it does so at the pace of the clock. Without
// it a reading would be over almost at once, and the tests that measure time or interrupt a
// reading would fail.
constexpr auto NullSink = "fakesink sync=true";

// The root of the mean square, as a measure of loudness: samples 3 and -4 give the root of 12.5,
// about 3.5. No samples give 0, which counts as silent.
double rms(const PcmMono &pcm)
{
    double sum = 0;
    // The sum is kept in double, since the squares of two full-scale samples would already
    // overflow an int.
    for (qint16 s : pcm.samples)
        sum += double(s) * s;
    return pcm.samples.empty() ? 0 : std::sqrt(sum / double(pcm.samples.size()));
}

// The text has to suit the voice's language, and be long enough for the limits of 0.8 to 8 seconds
// to hold with each voice.
QString sample(const VoiceId &voice)
{
    return voice.mandarin ? QStringLiteral("你好，今天我们学习英语。") : QStringLiteral("Hello, this is a test of the voice.");
}

} // namespace

TEST(Voices, EveryVoiceSpeaksAudiblyAndWritesAWaveFile)
{
    const std::vector<VoiceId> &voices = VoiceSynth::instance().voices();
    // With an empty list the loop below would pass without having tested anything.
    ASSERT_FALSE(voices.empty());
    for (const VoiceId &voice : voices) {
        SCOPED_TRACE(voice.description.toStdString());
        const PcmMono pcm = VoiceSynth::instance().synthesize(voice, sample(voice), 0);
        EXPECT_GT(pcm.seconds(), 0.8);
        EXPECT_LT(pcm.seconds(), 8.0);
        EXPECT_GT(rms(pcm), 200.0) << "silent";
        // The sound as a wave file reads back whole.
        PcmMono back;
        QString error;
        ASSERT_TRUE(WavePcm::read(WavePcm::write(pcm), &back, &error)) << error.toStdString();
        // The sample rate and the number of samples are compared, not the sample values.
        EXPECT_EQ(back.sampleRate, pcm.sampleRate);
        EXPECT_EQ(back.samples.size(), pcm.samples.size());
    }
}

TEST(Voices, ListsHoldFliteThenEspeakEnglishThenMandarinWithoutMbrola)
{
    const std::vector<VoiceId> &voices = VoiceSynth::instance().voices();
    // Four Flite voices, at least one English eSpeak voice and one Mandarin voice make six. The
    // test stops here if the list is shorter, as fixed positions are read below.
    ASSERT_GE(voices.size(), 6u);
    // The order matters beyond this list: the settings store a voice by its index, so moving an
    // entry would change the voice a stored number stands for.
    const char *flite[] = {"slt", "rms", "kal16", "awb"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(voices[size_t(i)].engine, VoiceId::Engine::Flite);
        EXPECT_EQ(voices[size_t(i)].name, flite[i]);
    }
    EXPECT_EQ(voices[4].engine, VoiceId::Engine::Espeak);
    EXPECT_TRUE(voices.back().mandarin);
    for (const VoiceId &voice : voices)
        EXPECT_FALSE(voice.name.startsWith("mb/")) << voice.name.constData();
    // Each host's list starts with its own language.
    EXPECT_EQ(VoiceSynth::instance().voicesFor(false).front().name, "slt");
    EXPECT_TRUE(VoiceSynth::instance().voicesFor(true).front().mandarin);
    // voicesFor() changes the order and leaves no voice out, so the other language can still be
    // chosen.
    EXPECT_EQ(VoiceSynth::instance().voicesFor(true).size(), voices.size());
}

TEST(Voices, RatesScaleBothEngines)
{
    struct Case
    {
        int rate;
        double stretch;
        int wordsPerMinute;
    };
    // The numbers follow 3 to the power of rate/10. Rate 5 gives 175 × 1.732 = 303 words a minute
    // and a stretch of 1/1.732. For eSpeak the ends are held to limits: rate 10 would give 525 but
    // stays at 450, and rate -10 would give 58 but is raised to 80.
    const Case cases[] = {{0, 1.0, 175}, {10, 1.0 / 3, 450}, {-10, 3.0, 80}, {5, 1 / std::sqrt(3.0), 303}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rate);
        EXPECT_NEAR(VoiceSynth::fliteStretch(c.rate), c.stretch, 1e-9);
        EXPECT_EQ(VoiceSynth::espeakWordsPerMinute(c.rate), c.wordsPerMinute);
    }
    // A faster rate makes shorter sound, in both engines.
    for (const VoiceId &voice : {VoiceSynth::instance().voices().front(), VoiceSynth::instance().voices()[4]}) {
        SCOPED_TRACE(voice.description.toStdString());
        const double slow = VoiceSynth::instance().synthesize(voice, sample(voice), -5).seconds();
        const double normal = VoiceSynth::instance().synthesize(voice, sample(voice), 0).seconds();
        const double fast = VoiceSynth::instance().synthesize(voice, sample(voice), 5).seconds();
        // Five steps scale the speed by about 1.73. Asking for a factor of 1.2 leaves room for
        // parts of the sound that do not scale evenly.
        EXPECT_GT(slow, normal * 1.2);
        EXPECT_LT(fast, normal / 1.2);
    }
}

TEST(Voices, TextIsCutAtSentenceEnds)
{
    struct Case
    {
        const char *text;
        QStringList pieces;
    };
    // A full stop cuts when a space follows, so "Mr.Smith" stays whole, while the Chinese marks
    // cut without a space. A line break cuts as well, and blank text gives no piece at all. The
    // pieces come without the spaces between them.
    const Case cases[] = {
        {"Hello. How are you? Fine!", {"Hello.", "How are you?", "Fine!"}},
        {"Mr.Smith is here", {"Mr.Smith is here"}},
        {"你好。我很好！", {"你好。", "我很好！"}},
        {"one\ntwo", {"one", "two"}},
        {"  ", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(VoiceSynth::sentences(QString::fromUtf8(c.text)), c.pieces);
    }
}

TEST(SpeechVoiceTest, SpeaksInRealTimeAndQueuesRequests)
{
    SpeechVoice voice(false, QString::fromLatin1(NullSink));
    ASSERT_TRUE(voice.available());
    const VoiceId first = VoiceSynth::instance().voicesFor(false).front();
    // The length of one reading is the yardstick: at 0.9 s, for example, the two must take between
    // 1.7 s and 3.3 s together.
    const double one = VoiceSynth::instance().synthesize(first, QStringLiteral("Good morning."), 0).seconds();
    QElapsedTimer clock;
    clock.start();
    voice.speak(QStringLiteral("Good morning."));
    voice.speak(QStringLiteral("Good morning."));
    // The state is already Speaking when speak() returns, before the event loop has run, so a
    // caller can wait for Done without missing the start.
    EXPECT_EQ(voice.runningState(), SpeechVoice::RunningState::Speaking);
    ASSERT_TRUE(waitUntil([&] { return voice.runningState() == SpeechVoice::RunningState::Done; }, 20000));
    // Both readings played one after the other, in real time.
    EXPECT_GE(clock.elapsed(), qint64(2 * one * 1000) - 100);
    EXPECT_LT(clock.elapsed(), qint64(2 * one * 1000) + 1500);
    EXPECT_GE(voice.firstSoundDelayMs(), 0.0);
}

TEST(SpeechVoiceTest, CutOffEndsTheReadingAndDropsTheQueue)
{
    SpeechVoice voice(false, QString::fromLatin1(NullSink));
    voice.speak(QStringLiteral("This is a long sentence that the learner will not hear to its end."));
    voice.speak(QStringLiteral("And this one is never heard."));
    // Lets the first sentence get under way while the second still waits, so that the cut-off
    // meets both.
    QTest::qWait(300);
    ASSERT_EQ(voice.runningState(), SpeechVoice::RunningState::Speaking);
    voice.cutOff();
    // Done is reached inside cutOff() itself, with no event loop run in between.
    EXPECT_EQ(voice.runningState(), SpeechVoice::RunningState::Done);
    QTest::qWait(300); // nothing of the old requests comes back
    EXPECT_EQ(voice.runningState(), SpeechVoice::RunningState::Done);
    // The voice speaks again after a cut-off.
    voice.speak(QStringLiteral("Yes."));
    EXPECT_EQ(voice.runningState(), SpeechVoice::RunningState::Speaking);
    EXPECT_TRUE(waitUntil([&] { return voice.runningState() == SpeechVoice::RunningState::Done; }, 10000));
}

TEST(SpeechVoiceTest, PauseHoldsAndBadChoicesAreRefused)
{
    SpeechVoice voice(true, QString::fromLatin1(NullSink));
    // The number of names is one past the last index, the smallest one that must be refused. A
    // refused choice leaves the voice as it was.
    EXPECT_FALSE(voice.setVoice(int(voice.voiceNames().size())));
    EXPECT_EQ(voice.voiceIndex(), 0); // the language's first voice
    EXPECT_TRUE(voice.setVoice(1));
    // Rates run from -10 to 10. The limit itself is taken, and the refused 11 leaves -10 in force.
    EXPECT_TRUE(voice.setRate(-10));
    EXPECT_FALSE(voice.setRate(11));
    EXPECT_EQ(voice.rate(), -10);
    voice.speak(QStringLiteral("你好"));
    voice.pause();
    EXPECT_EQ(voice.runningState(), SpeechVoice::RunningState::Paused);
    QTest::qWait(1500);
    EXPECT_EQ(voice.runningState(), SpeechVoice::RunningState::Paused);
    // Cutting off works from the paused state too and ends in Done, not in Paused.
    voice.cutOff();
    EXPECT_EQ(voice.runningState(), SpeechVoice::RunningState::Done);
}
