// The lesson's progress as SaveData writes it into the study list: percent of the shown
// sentences studied and the average study count of the studied ones.
#pragma once

#include <QString>
#include <QStringList>

class ShownRecords;
class StudyList;

struct LessonProgress
{
    int count = 0;    // records counted (the shown ones)
    int studied = 0;  // records whose study count (field 14) is 1 or more
    qint64 total = 0; // the sum of those study counts

    static LessonProgress of(const QStringList &records);
    static LessonProgress of(const ShownRecords &records);

    // 100 × studied / count as a number text ("66.6666666666667", not rounded); "0" for a
    // lesson without records.
    QString percent() const;
    // total / studied cut after its first decimal ("1.2" for 1.25), without a trailing
    // ".0"; "0" when nothing is studied.
    QString average() const;
};

// Writes the figures into fields 2 and 3 of the lesson's study-list record (found by its
// title); every other field is kept. False when the list holds no record for the title.
bool applyProgress(StudyList &list, const QString &title, const LessonProgress &progress);
