// ScoreRecorder: the one writer of the six score histories: a lesson score appended to
// its exercise's history in the current lesson's study-list record, the list saved, and
// the open score windows redrawn.
#pragma once

#include "data/study_list_record.h"

#include <QString>

class Form1;

namespace ScoreRecorder {

// Appends `score` ("000" to "100") to the history of `exercise` in the record whose
// field 1 is the current lesson's title (Label1(13)) in the main window's study list, and
// saves the list atomically. A list that was not read, or belongs to another book than the
// open lesson, is left alone; so is a record too short to hold the field. Each of these, a
// lesson without a record and a failed save are told in a "提示" box. True when the file
// holds the score.
bool record(Form1 &main, StudyListRecord::ScoredExercise exercise, const QString &score);

} // namespace ScoreRecorder
