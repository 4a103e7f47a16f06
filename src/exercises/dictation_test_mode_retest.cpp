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

    // The scores are wiped by their field only: a note or a Chinese line that looks like a
    // score stays. Every record of the lesson, shown or not, starts the pass unscored.
    ShownRecords &records = main.BasicLabel;
    for (int n = 1; n <= records.wholeCount(); ++n) {
        const QString &record = records.wholeLesson().at(n - 1);
        if (!RecordFields::field(record, SentenceRecord::DictationScore).isEmpty())
            records.setWholeRecord(n, RecordFields::withField(record, SentenceRecord::DictationScore, QString()));
    }
    main.S4.clear();
    main.SaveData();
    opener.WriteCountLabel = 0;
    opener.dictationStrip();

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
