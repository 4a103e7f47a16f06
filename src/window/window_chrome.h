// WindowChrome: the main window's frame and states, its re-layout, the mini window and the
// mouse over the shared panel arrays.
#pragma once

#include <QPoint>
#include <QString>

#include <memory>

class Form1;
class MiniMode;
class PanelMouse;
class WindowLayout;

class WindowChrome
{
public:
    explicit WindowChrome(Form1 &main);
    ~WindowChrome();
    WindowChrome(const WindowChrome &) = delete;
    WindowChrome &operator=(const WindowChrome &) = delete;

    QString WindowsMode;        // "1" maximised to the work area, "0" normal size
    double ReturnMode = 0;      // mode the return overlay goes back to; 12 the mini window
    double MiniShowChinese = 0; // mini window's Chinese line: 0 shown, other hidden
    double MiniNextLesson = 0;  // mini-mode loop: 0 within the lesson, 1 through the book
    double TabMarkerMode = 0;   // mode whose tab the marker IconImage(16) stands under; 0 none yet
    double MiniLabelDrop = 0;   // MiniLabel and RegLabel lower than designed, twips
    QString RegLabel;           // caption of the title-bar link label

    // Lays out the dictation panels' command rows for practice or test mode.
    void SetModeCommand();
    // Leaves the mini window.
    void MiniClose();
    // Lays the main window out again, keeping the sentence.
    void tnk();

    // The main window's own events, forwarded by Form1.
    void Form_Resize();
    void Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void Form_MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pos);
    void Form_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void Form_DblClick();
    void Form_Activate();   // the window gained the focus
    void Form_Deactivate(); // it lost it

    WindowLayout &layout() { return *m_layout; }
    MiniMode &mini() { return *m_mini; }
    PanelMouse &mouse() { return *m_mouse; }

private:
    Form1 &m_main;
    std::unique_ptr<WindowLayout> m_layout;
    std::unique_ptr<MiniMode> m_mini;
    std::unique_ptr<PanelMouse> m_mouse;
};
