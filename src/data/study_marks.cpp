// Study marks of sentences and lessons.
#include "data/study_marks.h"

#include "data/sentence_record.h"
#include "data/shown_records.h"
#include "data/study_list.h"
#include "data/study_list_record.h"

namespace StudyMarks {

void studySave(ShownRecords &records, int f)
{
    // Shown records are numbered from 1, unlike study-list records; a number outside the range
    // marks nothing.
    if (f < 1 || f > records.count())
        return;
    records.setRecord(f, SentenceRecord::markedStudied(records.record(f)));
}

PassProgress studyWin(const ShownRecords &records, StudyList &list, const QString &title)
{
    PassProgress p;
    p.total = records.count();
    // Without this return an empty lesson would divide by zero below and count as complete,
    // because 0 equals 0.
    if (p.total == 0)
        return p;
    for (int i = 1; i <= p.total; ++i) {
        if (SentenceRecord::isStudied(records.record(i)))
            ++p.studied;
    }
    // Two of three marked sentences give about 66.67; the division is done in double and rounded
    // to float once.
    p.progress = float(double(p.studied) / double(p.total) * 100.0);
    p.complete = p.studied == p.total;

    const int i = list.find(title);
    p.recordFound = i >= 0;
    if (!p.recordFound)
        return p;
    if (p.complete)
        list.setRecord(i, StudyListRecord::withCompletedPass(list.record(i), &p.passAdded));
    // Read after the update, so the caller gets the "□" and "▲" just written.
    p.passMarks = list.field(i, StudyListRecord::PassMarks);
    p.passComplete = list.field(i, StudyListRecord::PassComplete);
    return p;
}

} // namespace StudyMarks
