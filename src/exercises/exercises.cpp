// Exercises: the dictation variant.
#include "exercises/exercises.h"

#include "app/form1.h"
#include "modes/form2.h"

#include <iterator>

int dictationVariantRow(const QString &writeMode)
{
    const QString code = writeMode.trimmed();
    for (int row = 0; row < int(std::size(DictationVariants)); ++row)
        if (code == QLatin1String(DictationVariants[row].code))
            return row;
    return -1;
}

void Exercises::SetWriteModeIndex()
{
    const StudyMode mode = m_main.mode();
    if (!isDictation(mode))
        return;
    // The variant, its study mode and its row in the three selectors.
    const int row = dictationVariantRow(WriteMode);
    if (row < 0)
        return;
    m_main.setMode(DictationVariants[row].mode);
    m_main.form2().checkWriteModeRow(row);
}
