// RepeatLoop: the pause timers, their arming for each sentence and the button sets.
#include "playback/repeat_loop.h"

#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "modes/form2.h"
#include "platform/number_text.h"
#include "playback/pause_rule.h"
#include "playback/playback.h"

#include <QAction>

#include <initializer_list>

// Runs the wait between two plays of a sentence. ArmPauseTimers sets the intervals for the
// sentence shown; when a play ends, Playback's ReadTimer_Timer enables the timer that pauseTimer
// gives for the current mode, and its tick calls PauseTimer_Timer with that mode. CloseTimer
// cancels a pending repeat. The constructor only ties ticks to handlers and enables no timer.
// list4Sentence and the two button switches serve the navigation commands.
RepeatLoop::RepeatLoop(Form1 &main)
    : main(main)
{
    const std::pair<VbTimer *, StudyMode> timers[] = {
        {&Timer5, StudyMode::FullText},          {&Timer3, StudyMode::SentenceStudy},
        {&Timer4, StudyMode::WordOrderDictation}, {&Timer7, StudyMode::WriteWhatYouHear},
        {&Timer6, StudyMode::ListeningRecall},   {&Timer9, StudyMode::Ordering},
        {&Timer10, StudyMode::FreeSentenceSpelling}, {&Timer12, StudyMode::MiniWindow}};
    // The mode is copied into the lambda, because the loop's binding is gone when the timer ticks.
    for (const auto &[timer, mode] : timers)
        QObject::connect(timer, &VbTimer::Timer, timer, [this, mode = mode] { PauseTimer_Timer(mode); });
    QObject::connect(&main.Timer11, &VbTimer::Timer, &main.Timer11, [this] { Timer11_Timer(); });
    QObject::connect(&Timer18, &VbTimer::Timer, &Timer18, [this] { Timer18_Timer(); });
    QObject::connect(&Timer19, &VbTimer::Timer, &Timer19, [this] { Timer19_Timer(); });
}

VbTimer *RepeatLoop::pauseTimer(StudyMode mode)
{
    VbTimer *timer = nullptr;
    switch (mode) {
    case StudyMode::FullText: timer = &Timer5; break;
    case StudyMode::SentenceStudy: timer = &Timer3; break;
    case StudyMode::WordOrderDictation: timer = &Timer4; break;
    case StudyMode::WordBrowse: timer = &main.Timer25(12); break;
    case StudyMode::WriteWhatYouHear: timer = &Timer7; break;
    case StudyMode::ListeningRecall: timer = &Timer6; break;
    case StudyMode::Ordering: timer = &Timer9; break;
    case StudyMode::FreeSentenceSpelling: timer = &Timer10; break;
    case StudyMode::MiniWindow: timer = &Timer12; break;
    // Modes such as text recall or video play end here; ReadTimer_Timer tests for the null and
    // then starts no pause.
    default: return nullptr;
    }
    // A timer without an interval would never fire and the loop would stall: it gets its
    // design pause (2000 ms for word browse, else the shortest).
    if (timer->interval() <= 0)
        timer->setInterval(mode == StudyMode::WordBrowse ? 2000 : PauseRule::Shortest);
    return timer;
}

void RepeatLoop::CloseTimer()
{
    for (VbTimer *timer : {&Timer3, &Timer4, &Timer5, &Timer6, &Timer7, &Timer9, &Timer10, &Timer12})
        timer->setEnabled(false);
    // Timer25(11) is stopped as well, although pauseTimer never hands it out.
    main.Timer25(11).setEnabled(false);
    main.Timer25(12).setEnabled(false);
}

void RepeatLoop::ArmPauseTimers()
{
    Playback &play = main.playback();
    Form2 &menus = main.form2();
    // In a fixed order; every mode's timer, whatever the mode.
    const struct {
        StudyMode mode;
        double code;
        MenuArray &menu;
    } pauses[] = {
        {StudyMode::MiniWindow, play.Timer12Interval, menus.MiniReadTimeSet},
        {StudyMode::WordBrowse, play.RecordInterval, menus.RecordReadTimeSet},
        {StudyMode::FreeSentenceSpelling, play.Timer10Interval, menus.BackReadTimeSet},
        {StudyMode::Ordering, play.Timer9Interval, menus.OrderReadTimeSet},
        {StudyMode::WordOrderDictation, play.Timer4Interval, menus.WriteReadTimeSet},
        {StudyMode::ListeningRecall, play.Timer6Interval, menus.ClickReadTimeSet},
        {StudyMode::SentenceStudy, play.Timer3Interval, menus.SenReadTimeSet},
        {StudyMode::FullText, play.Timer5Interval, menus.AllReadTimeSet},
        {StudyMode::WriteWhatYouHear, play.Timer7Interval, menus.PenReadTimeSet},
    };
    for (const auto &pause : pauses) {
        // Codes from 70000 up scale with the sentence, so ReadInterval must already be current:
        // with 4000 ms, code 70000 (0.5 times) asks for 2000 ms.
        const std::optional<int> interval = PauseRule::interval(pause.code, play.ReadInterval);
        if (!interval)
            continue; // a code of no item changes nothing
        if (QAction *item = pause.menu.at(PauseRule::item(pause.code)))
            item->setChecked(true);
        // Used without a null test, which holds because pauseTimer has a case for every mode in
        // this table; a mode added here needs one there.
        pauseTimer(pause.mode)->setInterval(*interval);
    }
}

// Reads the number behind the first star, so an entry "3*12" gives 12. An index outside the list
// or an entry without a star gives 0, which is no sentence number, as sentences count from 1.
int RepeatLoop::list4Sentence(int index) const
{
    const QStringList &list = main.fulltext().List4;
    if (index < 0 || index >= list.size())
        return 0;
    const QString &entry = list.at(index);
    const qsizetype star = entry.indexOf(u'*');
    return star < 0 ? 0 : int(NumberText::val(QStringView(entry).mid(star + 1)));
}

// One button from each of four panels, switched together so that they agree whichever panel is in
// use. All four must exist, as none is tested for null.
void RepeatLoop::setBackSetEnabled(bool on)
{
    for (QWidget *button : {SenBackCommand(), WriteSenBackCommand(), WordBackCommand(), WriteCommand1()})
        button->setEnabled(on);
}

// SenNextCommand_Click turns this set off at the last sentence; SenBackCommand_Click and SenFrist
// turn it on again.
void RepeatLoop::setNextSetEnabled(bool on)
{
    for (QWidget *button : {SenNextCommand(), WriteSenNextCommand(), WordNextCommand(), WriteCommand2()})
        button->setEnabled(on);
}
