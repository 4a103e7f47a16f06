// The playback-speed items of the thirteen speed menus.
#include "app/form1.h"
#include "modes/form2.h"
#include "platform/notice_box.h"
#include "playback/option_menus.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "video/video.h"

#include <QAction>
#include <QMessageBox>

// A click in one speed menu stores its item index as the shared RateIndex, and SetRateMenu then
// gives all the menus the same mark and the player the matching rate. speedMenu turns a number
// into a menu, which lets both methods loop over the set. With the backup engine, SetRateMenu ends
// in a notice and changes neither marks nor rate.
MenuArray *OptionMenus::speedMenu(Form1 &main, int n)
{
    Form2 &menus = main.form2();
    MenuArray *all[SpeedMenuCount] = {
        &menus.PlaySpeedSet,  &menus.AllSpeedSet,         &menus.OrderSpeedSet, &menus.SenSpeedSet,
        &menus.WriteSpeedSet, &menus.ClickSpeedSet,       &menus.MiniSpeedSet,  &menus.CurrentWordSpeedSet,
        &menus.PenSpeedSet,   &menus.BackSpeedSet,        &menus.YlSpeedSet,    &menus.RecordSpeedSet,
        &menus.VideoSpeedSet,
    };
    return n >= 0 && n < SpeedMenuCount ? all[n] : nullptr;
}

void OptionMenus::SpeedSet_Click(MenuArray &menu, int index)
{
    if (index != 0 && index != 1)
        return;
    if (main.playback().backupEngine()) {
        // The click has moved this menu's mark already; the refusal leaves every menu as
        // it was, so it takes the mark of a menu that was not clicked.
        for (int n = 0; n < SpeedMenuCount; ++n) {
            // The dereference relies on n staying below SpeedMenuCount; outside that range
            // speedMenu returns null.
            MenuArray &other = *speedMenu(main, n);
            if (&other == &menu)
                continue;
            for (int i : {0, 1})
                menu(i).setChecked(other(i).isChecked());
            break;
        }
    }
    main.playback().loop().RateIndex = index;
    SetRateMenu();
}

void OptionMenus::SetRateMenu()
{
    Playback &play = main.playback();
    if (play.backupEngine()) {
        play.loop().rateMessage = NoticeBox::open(&main, Playback::backupEngineLacks(QStringLiteral("变速播放")));
        return;
    }
    // Any index other than 1 counts as normal speed.
    const int rate = play.loop().RateIndex == 1 ? 1 : 0;
    for (int n = 0; n < SpeedMenuCount; ++n) {
        MenuArray &menu = *speedMenu(main, n);
        // The item number doubles as the rate choice: with RateIndex 1, item 0 loses its mark,
        // item 1 gets it and the player runs at 0.5.
        menu(1 - rate).setChecked(false);
        menu(rate).setChecked(true);
    }
    play.WindowsMediaPlayer1().setRate(rate == 0 ? 1.0 : 0.5);
    play.ReadTimer.setEnabled(false);
    main.video().VideoTimer.setEnabled(false);
    play.SenPlayCommand_Click();
}
