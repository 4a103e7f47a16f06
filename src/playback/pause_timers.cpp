// The repeat loop: the pause timers' ticks, which replay the sentence or move on.
#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "playback/mode_settings.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "speech/speech.h"

const ModeSettings *modeSettings(int mode)
{
    static const ModeSettings table[] = {
        {1, &Playback::AllReadCount, &Playback::Timer5Interval, &Form2::AllModeReadSet, &Form2::AllReadTimeSet},
        {2, &Playback::SenReadCount, &Playback::Timer3Interval, &Form2::SenModeReadSet, &Form2::SenReadTimeSet},
        {4, &Playback::WriteReadCount, &Playback::Timer4Interval, &Form2::WriteModeReadSet, &Form2::WriteReadTimeSet},
        {6, &Playback::RecordReadCount, &Playback::RecordInterval, &Form2::RecordModeReadSet, &Form2::RecordReadTimeSet},
        {7, &Playback::PenReadCount, &Playback::Timer7Interval, &Form2::PenModeReadSet, &Form2::PenReadTimeSet},
        {8, &Playback::ClickReadCount, &Playback::Timer6Interval, &Form2::ClickModeReadSet, &Form2::ClickReadTimeSet},
        {10, &Playback::OrderReadCount, &Playback::Timer9Interval, &Form2::OrderModeReadSet, &Form2::OrderReadTimeSet},
        {11, &Playback::BackReadCount, &Playback::Timer10Interval, &Form2::BackModeReadSet, &Form2::BackReadTimeSet},
        {12, &Playback::MiniReadCount, &Playback::Timer12Interval, &Form2::MiniModeReadSet, &Form2::MiniReadTimeSet},
    };
    for (const ModeSettings &settings : table)
        if (settings.mode == mode)
            return &settings;
    return nullptr;
}

void RepeatLoop::replay()
{
    Playback &play = main.playback();
    play.VoiceSetPosition();
    play.VoicePlay();
    play.ReadTimer.setEnabled(true);
    CloseTimer();
}

void RepeatLoop::chineseReadOut()
{
    main.speech().Form16_Command1_Click();
}

void RepeatLoop::PauseTimer_Timer(int mode)
{
    if (VbTimer *timer = pauseTimer(mode))
        timer->setEnabled(false);
    const ModeSettings *settings = modeSettings(mode);
    if (!settings)
        return;
    Playback &play = main.playback();
    if (play.CurrentReadCount < play.*settings->count) {
        // Full text shows the sentence again before each repeat.
        if (mode == 1)
            main.lesson().ShowCurrentSentence();
        replay();
        return;
    }

    // The reads are done.
    const QString chinese = main.Slots.TM(Slot::ChineseReadOut);
    switch (mode) {
    case 2:
    case 1:
    case 12:
        // The advancing modes read the Chinese unless it is switched off ("0").
        if (chinese != u"0")
            chineseReadOut();
        else if (mode == 2)
            SenAutoRead();
        else if (mode == 1)
            AllNextSen();
        else
            MiniNextSen();
        break;
    default:
        // The exercises stop, after a Chinese read-out when it is on.
        if (chinese == u"1")
            chineseReadOut();
        break;
    }
}
