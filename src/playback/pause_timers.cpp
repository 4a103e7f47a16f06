// The repeat loop: the pause timers' ticks, which replay the sentence or move on.
#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "playback/mode_settings.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "speech/speech.h"

// The table holds pointers to members, so one piece of code can serve nine modes by applying them
// to the Playback or Form2 at hand. The entry returned lives in a static table and stays valid;
// callers must test for nullptr, which SentenceFillIn and VideoPlay get.
const ModeSettings *modeSettings(StudyMode mode)
{
    static const ModeSettings table[] = {
        {StudyMode::FullText, &Playback::AllReadCount, &Playback::Timer5Interval, &Form2::AllModeReadSet, &Form2::AllReadTimeSet},
        {StudyMode::SentenceStudy, &Playback::SenReadCount, &Playback::Timer3Interval, &Form2::SenModeReadSet, &Form2::SenReadTimeSet},
        {StudyMode::WordOrderDictation, &Playback::WriteReadCount, &Playback::Timer4Interval, &Form2::WriteModeReadSet, &Form2::WriteReadTimeSet},
        {StudyMode::WordBrowse, &Playback::RecordReadCount, &Playback::RecordInterval, &Form2::RecordModeReadSet, &Form2::RecordReadTimeSet},
        {StudyMode::WriteWhatYouHear, &Playback::PenReadCount, &Playback::Timer7Interval, &Form2::PenModeReadSet, &Form2::PenReadTimeSet},
        {StudyMode::ListeningRecall, &Playback::ClickReadCount, &Playback::Timer6Interval, &Form2::ClickModeReadSet, &Form2::ClickReadTimeSet},
        {StudyMode::Ordering, &Playback::OrderReadCount, &Playback::Timer9Interval, &Form2::OrderModeReadSet, &Form2::OrderReadTimeSet},
        {StudyMode::FreeSentenceSpelling, &Playback::BackReadCount, &Playback::Timer10Interval, &Form2::BackModeReadSet, &Form2::BackReadTimeSet},
        {StudyMode::MiniWindow, &Playback::MiniReadCount, &Playback::Timer12Interval, &Form2::MiniModeReadSet, &Form2::MiniReadTimeSet},
    };
    for (const ModeSettings &settings : table)
        if (settings.mode == mode)
            return &settings;
    return nullptr;
}

// Plays the current sentence again from its start. The position is set before playing, since
// VoicePlay itself does not seek and would go on from where the player stands. ReadTimer is then
// switched on, and its ticks go to Playback's ReadTimer_Timer.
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

void RepeatLoop::PauseTimer_Timer(StudyMode mode)
{
    // Stopping the timer first makes each tick a single shot: the next pause has to arm it again.
    // This happens even for a mode without settings, which then returns.
    if (VbTimer *timer = pauseTimer(mode))
        timer->setEnabled(false);
    const ModeSettings *settings = modeSettings(mode);
    if (!settings)
        return;
    Playback &play = main.playback();
    // The count is compared here but not raised. With a read count of 3, a CurrentReadCount of 1
    // or 2 replays the sentence and 3 moves on; a read count of 0 doesn't replay at all.
    if (play.CurrentReadCount < play.*settings->count) {
        // Full text shows the sentence again before each repeat.
        if (mode == StudyMode::FullText)
            main.lesson().ShowCurrentSentence();
        replay();
        return;
    }

    // The reads are done.
    const QString chinese = main.Slots.TM(Slot::ChineseReadOut);
    // The two groups read the slot differently. The advancing modes take anything but "0" as on,
    // while the exercises need exactly "1". When the Chinese is read out, the step to the next
    // sentence isn't taken here; when it isn't, an exercise simply stays on its sentence.
    switch (mode) {
    case StudyMode::SentenceStudy:
    case StudyMode::FullText:
    case StudyMode::MiniWindow:
        // The advancing modes read the Chinese unless it is switched off ("0").
        if (chinese != u"0")
            chineseReadOut();
        else if (mode == StudyMode::SentenceStudy)
            SenAutoRead();
        else if (mode == StudyMode::FullText)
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
