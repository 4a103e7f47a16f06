// ExerciseScores: the score histories of the scored exercises.
#include "exercises/exercise_scores.h"

#include "app/form1.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "scores/scores.h"
#include "words/words.h"

#include <cmath>

#include <QLabel>

namespace ExerciseScores {

bool append(Form1 &main, StudyListRecord::ScoredExercise exercise, const QString &score)
{
    if (score.isEmpty() || !main.StudyListWritable || main.StudyListBook != main.LastBook)
        return false;
    StudyList &list = main.StudyListText;
    const int at = list.find(main.Label1(13).text());
    if (at < 0)
        return false;
    list.setRecord(at, StudyListRecord::withScore(list.record(at), exercise, score));
    QString error;
    if (!list.saveForBook(main.StudyListBook, &error)) {
        NoticeBox::open(&main, QStringLiteral("无法保存“setting\\studylist\\%1.dat”：%2").arg(main.StudyListBook, error),
                        QMessageBox::Warning);
        return false;
    }
    return true;
}

void finishPass(Form1 &main, StudyListRecord::ScoredExercise exercise, const QString &score,
                const QString &subject, const QString &nextSubject, double weight, std::function<void()> next)
{
    Scores &scores = main.scores();
    const bool exam = scores.ExamBarVisible;
    // The score is stored first, so the table opened next shows it.
    append(main, exercise, score);
    if (!exam) {
        scores.ShowResults();
        return;
    }
    const double value = NumberText::val(score);
    QMessageBox *box = NoticeBox::open(&main, subject + QStringLiteral("得分：") + NumberText::str(value)
                                                  + QStringLiteral("分，请点击确定或按回车继续\r\n下一考试科目：") + nextSubject);
    box->setObjectName(QStringLiteral("PanelMessage"));
    Form1 *m = &main;
    QObject::connect(box, &QMessageBox::finished, &main, [m, value, weight, next = std::move(next)] {
        Scores &sc = m->scores();
        // A tiny allowance keeps a sum that is whole in decimals from losing a point.
        sc.TestNum = NumberText::str(std::floor((NumberText::val(sc.TestNum) + value * weight) * 1e6 + 0.5) / 1e6);
        if (next)
            next();
    });
}

bool newPass(Form1 &main, StudyListRecord::ScoredExercise exercise, QLabel &passLabel,
             const std::function<QString(const QString &)> &clear, PassStart start)
{
    const int at = main.StudyListText.find(main.Label1(13).text());
    const int stored = at < 0 ? 0 : StudyListRecord::scoreCount(main.StudyListText.record(at), exercise);
    passLabel.setText(StudyListRecord::passLabel(stored + 1));
    passLabel.adjustSize();
    const QStringList records = main.BasicLabel.wholeLesson();
    for (int n = 1; n <= records.size(); ++n) {
        const QString cleared = clear(records.at(n - 1));
        if (cleared != records.at(n - 1))
            main.BasicLabel.setWholeRecord(n, cleared);
    }
    main.SaveData();
    if (main.scores().ExamBarVisible)
        return false;
    main.LoadData();
    if (start == PassStart::FirstNewWord)
        main.words().WordFrist();
    else
        main.playback().loop().SenFrist();
    return true;
}

} // namespace ExerciseScores
