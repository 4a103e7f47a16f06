// The lesson exam's helpers shared by its start, its end and its exit.
#pragma once

#include "scores/score_history.h"

class Form1;

namespace ExamChain {

// The four settings the exam overrides as they are now: TM27, ViewIndex, TM48 and
// WriteTestMode.
ExamRules::Saved currentSettings(Form1 &main);

// Whether the lesson as the full text shows it now has a new word.
bool hasNewWord(const Form1 &main);

// The mode switch's tab-marker step for `mode`.
void switchMode(Form1 &main, int mode);

} // namespace ExamChain
