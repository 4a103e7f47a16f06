// Speech: the recording engine and the word-browse meaning view.
#pragma once

#include <QString>

class Form1;

// Members of subsystem 20 that the start-up restores; voices and the recorder come with
// that subsystem.
class Speech
{
public:
    explicit Speech(Form1 &main) : m_main(main) {}

    double RecordMode = 0; // recording engine, 1 or 2
    QString ViewIndex;     // word browse meaning view: "1" browse, "2" click, other choice

private:
    [[maybe_unused]] Form1 &m_main;
};
