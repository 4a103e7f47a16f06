// Form2's practice and test switches of the word-order and mode-11 dictations: the one
// flag WriteTestMode and every menu item and panel that follows it.
#include "modes/form2.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "window/window_chrome.h"

#include <QAction>
#include <QLabel>

namespace {

enum class Menu { WriteSet, BackSet };

// The "（完成）" badge of the score panel, wherever the panels put it.
void showDoneBadge(Form1 &main, bool visible)
{
    main.Picture7(35).setVisible(visible);
    if (QWidget *badge = main.lesson().panels().DoneBadge)
        badge->setVisible(visible);
}

// The continue prompt Picture7(38) right of the rewrite icon Picture7(37).
void placeContinuePrompt(Form1 &main)
{
    QWidget &icon = main.Picture7(37);
    QWidget &prompt = main.Picture7(38);
    prompt.move(icon.x() + icon.width() + main.tw(30 * main.DpiRatio), prompt.y());
}

void checkRows(Form2 &menus, bool test)
{
    menus.PenStudySet(1).setChecked(test);
    menus.BackTestSet(1).setChecked(test);
    menus.PenStudySet(0).setChecked(!test);
    menus.BackTestSet(0).setChecked(!test);
}

void testSwitch(Form2 &menus, Form1 &main, Menu menu)
{
    Exercises &ex = main.exercises();
    if (menu == Menu::WriteSet)
        menus.WriteSetNum(2).setVisible(false);
    // The word-order sentence starts again, whichever panel shows: its score back to 100.
    ex.WriteToRest();
    checkRows(menus, true);
    main.Picture7(27).show();
    main.Label1(71).hide();
    menus.WriteSetList(0).setVisible(true);
    menus.WriteSetList(1).setVisible(true);
    menus.ms7->setVisible(true);
    ex.WriteTestMode = 1;
    main.chrome().SetModeCommand();
    const bool scored = !main.S4.isEmpty();
    showDoneBadge(main, scored);
    menus.OpenAutoCue->setVisible(false);
    menus.CueOption->setVisible(false);
    menus.rvt->setVisible(false);
    ex.WordCueVisible = false;
    placeContinuePrompt(main);
    if (menu == Menu::BackSet)
        main.Picture7(42).setVisible(scored);
    for (int i : {2, 3, 4})
        menus.SetBackPass(i).setVisible(true);
}

void practiceSwitch(Form2 &menus, Form1 &main, Menu menu)
{
    Exercises &ex = main.exercises();
    if (menu == Menu::WriteSet)
        menus.WriteSetNum(2).setVisible(true);
    checkRows(menus, false);
    main.Picture7(27).hide();
    main.Label1(71).show();
    menus.WriteSetList(0).setVisible(false);
    menus.WriteSetList(1).setVisible(false);
    menus.ms7->setVisible(false);
    ex.WriteTestMode = 0;
    main.chrome().SetModeCommand();
    showDoneBadge(main, false);
    menus.OpenAutoCue->setVisible(true);
    // The item's caption names its next action: any other caption than "开启自动提示"
    // means the automatic hints are on.
    const bool autoCue = menus.OpenAutoCue->text() != QStringLiteral("开启自动提示");
    menus.CueOption->setVisible(autoCue);
    if (autoCue && menu == Menu::WriteSet)
        ex.Timer20.setEnabled(true);
    menus.rvt->setVisible(true);
    placeContinuePrompt(main);
    if (menu == Menu::BackSet)
        main.Picture7(42).hide();
    menus.SetBackPass(2).setVisible(false);
    menus.SetBackPass(3).setVisible(false);
    menus.SetBackPass(4).setVisible(true);
}

} // namespace

void Form2::wpt() { practiceSwitch(*this, main, Menu::WriteSet); }
void Form2::wpk() { testSwitch(*this, main, Menu::WriteSet); }
void Form2::hst() { practiceSwitch(*this, main, Menu::BackSet); }
void Form2::hsk() { testSwitch(*this, main, Menu::BackSet); }
