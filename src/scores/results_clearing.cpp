// ClearToResults and ClearToStudy: a lesson's dictation scores, or its studied marks and
// the study list's completion mark, cleared for a new pass.
#include "scores/scores.h"

#include "app/form1.h"
#include "data/sentence_record.h"
#include "data/study_list_record.h"
#include "data/record_fields.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "modes/form2.h"
#include "notes/notes.h"
#include "scores/results_rules.h"

#include <QLabel>

void Scores::ClearToResults()
{
    Form1 &main = m_main;
    // Every record of the lesson, shown or not, loses its score; the lesson is saved to the
    // lesson it was read from, whatever the tree shows now.
    ResultsRules::clearWholeField(main.BasicLabel, SentenceRecord::DictationScore);
    main.SaveData();
    if (main.notes().ShowLessonMode == 1)
        return;
    LessonOpener &opener = main.lesson().opener();
    opener.WriteCountLabel = 0;
    opener.WriteTotal = 0;
    opener.dictationStrip();
    main.Picture7(35).hide();
    main.Picture7(42).hide();
    if (main.mode() == StudyMode::WordOrderDictation)
        main.form2().SetFoc();
}

void Scores::ClearToStudy()
{
    Form1 &main = m_main;
    ResultsRules::clearWholeField(main.BasicLabel, SentenceRecord::Studied);
    // The pass reopens in the lesson's own study-list record, found by its title.
    const int at = main.StudyListBook == main.LastBook ? main.StudyListText.find(main.Label1(13).text()) : -1;
    if (at >= 0) {
        const QString record = main.StudyListText.record(at);
        StudyPassCount = int(RecordFields::field(record, StudyListRecord::PassMarks).count(QChar(u'□')));
        main.StudyListText.setRecord(at, ResultsRules::withoutField(record, StudyListRecord::PassComplete));
    }
    main.SaveData();
    main.form27.Label5.clear();
    main.form27.Label1 = StudyListRecord::passLabel(StudyPassCount + 1);
    main.form27.Image1 = false;
    main.lesson().ShowCurrentSentence();
    main.StudyWin();
}
