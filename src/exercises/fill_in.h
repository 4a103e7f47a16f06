// FillIn: the sentence fill-in panel (study mode 9): the typing box over the blanked word
// and its check, the two fills and the keys of the box, the hint lines with the ordered
// hint and the hint menu, the settings menu's items, the button row and the panel's
// mouse, and the test-mode verdict of each new word with the lesson score.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class Form1;
class ImageButton;
class QLabel;
class QLineEdit;
class QMenu;
class QWidget;

class FillIn : public QObject
{
    Q_OBJECT

public:
    explicit FillIn(Form1 &main);
    ~FillIn() override;

    // The panel's own controls, made in CurrentWordModePicture with the component.
    QLineEdit &CurrentWordWriteText();
    QLabel &CurrentWordTextLabel(int n); // 0 word, 1 meaning, 2 phonetic, 3 letters, 4 sound
    ImageButton &button(const QString &name); // "Command1", "Command7(2)", ...
    QMenu &WordCueMenu(); // the hint menu "填空提示" (of the hidden menu form Form4)

    // --- Input ----------------------------------------------------------------------------
    void CurrentWordWriteText_Change();
    // One character key before the box takes it; KeyAscii set to 0 swallows the key.
    void CurrentWordWriteText_KeyPress(int &KeyAscii);
    void CurrentWordWriteText_MouseUp(Qt::MouseButton button);
    void hmk(); // the whole word, or on from a complete word
    void hmc(); // the next letter, or on from a complete word
    void addLetter(); // one letter more of the word into the typing box
    void sbl(); // the fill button's letter step
    // One letter of the held fill button (Timer25(44)).
    void holdFillStep();

    // --- The fill word --------------------------------------------------------------------
    // Sets the fill word CurrentWriteIndex up: its token, look-up, the hint lines of the
    // options, the blank and the empty typing box.
    void ShowFillWord();
    // The fill word's state (its look-up, its hint lines' captions), which ShowFillWord then
    // shows: run for the window, whether or not the fill-in's panel is made.
    static void takeFillWord(Form1 &main);
    // The word-complete prompt Picture7(0) is shown.
    bool promptShown() const;
    // The typing box on the fill word's place: as wide as the word, never narrower than a
    // letter, and wider while its text needs more; as high as its font needs.
    void placeBox(const QRect &place);

    // --- Hints and settings ---------------------------------------------------------------
    void SetCue();
    void TextCueOrder();
    void TextWordMenu();
    void tzm();
    // The part of tzm that stands without the panel: the menus and the word line's caption.
    static void testModeState(Form1 &main);
    void WordCueMenuSet_Click(int index);
    void CurrentWordOption_Click(int line); // "提示词义" (1), "提示音标" (2), "提示单词" (0)
    void CurrentWordFrist_Click();
    void CurrentWordRead_Click();
    void ReadAfterWrite_Click();
    void ReadWordSen_Click();
    void GetChinese_Click();
    void SetTheMode_Click(int index);
    void SetTheFill_Click(int index);
    void SetTheWord_Click(int index);

    // --- Scoring --------------------------------------------------------------------------
    void CurrentWordSave();

    // --- Buttons and the panel's mouse ----------------------------------------------------
    void Command9_MouseDown();
    void Command9_MouseUp();
    void Command7_MouseUp(int n, Qt::MouseButton button);
    void CurrentWordModePicture_MouseDown(Qt::MouseButton button);
    void CurrentWordModePicture_MouseMove();
    void CurrentWordModePicture_MouseUp();
    void CurrentWordSenLabel_MouseUp(int i);
    void CurrentWordTextLabel_Click(int n);

    // Twips from the panel's left edge to its frame's, where the button row's lefts count from.
    static constexpr int RowInset = 45;

    int pmo = 0;            // the ordered hint step: 0 start again ... 7 word complete
    int pmk = 0;            // the hint chosen in the hint menu, 0 to 4
    int TypedWordCount = 0; // words completed by typing since start (Label1(298))
    QString EndWordText;    // "返回首词" or "进入下一课"
    QString NewWordLesson;  // the lesson score of the last complete pass, three digits

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Hint item 0 to 4 of the hint menu (meaning, one more letter, reading, phonetic, the
    // word) shown in its cue line.
    void showHintLine(int item);
    // Makes the exercise's controls in its panel (once); the panel runs it when it is made.
    void setUp();
    void makeResultsBox();
    void placeStudyCount();
    void goOn();          // from a complete word to the next new word, or the end step
    void backToTabMode(); // Enter
    void refuse();        // the test-mode refusal of a mouse or fill-key substitute
    void setPrompt();
    static void loadFillWord(Form1 &main);  // the fill word's token read and looked up again
    void enableDelete(); // the delete button Command7(2) enabled exactly when the box holds text
    void setLine(int n, const QString &text);
    void emptyLine(int n);
    void showResultsStatus(); // Label1(219), IconImage(60), Picture7(75) of the current token
    void placeResultsBox();
    void playSound(const char *name);
    bool testMode() const; // TM48 is "1"
    int tw(double twips) const;
    QString surface() const; // the fill word as the sentence writes it
    int slotWidth() const;   // the box's width over the fill word: the word's, at least a letter
    int fillTokenIndex() const; // CueWordIndex of the fill word

    Form1 &main;
    QWidget *m_panel = nullptr;
    QPointer<QLineEdit> m_box;
    QLabel *m_lines[5] = {};
    QPointer<QMenu> m_cueMenu;
};
