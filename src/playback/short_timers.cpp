// The short one-shot timers that defer a small playback step past the current handler.
#include "app/form1.h"
#include "modes/form2.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"

void RepeatLoop::Timer11_Timer()
{
    main.Timer11.setEnabled(false);
    main.playback().VoicePause();
}

void RepeatLoop::Timer18_Timer()
{
    Timer18.setEnabled(false);
    main.form2().SetFoc();
}

void RepeatLoop::Timer19_Timer()
{
    Timer19.setEnabled(false);
    // Within one tick: the player ends up paused at the sentence's start, no watch running.
    Playback &play = main.playback();
    play.SenPlayCommand_Click();
    play.ReadTimer.setEnabled(false);
    play.VoicePause();
}
