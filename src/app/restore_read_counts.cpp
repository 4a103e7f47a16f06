// Stored options: the read counts and pause codes of the nine playback contexts, the mini
// window's loop, the current notebook and the automatic hints.
#include "app/form1.h"
#include "app/settings_reads.h"
#include "app/startup_steps.h"
#include "exercises/exercises.h"
#include "modes/form2.h"
#include "notes/notebook_text.h"
#include "notes/notes.h"
#include "playback/playback.h"
#include "window/window_chrome.h"

#include <QAction>

#include <cmath>

using namespace SettingsField;

namespace {

// Checks the item of the read-count menu whose count the member holds; any other count
// checks none (and still plays that many times).
void checkReadCount(MenuArray &menu, double count)
{
    static const double counts[] = {0, 1, 2, 3, 5, 8, 10, 20};
    for (int i = 0; i < 8; ++i)
        if (count == counts[i])
            menu(i).setChecked(true);
}

} // namespace

void Startup::restoreReadCounts(Form1 &main)
{
    Form2 &menus = main.form2();
    Playback &play = main.playback();
    const auto number = [&main](int n) { return SettingsRead::number(field(main, n)); };

    // Read counts (checked at once) and pause codes (checked when a sentence is shown).
    struct Context {
        int countField;
        double Playback::*count;
        MenuArray Form2::*menu;
        int pauseField;
        double Playback::*pause;
    };
    static const Context contexts[] = {
        {SenReadCount, &Playback::SenReadCount, &Form2::SenModeReadSet, Timer3Interval, &Playback::Timer3Interval},
        {WriteReadCount, &Playback::WriteReadCount, &Form2::WriteModeReadSet, Timer4Interval, &Playback::Timer4Interval},
        {AllReadCount, &Playback::AllReadCount, &Form2::AllModeReadSet, Timer5Interval, &Playback::Timer5Interval},
        {ClickReadCount, &Playback::ClickReadCount, &Form2::ClickModeReadSet, Timer6Interval, &Playback::Timer6Interval},
        {PenReadCount, &Playback::PenReadCount, &Form2::PenModeReadSet, Timer7Interval, &Playback::Timer7Interval},
        {OrderReadCount, &Playback::OrderReadCount, &Form2::OrderModeReadSet, Timer9Interval, &Playback::Timer9Interval},
        {BackReadCount, &Playback::BackReadCount, &Form2::BackModeReadSet, Timer10Interval, &Playback::Timer10Interval},
        {MiniReadCount, &Playback::MiniReadCount, &Form2::MiniModeReadSet, Timer12Interval, &Playback::Timer12Interval},
        {RecordReadCount, &Playback::RecordReadCount, &Form2::RecordModeReadSet, RecordInterval, &Playback::RecordInterval},
    };
    for (const Context &c : contexts) {
        play.*c.count = number(c.countField);
        checkReadCount(menus.*c.menu, play.*c.count);
        play.*c.pause = number(c.pauseField);
    }

    // The mini window's loop: exactly one of the two items.
    main.chrome().MiniNextLesson = number(MiniNextLesson);
    const bool withinLesson = main.chrome().MiniNextLesson == 0;
    menus.LessonReturnSet(0).setChecked(withinLesson);
    menus.LessonReturnSet(1).setChecked(!withinLesson);

    // The current notebook.
    // A number that names none of the twenty reads as notebook 1.
    main.notes().NoteBookIndex = NotebookText::validIndex(number(NoteBookIndex));
    menus.CurrentNoteIndex(int(main.notes().NoteBookIndex) - 1).setChecked(true);

    // The automatic-hint items: a field that is no Boolean leaves its mark.
    const std::pair<int, QAction *> hints[] = {{CueChinese, menus.CueChinese}, {CueFrist, menus.CueFrist},
                                               {CueRead, menus.CueRead},       {CuePron, menus.CuePron},
                                               {CueWord, menus.CueWord}};
    for (const auto &[n, action] : hints)
        if (bool on = false; SettingsRead::boolean(field(main, n), &on))
            action->setChecked(on);

    // The automatic-hint switch: its caption is its state.
    main.exercises().AutoCueMode = field(main, AutoCueMode);
    const bool hintsOff = SettingsRead::number(main.exercises().AutoCueMode) == 0;
    menus.OpenAutoCue->setText(hintsOff ? QStringLiteral("开启自动提示") : QStringLiteral("关闭自动提示"));
    menus.CueOption->setVisible(menus.OpenAutoCue->text() != QStringLiteral("开启自动提示"));
}
