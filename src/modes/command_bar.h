// CommandBar: the command buttons Command12 of the main window's small panels and the settings icons.
#pragma once

class Form1;

class CommandBar
{
public:
    explicit CommandBar(Form1 &main);
    ~CommandBar();
    CommandBar(const CommandBar &) = delete;
    CommandBar &operator=(const CommandBar &) = delete;

    // The click of command button `Index`.
    void Command12_Click(int Index);

private:
    [[maybe_unused]] Form1 &main;
};
