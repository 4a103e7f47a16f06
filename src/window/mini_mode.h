// MiniMode: the mini window: entering, playing sentence by sentence, its layout and menu, leaving.
#pragma once

#include "data/study_mode.h"

#include <memory>

class Form1;
class MiniWindow;

class MiniMode
{
public:
    explicit MiniMode(Form1 &main);
    ~MiniMode();
    MiniMode(const MiniMode &) = delete;
    MiniMode &operator=(const MiniMode &) = delete;

    // The mode that was current when the mini window came up; leaving makes it current
    // again. Meaningful only while the mini window is up; never stored.
    StudyMode MiniLastMode = StudyMode::None; // also called LastModeIndex: the mode before the mini window
    // Word label of the mini window (or of another panel's row) the mouse moved over last.
    int HoverWordIndex = 0;

    // The release of the title-bar link "迷你": the main window shrinks to the mini strip,
    // floats above other windows and plays the current sentence.
    void EnterMiniMode();
    // The same steps as the return steps of word browse and sentence fill-in run them when
    // the chosen mode is the mini window: the word-level tip and the study-count badge are left alone.
    void EnterMiniModeReturn();
    // Leaves the mini window and returns to the mode and window state it was entered from.
    void MiniClose();
    // A start whose stored mode is the mini window: the lesson opens in the mode the mini
    // window returns to (given back here for the stored one), and the start-up's last step
    // brings the mini window up over it on the stored sentence.
    StudyMode modeToOpenIn(StudyMode stored);
    void enterAtStart();
    // Lays the mini window out for the current sentence (called for every sentence shown);
    // does nothing unless the mini window is up (StudyMode::MiniWindow).
    void SetMiniMode();

    // The mini menu Form2.MiniSet (its items forward here).
    void MiniBack_Click();
    void MiniNext_Click();
    void MiniPlay_Click();
    void MiniPause_Click();
    void LessonReturnSet_Click(int Index);
    void MiniChinese_Click();
    void MiniSize_Click(int Index);
    void MiniExit_Click(int Index);
    // Puts the subtitle strip Form15 on the bottom of the video area (after leaving by the
    // close button or the menu, in every mode).
    void placeSubtitleStrip();
    // Pops the mini menu up at the pointer.
    void popupMenu();
    // After each step of a drag by the title: the companion windows follow the window.
    void followDrag();

    // The mini window's controls (made with the mini window's strip).
    MiniWindow &window();

    // The right end of an English line (screen width less a margin), pixels; set by the
    // last layout.
    int LineLimit = 0;

private:
    void enter(bool fromLink);
    // Pixels of k twips at the current scale (k·r).
    int px(double twips) const;
    void setTopmost(bool on);
    void applyFonts();

    Form1 &main;
    bool m_startInMiniWindow = false;
    std::unique_ptr<MiniWindow> m_window;
    friend class MiniWindow;
};
