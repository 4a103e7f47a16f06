// Exercises: the dictation variant.
#include "exercises/exercises.h"

#include "app/form1.h"


void Exercises::SetWriteModeIndex()
{
    const double mode = m_main.ModeIndex;
    if (mode != 4 && mode != 7 && mode != 11)
        return;
    const QString variant = WriteMode.trimmed();
    if (variant == QLatin1String("1"))
        m_main.ModeIndex = 7;
    else if (variant == QLatin1String("2"))
        m_main.ModeIndex = 4;
    else if (variant == QLatin1String("5"))
        m_main.ModeIndex = 11;
}
