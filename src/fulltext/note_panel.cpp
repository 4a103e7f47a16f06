// FullText: the note panel Picture7(22) of the full text, titled "本句注释", and its
// note box, which follows the note of the current sentence.
#include "fulltext/fulltext.h"

#include "app/form1.h"
#include "data/separator_text.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/command_bar.h"
#include "modes/form2.h"

#include <QLabel>
#include <QTextEdit>

#include <algorithm>

QTextEdit &FullText::AllNoteText()
{
    if (!m_allNoteText) {
        // The command bar makes the panel with its title and close button; the note box
        // fills the panel under the title.
        m_main.form2().commandBar();
        QWidget &panel = m_main.Picture7(22);
        StudyPanels &panels = m_main.lesson().panels();
        const QLabel *title = panel.findChild<QLabel *>(QStringLiteral("Picture7(22).title"));
        const int top = (title ? title->y() + title->height() : panels.px(360)) + panels.px(45);
        m_allNoteText = new QTextEdit(&panel);
        m_allNoteText->setObjectName(QStringLiteral("AllNoteText"));
        m_allNoteText->setAccessibleName(QStringLiteral("本句注释"));
        m_allNoteText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m_allNoteText->setGeometry(panels.px(90), top, std::max(0, panel.width() - panels.px(180)),
                                   std::max(0, panel.height() - top - panels.px(90)));
        watchNoteBox(*m_allNoteText);
        // A box made after the sentence was shown holds that sentence's note.
        m_allNoteText->setPlainText(shownNote());
    }
    return *m_allNoteText;
}

QString FullText::shownNote() const
{
    return SeparatorText::noteLines(m_main.S3).trimmed();
}
