// Exercises: the options of the dictation, fill-in, recall, choice and ordering panels.
#pragma once

#include "platform/vb_timer.h"

#include <QString>
#include <QStringList>

class Form1;

// Members of subsystems 10 to 12 that the start-up restores; the panels come with the
// exercises themselves.
class Exercises
{
public:
    explicit Exercises(Form1 &main) : m_main(main) {}

    // Dictation (subsystem 10).
    double WriteTestMode = 0;   // 0 practice, 1 test
    double SetFraction = 0;     // pass mark; -1000 at every start: every score passes
    QString WriteMode;          // variant: "2" word order, "1" write what you hear, "5" free spelling
    int WriteWordIndex = 0;     // word slot of the word-order dictation under the input box
    double WordChineseCheck = 0;  // Chinese line of the word-order dictation: 0 hidden
    double BackChineseCheck = 0;  // Chinese line of free sentence spelling: 0 hidden
    double WriteEnglishCheck = 0; // English line of write what you hear: 0 hidden
    double WriteChineseCheck = 0; // Chinese line of write what you hear: 0 hidden
    double WriteWordCount = 0;  // words written in the dictations in all
    double WriteSenCount = 0;   // sentences written in all
    double TodayWordCount = 0;  // words written today
    double TodaySenCount = 0;   // sentences written today

    // Fill-in and hints (subsystem 11).
    double FillModeIndex = 0;   // fill setting of the dictation (Form2.FillWordMode)
    double TheFillIndex = 0;    // fill setting of the word fill-in (Form2.SetTheFill)
    QString AutoCueMode;        // automatic hints: 0 off, other on
    double CueOrderMode = 0;    // hint order, 1 or 2
    double GetChineseCheck = 0; // Chinese line of the fill-in: 0 hidden

    // Recall, choice and ordering (subsystem 12).
    double ClickChineseCheck = 0; // Chinese line of listening recall: 0 hidden
    double OrderChineseCheck = 0; // Chinese line of ordering: 0 hidden
    QString ClickMode;          // reveal mode: "1", "2" or "3"
    double OrderRightRes = 0;   // completion standard of the ordering, percent
    int WordSoundLen = 0;       // repeat interval of the looped word, ms
    bool ClickWordRead = false; // listening recall: a word was read because it was pointed at

    // Set at start for the panels built later.
    double CueLabelLeft = 0;        // left of the five hint labels "[提示]", twips
    double ChineseTextLabel0Gap = 0; // text recall: the Chinese mask's top less this over its height, twips
    double FirstWordRight = 0;      // right edge of item 0 of each sentence word row, twips
    // The dictation lines of write what you hear.
    QString EnglishCheckImage;      // the check picture of its English switch
    QString ChineseCheckImage;      // of its Chinese switch
    QString WriteSenEnglishText;    // caption of WriteSenEnglishLabel (and RichTextBox2's text)
    QString WriteSenChineseText;    // caption of WriteSenChineseLabel
    qint64 WriteSenChineseColor = 0; // its text colour
    bool WriteModePictureVisible = false;     // write-what-you-hear panel
    bool WriteWordModePictureVisible = false; // word-order dictation panel

    // Procedures of the panels; they do nothing until the panels exist.
    void SetWriteSenEnglishLabel() {} // the masked English line
    void tzm() {}                     // the fill-in's mode
    void WriteCueOrder() {}           // the hint order on the hint rows and menus

    // A dictation mode (4, 7 or 11) becomes the one that WriteMode names: "1" write what
    // you hear (7), "2" word order (4), "5" free spelling (11).
    void SetWriteModeIndex();

    // Controls and procedures of the exercise panels as the deferred actions use them;
    // the procedures do nothing until the panels exist.
    bool Command9Enabled = false;       // fill button of sentence fill-in
    QString CurrentWordWriteText;       // answer box of sentence fill-in
    bool Command7_2Enabled = false;     // its clear button
    int CurrentWriteIndex = 0;          // word slot being filled in sentence fill-in
    bool WriteCommand5Enabled = false;  // fill button of the word-order dictation
    bool WriteCommand4Shown = false;    // its go-on button
    int BackWordIndex = 0;              // slot selected in free sentence spelling
    bool Form26Shown = false;           // the word-level tip window
    QStringList List5;                  // sorted choice pool "[len]translation*"
    int List5ListIndex = -1;            // its selected entry
    QString Label8[5];                  // captions of the choice options 1 to 4
    void WriteCueMode() {}   // whole-sentence hint of the word-order dictation
    void SetShowEnglish() {} // whole-sentence hint of free spelling, charged to its score
    void WriteNextText() {}  // write what you hear: answer extended by one character
    void WriteBackText() {}  // write what you hear: one character back
    void WritWordNext() {}   // word-order dictation: accept the word and go on
    void ClickModeRest() {}  // listening recall: every word hidden again
    void SetBackXY() {}      // places Form26 above the selected free-spelling slot

    // Hints and dictation steps as the mode switch calls them; they do nothing until the
    // panels exist.
    VbTimer Timer20{10, true}; // automatic hint of the word-order dictation (AutoCue)
    int wnp = 0;               // letter hints given in the current word
    int wnt = 0;
    int WriteCheckPos = 1;     // write what you hear: next character to check
    int WriteMatchCount = 0;   // characters matched so far
    bool WriteTypedFlag = false; // something was typed since the sentence was shown
    void SetCueStart() {}      // resets the five hint toggles
    void SetOrderWidth() {}    // sizes the hint rows to the hint box's width
    void SetWriteSenLayout() {} // lays out the answer row of write what you hear

private:
    Form1 &m_main;
};
