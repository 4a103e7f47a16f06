// The study clock and the speaking clock: one second a tick, shown as clock text.
#include "scores/scores.h"

#include "app/form1.h"
#include "scores/study_rules.h"

#include <QLabel>

void Scores::mbw()
{
    StudyTime += 1;
    m_main.Label1(66).setText(StudyRules::clockText(qint64(StudyTime)));
    TodayStudyTime += 1;
    m_main.Label1(203).setText(StudyRules::clockText(qint64(TodayStudyTime)));
}

void Scores::mbl()
{
    SpokenTime += 1;
    m_main.Label1(145).setText(StudyRules::clockText(qint64(SpokenTime)));
    TodaySpokenTime += 1;
    m_main.Label1(204).setText(StudyRules::clockText(qint64(TodaySpokenTime)));
}
