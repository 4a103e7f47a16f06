// The study marks of a sentence and of a lesson: StudySave marks the sentence shown,
// StudyWin records a completed study pass in the study list.
#pragma once

#include <QString>

class ShownRecords;
class StudyList;

namespace StudyMarks {

// StudySave's mark: field 15 of shown record f set to "■"; in the filtered view the
// whole-lesson record is the same record, so it carries the mark too.
void studySave(ShownRecords &records, int f);

// What StudyWin found and did.
struct PassProgress
{
    int studied = 0;        // shown records whose field 15 is "■" (Form27.Label2)
    int total = 0;          // shown records (Form27.Label3)
    float progress = 0;     // studied / total × 100, single precision (Form27.ProgressBar1)
    bool recordFound = false; // the study list holds a record for the lesson title
    bool complete = false;  // every shown record is marked (Form27.Image1 shown)
    bool passAdded = false; // a "□" was added to field 9
    QString passMarks;      // field 9 after the call (Form27.Label4)
    QString passComplete;   // field 10 after the call (Form27.Label5)

    // The study list changed and is to be saved: the lesson is complete and has a record.
    bool listChanged() const { return complete && recordFound; }
};

// StudyWin's rule over the shown records: the studied ones are counted; when all of them
// are marked, the lesson's record gets one "□" in field 9 unless field 10 already holds
// "▲", and "▲" in field 10. A lesson without records changes nothing.
PassProgress studyWin(const ShownRecords &records, StudyList &list, const QString &title);

} // namespace StudyMarks
