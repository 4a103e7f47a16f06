// WheelHook: turns the mouse-wheel turns that reach the main window into steps of the
// full-text and text views.
#pragma once

#include <QObject>

class Form1;
class QWidget;

// Watches the application's events for the vertical wheel turns over the main window: one
// that lands on any of its controls (a word of the full text, the blank between sentences,
// a scroll bar, a panel), or one sent to the window itself. Each turn is one step whatever
// its size: it sets MouseWheel1 to its direction and calls WheelChange1, and goes no
// further. A control that scrolls or steps by the wheel itself (the book tree, a note box,
// a list, a drop-down box) keeps its turns; horizontal turns pass unchanged.
class WheelHook : public QObject
{
public:
    explicit WheelHook(Form1 &main);
    ~WheelHook() override;

    // Whether `widget` or a control it is part of uses the wheel itself.
    static bool scrollsItself(const QWidget *widget, const QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Form1 &m_main;
};
