// HintKeys: the hint and tool keys F1 to F5 of the study modes.
#pragma once

class Form1;

class HintKeys
{
public:
    explicit HintKeys(Form1 &main);
    ~HintKeys();
    HintKeys(const HintKeys &) = delete;
    HintKeys &operator=(const HintKeys &) = delete;

    // F1 to F5 (key codes 112 to 116): the hint and tool steps of the current mode.
    void FunctionKey(int KeyCode);

private:
    [[maybe_unused]] Form1 &main;
};
