// Words: the word-study, word-list and dictionary options of the study views.
#pragma once

#include "words/word_dictionary.h"

#include <QColor>
#include <QString>
#include <QTimer>
#include <QWidget>

class Form1;

// Members of subsystems 13 to 15 and 22 that the start-up restores; the word card, the
// word lists and word study come with those subsystems.
class Words
{
public:
    explicit Words(Form1 &main);
    ~Words(); // writes a dictionary change that is still waiting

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
    WordDictionaryText WordData; // the word dictionary \SETTING\lib.dll, whole (WordDictionaryFile)
    QString WordCardCount;     // the word card's study count (its Label6)
    bool MasteredMarkShown = false; // the "√" marks of a word studied to the pass mark
    int CurrentWordIndex = 0;       // number of the current marked word, 0 before the first
    int WordCountLabel = 0;         // marked words of the lesson
    // Next marked word of the word panels (current_word.cpp).
    void Command1_Click();
    double HeadwordFontSize = 0;    // the word card's headword, in "Arial" (stb)

    QString CardWord;          // caption of the word card's headword (WordPictureForm.WordEnglishTextLabel)
    bool SelectModePictureVisible = false; // word browse's answer panel SelectModePicture is shown
    // Counts one study of CurrentWord; it does nothing until word study exists.
    void WordStudyAdd() {}

    // Reads token LoadTokenIndex of the current sentence: its headword into TokenHeadword
    // and its new-word mark into bmf.
    void LoadWordToken();  // (TokenIndex, WordTokenIndex and CueWordIndex elsewhere: LoadTokenIndex here)
    // Lays out the word card for the full-text English font size.
    void stb();

    // Word card, dictionary and word study as the deferred actions call them; they do
    // nothing until those exist.
    QString CurrentDic;              // word whose dictionary entry FindDic shows
    int ChosenWordIndex = 0;         // word GetWord makes current; 0 or less: the first new word
    int WordRowIndex = 0;            // lesson word-list row last pressed or pointed at
    QString bmf;                     // new-word mark of the token LoadWordToken read
    bool WordCardShown = false;      // the word card WordPictureForm is visible
    QString WordChineseText;         // the card's meaning (WordChineseTextLabel)
    QString WordPronText;            // the card's phonetic (WordPictureForm.WordPronTextLabel)
    // The look of the word-level tip window Form26 until the window exists: whether its
    // frame Shape1 shows, its background (also that of Picture7(66) and Picture7(58)) and
    // the text colour of Label2 (also that of Label1(274), (169), (168) and (163)).
    struct TipLook
    {
        bool Shape1Visible = false;
        QColor BackColor;
        QColor TextColor;
    };
    TipLook Form26Look;
    QWidget *Form26 = nullptr;       // the word-level tip window once it exists; drags place it
    bool Command1Enabled = false;    // next-word button of the word panels
    bool Command6Enabled = false;    // their end button
    // Asks for the current word to be spoken: arms Timer25(6), unless a word is held for a
    // switch in word browse or fill-in.
    void ReadWord();
    // Token k of the current sentence becomes CurrentWord and is looked up (LoadWordToken,
    // FindCurrentWord).
    void lookUpToken(int k);
    // Look-up state: the entry text of the last hit ("$headword[phonetic]meaning"), the
    // positions (1-based) of its opening and closing "$" (0: the last look-up missed), and
    // the CurrentWord of the previous FindCurrentWord.
    QString WordMid;
    qsizetype WordFindPos = 0;
    qsizetype WordFindEnd = 0;
    QString LastFindWord;
    QString Text1_6;     // the word card's meaning edit box Text1(6)
    double WrapWidth = 0; // right-hand limit of the card's meaning layout, set with the card
    // Looks CurrentWord up and fills the card's heading, phonetic and meaning; a word the
    // dictionary lacks is appended with "暂无解释" and the dictionary saved soon after.
    void FindCurrentWord();
    // Writes WordData whole to \SETTING\lib.dll (plain text, replacing the file atomically).
    void SaveWordData();
    // Lemmatiser of the word card: LemmaWord in, a hit when WordFindPos > 0 afterwards with
    // LemmaHead (as stored), LemmaPron and LemmaMeaning; wb looks LemmaHead up once.
    QString LemmaWord;
    QString LemmaHead;
    QString LemmaPron;
    QString LemmaMeaning;
    void FindWinWord();
    void wb();
    void FindDic() {}         // dictionary entry of CurrentDic in the word-browse panel
    void WordPictureSet() {}  // fills and sizes the word card for CurrentWord
    void bmr() {}             // lays the card's meaning out, one character per label
    void SetWordLevel() {}    // level and grade of the word, on the card and Form26
    void SetLevelPicture() {} // lays out Form26 for its captions
    void GetWord();           // makes word ChosenWordIndex of the sentence current
    void WordFindView() {}    // word browse back on "浏览模式"
    void WordInLesson() {}    // shows the first sentence that holds the word of WordRowIndex
    void WordView() {}        // fills word browse for the current word and reads it
    void WordNextSen() {}     // advance step of word browse after the sentence plays
    void Command6_Click();    // end button of the word panels
    void ShowWordPicture() {} // shows the word card
    void SetWordButtons();    // enables the word-navigation buttons of the card
    void SetSenKeyWord() {}   // with Ctrl held, toggles the new-word mark of word CurrentTokenIndex
    void skl() {}             // hides the card, pauses and explains the five star levels
    QString Label7_0;         // Label7(0): frequency level name of the current word, or empty

    // Word panels, word list and exam grade as the link labels use them; the procedures do
    // nothing until word study and the word list exist.
    QString CurrentWordLevel;          // exam grade msl explains, such as "(初中)"
    QString MeaningMask;               // one "■" per character of the current word's meaning
    int WordListHoverRow = 0;          // word-list row under the pointer, 0 none
    bool ModeShape29Visible = false;   // the word list's hover frame ModeShape(29)
    bool RichTextBox5Visible = false;  // word browse's built-in dictionary box RichTextBox5
    void WordFrist();    // back to the first word of the lesson in the word panels
    void msl() {}        // explains the exam grade CurrentWordLevel in a message box
    void ListMode() {}   // applies the word list's study sub-mode to every row again
    void LoadWordList() {} // builds the lesson word list of the shown sentences
    void SetWordTop() {}   // places the word list below the last row of the full text
    void SetCurrentNext();   // end and substitute buttons of the word-step panels
    void showForm18() {} // shows the new-word selector Form18, owned by the main window

    // Word panels as the main window's keys use them; the procedures do nothing until word
    // study exists.
    bool Command5Enabled = false; // previous-word button of the word panels
    int SpellHintCount = 0;       // word browse: letters filled by the letter hint
    QString Text1_3;              // word browse: the spelling box Text1(3)
    int SpellLetterCount = 0;     // word browse: letters of the spelled word so far
    void Command5_Click();        // previous word of the word panels
    void Command8_Click() {}      // plays the current word's sentence once
    void showForm21() {}          // shows the word progress window Form21, owned by the main window

private:
    // Looks word up by the dictionary's rule into WordFindPos and WordFindEnd.
    void findEntry(const QString &word);
    // A missing word appended during a burst of look-ups (hint keys, dictation slots) is
    // written once the burst is over, not once per word.
    void scheduleWordDataSave();

    Form1 &m_main;
    QTimer m_wordDataSave;
};
