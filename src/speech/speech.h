// Speech: the recording engine and the word-browse meaning view.
#pragma once

#include "platform/vb_timer.h"

#include <QElapsedTimer>
#include <QString>

class Form1;

// Members of subsystem 20 that the start-up restores; voices and the recorder come with
// that subsystem.
class Speech
{
public:
    explicit Speech(Form1 &main);

    double RecordMode = 0; // recording engine, 1 or 2
    QString ViewIndex;     // word browse meaning view: "1" browse, "2" click, other choice

    // The English speech window Form7, as a stand-in until the voices exist: a reading
    // makes no sound and is done StandInReadingMs after it starts (english_voice.cpp).
    static constexpr int StandInReadingMs = 300;
    int TsRead = 0;                   // 1 while the English voice is speaking
    int PlayIndex = 0;                // 1 once a sentence reading was asked for
    bool Form7Loaded = false;
    QString Form7Text;                // what the voice reads now
    VbTimer Form7Timer3{100, false};  // completion poll of a sentence reading
    VbTimer Form7Timer1{100, false};  // completion poll of a word reading
    void loadForm7();                 // loads the window (no effect when loaded)
    void unloadForm7();               // ends a reading that still runs
    void TsPause();                   // pauses the English voice
    void Form7_Command2_Click();      // reads the sentence, returns at once
    void Form7_Command1_Click();      // reads the word of the word card, returns at once
    void WordPart(const QString &part) { Form7Text = part; } // reads a phrase part of the card (WordPart1 to 3); built by the speech
    void ListRead1(const QString &word) { PlayIndex = 2; Form7Text = word; } // reads the word tip's word, no completion poll; built by the speech
    // The Chinese speech window Form16, a stand-in in the same way (chinese_voice.cpp):
    // each reading is done StandInReadingMs after it starts; the one-second step reads
    // again up to TM13 times and then hands over to the mode's advance step.
    VbTimer Form16Timer1{100, false}; // completion poll
    VbTimer Form16Timer4{1000, true}; // the step after a reading
    int Form16Readings = 0;           // its reading counter
    QString Form16Text;               // what the voice reads now
    void Form16_Command1_Click();     // reads the sentence's Chinese, returns at once
    // Applies the ticked view of word browse to its meaning line, sentence translation and
    // dictionary box: "浏览模式" shows them, "点出词义" covers the meaning and hides the
    // others, "词义选择" leaves them (word_meaning_view.cpp).
    void WordChineseSet();
    // Stops a recording of the user's voice; it does nothing until the recorder exists.
    void RecordStopCommand_Click() {}
    // Shows the electronic-voice settings "电子语音设置" (Form7's face); a stand-in until the
    // voice settings exist.
    void showForm7() {}

private:
    void Form7_Timer3_Timer();
    void Form7_Timer1_Timer();
    bool readingDone() const;
    void Form16_Timer1_Timer();
    void Form16_Timer4_Timer();
    void Form16Speak();

    Form1 &m_main;
    QElapsedTimer m_reading;
    QElapsedTimer m_chineseReading;
};
