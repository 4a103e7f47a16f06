// Scores::WriteReturn: "再次测试" of the dictation, a new pass of the lesson's test.
#include "scores/scores.h"

#include "app/form1.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/study_list_record.h"
#include "exercises/exercises.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"

#include <QLabel>

void Scores::WriteReturn()
{
    Form1 &main = m_main;
    LessonOpener &opener = main.lesson().opener();
    opener.WriteTotal = 0;
    main.Label1(306).clear();
    main.Label1(307).clear();
    main.Label1(316).setText(QStringLiteral("0"));
    opener.IconImage(36).hide();

    // Every record of the lesson, shown or not, starts the pass unscored.
    main.S4.clear();
    ClearToResults();

    main.playback().loop().SenFrist();
    Exercises &ex = main.exercises();
    if (main.mode() == StudyMode::WordOrderDictation)
        ex.WriteToRest();
    else
        ex.BackToRest();

    // The pass that begins: one more than the scores the dictation's history holds.
    const StudyList &list = main.StudyListText;
    const int at = main.StudyListBook == main.LastBook ? list.find(main.Label1(13).text()) : -1;
    const int scores = at < 0 ? 0 : StudyListRecord::scoreCount(list.record(at), StudyListRecord::ScoredExercise::Dictation);
    QLabel &pass = main.Label1(296);
    pass.setText(StudyListRecord::passLabel(scores + 1));
    pass.adjustSize();
    QLabel &icon = opener.IconImage(36);
    icon.move(pass.x() + pass.width() + main.tw(60 * main.DpiRatio), icon.y());
}
