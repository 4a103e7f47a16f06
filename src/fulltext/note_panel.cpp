// FullText: the note panel Picture7(22) of the full text, titled "本句注释", and its
// note box, which follows the note of the current sentence.
#include "fulltext/fulltext.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"

#include <QTextEdit>

QTextEdit &FullText::AllNoteText()
{
    if (!m_allNoteText) {
        QWidget &panel = m_main.Picture7(22);
        StudyPanels &panels = m_main.lesson().panels();
        auto *title = new QLabel(QStringLiteral("本句注释"), &panel);
        title->setObjectName(QStringLiteral("AllNoteTitle"));
        title->move(panels.px(90), panels.px(45));
        title->adjustSize();
        m_allNoteText = new QTextEdit(&panel);
        m_allNoteText->setObjectName(QStringLiteral("AllNoteText"));
        m_allNoteText->setAccessibleName(QStringLiteral("本句注释"));
        m_allNoteText->setGeometry(panels.px(90), title->y() + title->height() + panels.px(45), panels.px(4200),
                                   panels.px(1500));
        if (panel.width() < m_allNoteText->x() + m_allNoteText->width())
            panel.resize(m_allNoteText->x() + m_allNoteText->width() + panels.px(90),
                         m_allNoteText->y() + m_allNoteText->height() + panels.px(90));
    }
    return *m_allNoteText;
}
