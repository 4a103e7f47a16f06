// WindowChrome: the main window's frame and states, its re-layout, the mini window and the
// mouse over the shared panel arrays.
#pragma once

#include "data/study_mode.h"
#include "platform/control_array.h"
#include "platform/mouse_relay.h"
#include "platform/vb_timer.h"

#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>

#include <memory>

class Form1;
class ImageButton;
class MiniMode;
class PanelMouse;
class QScreen;
class WindowLayout;

class WindowChrome
{
public:
    explicit WindowChrome(Form1 &main);
    ~WindowChrome();
    WindowChrome(const WindowChrome &) = delete;
    WindowChrome &operator=(const WindowChrome &) = delete;

    QString WindowsMode;        // "1" maximised to the work area, "0" normal size
    StudyMode ReturnMode = StudyMode::None;    // mode the return overlay goes back to; the mini window too
    double MiniShowChinese = 0; // mini window's Chinese line: 0 shown, other hidden
    double MiniNextLesson = 0;  // mini-mode loop: 0 within the lesson, 1 through the book
    StudyMode TabMarkerMode = StudyMode::None; // mode whose tab the marker IconImage(16) stands under
    double MiniLabelDrop = 0;   // MiniLabel and RegLabel lower than designed, twips
    double MiniLabelShift = 0;  // and right of their design place, twips (negative: left)
    QString RegLabel;           // caption of the title-bar link label

    // Pointer position at the last press on any drag handle of the main window, pixels in
    // the pressed control; the last press wins.
    double DragX = 0;
    double DragY = 0;

    // --- The frame ------------------------------------------------------------------
    // The window buttons, drawn in code: exactly one of MaxCommand and NormalCommand shows.
    ImageButton *ExitCommand = nullptr;
    ImageButton *MaxCommand = nullptr;
    ImageButton *NormalCommand = nullptr;
    ImageButton *MiniCommand = nullptr;
    ControlArray<QLabel> FaceImage{"FaceImage", {0, 0}}; // title-bar tiles: drag handles and double-click targets
    ControlArray<QLabel> Image9{"Image9", {0, 2}};    // 0 the bottom-left corner, 1 the corner resize grip, 2 the top-right edge piece
    ControlArray<QLabel> Image14{"Image14", {0, 0}};   // right border tiles
    ControlArray<QLabel> Image8{"Image8", {0, 0}};    // left border tiles
    ControlArray<QLabel> Image6{"Image6", {0, 0}};    // separator strip at the left pane's right edge
    ControlArray<QLabel> Image5{"Image5", {0, 0}};    // bottom border tiles
    MouseRelay FaceImageEvents;
    MouseRelay Image9Events;
    MouseRelay Picture4Events;      // the video panel's control bar
    // One-shot, 100 ms after a size change in the normal state: the video window comes back.
    VbTimer Timer8{100, true};

    // --- Window states -----------------------------------------------------------------
    // The screen's work area (the screen less its desktop panels, on any side), pixels.
    QRect workArea() const;
    // Pixels of the screen below its work area.
    int GetTaskbarHeight() const;
    // The stored window state as the program reads it: "1" maximised, anything else "0".
    static QString readWindowsMode(const QString &stored);
    // A window rectangle moved onto `area`, shrunk first where it is larger.
    static QRect clampOnto(const QRect &window, const QRect &area);

    // The state a lesson opening applies: the work area and the re-layout for "1", else
    // the normal rectangle (WinSize). A stored state other than "0" or "1" becomes "0".
    void applyWindowsMode();
    // The normal rectangle TM19..TM22 (defaults stored where a slot is "0"), then WinMax.
    void WinSize();
    void MaxCommand_Click();
    void NormalCommand_Click();
    void MiniCommand_Click();
    // Places the option strip Picture7(7) left of the window buttons.
    void SetOptionPicture();
    // Lines up the pass counter of the dictation results strip.
    void SetPassCountPos();
    // Puts the full text's settings icon at the right of its frame.
    void SetModeIconPos();

    // Lays out the dictation panels' command rows for practice or test mode.
    void SetModeCommand();
    // Leaves the mini window.
    void MiniClose();
    // Lays the main window out again, keeping the sentence: every full re-layout of a shown
    // lesson goes through here, as the re-layout flows the text in lesson order. In a sorted
    // order the rows are sorted again and the sentence is shown and played anew, or kept as
    // it stands (a size from outside: what was typed stays; the end of a batch add: its new
    // sentence shown and played already), and both lists are scrolled to it.
    enum class SortedSentence { ShownAgain, Kept };
    void tnk(SortedSentence sentence = SortedSentence::ShownAgain);

    // Switches the main window's interface texts to "微软雅黑" (once, at the end of start-up,
    // when that font is installed).
    void WinFont();

    // The main window's own events, forwarded by Form1.
    void Form_Resize();
    void Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void Form_MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pos);
    void Form_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void Form_DblClick();
    void Form_Activate();   // the window gained the focus
    void Form_Deactivate(); // it lost it

    // Events of the frame's controls.
    void FaceImage_MouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void FaceImage_MouseMove(int index, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pos);
    void FaceImage_DblClick(int index);
    void Image9_MouseMove(int index, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pos);
    void Image9_MouseUp(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void Picture4_MouseMove();
    void WindowButton_MouseMove(ImageButton *button);

    // The edges a resize handle pulls: the right and bottom edge strips, the corner grip.
    enum class ResizeEdge { Right = 1, Bottom = 2, Corner = 3 };
    // A move over a resize handle: the handle's pointer, and with a button held each edge
    // it pulls follows the pointer (`pos` in the handle) while that side stays above 500
    // twips; the border tiles hide until the release.
    void resizeHandleMove(QWidget &handle, ResizeEdge edge, Qt::MouseButtons buttons, QPoint pos);
    // The release of a resize handle: the re-layout, the border tiles back, the size stored.
    void resizeHandleUp();
    // A size the window was given from outside (a window manager, a tiling desktop): the
    // frame follows at once, as in a grip drag; once the size has stood for SettleMs, the
    // window is laid out as at a grip's release, its sentence not shown and played again.
    // Sizes the program sets itself are laid out by their own steps and start nothing. Run
    // at the end of the size-change handler.
    void outsideResize();
    static constexpr int SettleMs = 250;
    // A move by the window manager (from `from`): the windows over the main window follow
    // at once, and in the normal state the place is stored as a drag by the title stores it.
    void outsideMove(QPoint from);
    // A state the window manager gave the window: a maximise is the program's own
    // maximised state ("1", the restore button, the normal rectangle kept), its end the
    // normal state, once the window's size has stood.
    void outsideState();
    // A change from outside still waiting to stand is taken in now, before a step of the
    // program's own places the window (a lesson opening, the window buttons, mini mode).
    void takeOutsideChange();
    // The window's Left and Top, or its Width and Height, into the normal rectangle's
    // slots (TM19, TM20 or TM21, TM22), in twips.
    void storePlace();
    void storeSize();

    // Work done on the hot paths, counted for the tests and benches: style sheets that
    // SetOptionPicture sets, runs of the size-change handler, font applications of the mini
    // layout.
    struct WorkCounts
    {
        int optionStyleSheets = 0;
        int resizeRuns = 0;
        int miniFontSets = 0;
    };
    WorkCounts work;

    WindowLayout &layout() { return *m_layout; }
    MiniMode &mini() { return *m_mini; }
    PanelMouse &mouse() { return *m_mouse; }

public:
    // The window over the work area of its screen (the maximised state).
    void applyWorkArea();
    // The window at its stored normal rectangle, brought onto a screen.
    void applyNormalRectangle();

private:
    // WinFont's work for the window and the panels the step running fills.
    void interfaceFont();
    // The window has the focus as far as the clock goes: from the start, as the clock runs
    // from the start, until Form_Deactivate.
    bool m_formActive = true;
    void makeFrame();
    // The full re-layout and the frame tiles stretched to the window's new size.
    void relayout();
    void tileFrame();
    // The work area as the normal rectangle is placed on: that of the screen holding the
    // stored rectangle's centre, else the window's.
    QScreen *screenOf(QPoint centre) const;
    // Sets the window's size; the size-change handler runs before it returns, also while
    // the window is hidden (when Qt only notes the change until the window shows).
    void resizeWindow(int width, int height);
    // One step of a window drag by the background or a title tile.
    void dragStep(Qt::MouseButtons buttons, QPoint pos);
    // The windows over the main window placed after it moved: the count badge, the
    // dictation's tag windows, the video window and the subtitle strip.
    void windowsOverFollow();
    void videoWindowsFollow();
    // The border tiles a grip drag hid, shown again.
    void showBorders();
    // The maximise or the restore button, as the window covers the work area or not (after
    // every size change, and a move from outside, which may come after its size).
    void showMaxOrRestore();
    // The system's maximised and full-screen states left, so that the window takes the size
    // the program gives it.
    void leaveSystemStates();
    // A change from outside that has stood: the state it leaves, the normal rectangle
    // stored in the normal state, and with `layOut` the re-layout at its size, unless a
    // step of the program's own has laid the window out at that size meanwhile.
    void settleOutsideChange(bool layOut);
    bool outsideChangeIgnored() const;
    bool outsideResizePending() const;
    // The change starts or restarts the wait; the stored place from before a series of
    // changes is kept for a maximise at its end.
    void startSettle();
    // Whether the window manager holds the window maximised or full screen.
    bool systemMaximised() const;
    // TM19, TM20 from the window's place when it stands elsewhere.
    void storePlaceIfMoved();
    QTimer m_settle;
    // The window system moved the window or changed its state since the last settling.
    bool m_outsideChange = false;
    QString m_placeBefore[2]; // TM19, TM20 when the series of changes began
    // A resize handle is being dragged: the window lays itself out at the release.
    bool m_handleHeld = false;
    int px(double twips) const;

    Form1 &m_main;
    std::unique_ptr<WindowLayout> m_layout;
    std::unique_ptr<MiniMode> m_mini;
    std::unique_ptr<PanelMouse> m_mouse;
};
