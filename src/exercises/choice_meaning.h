// MeaningChoice: the meaning choice of word browse (study mode 6, view "词义选择", panel
// SelectModePicture = Picture7(78)): four meanings Label5(1) to Label5(4) with their marks
// Image4(1) to Image4(4) for the current word, the answer steps SelectClick and
// CurrentSelectSave with the verdict in the word's token, the pass's counters and score.
#pragma once

#include "exercises/choice_option_rows.h"

#include <QObject>
#include <QString>

class Form1;
class QLabel;
class QWidget;

class MeaningChoice : public QObject
{
    Q_OBJECT

public:
    explicit MeaningChoice(Form1 &main);
    ~MeaningChoice() override;

    QLabel &Label5(int k); // the meanings, Label5(1) the right one
    QWidget &SelectModePicture(); // the sub-panel itself, on the word-browse panel
    QLabel &Image4(int k); // their marks

    // The options of the current word (TokenHeadword of token CurrentWriteIndex), as word
    // browse builds them for every word shown: the right meaning and the answer key
    // Label1(144) from the card's look-up, three other meanings, the rows in one of four
    // orders, the marks unchosen, the word's status into Label1(329).
    void SetSelectOptions();
    // The answer step for option SelectChoiceIndex, and the storing and counting of a test
    // word's verdict.
    void SelectClick();
    void CurrentSelectSave();

    void option_Click(int k);
    void option_MouseMove(int k);
    void SelectModePicture_MouseMove();

    int SelectChoiceIndex = 0;
    QString SelectLesson; // the pass's lesson score, three digits

public:
    // Makes the exercise's controls in its panel (once); the panel runs it when it is made.
    void setUp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &panel() const;
    void showMark(QLabel &mark, const QLabel &beside, bool atRightEdge);
    void fitBubble();
    void placeStatusMark(); // IconImage(61) right of the status Label1(329)
    // The statistics rows' controls and gaps.
    ChoiceOptionRows::Statistics statistics();
    void lessonEnd(int right, int tested);
    int tw(double twips) const;

    Form1 &main;
    bool m_setUp = false;
};
