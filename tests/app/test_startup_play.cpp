// The start-up plays the reopened sentence: its sound opens while the window is built (the
// player's core is started on a helper thread meanwhile), and the first play runs from the
// stored sentence's start to just past its end.
#include "app/form1.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "platform/file_io.h"
#include "platform/number_text.h"
#include "platform/sound_files.h"
#include "playback/playback.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <algorithm>

namespace {

class StartupPlayTest : public DemoFormTest
{
protected:
    // The demo folder with its sound, its first-start settings changed by `fields`.
    void useDemoWith(std::initializer_list<std::pair<int, const char *>> fields)
    {
        DemoFormTest::useDemo(DemoFolder::Sound::Link);
        SettingsText text = SettingsText::read(home + QStringLiteral("/SETTING/SetFileDefault.dat"));
        for (const auto &[field, value] : fields)
            text.setField(field, QString::fromLatin1(value));
        ASSERT_TRUE(FileIo::writePlainText(setFile(), text.toText()));
    }

    // The lesson player's position, seconds.
    double position()
    {
        Playback &play = m().playback();
        play.VoiceGetPosition();
        return play.GetCurrentPosition / (play.backupEngine() ? 1000.0 : 1.0);
    }
};

TEST_F(StartupPlayTest, TheReopenedSentencePlaysFromItsStartToJustPastItsEnd)
{
    const struct
    {
        const char *engine;
        const char *name;
        bool backup;
    } engines[] = {{"2", "default engine", false}, {"1", "backup engine", true}};
    for (const auto &engine : engines) {
        SCOPED_TRACE(engine.name);
        // Sentence study on the third sentence, played once when shown.
        useDemoWith({{SettingsField::ModeIndex, "2"},
                     {SettingsField::SavedSen, "3"},
                     {SettingsField::SenReadCount, "1"},
                     {SettingsField::PlayEngine, engine.engine}});
        QElapsedTimer clock;
        clock.start();
        Form1 &m = start({.show = true});
        ASSERT_EQ(m.f, 3);
        ASSERT_EQ(m.playback().backupEngine(), engine.backup);
        const double unit = engine.backup ? 1000.0 : 1.0;
        const double s1 = NumberText::val(m.S1) / unit;
        const double s2 = NumberText::val(m.S2) / unit;
        ASSERT_GT(s1, 0.5); // a sentence well into the file, so a play from 0 shows
        ASSERT_GT(s2, s1);
        ASSERT_TRUE(m.playback().ReadTimer.enabled());

        // Every position read while it plays lies within the sentence.
        double lowest = s2 + 1;
        const bool ended = SoundFiles::waitUntil(
            [&] {
                const double at = position();
                if (at > 0)
                    lowest = std::min(lowest, at);
                return !m.playback().ReadTimer.enabled();
            },
            SoundFiles::LongWait);
        ASSERT_TRUE(ended);
        EXPECT_GE(lowest, s1 - 0.02);
        const double at = position();
        EXPECT_GT(at, s2 - 0.005);
        EXPECT_LE(at, s2 + 0.05);
        // The sentence really played: no part of it was skipped.
        EXPECT_GE(clock.elapsed(), (s2 - s1) * 1000 - 60);
    }
}

} // namespace
