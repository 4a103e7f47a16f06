// ExerciseScores: a finished pass's lesson score appended to the exercise's score history
// in the open lesson's study-list record, and the list saved.
#pragma once

#include "data/study_list_record.h"

#include <QString>

#include <functional>

class Form1;
class QLabel;

namespace ExerciseScores {

// The end of a pass with lesson score `score`: the score appended, then the score table
// shown with it (outside an exam); while the lesson exam runs, the message
// "<subject>得分：<score>分，请点击确定或按回车继续" with the next subject's name, and once
// it is closed the score times `weight` added to the exam's total and `next` run (it
// switches to that subject).
void finishPass(Form1 &main, StudyListRecord::ScoredExercise exercise, const QString &score,
                const QString &subject, const QString &nextSubject, double weight, std::function<void()> next,
                bool spaceCloses = false);

// The score table's title label, once a finished pass has recorded its score there, gets
// "（空格关闭）" appended (every exercise but the ordering asks for it through
// `spaceCloses` above); nothing while the table is not loaded.
void appendSpaceCloses(Form1 &main);

// Where a new pass begins: the sentence exercises at the first sentence, the word
// exercises at the lesson's first new word.
enum class PassStart { FirstSentence, FirstNewWord };

// A new pass of `exercise`: `passLabel` shows the pass after the scores stored ("[第3遍]"
// after two), every record of the lesson (shown or not) goes through `clear`, the lesson
// is saved and, outside an exam, opened again at `start`. True when it was opened again.
bool newPass(Form1 &main, StudyListRecord::ScoredExercise exercise, QLabel &passLabel,
             const std::function<QString(const QString &)> &clear, PassStart start = PassStart::FirstSentence);

} // namespace ExerciseScores
