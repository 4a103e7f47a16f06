// ModeSwitch: the study-mode switch of the main window (ModeSelect), the tab click that
// changes the mode, and the held-key flags cleared at every switch.
#pragma once

#include "data/study_mode.h"
#include "modes/mode_tabs.h"

#include <memory>

class Form1;

class ModeSwitch
{
public:
    explicit ModeSwitch(Form1 &main);
    ~ModeSwitch();
    ModeSwitch(const ModeSwitch &) = delete;
    ModeSwitch &operator=(const ModeSwitch &) = delete;

    // Makes the window agree with ModeIndex: a dictation mode becomes the chosen
    // variant's, video play becomes full text for a lesson without video, the mode's
    // panel is shown alone and prepared, the repeat timers stop, the previous mode's
    // notices go and the held-key flags are cleared. Starts no playback, writes no file.
    void ModeSelect();

    // The click of tab `Index` (1 to 11 and 13): the clicked mode becomes both ModeIndex
    // and TabModeIndex, the window switches, everything that plays stops and the tab's
    // entry steps run.
    void TabImage_Click(int Index);

    // The entry of sentence fill-in: the sentence's current word is looked up and, with
    // "提示读音" checked, read aloud.
    void IntoWordMode();
    // The entry of word browse: the spelling box emptied, the focus given, the current word
    // looked up and read aloud, its dictionary entry shown by Timer25(38).
    void IntoRecord();

    // Clears the five modifier flags (not NavKeyHeld).
    void KeyReturn();

    // Whether the current lesson has a video.
    bool videoLesson() const;

    // Whether the dictation score strip Picture7(27) stands over `mode`: the test mode of
    // the two scored dictations, as each of them reads it (BackTestSet(1) checked for the
    // slot-picking one, WriteTestMode for the word-order one).
    bool scoreStripShown(StudyMode mode) const;

    ModeTabs &tabs() { return *m_tabs; }

    StudyMode TabModeIndex = StudyMode::None; // study mode of the tab last chosen; the mini window from entering it
    // Held-key flags, set by the key-down of their key (SenSetWord, AllSetWord and the Alt
    // flag AllMiniWord live with their users).
    bool CtrlDown = false;
    bool ShiftDown = false;
    bool NavKeyHeld = false; // Left, Right, F7 or F8 held in the word-order dictation

private:
    void showPanelOf(StudyMode mode);
    // The foot of the full-text and text-recall panels as mode 1 or 3 wants it.
    void bottomRowOf(StudyMode mode);
    int px(double twips) const;

    Form1 &main;
    std::unique_ptr<ModeTabs> m_tabs;
};
