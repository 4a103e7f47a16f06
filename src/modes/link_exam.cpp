// The exam links of the main window: the exam centre's "保存" and the exam bar's "×".
#include "modes/link_labels.h"

#include "app/form1.h"
#include "data/record_fields.h"
#include "data/separator_text.h"
#include "data/study_list_record.h"
#include "exercises/exercises.h"
#include "fulltext/fulltext.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "notes/notes.h"
#include "platform/number_text.h"
#include "scores/scores.h"
#include "speech/speech.h"

#include <QAction>
#include <QLabel>

// Writes exam progress from the main window's labels into the study list, and leaves an exam.
// Saving stops silently unless the loaded list is writable and belongs to the open book. Leaving
// acts only on a Yes, then restores the full-text filter where needed, drops the exam bar,
// switches to full-text mode and ends with MenuReturn.
void LinkLabels::SaveExamState()
{
    // The record of the open lesson, by position: the first whose title is the lesson's,
    // in the list of the lesson's own book.
    if (!main.StudyListWritable || main.StudyListBook != main.LastBook)
        return;
    StudyList &list = main.StudyListText;
    const int record = list.find(main.Label1(13).text());
    // The later of the two fields is tested for both: a record that reaches the score also holds
    // the completion field before it, so a shorter record is left untouched.
    if (record < 0 || RecordFields::separatorPosition(list.record(record), StudyListRecord::ExamScore) < 0)
        return;

    const struct {
        int field;
        int label;
    } passes[] = {
        {StudyListRecord::ExamCompletion, 376},
        {StudyListRecord::ExamScore, 383},
    };
    for (const auto &pass : passes)
        list.setField(record, pass.field, SeparatorText::forRecord(main.Label1(pass.label).text()));
    QString error;
    if (!list.saveForBook(main.StudyListBook, &error))
        message(QMessageBox::Warning, QStringLiteral("提示"),
                QStringLiteral("无法保存“setting\\studylist\\%1.dat”：%2").arg(main.StudyListBook, error));
}

void LinkLabels::LeaveExam()
{
    const int answer = message(QMessageBox::NoIcon, QStringLiteral("提示"),
                               QStringLiteral("退出考试后，再次考试需要重新开始，确定要退出吗？（如需保存考试进度，"
                                              "请点击“否”，然后关闭软件，下次进入软件后将自动恢复考试）"),
                               QMessageBox::Yes | QMessageBox::No);
    // Closing the box with Esc counts as No in Qt here, so only a deliberate Yes ends the exam.
    if (answer != QMessageBox::Yes)
        return;

    Scores &scores = main.scores();
    // Both conditions must hold, a slot value of 0 and Option1_1 set; otherwise the full-text
    // filter is left as it is.
    if (NumberText::val(main.Slots.TM(Slot::ExamFullTextView)) == 0 && scores.Option1_1)
        restoreFullTextFilter();

    scores.setExamBar(false);

    ModeSwitch &modes = main.form2().modeSwitch();
    main.setMode(StudyMode::FullText);
    modes.ModeSelect();
    modes.tabs().moveMarker(StudyMode::FullText);

    // MenuReturn takes the saved settings, or the current ones when none were saved.
    scores.MenuReturn();
}

void LinkLabels::restoreFullTextFilter()
{
    Form2 &menus = main.form2();
    menus.ShowTextMode(0).setChecked(true);
    menus.ShowTextMode(1).setChecked(false);
    main.notes().ShowLessonMode = 0;
    main.fulltext().ShowAllSen();
    for (int i = 0; i <= 2; ++i)
        menus.KeySenMode(i).setVisible(true);
    const QString display = main.Slots.TM(Slot::KeySentenceDisplay);
    // "0" and "2" hide items 3 and 4; another text, such as "1", shows them. Items 0 to 2 are
    // shown in either case.
    const bool highlight = display != QLatin1String("0") && display != QLatin1String("2");
    menus.KeySenMode(3).setVisible(highlight);
    menus.KeySenMode(4).setVisible(highlight);
}
