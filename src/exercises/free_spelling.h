// FreeSpelling: the free sentence spelling panel (study mode 11): the typing box BackText,
// its letter check and word acceptance, the word slots, the completion prompt and the
// test-mode score of each sentence.
#pragma once

#include "exercises/written_marks.h"

#include <QColor>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>

class Form1;
class QLabel;

class FreeSpelling : public QObject
{
    Q_OBJECT

public:
    explicit FreeSpelling(Form1 &main);
    ~FreeSpelling() override;

    // The typing box, made inside the input area Picture7(3) on first use.
    QLineEdit &BackText();

    // --- Typing (the box's own events) ----------------------------------------------------
    void BackText_Change();
    // One character key before the box takes it; KeyAscii set to 0 swallows the key.
    void BackText_KeyPress(int &KeyAscii);
    void BackText_MouseUp(Qt::MouseButton button);
    // Accepts the word the box holds for the chosen slot; the Space key also counts it.
    void acceptWord(bool spaceKey);

    // --- Slots ----------------------------------------------------------------------------
    void BackLabel_MouseMove(int k);
    void BackLabel_MouseUp(int k, Qt::MouseButton button);
    void OrderPointBack();
    void OrderPointNext();
    void SetBackXY();
    void SetBackLevel();
    void SetBackNo();

    // --- Completion and scoring -----------------------------------------------------------
    void FindNextBack();
    void BackResults();

    // --- Restart, captions, buttons and the panel -----------------------------------------
    void BackToRest();
    void BackCaption();
    void BackModeCommand_MouseDown(int index, Qt::MouseButton button);
    void BackModeCommand_MouseUp(int index, Qt::MouseButton button);
    void BackModePicture_MouseDown(Qt::MouseButton button);
    void BackModePicture_MouseMove();
    void BackModePicture_MouseUp(Qt::MouseButton button);

    // A new sentence is shown: its written-sentence tally may count once again, and what
    // it prints before its first word may be typed as written.
    void sentenceShown();
    // One error of the chosen slot's word for the lesson's wrong-word list; false (nothing
    // counted) when no slot of the sentence is chosen.
    bool countWrongWord();

    bool BackIndexChosen = false; // the learner chose the slot by a click or an arrow key
    int ClickedBackIndex = 0;     // slot last clicked with the left button
    int LastClickIndex = 0;       // slot clicked before
    int LastHoverIndex = 0;       // slot last entered by the mouse

    // Helpers the steps share.
    int slotCount() const;           // SenWordCount
    bool isMasked(int k) const;      // slot k shows the mask colour
    bool isWordSlot(int k) const;    // the sentence word k begins with a letter
    void mask(int k);
    void reveal(int k);
    QString slotCaption(int k) const;

Q_SIGNALS:
    // The chosen slot's word was counted as wrong (WrongWordList was called for it).
    void wrongWordCounted(int slot);

public:
    // The slot marker Picture7(24) under slot k, `gapTwips` below it (scaled or not).
    void placeMarker(int k, int gapTwips, bool scaled);

public:
    // Makes the exercise's controls in its panel (once); the panel runs it when it is made.
    void setUp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setWordPrompt(const QString &text);
    // The written-sentence tally, once all the sentence's words were typed and ended.
    void countWrittenSentence();
    // What the shown sentence prints after token `k` (0: before its first word).
    QString printedAfter(int k) const;
    // The sentence has just begun: every one of its word slots is still masked.
    bool noWordWritten() const;
    // The strip under the typing box, the rewrite icon right of it and the word-correct
    // prompt after the icon, placed by the box's width.
    void placeBoxParts();
    // One mistake of `slot` counted and charged by the slot tier in test mode.
    void chargeWrongWord(int slot, int rightLetters);
    void showMarker();
    void nextSentence();
    void typedFill(bool oneLetter); // "=" and "\": fill the chosen word, or one more letter
    void openHintBox(int left, int top);
    void rewriteMistakes();
    void maskAllWords(); // every word slot masked, the rest shown, the box and prompts cleared
    void arrowStart();   // the common start of the two arrow steps
    void arrowEnd(int k); // and their end, with slot k chosen (0: the choice stays)
    int firstMasked(int from, int to) const; // first masked slot from `from` towards `to`, or 0
    void watchSlots();
    bool testMode() const;      // WriteTestMode is 1
    bool testMenuChecked() const; // BackTestSet(1) is checked
    void notice(const QString &text);
    int tw(double twips) const;

    Form1 &main;
    QPointer<QLineEdit> m_box;
    bool m_sentenceCounted = false;
    // What the sentence prints after the word last accepted that may still be typed as
    // written: it types nothing into the box.
    WrittenMarks::Gap m_gap;
    int m_watchedSlots = 0;
};
