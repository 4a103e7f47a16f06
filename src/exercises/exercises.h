// Exercises: the options of the dictation, fill-in, recall, choice and ordering panels.
#pragma once

#include "data/study_mode.h"
#include "exercises/back_text.h"
#include "exercises/hint_bindings.h"
#include "platform/vb_timer.h"
#include "platform/shown_flag.h"

#include <QString>
#include <QStringList>

#include <memory>

class Form1;
class FillIn;
class FreeSpelling;
class RecallPanel;
class Reveal;
class ListenChoice;
class MeaningChoice;
class Ordering;
class HintBox;
class WordOrderDictation;
class WriteHear;

// The three dictation variants by their row in the variant selectors LookWriteModeSet,
// BackWriteModeSet and PenWriteModeSet: the study mode and the WriteMode code of each.
struct DictationVariant
{
    StudyMode mode;
    const char *code;
};
inline constexpr DictationVariant DictationVariants[] = {
    {StudyMode::WordOrderDictation, "2"},   // "单词顺序听写"
    {StudyMode::FreeSentenceSpelling, "5"}, // "听出哪词写哪词"
    {StudyMode::WriteWhatYouHear, "1"},     // "句子自由拼写", the unscored one
};
inline constexpr int UnscoredVariantRow = 2;

// The row of the variant a WriteMode code names, blanks around it aside; -1 for another code.
int dictationVariantRow(const QString &writeMode);

// Members of subsystems 10 to 12 that the start-up restores; the panels come with the
// exercises themselves.
class Exercises
{
public:
    explicit Exercises(Form1 &main);
    ~Exercises();

    // The word-order dictation panel (study mode 4).
    WordOrderDictation &wordOrder();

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
    double FirstWordRight = 0;      // right edge of item 0 of each sentence word row, twips
    // The dictation lines of write what you hear.
    QString EnglishCheckImage;      // the check picture of its English switch
    QString ChineseCheckImage;      // of its Chinese switch
    QString WriteSenEnglishText;    // caption of WriteSenEnglishLabel (and RichTextBox2's text)
    QString WriteSenChineseText;    // caption of WriteSenChineseLabel
    qint64 WriteSenChineseColor = 0; // its text colour
    bool WriteModePictureVisible = false;     // write-what-you-hear panel
    bool WriteWordModePictureVisible = false; // word-order dictation panel

    // Steps of the panels that other subsystems call.
    void SetWriteSenEnglishLabel(); // the masked English line
    void tzm();                       // the fill-in's mode
    void WriteCueOrder();             // the hint order on the hint rows and menus

    // A dictation mode (4, 7 or 11) becomes the one that WriteMode names: "1" write what
    // you hear (7), "2" word order (4), "5" free spelling (11).
    void SetWriteModeIndex();

    // Controls and procedures of the exercise panels as the deferred actions use them.
    bool Command9Enabled = false;       // fill button of sentence fill-in
    BackTextValue CurrentWordWriteText; // answer box of sentence fill-in (its text once the box exists)
    bool Command7_2Enabled = false;     // its clear button
    bool WriteCommand5Enabled = false;  // fill button of the word-order dictation
    bool WriteCommand4Shown = false;    // its go-on button
    int BackWordIndex = 0;              // slot selected in free sentence spelling (CurrentBackIndex)
    ShownFlag Form26Shown;              // the word-level tip window (level tag strip)
    int List5ListIndex = -1;            // selected entry of the choice pool (LessonOpener::List5)
    void WriteCueMode();     // whole-sentence hint of the word-order dictation
    void SetShowEnglish();   // whole-sentence hint of the dictations, charged to the sentence score
    void WriteNextText();     // write what you hear: answer extended by one character
    void WriteBackText();     // write what you hear: one character back
    void WritWordNext();     // word-order dictation: accept the word and go on
    void ClickModeRest();    // listening recall: every word hidden again
    void SetBackXY();        // places Form26 above the selected free-spelling slot

    // Hints and dictation steps as the mode switch calls them.
    VbTimer Timer20{10, true}; // automatic hint of the word-order dictation (AutoCue)
    int wnp = 0;               // letter hints given in the current word
    int wnt = 0;
    int WriteMatchCount = 0;   // characters matched so far
    bool WriteTypedFlag = false; // something was typed since the sentence was shown
    // Puts the five hint rows back to their idle captions "(F1)" to "(F5)".
    void SetCueStart();
    void SetOrderWidth();      // sizes the hint rows to the hint box's width
    void SetWriteSenLayout(); // lays out the answer row of write what you hear

    // Hint box, hint charges and fill-in hint rows as the hint keys use them (the caption
    // steps and charges are in modes/hint_keys.cpp).
    int FinishPromptMode = 0;   // input method that filled the last dictation word; 8 = F5 (LastInputMethod)
    int WordTextIndex = 0;      // full-text word label of the fill-in's current word
    int SenBaseIndex = 0;       // full-text word label just before the current sentence's first
    bool FillHintUsed = false;  // the fill-in word was mistyped or hinted
    int BackFillCount = 0;      // letters of the free-spelling word filled by the letter-fill key (BackLetterCount)
    // WordCuePicture: whether it shows, its place in the main window (pixels) and the
    // captions of its rows CueChineseLabel, CueFristLabel, WordReadLabel, CuePronLabel and
    // CueWordTextLabel.
    WidgetShown WordCueVisible{[this]() -> QWidget & { return cueBox(); }};
    WidgetMeasure WordCueLeft{[this]() -> QWidget & { return cueBox(); }, WidgetMeasure::Left};
    WidgetMeasure WordCueTop{[this]() -> QWidget & { return cueBox(); }, WidgetMeasure::Top};
    WidgetMeasure WordCueWidth{[this]() -> QWidget & { return cueBox(); }, WidgetMeasure::Width};
    LabelCaption CueChineseLabel{[this]() -> QLabel & { return cueRow(1); }};
    LabelCaption CueFristLabel{[this]() -> QLabel & { return cueRow(2); }};
    LabelCaption WordReadLabel{[this]() -> QLabel & { return cueRow(3); }};
    LabelCaption CuePronLabel{[this]() -> QLabel & { return cueRow(4); }};
    LabelCaption CueWordTextLabel{[this]() -> QLabel & { return cueRow(5); }};
    QString CurrentWordTextLabel[5]; // fill-in hint rows: word, meaning, phonetic, letters, read mark
    void SetCueChineseLabel();  // row 1: the card's meaning
    void SetCueFristLabel();    // row 2: the first wnt letters of the card's word
    void SetWordReadLabel();    // row 3: "复读"
    void SetCuePronLabel();     // row 4: the card's phonetic
    void SetCueWordTextLabel(); // row 5: the card's word
    void PlaceCueBox();         // the box under the recall word CueWordIndex, shown unless Picture7(5) is
    void CueFractionDown();     // charges one F1 to F4 hint to the sentence score
    void SetCueWidth();         // widens the box and its rows to their content
    void SetCue();              // lays out the fill-in hint rows
    void hmk();                 // fill-in: fills in the whole word and goes on
    void SetBackLevel();        // free spelling: the tip window for the selected slot
    void SetBackNo();           // free spelling: hides the tip window
    void FindNextBack();        // free spelling: the next blank, or the sentence complete

    // Word steps, resets and stores of the exercise panels as the main window's keys use
    // them.
    int WriteFillCount = 0;       // letters of the dictation word filled by the letter hint
    int CurrentWordFillCount = 0; // the same in sentence fill-in
    int WordDoneCount = 0;        // matches of the typed dictation word since the box was cleared
    bool WriteCommand6Enabled = false; // previous-word button of the word-order dictation
    int SpellErrorCount = 0;           // wrong inputs of the word-order dictation this run
    BackTextValue BackText;       // typing box of free sentence spelling
    void WritWordBack();        // word-order dictation: clears the word, or one word back
    void WriteWordAdvance();    // word-order dictation: the box to the next hidden word
    void WriteToRest();         // word-order dictation: the sentence again
    void ReturnWrite();         // word-order dictation: closes the answer box Text1(2)
    void WordFill();              // word-order dictation: fills the word, or the next sentence
    void NextCueStep();           // next ordered hint of slot CueWordIndex (dictation, recall)
    void OrderPointBack();        // free spelling: previous word slot
    void OrderPointNext();        // free spelling: next word slot
    void SetBackLabel();          // free spelling: next ordered hint of slot CueWordIndex
    void BackToRest();            // free spelling: the sentence again
    void WrongWordList();         // counts an error of the current word in the wrong-word file
    void TextCueOrder();          // fill-in: the next hint of the hint order
    void CueEnglishCommand_Click();   // write what you hear: the whole English, charged
    void CueChineseCommand_Click();   // write what you hear: the Chinese

    // New pass of the listen-translate choice.
    void ChineseReturn();
    // Per-sentence set-up of the panels as the sentence show calls it.
    bool WriteChecked = false;        // write what you hear: the answer has been checked
    bool ModeShape31Visible = false;  // listening recall's hover frame ModeShape(31)
    void OrderSenResult();    // ordering: the pointer to the first open slot
    void OrderRes();          // ordering: the results table and the lesson average
    void SetWritePicture();   // word-order dictation: the completion prompt for the input method
    void ChineseSelect();     // listen-translate choice: the four options of the sentence
    void ClickText();         // listening recall: its help line
    // Ordering: the words shuffled again for a new try.
    void RestOrder();

    // The write-what-you-hear panel (WriteModePicture).
    WriteHear &writeHear();
    // The free sentence spelling panel (study mode 11).
    FreeSpelling &freeSpelling();

    // Built by the wrong-word and test-mode side of the dictation.
    // The lesson exam's end once the dictation's lesson score is complete (dictation_test_end.cpp).
    void WriteTestEnd();

    // Built by the recall subsystem.
    // The listening-recall panel (study mode 8), made on first use.
    RecallPanel &recall();
    int HoverLabelIndex = 0; // word label last entered by the pointer (recall and ordering panels)
    // The English-Chinese reveal's cover colours and panel pointer, made on first use.
    Reveal &reveal();
    // Built by the choice and ordering exercises.
    // The sentence-ordering panel (study mode 10).
    Ordering &ordering();
    // The listen-translate choice of listening recall.
    ListenChoice &listenChoice();
    // The meaning choice of word browse (SelectModePicture, Picture7(78)).
    MeaningChoice &meaningChoice();
    // Built by the sentence fill-in.
    // The sentence fill-in panel (study mode 9), made on first use.
    FillIn &fillIn();
    // Built by the hints (hint box, hint rows, ordered and automatic hints, fills).
    HintBox &hints();
    // The reset operations of the five rows (the word row's also counts a study).
    void CueChineseLabelF1();
    void CueFristLabelF2();
    void WordReadLabelF3();
    void CuePronLabelF4();
    void CueWordTextLabelF5();
    // The hint menu's operations for the dictation's current word, charged in test mode.
    void CueChineseClick();
    void CueFristClick();
    void CueReadClick();
    void CuePronClick();
    void CueWordClick();
    void LetterFill();  // word-order dictation: one letter more, or the word accepted
    void SetFristCue(); // the notice "当前已是第1句" for a second
    void EnglishCheckImage_Click(); // write what you hear: the English line's switch

private:
    Form1 &m_main;
    std::shared_ptr<FreeSpelling> m_freeSpelling;
    std::unique_ptr<WordOrderDictation> m_wordOrder;
    std::shared_ptr<WriteHear> m_writeHear; // made on first use
    // The lesson whose wrong-word file could not be written, told once ("<book>\\<n>").
    QString m_wrongWordFailureTold;
    std::shared_ptr<RecallPanel> m_recall; // made on first use (recall subsystem)
    std::shared_ptr<Reveal> m_reveal;
    // Built by the choice and ordering exercises; made on first use.
    std::shared_ptr<Ordering> m_ordering;
    std::shared_ptr<ListenChoice> m_listenChoice;
    std::shared_ptr<MeaningChoice> m_meaningChoice;
    std::shared_ptr<FillIn> m_fillIn; // the sentence fill-in, made on first use
    // The hint box, made on first use.
    QWidget &cueBox();
    QLabel &cueRow(int row);
    std::unique_ptr<HintBox> m_hints;
};
