// Playback: the read counts, pause codes and engine choice of the study modes.
#pragma once

#include "playback/repeat_loop.h"

#include <QString>

class Form1;
class QRadioButton;

// Members of subsystem 5 that the start-up restores. The engines, the repeat loop and
// the sentence-end watch come with the playback itself.
class Playback
{
public:
    explicit Playback(Form1 &main) : m_main(main), m_loop(main) {}

    // The pause timers, repeats and sentence navigation.
    RepeatLoop &loop() { return m_loop; }

    // Read counts: plays per sentence of each playback context (any number works).
    double SenReadCount = 0;    // sentence study (mode 2)
    double WriteReadCount = 0;  // word-order dictation (4)
    double AllReadCount = 0;    // full text (1)
    double ClickReadCount = 0;  // listening recall (8)
    double PenReadCount = 0;    // write what you hear (7)
    double OrderReadCount = 0;  // ordering (10)
    double BackReadCount = 0;   // free sentence spelling (11)
    double MiniReadCount = 0;   // mini window (12)
    double RecordReadCount = 0; // word browse: sentence reads after the word (6)

    // Pause codes of the same contexts: milliseconds, or 70000 to 110000 for 0.5 to 3.0
    // times the sentence length.
    double Timer3Interval = 0;
    double Timer4Interval = 0;
    double Timer5Interval = 0;
    double Timer6Interval = 0;
    double Timer7Interval = 0;
    double Timer9Interval = 0;
    double Timer10Interval = 0;
    double Timer12Interval = 0;
    double RecordInterval = 0;

    double PlayMode = 0; // sentence study: 1 automatic next sentence, 0 manual

    // The playback engine as stored: "1" backup engine, "2" default engine.
    QString PlayEngine;
    // The option buttons of the engine panel Picture7(12) (made with the main window):
    // Option3 "备用引擎" selected means the backup engine is in use, Option4 "默认引擎"
    // the default one.
    QRadioButton *Option3 = nullptr;
    QRadioButton *Option4 = nullptr;
    bool backupEngine() const;

    int CurrentReadCount = 0; // plays of the current sentence so far
    double ReadInterval = 0;  // length of the current sentence in milliseconds

    // The engine calls of the start-up; they do nothing until the engines are wired in.
    void VoiceOpen();            // opens the lesson sound in the engine in use
    void SenPlayCommand_Click(); // plays the current sentence
    void VoiceSetPosition();     // seeks the lesson sound to S1
    void VoicePlay();
    void VoicePause();

private:
    [[maybe_unused]] Form1 &m_main;
    RepeatLoop m_loop;
};
