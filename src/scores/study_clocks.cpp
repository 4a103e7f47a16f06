// The study clock and the speaking clock: one second a tick, shown as clock text.
#include "scores/scores.h"

#include "app/form1.h"
#include "scores/study_rules.h"

#include <QLabel>

namespace {

// A clock's figure, its label as wide as the text (the study overview shows it).
void showClock(QLabel &label, double seconds)
{
    label.setText(StudyRules::clockText(qint64(seconds)));
    label.adjustSize();
}

} // namespace

void Scores::mbw()
{
    StudyTime += 1;
    showClock(m_main.Label1(66), StudyTime);
    TodayStudyTime += 1;
    showClock(m_main.Label1(203), TodayStudyTime);
}

void Scores::mbl()
{
    SpokenTime += 1;
    showClock(m_main.Label1(145), SpokenTime);
    TodaySpokenTime += 1;
    showClock(m_main.Label1(204), TodaySpokenTime);
}
