// Words: the word-study, word-list and dictionary options of the study views.
#pragma once

#include <QString>

class Form1;

// Members of subsystems 13 to 15 and 22 that the start-up restores; the word card, the
// word lists and word study come with those subsystems.
class Words
{
public:
    explicit Words(Form1 &main) : m_main(main) {}

    QString DicIndex;          // online dictionary, "0" to "3"
    double WordStudyIndex = 0; // study sub-mode of the lesson word list, 0 to 3
    double CloseWord = 0;      // 1 while the lesson word list is hidden
    int CurrentTokenIndex = 0; // current word token of the current sentence
    int LoadTokenIndex = 0;    // token LoadWordToken reads
    QString CurrentWord;       // the word being looked up or studied
    QString TokenHeadword;     // headword of the token LoadWordToken read
    int SeeMode = 0;           // 2 after a click on the full-text word list, else 1
    double WordReadCount = 0;  // word browse: reads per word
    bool WordAutoMode = false; // word browse moves to the next word by itself
    QString ShowKeyMode;       // new words: 1 marker, 2 highlight, 3 not shown
    double WordColor = 0;      // colour of new-word-marked words
    QString LastWordColor;     // highlight colour kept while the marker mode is on (TM30)
    double WordPassNum = 0;    // word pass mark
    QString WordData;          // the word dictionary \SETTING\lib.dll, whole
    QString WordCardCount;     // the word card's study count (its Label6)
    bool MasteredMarkShown = false; // the "√" marks of a word studied to the pass mark
    double HeadwordFontSize = 0;    // the word card's headword, in "Arial" (stb)

    // Reads token LoadTokenIndex of the current sentence into TokenHeadword; it does
    // nothing until word study exists.
    void LoadWordToken() {}
    // Lays out the word card for the full-text English font size.
    void stb();

private:
    Form1 &m_main;
};
