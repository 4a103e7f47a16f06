// Shown records and their whole-lesson records.
#include "data/shown_records.h"

#include "data/lesson_file.h"

#include <QSet>

// Shows a lesson through a list of indexes into its records, so an edit by shown number or by
// lesson number reaches the same text. The index list is built once, here or in filtered, and
// later edits leave it alone. Saving joins the whole lesson, including records the filter hides.
ShownRecords::ShownRecords(QStringList wholeLesson)
    : m_whole(std::move(wholeLesson))
{
    m_shown.reserve(m_whole.size());
    for (qsizetype i = 0; i < m_whole.size(); ++i)
        m_shown.append(i);
}

ShownRecords ShownRecords::filtered(QStringList wholeLesson, const std::function<bool(const QString &)> &keep)
{
    ShownRecords view;
    view.m_whole = std::move(wholeLesson);
    view.m_filtered = true;
    for (qsizetype i = 0; i < view.m_whole.size(); ++i) {
        // An empty `keep` accepts nothing, so the view shows no records.
        if (keep && keep(view.m_whole[i]))
            view.m_shown.append(i);
    }
    return view;
}

ShownRecords ShownRecords::filtered(QStringList wholeLesson, const QList<int> &wholeNumbers)
{
    ShownRecords view;
    view.m_whole = std::move(wholeLesson);
    view.m_filtered = true;
    QSet<int> taken;
    for (int n : wholeNumbers) {
        // In a lesson of 5 records, the numbers 3, 9, 3, 1 give the shown records 3 and 1.
        if (n < 1 || n > view.m_whole.size() || taken.contains(n))
            continue;
        taken.insert(n);
        view.m_shown.append(n - 1);
    }
    return view;
}

QString ShownRecords::record(int f) const
{
    if (f < 1 || f > m_shown.size())
        return {};
    return m_whole[m_shown[f - 1]];
}

void ShownRecords::setRecord(int f, const QString &record)
{
    if (f < 1 || f > m_shown.size())
        return;
    // The filter is not run again: a record stays shown even if its new text would no longer pass.
    m_whole[m_shown[f - 1]] = record;
}

int ShownRecords::wholeNumber(int f) const
{
    if (f < 1 || f > m_shown.size())
        return 0;
    // Stored indexes count from 0, lesson numbers from 1.
    return int(m_shown[f - 1]) + 1;
}

QStringList ShownRecords::records() const
{
    QStringList list;
    list.reserve(m_shown.size());
    for (qsizetype i : m_shown)
        list.append(m_whole[i]);
    return list;
}

void ShownRecords::setWholeRecord(int n, const QString &record)
{
    if (n < 1 || n > m_whole.size())
        return;
    m_whole[n - 1] = record;
}

QString ShownRecords::lessonText() const
{
    return LessonFile::join(m_whole);
}
