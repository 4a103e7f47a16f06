// WindowChrome: the main window's size mode and the mini window's options.
#pragma once

#include <QString>

class Form1;

// Members of subsystem 7 that the start-up restores; dragging, maximising and the mini
// window come with the window layout.
class WindowChrome
{
public:
    explicit WindowChrome(Form1 &main) : m_main(main) {}

    QString WindowsMode;        // "1" maximised to the work area, "0" normal size
    double ReturnMode = 0;      // mode the return overlay goes back to; 12 the mini window
    double MiniShowChinese = 0; // mini window's Chinese line: 0 shown, other hidden
    double MiniNextLesson = 0;  // mini-mode loop: 0 within the lesson, 1 through the book
    double TabMarkerMode = 0;   // mode whose tab the marker IconImage(16) stands under; 0 none yet
    double MiniLabelDrop = 0;   // MiniLabel and RegLabel lower than designed, twips

    // Lays out the dictation panels' command rows for practice or test mode; it does
    // nothing until the panels exist.
    void SetModeCommand() {}
    void MiniClose() {} // leaves the mini window
    QString RegLabel;   // caption of the title-bar link label
    void tnk() {}       // lays the main window out again, keeping the sentence

private:
    [[maybe_unused]] Form1 &m_main;
};
