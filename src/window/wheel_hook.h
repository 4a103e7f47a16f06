// WheelHook: turns the mouse-wheel turns that reach the main window into steps of the
// full-text and text views.
#pragma once

#include <QObject>

class Form1;

// Counts wheel distance into steps: a notch (120) is one step; the small deltas of a
// touchpad add up until they make one. A turn in the other direction starts afresh.
class WheelSteps
{
public:
    // The signed number of steps `delta` completes (0 while it is still short of one).
    int add(int delta);
    int pending() const { return m_rest; }

    static constexpr int Notch = 120;

private:
    int m_rest = 0;
};

// Watches the application's events and acts on the vertical wheel events delivered to
// the main window itself (controls that scroll on their own, such as the note boxes, take
// their wheel turns first). Each step sets MouseWheel1 and calls WheelChange1; the event
// goes no further. Horizontal turns pass unchanged.
class WheelHook : public QObject
{
public:
    explicit WheelHook(Form1 &main);
    ~WheelHook() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Form1 &m_main;
    WheelSteps m_steps;
};
