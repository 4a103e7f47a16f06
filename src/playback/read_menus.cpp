// The read-count and pause items of the study modes' settings menus.
#include "app/form1.h"
#include "playback/mode_settings.h"
#include "playback/option_menus.h"
#include "playback/pause_rule.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"

#include <QAction>

// Turns a menu pick into a stored setting: the index becomes a read count or pause code, kept in
// the Playback member the mode's settings entry points to, and the picked item ends up as the
// menu's sole check mark.
void OptionMenus::checkOnly(MenuArray &menu, int index)
{
    // All marks go first, so an index without an item leaves none.
    menu.forEach([](int, QAction &item) { item.setChecked(false); });
    if (QAction *item = menu.at(index))
        item->setChecked(true);
}

void OptionMenus::ReadCountSet_Click(StudyMode mode, int index)
{
    const ModeSettings *settings = modeSettings(mode);
    const int count = ReadCountItems::value(index);
    if (!settings || count < 0)
        return;
    main.playback().*settings->count = count;
    OptionMenus::checkOnly(main.form2().*settings->countMenu, index);
}

void OptionMenus::ReadTimeSet_Click(StudyMode mode, int index)
{
    const ModeSettings *settings = modeSettings(mode);
    const int code = PauseRule::code(index);
    if (!settings || code < 0)
        return;
    Playback &play = main.playback();
    // Set at once from the current sentence's length; otherwise the new pause would wait for the
    // next ArmPauseTimers.
    if (const std::optional<int> interval = PauseRule::interval(code, play.ReadInterval))
        play.loop().pauseTimer(mode)->setInterval(*interval);
    play.*settings->code = code;
    OptionMenus::checkOnly(main.form2().*settings->pauseMenu, index);
}
