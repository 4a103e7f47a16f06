// PanelMouse: the mouse over the Picture7, Label1 and icon arrays, the title-bar links, the wheel and the dictation button rows.
#pragma once

class Form1;

class PanelMouse
{
public:
    explicit PanelMouse(Form1 &main);
    ~PanelMouse();
    PanelMouse(const PanelMouse &) = delete;
    PanelMouse &operator=(const PanelMouse &) = delete;

    // Lays out the dictation panels' command rows for practice or test mode.
    void SetModeCommand();

private:
    [[maybe_unused]] Form1 &main;
};
