// Effect sounds on a real-time null sink: played without waiting, one at a time.
#include "platform/effect_sound.h"

#include "sound_files.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using SoundFiles::waitUntil;

namespace {

// Plays generated WAV files through a sink that keeps real time, and checks that play() returns at
// once and that a player holds one sound at a time. The finished signal marks a sound that reached
// its end; one that is stopped, replaced or followed by a failed play() sends none. Waiting for
// the signal runs the event loop.
class EffectSounds : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        shortSound = dir.filePath("MouDown.wav");
        longSound = dir.filePath("SenDone.wav");
        // The first number is the length in seconds: 0.4 s is soon over, while 8 s outlasts the
        // checks made during it.
        ASSERT_TRUE(SoundFiles::writeWav(shortSound, {{0.4, 1000}}));
        ASSERT_TRUE(SoundFiles::writeWav(longSound, {{8.0, 500}}));
        ASSERT_TRUE(player.setupError().isEmpty()) << player.setupError().toStdString();
    }

    QTemporaryDir dir;
    QString shortSound;
    QString longSound;
    // With sync=true the fakesink takes data at clock speed, so elapsed times can be checked
    // without a sound device.
    EffectSound player{QStringLiteral("fakesink sync=true")};
};

TEST_F(EffectSounds, PlaysWithoutWaitingAndFinishes)
{
    QSignalSpy finished(&player, &EffectSound::finished);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(player.play(longSound));
    EXPECT_LT(clock.elapsed(), 2000); // returns long before the 8 s sound is over
    EXPECT_TRUE(player.isPlaying());
    player.stop();
    EXPECT_FALSE(player.isPlaying());

    clock.restart();
    ASSERT_TRUE(player.play(shortSound));
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }, SoundFiles::LongWait));
    // Had stop() sent a late signal for the long sound, the wait would have ended too early for
    // this limit of 340 ms.
    EXPECT_GE(clock.elapsed(), 400 - 60); // the sound did play, in real time
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(EffectSounds, ANewSoundCutsTheOneStillPlaying)
{
    QSignalSpy finished(&player, &EffectSound::finished);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(player.play(longSound));
    QTest::qWait(100);
    ASSERT_TRUE(player.play(shortSound));
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }, SoundFiles::LongWait));
    EXPECT_LT(clock.elapsed(), 6000); // the 8 s sound did not play on
    // Leaves time for a stray second signal from the replaced sound.
    QTest::qWait(300);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(EffectSounds, AMissingFilePlaysNothing)
{
    QSignalSpy finished(&player, &EffectSound::finished);
    ASSERT_TRUE(player.play(longSound));
    // The failed call still ends the long sound that was playing.
    EXPECT_FALSE(player.play(dir.filePath("none.wav")));
    EXPECT_FALSE(player.isPlaying());
    QTest::qWait(400);
    EXPECT_EQ(finished.count(), 0);
    // The player is still usable.
    ASSERT_TRUE(player.play(shortSound));
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }, SoundFiles::LongWait));
}

} // namespace
