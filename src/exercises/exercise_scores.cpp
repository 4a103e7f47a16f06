// ExerciseScores: the score histories of the scored exercises.
#include "exercises/exercise_scores.h"

#include "app/form1.h"
#include "exercises/lesson_reopen.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "scores/score_history.h"
#include "scores/score_window.h"
#include "scores/scores.h"
#include "words/words.h"

#include <cmath>

#include <QLabel>

namespace ExerciseScores {

void appendSpaceCloses(Form1 &main)
{
    // The suffix goes onto whatever the title holds at that moment, so calling this twice on an
    // unchanged title would show it twice.
    if (ScoreWindow *table = main.scores().form25(); table && table->Label1)
        table->Label1->setText(table->Label1->text() + QStringLiteral("（空格关闭）"));
}

void finishPass(Form1 &main, StudyListRecord::ScoredExercise exercise, const QString &score,
                const QString &subject, const QString &nextSubject, double weight, std::function<void()> next,
                bool spaceCloses)
{
    Scores &scores = main.scores();
    // Read once, before the score is stored, so the table and the exam message below are decided
    // by the same value.
    const bool exam = scores.ExamBarVisible;
    // The score is stored first, so the table opened next shows it.
    scores.record(exercise, score);
    if (!exam)
        scores.ShowResults();
    if (spaceCloses)
        appendSpaceCloses(main);
    if (!exam)
        return;
    const double value = NumberText::val(score);
    // The weight is kept in whole tenths, rounded rather than cut: 0.3 gives 3, and 0.25 gives 3
    // as well.
    const int tenths = int(std::lround(weight * 10));
    QMessageBox *box = NoticeBox::open(&main, subject + QStringLiteral("得分：") + NumberText::str(value)
                                                  + QStringLiteral("分，请点击确定或按回车继续\r\n下一考试科目：") + nextSubject);
    box->setObjectName(QStringLiteral("PanelMessage"));
    Form1 *m = &main;
    // The handler runs after this function has returned, so it holds its own copies of the score
    // and of `next`. With `main` as context, the connection ends when the window is destroyed, so
    // `m` cannot dangle. The share is added before `next` starts the following subject.
    QObject::connect(box, &QMessageBox::finished, &main, [m, score, tenths, next = std::move(next)] {
        Scores &sc = m->scores();
        sc.TestNum = ExamRules::addShare(sc.TestNum, score, tenths);
        if (next)
            next();
    });
}

bool newPass(Form1 &main, StudyListRecord::ScoredExercise exercise, QLabel &passLabel,
             const std::function<QString(const QString &)> &clear, PassStart start)
{
    const int at = main.StudyListText.find(main.Label1(13).text());
    // A lesson missing from the study list counts as having no scores, so its label shows pass 1.
    const int stored = at < 0 ? 0 : StudyListRecord::scoreCount(main.StudyListText.record(at), exercise);
    passLabel.setText(StudyListRecord::passLabel(stored + 1));
    passLabel.adjustSize();
    const QStringList records = main.BasicLabel.wholeLesson();
    for (int n = 1; n <= records.size(); ++n) {
        const QString cleared = clear(records.at(n - 1));
        // Record numbers start at 1, list positions at 0; records that `clear` leaves as they were
        // are not written back.
        if (cleared != records.at(n - 1))
            main.BasicLabel.setWholeRecord(n, cleared);
    }
    if (main.scores().ExamBarVisible) {
        main.SaveData();
        return false;
    }
    // A lesson that cannot be saved starts its pass from the records in memory: read back
    // from its file it would bring the verdicts of the pass before.
    LessonReopen::saveAndReopen(main);
    // The start is chosen after the reopening, so it applies to the records just loaded.
    if (start == PassStart::FirstNewWord)
        main.words().WordFrist();
    else
        main.playback().loop().SenFrist();
    return true;
}

} // namespace ExerciseScores
