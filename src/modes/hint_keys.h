// HintKeys: the hint and tool keys F1 to F5 of the study modes.
#pragma once

#include "data/study_mode.h"

class Exercises;
class Form1;
class QString;

class HintKeys
{
public:
    explicit HintKeys(Form1 &main);
    ~HintKeys();
    HintKeys(const HintKeys &) = delete;
    HintKeys &operator=(const HintKeys &) = delete;

    // F1 to F5 (key codes 112 to 116): the hint and tool steps of the current mode. In
    // full text they open the tools, in the dictation, recall and fill-in panels they give
    // the graded hints of the current word, in word browse F1 shows the meaning and F3
    // reads the word. F5 also notes F5 as the input method that finished the sentence.
    // Other key codes change nothing.
    void FunctionKey(int KeyCode);

    // Word slots of the current sentence (SenWordSlotCount, also SenBlankCount): its word
    // tokens, counted when the sentence is shown, so the charge band stays the same while
    // the words are written.
    int SenSlotCount() const;

private:
    void F1(StudyMode mode);
    void F2(StudyMode mode);
    void F3(StudyMode mode);
    void F4(StudyMode mode);
    void F5(StudyMode mode);

    int hintSlot(StudyMode mode);      // the slot the hint acts on in this mode
    void freeSpellingStart();    // the slot marker and the tip of free spelling
    void placeBelowInput();      // the hint box under the free-spelling input row
    void keepInside();           // the hint box kept inside the window's right edge
    void freeSpellingHint(void (Exercises::*fillRow)(), bool oneLetterMore = false);
    void recallHint(void (Exercises::*fillRow)(), bool oneLetterMore = false); // listening recall
    // A row of the fill-in hint box; `marks`: the hint counts against the word's verdict.
    void fillInHintRow(int row, const QString &text, bool marks);
    void nextLetter();           // one letter more for the dictation and recall panels
    void sentenceAdvance();      // the next sentence, or the end-of-lesson step
    void chargeWordHint();       // the F5 charge to the sentence score
    void acceptFreeSpellingWord();
    void revealRecallWord();

    Form1 &main;
};
