// ClearToData and its batch runs c17 and ClearLesson.
#include "tools/tools.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "library/book_library.h"
#include "tools/record_tools.h"

bool Tools::ClearToData()
{
    if (!prepareRewrite())
        return false;
    ShownRecords &records = m_main.BasicLabel;
    int tooShort = 0;
    for (int n = 1; n <= records.wholeCount(); ++n) {
        const RecordTools::Edit edit = RecordTools::clearedStudyData(records.wholeLesson().at(n - 1));
        if (edit.tooShort)
            ++tooShort;
        else
            records.setWholeRecord(n, edit.record);
    }
    m_main.lesson().LessonData = records.lessonText();
    m_batchShort += tooShort;
    return savePlain();
}

void Tools::c17()
{
    clearBatch();
}

void Tools::ClearLesson()
{
    clearBatch();
}

void Tools::clearBatch()
{
    // One pass through the book from the open lesson: it ends back at that lesson, or
    // when next lesson does not move (an exam runs; it has said so once).
    m_main.hide();
    m_batchShort = 0;
    const int start = m_main.NodeIndex;
    bool failed = false;
    for (;;) {
        if (!ClearToData()) {
            failed = true;
            break;
        }
        const int before = m_main.NodeIndex;
        m_main.bookLibrary().IntoNextLesson();
        if (m_main.NodeIndex == before)
            break;
        if (m_main.NodeIndex == start) {
            // The lesson the run started from, opened again, is cleared once more.
            failed = !ClearToData();
            break;
        }
    }
    // Opening a lesson counts a study of its first sentence a moment later; the lessons
    // were opened only to be cleared.
    m_main.Timer25(46).setEnabled(false);
    m_main.show();
    QStringList notes;
    if (m_batchShort > 0)
        notes.append(QStringLiteral("%1 句字段不足，未改").arg(m_batchShort));
    if (failed)
        notes.append(QStringLiteral("清除中断"));
    dd(notes);
}
