// The records of the open lesson as the panels show them (BasicLabel(1) onward): the whole
// lesson, or in the filtered view (only key sentences, or only sentences with new words)
// a subset of it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Holds the whole lesson once (Label2(1) onward in the filtered view) and, for each shown
// record, the index of its whole-lesson record. A shown record is its whole-lesson record:
// an edit made in the filtered view lands in the whole lesson by index, whatever the
// sentence's Chinese and times and whichever engine's time unit is in use. Sentence
// numbers (f) count from 1 as the panels number them.
class ShownRecords
{
public:
    ShownRecords() = default;
    // The unfiltered view: every record shown, in lesson order.
    explicit ShownRecords(QStringList wholeLesson);

    // The filtered view of the records that `keep` accepts, in lesson order.
    static ShownRecords filtered(QStringList wholeLesson, const std::function<bool(const QString &)> &keep);
    // The filtered view of the given whole-lesson numbers (from 1), in the order given;
    // numbers outside the lesson and repeated ones are left out.
    static ShownRecords filtered(QStringList wholeLesson, const QList<int> &wholeNumbers);

    bool isFiltered() const { return m_filtered; }

    // The number of records shown (SenCountLabel).
    int count() const { return int(m_shown.size()); }
    // Shown record f; empty outside 1 to count().
    QString record(int f) const;
    // Replaces shown record f, which is its whole-lesson record; outside 1 to count()
    // nothing changes.
    void setRecord(int f, const QString &record);
    // The whole-lesson number (from 1) of shown record f; 0 outside 1 to count().
    int wholeNumber(int f) const;
    // The shown records in order.
    QStringList records() const;

    // Every record of the lesson, shown or not.
    const QStringList &wholeLesson() const { return m_whole; }
    int wholeCount() const { return int(m_whole.size()); }
    // Replaces whole-lesson record n (from 1), and with it the shown one when it is shown.
    void setWholeRecord(int n, const QString &record);

    // The lesson text to save: the whole lesson joined (LessonFile::join), in either view.
    QString lessonText() const;

private:
    QStringList m_whole;
    QList<qsizetype> m_shown; // index into m_whole of each shown record
    bool m_filtered = false;
};
