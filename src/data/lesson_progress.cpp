// SaveData's figures.
#include "data/lesson_progress.h"

#include "data/sentence_record.h"
#include "data/shown_records.h"
#include "data/study_list.h"
#include "data/study_list_record.h"
#include "platform/number_text.h"

LessonProgress LessonProgress::of(const QStringList &records)
{
    LessonProgress p;
    p.count = int(records.size());
    for (const QString &r : records) {
        const int c = SentenceRecord::studyCount(r);
        // A record with a count below 1 adds to neither figure, so average() divides by the
        // studied records alone.
        if (c >= 1) {
            ++p.studied;
            p.total += c;
        }
    }
    return p;
}

LessonProgress LessonProgress::of(const ShownRecords &records)
{
    return of(records.records());
}

QString LessonProgress::percent() const
{
    // A lesson without records has studied nothing of itself.
    if (count <= 0)
        return QStringLiteral("0");
    // The casts keep the fraction: as whole numbers, 2 / 3 would be 0.
    return NumberText::str(100.0 * (double(studied) / double(count)));
}

QString LessonProgress::average() const
{
    // Keeps the division below from dividing by zero.
    if (studied == 0 || total == 0)
        return QStringLiteral("0");
    QString text = NumberText::str(double(total) / double(studied));
    const qsizetype point = text.indexOf(u'.');
    if (point >= 0) {
        // Keeps the point and one digit, cutting without rounding: 49 / 24 = 2.04... becomes
        // "2.0", and the next line makes that "2". After the cut, ".0" can only stand at the end.
        text.truncate(point + 2);
        text.remove(QStringLiteral(".0"));
    }
    return text;
}

bool applyProgress(StudyList &list, const QString &title, const LessonProgress &progress)
{
    const int i = list.find(title);
    if (i < 0)
        return false;
    // The record is read and put back at the same index, so the list keeps its order.
    list.setRecord(i, StudyListRecord::withProgress(list.record(i), progress.percent(), progress.average()));
    return true;
}
