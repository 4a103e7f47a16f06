// KeyFocus: the keyboard focus of each study mode (SetFoc, SetFocusTimer) and the detour return GoAll.
#pragma once

#include "data/study_mode.h"

#include <QObject>

class Form1;
class QWidget;

class KeyFocus : public QObject
{
    Q_OBJECT

public:
    // Connects the window's SetFocusTimer and takes the standard context menu away from
    // the typing boxes, also from every sentence box the text panel makes later.
    explicit KeyFocus(Form1 &main);
    ~KeyFocus() override;
    KeyFocus(const KeyFocus &) = delete;
    KeyFocus &operator=(const KeyFocus &) = delete;

    // Gives the keyboard focus to the current mode's control (not while the window is
    // minimised, and only to a control that can take it), then gives the word-level tip
    // window the look of the mode. Cheap and safe at any time.
    void SetFoc();
    // The control that should hold the focus in `mode`, or nullptr: none in modes 8, 10
    // and 12, and none in modes 4 and 9 while their typing box is hidden.
    QWidget *focusTarget(StudyMode mode) const;

    // SetFocusTimer's tick (it has already disabled itself): the focus, the video window,
    // the study-count column; the study-count badge goes while the full-text hint shows.
    void SetFocusTimer_Timer();

    // The return from the word-browse detour: while its return notice shows and the player
    // window did not take the click, back to the mode of the current tab, or into the mini
    // window when that is 12. Always clears KeepWordCard and the video's VideoWrite.
    void GoAll();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *typingBox(StudyMode mode, const char *name) const;

    Form1 &main;
};
