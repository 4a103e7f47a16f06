// KeyShortcuts: the main window's keys in every study mode (key preview: before the focused box).
#pragma once

class Form1;

class KeyShortcuts
{
public:
    explicit KeyShortcuts(Form1 &main);
    ~KeyShortcuts();
    KeyShortcuts(const KeyShortcuts &) = delete;
    KeyShortcuts &operator=(const KeyShortcuts &) = delete;

    // The window's key-down and key-up (virtual-key code, shift state 1 Shift, 2 Ctrl, 4 Alt),
    // run before the focused control sees the key.
    void Form_KeyDown(int &KeyCode, int Shift);
    void Form_KeyUp(int &KeyCode, int Shift);

private:
    [[maybe_unused]] Form1 &main;
};
