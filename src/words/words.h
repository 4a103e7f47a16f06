// Words: the word-study, word-list and dictionary options of the study views.
#pragma once

#include "data/study_mode.h"
#include "exercises/back_text.h"
#include "words/word_dictionary.h"
#include "platform/shown_flag.h"

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <limits>
#include <memory>
#include <optional>

class QLabel;
class ImageButton;

class Form1;
class WordList;
class Form26;
class Words;
class WordPictureForm;
class Form18;
class Form21;
class Form22;
namespace WordLevels {
class FoldedLists;
}

// The word card's visibility read and set as a flag: true shows the card window, false
// hides it.
class WordCardVisibility
{
public:
    explicit WordCardVisibility(Words &words) : m_words(words) {}
    WordCardVisibility &operator=(bool shown);
    operator bool() const;

private:
    Words &m_words;
};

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
    int LoadTokenIndex = 0;    // token LoadWordToken reads
    // The current word, one state for every panel: its position in the current sentence
    // (CurrentWriteIndex; also the current word token, SenCurrentWord's word) and the
    // word looked up and studied (CurrentWord). setCurrentWord is their only writer.
    const int &CurrentWriteIndex = m_currentWriteIndex;
    const QString &CurrentWord = m_currentWord;
    // Token k of the current sentence becomes the current word: CurrentWriteIndex and
    // LoadTokenIndex are k, the token is read (LoadWordToken), and CurrentWord is its
    // headword, or `headword` when the caller names one.
    void setCurrentWord(int k, const QString &headword = QString());
    // A word from outside the sentence's row (the word list, a phrase part, the card's
    // edit) becomes CurrentWord; the position in the sentence stays.
    void setCurrentWord(const QString &word);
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
    // The new-word badges of the fill-in and word browse (Picture7(47), (48)) shown, as the
    // current word's mark left them: a panel made later takes its badge from here.
    bool NewWordBadgeShown = false;
    int CurrentWordIndex = 0;       // number of the current marked word, 0 before the first
    int WordCountLabel = 0;         // marked words of the lesson
    // Next marked word of the word panels (current_word.cpp).
    void Command1_Click();
    double HeadwordFontSize = 0;    // the word card's headword, in "Arial" (stb)

    QString CardWord;          // caption of the word card's headword (WordPictureForm.WordEnglishTextLabel)
    ShownFlag SelectModePictureVisible; // word browse's answer panel SelectModePicture is shown
    // Counts one study of CurrentWord in the word study records and shows the count.
    void WordStudyAdd();
    // The card's study count Label6 and its "√" Label7 from WordCardCount, and the count
    // strip Picture1 fitted to them.
    void showCardCount();
    // The "√" marks of the word studied to the pass mark, as MasteredMarkShown says: the
    // card's, the panels' made so far and the tag strip's.
    void showMasteredMarks();

    // Reads token LoadTokenIndex of the current sentence: its headword into TokenHeadword
    // and its new-word mark into bmf.
    void LoadWordToken();  // (TokenIndex, WordTokenIndex and CueWordIndex elsewhere: LoadTokenIndex here)
    // Lays out the word card for the full-text English font size.
    void stb();

    // Word card, dictionary and word study as the deferred actions call them.
    QString CurrentDic;              // word whose dictionary entry FindDic shows
    int ChosenWordIndex = 0;         // word GetWord makes current; 0 or less: the first new word
    int WordRowIndex = 0;            // lesson word-list row last pressed or pointed at (WordListRow, ListCurrentWord)
    QString bmf;                     // new-word mark of the token LoadWordToken read
    WordCardVisibility WordCardShown{*this}; // the word card WordPictureForm is visible
    QString WordChineseText;         // the card's meaning (WordChineseTextLabel)
    QString WordPronText;            // the card's phonetic (WordPictureForm.WordPronTextLabel)
    // The look of the word-level tip window Form26 as SetFoc chooses it and the strip's
    // layout applies it: whether its frame Shape1 shows, its background (also that of
    // Picture7(66) and Picture7(58)) and the text colour of Label2 (also that of
    // Label1(274), (169), (168) and (163)).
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
    // Token k of the current sentence becomes the current word and is looked up
    // (setCurrentWord, FindCurrentWord).
    void lookUpToken(int k);
    // Look-up state: the entry text of the last hit ("$headword[phonetic]meaning"), the
    // positions (1-based) of its opening and closing "$" (0: the last look-up missed), and
    // the CurrentWord of the previous FindCurrentWord.
    QString WordMid;
    qsizetype WordFindPos = 0;
    qsizetype WordFindEnd = 0;
    QString LastFindWord;
    QString Text1_6;     // the word card's meaning edit box Text1(6)
    double WrapWidth = 0; // right-hand limit of the card's meaning layout, card pixels (also CardTextRight)
    // Looks CurrentWord up and fills the card's heading, phonetic and meaning; a word the
    // dictionary lacks is appended with "暂无解释" and the dictionary saved soon after.
    void FindCurrentWord();
    // The card's meaning wrapped at twenty-four template characters and laid out (bmr).
    void wrapMeaningAtCardWidth();
    // Writes WordData whole to \SETTING\lib.dll (plain text, replacing the file atomically);
    // a failed write is told in a "提示" box: after an edit of the learner's every time, else
    // once until a write succeeds again.
    void SaveWordData(bool edited = false);
    // Lemmatiser of the word card: LemmaWord in, a hit when WordFindPos > 0 afterwards with
    // LemmaHead (as stored), LemmaPron and LemmaMeaning; wb looks LemmaHead up once.
    QString LemmaWord;
    QString LemmaHead;
    QString LemmaPron;
    QString LemmaMeaning;
    void FindWinWord();
    void wb();
    void FindDic();           // dictionary entry of CurrentDic in the word-browse panel (builtin_entry_view.cpp)
    void WordPictureSet();    // fills and sizes the word card for CurrentWord and places it
    void bmr();               // lays the card's meaning out, one character per label
    void SetWordLevel();      // level and grade of the word, on the card and Form26
    void SetLevelPicture();   // lays out Form26 for its captions
    void GetWord();           // makes word ChosenWordIndex of the sentence current
    void WordFindView();      // word browse back on "浏览模式" (word_test_card.cpp)
    void WordInLesson();      // shows the first sentence that holds the word of WordRowIndex
    void WordView();          // fills word browse for the current word and reads it (word_test_card.cpp)
    QString ShownHeadword;    // the headword WordView showed last (word browse's Label1(142))
    void WordNextSen();       // advance step of word browse after the sentence plays
    void Command6_Click();    // end button of the word panels
    void ShowWordPicture();
    // The card of `word`: looked up, read out when `read`, filled, shown, and the word
    // buttons set.
    void showCardFor(const QString &word, bool read);   // shows the word card, owned by the video window in video mode
    void SetWordButtons();    // enables the word-navigation buttons of the card
    void SetSenKeyWord();     // with Ctrl held, toggles the new-word mark of word CurrentWriteIndex
    // The new-word mark of token `token` of sentence f set (`mark`) or cleared in the
    // record, on sentence-row slot `slot` and full-text label `label` (0: none); the lesson
    // saved and the word list rebuilt. The edit of SetSenKeyWord and SetAllKeyWord.
    void setNewWordMark(bool mark, int slot, int token, int label);
    void skl();               // hides the card, pauses and explains the five star levels
    // A click into the sentence panel's note box SenNoteText hides the word card.
    void wireSenNoteText();
    void wireSenNoteTextPanel();
    void SenNoteText_Click();
    QString Label7_0;         // Label7(0): frequency level name of the current word, or empty

    // Word panels, word list and exam grade as the link labels use them.
    QString CurrentWordLevel;          // exam grade msl explains, as the grade tags show it ("初中")
    QString MeaningMask;               // one "■" per character of the current word's meaning
    int WordListHoverRow = 0;          // word-list row last read by hovering, 0 none (LastReadItem)
    ShownFlag ModeShape29Visible;      // the word list's hover frame ModeShape(29)
    ShownFlag RichTextBox5Visible;     // word browse's built-in dictionary box RichTextBox5
    void WordFrist();    // back to the first word of the lesson in the word panels
    void msl();          // explains the exam grade CurrentWordLevel in a message box
    void ListMode();     // applies the word list's study sub-mode to every row again
    void LoadWordList();   // builds the lesson word list of the shown sentences
    void SetWordTop();     // places the word list below the last row of the full text
    void SetCurrentNext();   // end and substitute buttons of the word-step panels
    // Shows the new-word selector Form18, owned by the main window, loading it when it is
    // not open (selector_window.cpp).
    void showForm18();
    // The selector loaded (its list filled) and left hidden when it was not open.
    Form18 &loadForm18();

    // Word panels as the main window's keys use them.
    bool Command5Enabled = false; // previous-word button of the word panels
    int SpellHintCount = 0;       // word browse: letters filled by the letter hint (also SpellLetterCount, VoiceFillCount)
    BackTextValue Text1_3;        // word browse: the spelling box Text1(3), its text once the box exists
    void Command5_Click();        // previous word of the word panels
    void Command8_Click();        // plays the current word's sentence once
    // Shows the word progress window Form21 ("生词学习进度"), owned by the main window and
    // centred on it, loading it when it is not open (word_progress_window.cpp).
    void showForm21();
    Form18 *form18() const; // while it is open
    Form21 *form21() const;
    // The floating word tip Form22, one for both windows: made on first use, shown owned
    // by `owner` (word_tip.cpp); unloaded by the word progress window's close button.
    Form22 &wordTip(QWidget *owner);
    Form22 *wordTipIfLoaded() const;
    void unloadWordTip();
    // Sounds the tip's word: its \Word\ sound, else the English voice (ListRead1).
    void soundWordTip();
    // The level lists as case-folded sets, built from Form4's lists on first use.
    const WordLevels::FoldedLists &foldedLevels();

private:
    // Looks word up by the dictionary's rule into WordFindPos and WordFindEnd.
    void findEntry(const QString &word);
    // A missing word appended during a burst of look-ups (hint keys, dictation slots) is
    // written once the burst is over, not once per word.
    void scheduleWordDataSave();
    // Writes WordData to \SETTING\lib.dll; false with the reason in `error` when it fails.
    bool writeWordData(QString *error);
    bool m_wordDataSaveFailed = false; // the last SaveWordData failed and said so

    Form1 &m_main;
    QTimer m_wordDataSave;
    int m_currentWriteIndex = 0;
    QString m_currentWord;

public:
    // --- Word entry editing (entry_edit.cpp) ---------------------------------------------
    // The word card's editors as the card builds them: Text1(4) the phonetic, Text1(5) the
    // headword, Text1(6) the meaning (a QLineEdit, QPlainTextEdit or QTextEdit), and the
    // phonetic keypad Picture7(48). An edit opens and commits the box texts Text1_4,
    // Text1_5 and Text1_6 with them, and without them while the card has not set them.
    struct CardEditors
    {
        QWidget *Text1_4 = nullptr;
        QWidget *Text1_5 = nullptr;
        QWidget *Text1_6 = nullptr;
        QWidget *Picture7_48 = nullptr;
    };
    CardEditors WordPictureFormEditors;
    QString Text1_4;         // the phonetic editor's text
    QString Text1_5;         // the headword editor's text
    // Lesson word-list rows whose label held the edited text when the edit opened; the
    // row count n (label 0 the template) when none did.
    int EditEnglishRow = 0;
    int EditPronRow = 0;
    int EditChineseRow = 0;
    // Open an editor over the card's meaning, phonetic or headword, all of it selected.
    void EditWordChinese();
    void EditWordPron();
    void EditWordEnglish();
    // Commit the phonetic (4), headword (5) and meaning (6) editors: the dictionary entry
    // rewritten and \SETTING\lib.dll saved (4, 6), or the current sentence's word linked
    // to the typed headword and the lesson saved and reopened (5).
    void LostFocus4();
    void LostFocus5();
    void LostFocus6();
    // Form2.EditSet: the items of the word menu's "编辑当前单词".
    void EditSet_Click(int Index);
    // The card's boxes as the editors, unless a caller set its own.
    void useCardEditors();

    // --- Online dictionary look-up (online_lookup_menus.cpp) -----------------------------
    // Opens the query address of dictionary DicIndex for word in the default web browser;
    // a stored DicIndex that is no number counts as 0, a number outside 0 to 3 opens nothing.
    void OpenWebDic(const QString &word);
    // Form2.WebFindWord, Form2.WordDic and Form2.WebListWord.
    void WebFindWord_Click(int Index);
    void WordDic_Click(int Index);
    void WebListWord_Click(int Index);
    // The web submenu's part of WordMoreSet, before the word menu pops up: the captions
    // "查询“word”" of WebFindWord(0) .. (4) for the headword, the sentence's word and the
    // three phrase parts, and which of items 1 to 4 show.
    void WebWordItemsSet();

    // --- Built-in dictionary entries (builtin_entry_view.cpp) ----------------------------
    // Renders the tagged entry that FindDic put into RichTextBox5, in place.
    void hts();

    // The caption of the word card's Label1(index) (phrase parts 153, 158 and 161), empty
    // while the card has not been made.
    QString WordCardLabel1(int index) const;
    // The word list's rows WordEnglishLabel(i), WordPronLabel(i), WordChineseLabel(i)
    // (nullptr for a row that does not exist) and how many WordEnglishLabel labels the list
    // uses, the template included.
    QLabel *WordEnglishLabel(int i);
    QLabel *WordPronLabel(int i);
    QLabel *WordChineseLabel(int i);
    int WordEnglishLabelCount();
    // --- Word levels, level tag strip, phrase splitting, new-word marks, study records ------
public:
    QString LastStudyWord;  // the word WordStudyAdd counted last; empty at start
    QString CurrentWordCut; // the phrase part of the card that nsk grades
    QString Label7_1;       // Label7(1) to Label7(3): level name of the pressed phrase part
    QString Label7_2;
    QString Label7_3;
    // What the level test leaves on the word card for the card to show: the level name of
    // Label10 (shown only with a level) and the grade of its Label1(272). The phrase parts'
    // stars and grade tags are the card's own controls, which nsk fills.
    struct CardLevels
    {
        QString Label10;
        bool Label10Visible = false;
        QString Label1_272;
    };
    CardLevels CardLevel;
    // The word's ordinal among the lesson's new words as showOrdinal put it last.
    QString OrdinalText;
    // The card's phrase parts as WordPictureSet fills them (captions of Label1(153),
    // Label1(158), Label1(161)), and the positions from 1 of a phrase's first and second
    // separator (0: none), set by the card fill and by CutWord.
    QString CardPart[3];
    int WordCutPos1 = 0;
    int WordCutPos2 = 0;
    // The tag strip, made at the end of the start-up and kept (Form26 points to it then).
    ::Form26 *levelStrip() const;
    void loadLevelStrip();
    void nsk();              // grades the phrase part CurrentWordCut into the card's part slots (part_levels.cpp)
    void CutWord();          // splits the current word of the current sentence at its separators
    void CutListSet();       // the same for the word chosen in the lesson word list
    void LookChinese();      // the word card for the word chosen in the word list
    // The word menu's "设重点词": the current word's new-word mark toggled as Ctrl + right
    // click toggles it.
    void ToggleNewWord();

    // --- Word card --------------------------------------------------------------------------
public:
    // The card window, loaded the first time something refers to it and kept for the run.
    WordPictureForm &wordCard();
    bool cardLoaded() const { return !m_cardWindow.isNull(); }
    int MeaningLen = 0;        // characters of the card's meaning, the last Label5 (also CardMeaningLength)
    QString WordCutChar;       // separator of the phrase on the card, " " or "-"; kept between cards
    // The card's captions from CardWord, WordPronText and WordChineseText.
    void syncCardCaptions();
    // Phrase part 1, 2 or 3 of the card read from its \Word\ sound, else by the voice.
    void PartRead1() { partRead(153); }
    void PartRead2() { partRead(158); }
    void PartRead3() { partRead(161); }
    // The card's menu "单词菜单" worded for the word and its sentence, then popped up.
    void WordMoreSet();

    // --- Lesson word list (the word list) ---
public:
    // The lesson word list below the full text, made on first use.
    WordList &wordList();

    // --- Word browse: going to a word, presenting it, stepping (word_navigation.cpp) ---
public:
    // Makes the sentence that holds full-text label Exercises::WordTextIndex (a new word)
    // current, paused at its start, and presents the word with its ordinal and buttons.
    void GoCurrentWord();
    // Presents word LoadTokenIndex of the current sentence: token, look-up, fill-in cues and
    // typing box, the end buttons and the word-browse card.
    void ShowCurrentWord();
    // The right button on "读句" pops the speed menu (default engine only).
    void Command8_MouseDown(Qt::MouseButton button);
    int nextNewWord(int from, int step) const; // next new-word label after `from` in `step`'s direction, 0 none

private:
    bool isNewWordLabel(int k) const;         // full-text label k shows a new word
    int newWordsUpTo(int last) const;         // new words among full-text labels 1 to last
    void setStepButtons();     // next and previous buttons of both panels from the ordinal
    void showOrdinal();        // "<ordinal> / <count>" on both panels
    void stepTo(int label);    // the step to new-word label `label` and what every step does after it
    void hideNoNewWordHints(); // Picture7(99) and Picture7(100)

    // --- Word browse: the word test card, its views, menu and buttons (word_test_card.cpp) ---
public:
    // Puts the card's labels and icons on the word-browse panel and ties its button row,
    // its inert previous-word button and its translation line to their handlers.
    void wireTestCard();
    void wireTestCardPanel();
    // View `view` of word browse (1 "浏览模式", 2 "点出词义", 3 "词义选择"): its tick among
    // Form2.WordLate, the meaning-choice sub-panel, and the settings items the view offers.
    // ViewIndex and the meaning display are the caller's.
    void setWordView(int view);
    // Word browse's question over its panel as the view says (once the panel is made).
    void showWordView();
    // The meaning question inside the panel's frame, from the meaning line down: each word
    // shown and the re-layout place it.
    void placeQuestion();
    // The card's button row VoiceModeCommand(Index).
    void VoiceModeCommand_Click(int Index);
    // The sentence translation gives way to its placeholder line Label1(151).
    void VoiceChineseTextLabel_Click();
    // The word-navigation buttons: the fill-in's Command1, Command5, Command6, Command7(3),
    // Command8 and Command9 as the word steps set them last; word browse's VoiceModeCommand(2),
    // (1), (0) and Command7(4) show the states of the first four, so both panels show one
    // navigation state. A state is applied to a panel made now and to one made later.
    struct WordButton
    {
        std::optional<bool> enabled;
        std::optional<bool> shown;
        std::optional<QString> caption;
    };
    void setWordButton(const QString &name, std::optional<bool> enabled, std::optional<bool> shown = {},
                       std::optional<QString> caption = {});
    void applyWordButtons(StudyMode mode);
    void wireWordButtons();
    // The phonetic Label1(143) under the headword Label1(142), the meaning Label1(144)
    // under the phonetic, at the sizes of their texts and fonts.
    void stackHeadwordLines();
    void showWordOnPanel(); // word browse's part of WordView
    // SetWordLevel's level pictures of word browse and the fill-in, and the fill-in's boxes.
    void showPanelStars(QWidget *browseStar, QWidget *fillStar, bool levelShown, int gradeBoxWidth);
    int gradeWidth(const QString &grade); // word browse's grade label's width for that text
    // The settings menu "跟读对比": a view chosen (Form2.WordLate), manual or automatic
    // stepping (Form2.RecordModeSet), the marking colour of the current word
    // (Form2.WordToolColor) (word_browse_menu.cpp).
    void WordLate_Click(int Index);
    void RecordModeSet_Click(int Index);
    void WordToolColor_Click();

    // --- Word browse: the sentence row, the spelling box, new-word display (word_sentence_row.cpp, word_spelling.cpp) ---
public:
    // Makes the spelling row inside Picture7(11) (the box Text1(3), its grey line
    // Picture7(40), the clear icon IconImage(32), the correct banner Picture7(10)) and ties
    // the sentence row RecordWordLabel and the dictionary box RichTextBox5 to their
    // handlers.
    void wireWordBrowse();
    void wireWordBrowsePanel();
    // The end tip Picture7(17): placed whenever it is shown, in word browse on the line
    // under the button row right of the headword and its tags, elsewhere at the panels'
    // left (end_tip.cpp).
    void wireEndTip();
    void placeEndTip();
    int m_endTipDesignedTop = 0;
    int m_endTipPlacedTop = std::numeric_limits<int>::min(); // the top placeEndTip gave it last
    // The word row: a click on word Index of the current sentence makes it the current
    // word, looks it up and speaks it; with Ctrl held it also toggles the word's new-word
    // mark (right button) or the sentence's key-sentence mark (other buttons), and with
    // Shift held the other buttons copy the sentence into the current notebook.
    void RecordWordLabel_MouseUp(int Index, Qt::MouseButton Button);
    void RecordWordLabel_MouseMove(int Index);
    // The dictionary box: no caret, the focus while the mouse is over it, and a plain
    // click back to the study mode the panel was opened from.
    void RichTextBox5_GotFocus();
    void RichTextBox5_MouseMove();
    void RichTextBox5_MouseUp();
    // The spelling box's handlers (they act for element 3 only).
    void Text1_Change(int Index);
    void Text1_KeyPress(int Index, int &KeyAscii);
    void Text1_MouseUp(int Index);
    // The spelling box emptied for a word being shown: no letter revealed, and the word
    // counts once more when it is spelled.
    void SpellBoxNewWord();

private:
    void wireSentenceRow();
    void spellNextWord();
    void spellRevealLetter();
    void spellBackToChosenMode();
    void placeSpellingRow();
    // Spelled-word counting: a showing of a word counts once, however often its spelling
    // is deleted and typed again.

public:

    // --- Word menus and the offline word sounds (word_menu.cpp) ---
public:
    // The four items of the word menus that switch to a word study mode with the current
    // word: the card's "查看单词详解" and "用该单词做填空", the word list's "查看单词详解"
    // and "用当前单词做填空".
    enum class WordMenuEntry { CardToBrowse, CardToFillIn, ListToBrowse, ListToFillIn };
    void WordModeEntry(WordMenuEntry entry);

private:
    QPointer<QLabel> m_gradeGauge; // gradeWidth's measure
    QHash<QString, WordButton> m_wordButtons; // by the fill-in's names
    QPointer<QWidget> m_levelStrip;
    void lookUpPart(QLabel &word, QLabel &phonetic, QLabel &meaning, const QString &part);
    void partRead(int wordLabel);
    WordPictureForm *m_card = nullptr;
    QPointer<QWidget> m_cardWindow; // the card while it exists
    QPointer<Form18> m_form18;
    QPointer<Form21> m_form21;
    QPointer<Form22> m_form22;
    std::shared_ptr<const WordLevels::FoldedLists> m_foldedLevels;
    std::unique_ptr<WordList> m_wordList;
};
