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
    int InputLoad = 0; // not 0 while a self-built-book dialog is open: nothing is spoken then

private:
    [[maybe_unused]] Form1 &m_main;
};
