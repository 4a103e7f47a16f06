// Exercises::WriteTestEnd: the dictation, last subject of the lesson exam, ends the exam.
#include "exercises/exercises.h"

#include "app/form1.h"
#include "data/record_fields.h"
#include "data/slot_names.h"
#include "data/study_list_record.h"
#include "modes/form2.h"
#include "modes/link_labels.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "playback/playback.h"
#include "scores/score_history.h"
#include "scores/scores.h"
#include "words/words.h"

#include <QLabel>

#include <cmath>

namespace {

// Study-list field 15 of the open lesson: the number of its next exam.
void storeNextExam(Form1 &main)
{
    if (!main.StudyListWritable || main.StudyListBook != main.LastBook)
        return;
    StudyList &list = main.StudyListText;
    const int record = list.find(main.Label1(13).text());
    if (record < 0)
        return;
    list.setField(record, StudyListRecord::NextExam, main.Label1(371).text());
    QString error;
    if (!list.saveForBook(main.StudyListBook, &error))
        NoticeBox::open(&main, QStringLiteral("无法保存“setting\\studylist\\%1.dat”：%2").arg(main.StudyListBook, error),
                        QMessageBox::Warning);
}

// The exam recorded and left: the score, the next exam's number and the learner's settings
// are all in place before the result boxes show, so closing the program while they are open
// loses nothing of the exam.
void leaveExam(Form1 &main)
{
    Scores &scores = main.scores();
    scores.setExamBar(false);
    scores.recordTestScore();

    Exercises &ex = main.exercises();
    if (main.mode() == StudyMode::WordOrderDictation)
        ex.WriteToRest();
    else
        ex.BackToRest();
    main.playback().VoicePause();

    ModeSwitch &modes = main.form2().modeSwitch();
    main.setMode(StudyMode::FullText);
    modes.ModeSelect();
    modes.tabs().moveMarker(StudyMode::FullText);

    QLabel &next = main.Label1(371);
    next.setText(NumberText::str(NumberText::valInt(next.text()) + 1));
    next.adjustSize();
    main.Label1(391).move(next.x() + next.width(), main.Label1(391).y());
    storeNextExam(main);

    scores.MenuReturn();
    main.Timer25(53).setEnabled(true);
    // An exam on the key sentences that began in the full text gives the full text back.
    if (NumberText::val(main.Slots.TM(Slot::ExamFullTextView)) == 0 && scores.Option1_1)
        main.form2().links().restoreFullTextFilter();
}

} // namespace

void Exercises::WriteTestEnd()
{
    Scores &scores = m_main.scores();
    if (!scores.ExamBarVisible)
        return;
    const double dictation = NumberText::val(m_main.Label1(306).text());
    scores.TestNum = NumberText::str(ExamRules::finalScore(scores.TestNum, m_main.Label1(306).text()));

    m_main.Picture7(24).hide();
    Form26Shown = false;
    if (QWidget *tip = m_main.words().Form26)
        tip->hide();

    Form1 &main = m_main;
    const QString total = QStringLiteral("本次考试完成，您的成绩为：") + scores.TestNum + QStringLiteral("分");
    leaveExam(main);
    // Two boxes, one after the other; the exam's score table comes up once both are closed.
    QMessageBox *score = NoticeBox::open(&main, QStringLiteral("听写测试得分：") + NumberText::str(dictation));
    QObject::connect(score, &QMessageBox::finished, &main, [&main, total] {
        QMessageBox *box = NoticeBox::open(&main, total);
        QObject::connect(box, &QMessageBox::finished, &main, [&main] { main.scores().showForm35(); });
    });
}
