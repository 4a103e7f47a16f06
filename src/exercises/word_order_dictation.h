// WordOrderDictation: the word-order dictation panel (study mode 4): the word step and the
// sentence end with its test-mode score, the typing check of WriteWordText, the restart
// and word steps, the whole-sentence hint and the panel's buttons.
#pragma once

#include "exercises/written_marks.h"
#include "platform/vb_timer.h"

#include <QChar>
#include <QObject>
#include <QString>

class Form1;
class ImageButton;
class QLabel;
class QLineEdit;
class QMenu;
class QWidget;

class WordOrderDictation : public QObject
{
    Q_OBJECT

public:
    explicit WordOrderDictation(Form1 &main);

    // Ties the typing box, the buttons and the panel to their handlers; once, when the
    // panel is made.
    void wire();

    // The word step: reveals the word just completed (WriteWordIndex) and puts the box on
    // the next blank; with none left the sentence ends, and in test mode it is scored.
    // `ender` is the blank or mark typed to end the word, which takes its share of what
    // the sentence prints after it (none for a word accepted otherwise).
    void WriteWordAdvance(QChar ender = QChar());
    // The completion prompt for the input that acted last, into Label1(72).
    void SetWritePicture();
    // The same with the mistakes flag as it stood before (the sentence show gives the
    // flag of the sentence left).
    void SetWritePicture(bool mistakes);
    // Charges one whole-sentence hint to SenFractionLabel.
    void SetShowEnglish();
    // The whole sentence as a hint (F10, a held 提示), charged; ReturnWrite ends it.
    void WriteCueMode();
    void ReturnWrite();
    // The sentence again from its first blank, score 100.
    void WriteToRest();
    // Clears the box, or with the box empty one word back.
    void WritWordBack();
    // Reveals the current word without looking at the box and goes on.
    void WritWordNext();
    // The word-level tip window Form26 placed at the typing box, just above it (over the
    // box it would hide the typed letters), and shown when "提示单词级别" is ticked while the
    // box stands on a word.
    void showLevelTip();
    // Whether the typing box stands on a word: not once the sentence has ended, nor while the
    // whole sentence shows as a hint. The tip and the study it counts belong to that word.
    bool boxOnWord() const;
    // Only its place at the typing box (the re-layout moves it with the box).
    void placeLevelTip();
    // The typing box over the current word's slot again (after the row moved or its font
    // changed): as wide as the word, a letter or the typed text needs, its foot on the word's.
    void placeBoxOnWord();
    // One wrong letter of the current word: the wrong tail selected, charged, listed.
    void WordCheck();

    // The change check of WriteWordText: runs on every change of the box's text.
    void WriteWordText_Change();
    // A character typed into the box; false when the box must not take it.
    bool WriteWordText_KeyPress(QChar key);
    void WriteWordText_MouseUp(Qt::MouseButton button);
    void WriteCommand_MouseDown(int index, Qt::MouseButton button);
    void WriteCommand_MouseUp(int index, Qt::MouseButton button);
    void WriteWordModePicture_Click();
    void WriteWordModePicture_MouseDown(Qt::MouseButton button);
    void WriteWordLabel_MouseUp(int i, Qt::MouseButton button);
    // The pointer over word label i, and over the panel itself: both may arm the card's
    // hiding (Timer25(26)) unless the card is held.
    void WriteWordLabel_MouseMove(int i);
    void WriteWordModePicture_MouseMove();
    // The index of `label` among the word labels WriteWordLabel(1..), 0 for another control.
    int wordLabelIndex(const QObject *label) const;
    // A click on a control of the panel: a word label or the Chinese line.
    void panelChildMouseUp(QWidget *child, Qt::MouseButton button);

    // The headword of the current slot's token (a second accepted answer).
    QString currentHeadword() const;
    // The caption of the current slot's label: the word to type.
    QString currentWord() const;
    // Number of word slots of the current sentence (SenBlankCount, also SenWordSlotCount).
    int SenBlankCount() const;

    VbTimer Timer16{300, true}; // a held 删除: starts the repeat Timer17
    VbTimer Timer17{50, false}; // one step back every 50 ms while 删除 is held

    bool WriteKeyFlag = false;   // a key was typed into the box in this run
    int WriteOnNum = 0;          // right checks after a typed key, in this run
    bool CardKeepFlag = false;   // the word card stays over mouse moves (also WordCardHold)
    int WriteFillNum = 0;        // words accepted by a click in the box

private:
    Form1 &main;
    QLineEdit *box() const;
    QLabel *score() const;
    ImageButton &button(int index) const;
    // The tip of the hint button "连续点击顺序提示…" over it, while the learner is new to it.
    void hintButtonTip();
    void setFillEnabled(bool enabled);   // WriteCommand(5), and the keys' copy of its state
    void setBackEnabled(bool enabled);   // WriteCommand(6)
    void hideWord(int i);
    void revealWord(int i);
    bool isSlot(int i) const;
    bool isHiddenSlot(int i) const;
    int firstSlot() const;
    bool hasNext() const;                // a next sentence in the order
    void placeBox(int i);
    void acceptWord();                   // the accept path of "\" and a click
    void fillOneLetter();                // one more letter of the word into the box
    void refuse();                       // mouse or fill keys in test mode
    void sentenceEnd();
    void scoreSentence();
    void showPrompt();
    void tailSteps();
    void goOn();                         // next sentence, or the end-of-lesson step
    void hintButtonRelease();
    void Timer17_Timer();
    static void playEffect(const char16_t *relative); // an effect sound of the program folder
    static void popupMenu(QMenu *menu);
    bool m_wired = false;
    bool m_sentenceCounted = false; // the sentence is in the spelled-sentence tally
    // What the sentence prints before the box's word that may still be typed as written:
    // set by the word step, worn down by the word's end and the keys after it, ended by
    // any other text and by a step back.
    WrittenMarks::Gap m_gap;

public:
    // A new sentence is shown: its spelling may be counted once more.
    void sentenceShown() { m_sentenceCounted = false; }
};
