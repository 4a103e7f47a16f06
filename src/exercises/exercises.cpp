// Exercises: the dictation variant.
#include "exercises/exercises.h"

#include "app/form1.h"
#include "modes/form2.h"

#include <QAction>


void Exercises::SetWriteModeIndex()
{
    const StudyMode mode = m_main.mode();
    if (!isDictation(mode))
        return;
    // The variant, its study mode and its row in the three selectors.
    const QString variant = WriteMode.trimmed();
    int row = -1;
    if (variant == QLatin1String("1")) {
        m_main.setMode(StudyMode::WriteWhatYouHear);
        row = 2;
    } else if (variant == QLatin1String("2")) {
        m_main.setMode(StudyMode::WordOrderDictation);
        row = 0;
    } else if (variant == QLatin1String("5")) {
        m_main.setMode(StudyMode::FreeSentenceSpelling);
        row = 1;
    }
    if (row < 0)
        return;
    Form2 &menus = m_main.form2();
    for (MenuArray *rows : {&menus.LookWriteModeSet, &menus.PenWriteModeSet, &menus.BackWriteModeSet})
        (*rows)(row).setChecked(true);
}
