// ScoreRecorder: appending a lesson score to its history.
#include "scores/score_recorder.h"

#include "app/form1.h"
#include "platform/notice_box.h"
#include "scores/scores.h"

#include <QLabel>

namespace ScoreRecorder {

bool record(Form1 &main, StudyListRecord::ScoredExercise exercise, const QString &score)
{
    if (score.isEmpty())
        return false;
    // A score with nowhere to go is told, so the learner does not look for it in the table.
    if (!main.StudyListWritable || main.StudyListBook != main.LastBook) {
        NoticeBox::open(&main,
                        QStringLiteral("学习记录“setting\\studylist\\%1.dat”无法读取，成绩%2未保存。").arg(main.LastBook, score),
                        QMessageBox::Warning);
        return false;
    }
    StudyList &list = main.StudyListText;
    const int at = list.find(main.Label1(13).text());
    if (at < 0) {
        NoticeBox::open(&main, QStringLiteral("本课在学习记录中没有记录，成绩%1未保存。").arg(score), QMessageBox::Warning);
        return false;
    }
    const QString before = list.record(at);
    if (!StudyListRecord::holdsScores(before, exercise)) {
        NoticeBox::open(&main, QStringLiteral("本课在学习记录中的记录不完整，成绩%1未保存。").arg(score), QMessageBox::Warning);
        return false;
    }
    list.setRecord(at, StudyListRecord::withScore(before, exercise, score));
    QString error;
    const bool saved = list.saveForBook(main.StudyListBook, &error);
    if (!saved)
        NoticeBox::open(&main,
                        QStringLiteral("无法保存“setting\\studylist\\%1.dat”，成绩%2未保存：%3").arg(main.StudyListBook, score, error),
                        QMessageBox::Warning);
    // The score stays in the main window's list either way, so its next save keeps it.
    main.scores().scoresChanged();
    return saved;
}

} // namespace ScoreRecorder
