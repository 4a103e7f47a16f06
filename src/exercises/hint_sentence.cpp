// The whole-sentence hints of write what you hear (study mode 7): the Chinese uncovered
// free, the English uncovered for 10 points each time, and the English line's switch.
#include "exercises/exercises.h"

#include "app/form1.h"
#include "exercises/hint_box.h"
#include "exercises/write_hear.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "platform/rich_text_box.h"

#include <QAction>
#include <QLabel>
#include <QPixmap>
#include <QTextEdit>

void Exercises::CueChineseCommand_Click()
{
    StudyPanels &p = m_main.lesson().panels();
    p.WriteSenChineseLabel()->setText(p.SenChineseLabel()->text());
    p.WriteSenChineseLabel()->setStyleSheet(QStringLiteral("color: black;"));
    WriteSenChineseText = p.WriteSenChineseLabel()->text();
    m_main.form2().SetFoc();
}

void Exercises::CueEnglishCommand_Click()
{
    StudyPanels &p = m_main.lesson().panels();
    WriteHear &panel = writeHear();
    panel.showSentence();
    WriteSenEnglishText = p.WriteSenEnglishLabel()->text();
    // A flat 10 whatever the sentence's length, on every use.
    hints().charge(QStringLiteral("WordCueCountLabel"), 10);
    p.RichTextBox2()->resize(p.WriteSenEnglishLabel()->size());
    // The uncovered sentence shows where the last check found the first mistake.
    if (WriteChecked)
        panel.markWrongLetter();
    m_main.form2().SetFoc();
}

void Exercises::EnglishCheckImage_Click()
{
    // The menu item's change, and switched on the English hint with its charge too.
    writeHear().SetEnglishText_Click();
    if (WriteEnglishCheck == 1)
        CueEnglishCommand_Click();
}
