// Notes: the selector and the notes window follow the open lesson.
#include "notes/notes.h"

#include "app/form1.h"
#include "notes/form20.h"
#include "notes/form28.h"

Form20 *Notes::form20() const
{
    return m_form20.data();
}

Form28 *Notes::form28() const
{
    return m_form28.data();
}

void Notes::lessonOpened()
{
    // The selector's rows and "确定" belong to the lesson it was opened over.
    if (m_form20 && (m_form20->book() != m_main.LastBook || m_form20->lessonIndex() != m_main.LastLessonIndex))
        m_form20->close();
    // The note is saved to its own lesson's file and the window goes with its lesson.
    if (m_form28 && !m_form28->path().isEmpty()
        && (m_form28->book() != m_main.CurrentBook || m_form28->lessonIndex() != m_main.LessonIndex))
        m_form28->close();
}

void Notes::saveLessonNote()
{
    if (m_form28)
        m_form28->save();
}
