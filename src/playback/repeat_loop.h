// RepeatLoop: the pause timers of the repeating study modes, the repeats and automatic
// advance they drive, and the sentence navigation commands.
#pragma once

#include "platform/vb_timer.h"

class Form1;

class RepeatLoop
{
public:
    explicit RepeatLoop(Form1 &main);

    // Pause timers: the pause after a play of the current sentence in each repeating
    // mode (full text Timer5, sentence study Timer3, word-order dictation Timer4, write
    // what you hear Timer7, listening recall Timer6, ordering Timer9, free spelling
    // Timer10, mini window Timer12; word browse uses Timer25(12) of the main window).
    VbTimer Timer3{10, false};
    VbTimer Timer4{10, false};
    VbTimer Timer5{10, false};
    VbTimer Timer6{10, false};
    VbTimer Timer7{10, false};
    VbTimer Timer9{10, false};
    VbTimer Timer10{10, false};
    VbTimer Timer12{10, false};

    // The pause timer of study mode `mode`, nullptr for the modes without one.
    VbTimer *pauseTimer(int mode);

    // Disables every pause timer, so no repeat is pending.
    void CloseTimer();

private:
    Form1 &main;
};
