// The study tallies read at start (OpenData) and written at exit (SaveWordLib).
#include "app/form1.h"
#include "data/study_tallies.h"
#include "platform/number_text.h"
#include "scores/daily_points_window.h"
#include "scores/scores.h"

#include <QLabel>

void Form1::OpenData()
{
    // A missing or empty tally starts as "*", so its first entry is found again.
    const QString lastKey = tallies.LastStudyKey;
    tallies = StudyTallies::read();
    tallies.LastStudyKey = lastKey;
    Label1(167).setText(NumberText::str(StudyTally::entryCount(tallies.SenStudyData)));
    Label1(282).setText(NumberText::str(StudyTally::entryCount(tallies.SenStudyData2)));
    Label1(171).setText(NumberText::str(StudyTally::entryCount(tallies.WordStudyData)));
    Label1(286).setText(NumberText::str(StudyTally::entryCount(tallies.WordStudyData2)));
}

void Form1::SaveWordLib()
{
    // The exit goes on whatever happens to the writes. Today's daily points are written
    // also while the daily-points window is open, so the file has the points of the exit.
    tallies.save();
    scores().nhm = true;
    Form23::updateFile(*this, true);
}
