// Ordering: the sentence-ordering panel (study mode 10, OrderModePicture): the word chips
// ShowClickLabel(k) in letter or length order, the blanks of the answer row, the accuracy
// of a finished sentence, the results box Picture7(55), the panel's buttons, hint and
// settings items, and the lesson score at the end of the lesson.
#pragma once

#include <QObject>
#include <QPoint>

class Form1;
class QLabel;

class Ordering : public QObject
{
    Q_OBJECT

public:
    explicit Ordering(Form1 &main);
    ~Ordering() override;

    // Orders the chips of the current sentence (letter order while "按单词首字母排列" is
    // checked, else length order) and lays them out in rows under the answer row, each
    // shown, in the page colour and without a border.
    void ShowClickSet();
    // Lays the chips out again in their present order, keeping which are shown (after a
    // change of the panel's width).
    void layoutChips();
    // The current sentence again: every blank empty, every chip back in its place, the
    // marker on the first blank, the mistakes cleared (the click count stays).
    void RestOrder();
    // Moves OrderNextSlot to the next blank and the marker over it; with no blank left the
    // sentence is finished: its accuracy is stored and the result shown.
    void OrderSenResult();
    // Fills the results box from the stored accuracies and computes the lesson score.
    void OrderRes();
    // Empties the stored accuracy of every sentence and refreshes the box ("重新开始").
    void ClearToOrder();
    // A new pass ("再次测试"): the stored accuracies emptied, the pass label raised, and
    // outside an exam the lesson opened again at its first sentence.
    void OrderToReturn();

    // --- The chips' and the panel's events -------------------------------------------------
    void ShowClickLabel_MouseDown(int k, Qt::MouseButton button);
    void ShowClickLabel_MouseMove(int k);
    void ShowClickLabel_MouseUp(int k, Qt::MouseButton button);
    void OrderLabel_Click(int i);
    void OrderLabel_MouseMove(int i);
    void OrderModeCommand_Click(int index);
    void OrderModePicture_MouseDown(Qt::MouseButton button);
    void OrderModePicture_MouseMove();
    void OrderModePicture_MouseUp(Qt::MouseButton button);

    // --- Settings items of "句子排序设置" -------------------------------------------------
    void WordOrderTab_Click(int index);
    void OrderSetChinese_Click();
    void OrderRightSet_Click(int index);

    // --- State of the current sentence ----------------------------------------------------
    int OrderClickCount = 0;   // chip clicks and hints of the attempt (OrderClickNum)
    QString OrderChipList;     // "$" + the chip words in chip order, each closed by "$"
    QString OrderLesson;       // the lesson score, three digits, kept while none has passed
    qint64 OrderTotal = 0;     // sum of the passed sentences' accuracies
    // The number of chips (OrderChipCount), of tokens (SenWordCount) and the token of the
    // next blank (OrderNextSlot, also called OrderWordIndex) of the current sentence.
    int chipCount() const;
    int tokenCount() const;
    int &OrderNextSlot() const;
    int &OrderMistakes() const; // also called OrderWrongNum
    int &OrderHoverChip() const; // also called OrderHoverIndex
    double &OrderSenRate() const; // also called OrderAccuracy

    // The chips, made and watched as sentences need them.
    QLabel &chip(int k) const;
    // True when the chip or slot is shown (in the panel's own terms, whether or not the
    // panel is on screen).
    bool isBlank(int i) const;
    // The slot marker Label1(68) on the next blank of the answer row, or under the word of
    // the slot filled last once no blank is left (hidden when there is no slot).
    void placeMarker();

public:
    // Makes the exercise's controls in its panel (once); the panel runs it when it is made.
    void setUp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchRows();
    void sentenceFinished();
    void lessonEnd();
    void lookUpChip(int k);
    void nextSentence();
    int firstWordWithCaption(const QString &caption) const;
    void notice(const QString &text);
    // The hint's border round a chip, or none; the chip as big as its word and border.
    void setHintBorder(QLabel &chip, bool shown);
    // Label1(index) shows `value`, as wide as its text.
    void showCount(int index, int value);
    int tw(double twips) const;

    Form1 &main;
    bool m_setUp = false;
    int m_watchedChips = 0;
    int m_watchedSlots = 0;
};
