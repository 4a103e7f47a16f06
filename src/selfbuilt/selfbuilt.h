// SelfBuilt: where the add-sentence dialog puts new sentences.
#pragma once

#include <QString>

class Form1;

// Members of subsystems 24 and 25 that the start-up restores; the self-built book titles
// and lesson counts are kept with the book library (LibraryState).
class SelfBuilt
{
public:
    explicit SelfBuilt(Form1 &main) : m_main(main) {}

    QString PickIndex; // lesson of PickBook that receives added sentences (TM1)
    QString PickBook;  // self-built book that receives them (TM4)
    // The self-built-book tools open now (batch add, voice making, a lesson reopening after
    // an add): each adds one while it is open and takes it off when it ends, so one tool
    // ending does not let another's sentences be spoken. Not 0: nothing is spoken.
    int InputLoad = 0;

    // The sentence-edit, add-sentence and add-phrase dialogs; stand-ins until they exist.
    void showForm6() {}
    void showForm8() {}
    void showForm13() {}

private:
    [[maybe_unused]] Form1 &m_main;
};
