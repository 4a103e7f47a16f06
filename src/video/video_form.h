// VideoForm: the media-player window: a borderless tool window owned by the main window,
// holding the lesson player's native picture, the full-screen exit button and two timers.
#pragma once

#include "platform/owned_window.h"
#include "platform/vb_timer.h"

#include <QWidget>

class Form1;
class ImageButton;

class VideoForm : public QWidget
{
    Q_OBJECT

public:
    explicit VideoForm(Form1 &main);
    ~VideoForm() override;

    // WindowsMediaPlayer1: the native child the default engine draws the video into. It is
    // never painted by Qt, and its mouse events reach the handlers below.
    QWidget *WindowsMediaPlayer1 = nullptr;
    ImageButton *ExitCommand = nullptr; // leaves full screen; shown in full screen with the tool bar
    VbTimer Timer3{1000, true};         // once, 1 s after load: the focus back
    VbTimer Timer4{100, true};          // full-screen watchdog

    // The window's own scale at this screen's resolution (1 at 96 dots per inch): the design
    // size, the font and the player sized by it; nothing changes at 96.
    void Form_Load();

    // The player's rectangle inside the window, in pixels.
    void setPlayerGeometry(const QRect &rect);
    // The window's pixels per twip ratio as its mouse handlers use it.
    double scale() const;

    // The handlers of the lesson picture (the player passes its mouse events here).
    void player_MouseDown(Qt::MouseButton button);
    void player_MouseUp(Qt::MouseButton button);
    void player_MouseMove();
    void player_DblClick();
    void Form_Click();

    // Shown only while the main window is up (OwnedWindow).
    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Timer4_Timer();
    Form1 &m_main;
    OwnedWindow m_owned;
    double m_scale = 1; // computed at load
};
