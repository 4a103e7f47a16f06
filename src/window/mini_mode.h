// MiniMode: the mini window: entering, playing sentence by sentence, its layout and menu, leaving.
#pragma once

class Form1;

class MiniMode
{
public:
    explicit MiniMode(Form1 &main);
    ~MiniMode();
    MiniMode(const MiniMode &) = delete;
    MiniMode &operator=(const MiniMode &) = delete;

    // Leaves the mini window and returns to the mode and window state it was entered from.
    void MiniClose();
    // Lays the mini window out for the current sentence (called for every sentence shown).
    void SetMiniMode();

private:
    [[maybe_unused]] Form1 &main;
};
