// Exercises: the dictation variant.
#include "exercises/exercises.h"

#include "app/form1.h"


void Exercises::SetWriteModeIndex()
{
    const StudyMode mode = m_main.mode();
    if (!isDictation(mode))
        return;
    const QString variant = WriteMode.trimmed();
    if (variant == QLatin1String("1"))
        m_main.setMode(StudyMode::WriteWhatYouHear);
    else if (variant == QLatin1String("2"))
        m_main.setMode(StudyMode::WordOrderDictation);
    else if (variant == QLatin1String("5"))
        m_main.setMode(StudyMode::FreeSentenceSpelling);
}
