// WindowLayout: the full re-layout of the main window (WinMax) and the word-browse tag row.
#pragma once

class Form1;

class WindowLayout
{
public:
    explicit WindowLayout(Form1 &main);
    ~WindowLayout();
    WindowLayout(const WindowLayout &) = delete;
    WindowLayout &operator=(const WindowLayout &) = delete;

    // Lays every panel out again for the window's current size.
    void WinMax();
    // Places the word-browse panel's tag row and the rows below it.
    void SetCnTop();

private:
    [[maybe_unused]] Form1 &main;
};
