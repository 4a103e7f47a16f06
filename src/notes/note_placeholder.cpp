// Notes: the placeholder "[点此添加注释]" over an empty note of the sentence panel; a click on
// it opens the note box for typing.
#include "notes/notes.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/mouse_relay.h"
#include "words/words.h"

#include <QLabel>
#include <QTextEdit>

Notes::Notes(Form1 &main)
    : m_main(main)
{
    m_main.lesson().panels().onBuild(StudyMode::SentenceStudy, [this] { wireNotePlaceholder(); });
}

void Notes::wireNotePlaceholder()
{
    QLabel *placeholder = m_main.lesson().panels().NoneNotePicture();
    if (!placeholder)
        return;
    // The placeholder's presses are its own: on the panel below they would pause the
    // sentence or pop the panel's menu up.
    placeholder->setAttribute(Qt::WA_NoMousePropagation);
    placeholder->setAccessibleName(placeholder->text());
    auto *relay = new MouseRelay(placeholder);
    relay->watch(placeholder, 0, false);
    QObject::connect(relay, &MouseRelay::Click, placeholder, [this](int) { NoneNoteLabel_Click(); });
}

void Notes::NoneNoteLabel_Click()
{
    StudyPanels &panels = m_main.lesson().panels();
    panels.NoneNotePicture()->hide();
    if (QTextEdit *note = panels.SenNoteText())
        note->setFocus(Qt::MouseFocusReason);
    m_main.words().WordCardShown = false;
}
