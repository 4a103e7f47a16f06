// Clearing one field of a lesson's results.
#include "scores/results_rules.h"

#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/shown_records.h"

#include <QFileInfo>

namespace ResultsRules {

QString withoutField(const QString &record, int k)
{
    // For k above 1 the field exists only behind separator k − 1: with k = 6, "a#b" has one "#"
    // instead of five and comes back as it is.
    if (k < 1 || (k > 1 && RecordFields::separatorPosition(record, k - 1) < 0))
        return record;
    // An already empty field gives the same string back, so clearWholeField finds no difference
    // and writes nothing.
    if (RecordFields::field(record, k).isEmpty())
        return record;
    return RecordFields::withField(record, k, QString());
}

bool clearWholeField(ShownRecords &records, int k)
{
    bool changed = false;
    for (int n = 1; n <= records.wholeCount(); ++n) {
        const QString &record = records.wholeLesson().at(n - 1);
        const QString cleared = withoutField(record, k);
        if (cleared != record) {
            records.setWholeRecord(n, cleared);
            changed = true;
        }
    }
    return changed;
}

QString lessonTextWithoutField(const QString &lessonText, int k)
{
    // With k = 2, "*a#b*c#d*x" becomes "*a#*c#*". Text before the first "*" is dropped too, and a
    // text without "*" yields a single "*".
    QString text(u'*');
    qsizetype start = lessonText.indexOf(u'*');
    while (start >= 0) {
        const qsizetype next = lessonText.indexOf(u'*', start + 1);
        if (next < 0)
            break;
        text += withoutField(lessonText.mid(start + 1, next - start - 1), k) + u'*';
        // The closing "*" also opens the next record, so "**" keeps its empty record.
        start = next;
    }
    return text;
}

bool clearBookField(const QString &book, int k, int *failed, QString *error)
{
    for (int n = 1;; ++n) {
        const QString path = LessonFile::location(book, n).path();
        // A missing number ends the walk as a success, even when it is lesson 1 and nothing was
        // cleared.
        if (path.isEmpty() || !QFileInfo::exists(path))
            return true;
        bool read = false;
        const QString before = LessonFile::read(path, &read);
        QString why;
        // A file that could not be read is not saved over.
        if (!read)
            why = QStringLiteral("文件无法读取。");
        else if (LessonFile::save(path, lessonTextWithoutField(before, k), &why))
            continue;
        if (failed)
            *failed = n;
        if (error)
            *error = why;
        return false;
    }
}

} // namespace ResultsRules
