// RepeatLoop: the pause timers of the repeating study modes, the repeats and automatic
// advance they drive, the sentence navigation commands and the short one-shot timers.
#pragma once

#include "data/study_mode.h"
#include "platform/vb_timer.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class Form1;

class RepeatLoop
{
public:
    explicit RepeatLoop(Form1 &main);

    // Pause timers: the pause after a play of the current sentence in each repeating
    // mode (full text Timer5, sentence study Timer3, word-order dictation Timer4, write
    // what you hear Timer7, listening recall Timer6, ordering Timer9, free spelling
    // Timer10, mini window Timer12; word browse uses Timer25(12) of the main window).
    VbTimer Timer3{10, true};
    VbTimer Timer4{10, true};
    VbTimer Timer5{10, true};
    VbTimer Timer6{10, true};
    VbTimer Timer7{10, true};
    VbTimer Timer9{10, true};
    VbTimer Timer10{10, true};
    VbTimer Timer12{10, true};

    // The pause timer of study mode `mode`, nullptr for the modes without one.
    VbTimer *pauseTimer(StudyMode mode);

    // Disables every pause timer, so no repeat is pending.
    void CloseTimer();

    // Gives every mode's pause timer its interval from the mode's stored pause code and
    // the current ReadInterval, and checks the code's item in the mode's pause menu (no
    // other mark is removed). Run for every sentence shown, after ReadInterval is set.
    void ArmPauseTimers();

    // --- The repeat loop (pause_timers.cpp) ---------------------------------------------
    // The tick of the pause timer of `mode`: plays the sentence again while the mode's
    // read count is not reached, else hands over to the mode's advance step or the
    // Chinese read-out.
    void PauseTimer_Timer(StudyMode mode);

    // --- Automatic advance (auto_advance.cpp) ---------------------------------------------
    void SenAutoRead();  // sentence study: on to the next sentence or the lesson's end step
    void AllNextSen();   // full text with continuous play: on to the next sentence
    void MiniNextSen();  // mini window: the next sentence, lesson or the lesson again

    // --- Sentence navigation (sentence_navigation.cpp) ----------------------------------
    void SenNextCommand_Click();    // next sentence (lesson order or the sorted order List4)
    void SenBackCommand_Click();    // previous sentence
    void SenFrist();                // first sentence, played 500 ms later
    void SenBegainCommand_Click();  // end of the lesson: the next lesson or the first sentence
    void SenChineseCheckImage_Click(); // shows or hides the sentence panel's Chinese line
    void SenModePicture_Click();       // a click on the panel's background closes the word card

    // The navigation buttons of the study panels, found there. Back set and next set, in
    // the order sentence panel, write what you hear, listening recall, word-order
    // dictation.
    QWidget *SenBackCommand() const;
    QWidget *WriteSenBackCommand() const;
    QWidget *WordBackCommand() const;
    QWidget *WriteCommand1() const;
    QWidget *SenNextCommand() const;
    QWidget *WriteSenNextCommand() const;
    QWidget *WordNextCommand() const;
    QWidget *WriteCommand2() const;
    void setBackSetEnabled(bool on);
    // Connects the sentence panel's buttons to the procedures above once the panel is
    // made (set up when the main window is built).
    void wireButtons();
    void wireSentencePanel();
    void setNextSetEnabled(bool on);

    // --- Short one-shot timers (short_timers.cpp) -----------------------------------------
    // Timer11 (the main window's, 1000 ms): pauses the lesson sound once more after a
    // lesson opened in sentence fill-in or word browse.
    void Timer11_Timer();
    VbTimer Timer18{100, true}; // gives the focus to the mode's input
    VbTimer Timer19{50, true};  // leaves the player paused at the sentence's start
    void Timer18_Timer();
    void Timer19_Timer();

    // The speed choice of the speed menus (Form2's RateIndex, also called SpeedIndex):
    // 0 "常速", 1 "慢速".
    int RateIndex = 0;
    // The refusal of a speed change under the backup engine while it is shown.
    QPointer<QMessageBox> rateMessage;

private:
    // The sentence number of entry `index` of List4 (the number after its first "*").
    int list4Sentence(int index) const;
    // Starts the Chinese read-out of the current sentence.
    void chineseReadOut();
    // Plays the current sentence from its start again (a repeat).
    void replay();
    // The advance of AllNextSen, without its keep-in-view step.
    void advanceFullText();

    Form1 &main;
};
