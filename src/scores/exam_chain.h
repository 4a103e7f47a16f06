// The lesson exam's helpers shared by its start, its end and its exit.
#pragma once

#include "scores/score_history.h"

#include <QList>

class Form1;
class Form2;
class QAction;

namespace ExamChain {

// The row of the dictation variant that stands in for the unscored one during the exam:
// "听出哪词写哪词".
inline constexpr int StandInRow = 1;

// The nine menu items the exam locks: the practice and unscored choices of its exercises.
QList<QAction *> lockedItems(Form2 &menus);

// The four settings the exam overrides as they are now: TM27, ViewIndex, TM48 and
// WriteTestMode.
ExamRules::Saved currentSettings(Form1 &main);

// Whether the lesson as the full text shows it now has a new word.
bool hasNewWord(const Form1 &main);

// The mode switch's tab-marker step for `mode`.
void switchMode(Form1 &main, int mode);

} // namespace ExamChain
