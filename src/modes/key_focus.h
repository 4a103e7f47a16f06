// KeyFocus: the keyboard focus of each study mode (SetFoc, SetFocusTimer) and the detour return GoAll.
#pragma once

class Form1;

class KeyFocus
{
public:
    explicit KeyFocus(Form1 &main);
    ~KeyFocus();
    KeyFocus(const KeyFocus &) = delete;
    KeyFocus &operator=(const KeyFocus &) = delete;

    // Gives the keyboard focus to the current mode's control.
    void SetFoc();
    // The return from the word-browse detour to the mode of the current tab.
    void GoAll();
    bool VideoWrite = false; // the player window took a click in video mode; no detour return

private:
    [[maybe_unused]] Form1 &main;
};
