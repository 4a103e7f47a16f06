// Scores: the study clock and the exam lock of the menus.
#include "scores/scores.h"

#include "app/form1.h"
#include "modes/form2.h"

#include <QAction>
#include <QLabel>

void Scores::MenuTest()
{
    Form2 &menus = m_main.form2();
    for (QAction *item : {&menus.WordLate(0), &menus.WordLate(1), &menus.PenStudySet(0),
                          &menus.BackWriteModeSet(2), &menus.BackTestSet(0), &menus.LookWriteModeSet(2),
                          &menus.ClickModeNum(0), &menus.ClickModeNum(1), &menus.SetTheMode(0)})
        item->setEnabled(false);
}
