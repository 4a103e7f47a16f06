// ListenChoice: the listen-translate choice, the third variant of listening recall (study
// mode 8 with TM27 "2", panel SoundChineseModePicture): four Chinese options Label8(1) to
// Label8(4) with their marks Image7(1) to Image7(4), the answer step wcd with its verdict
// in field 16 of the sentence record, the pass's counters and score, and a new pass.
#pragma once

#include "exercises/choice_option_rows.h"

#include <QObject>
#include <QRect>
#include <QString>

class Form1;
class QLabel;
class QWidget;

class ListenChoice : public QObject
{
    Q_OBJECT

public:
    explicit ListenChoice(Form1 &main);
    ~ListenChoice() override;

    // The option labels and their marks (k = 1 to 4), made in the panel on first use;
    // Label8(1) always holds the right answer.
    QLabel &Label8(int k);
    QLabel &Image7(int k);

    // The four options of the current sentence: the right one into Label8(1), the rows in
    // one of four orders drawn anew, the marks unchosen; in mode 8 Timer25(52) fills the
    // wrong ones 100 ms later.
    void ChineseSelect();
    // The three wrong options (Timer25(52)); an option with no text is hidden.
    void setWrongOptions(const QString options[3]);
    // A new pass: every verdict removed from the lesson, the pass label raised, the lesson
    // saved and, outside an exam, opened again at its first sentence.
    void ChineseReturn();
    // The answer step for option ChineseChoiceIndex.
    void wcd();
    // The results bubble Picture7(85) under the restart label Label1(356) while that
    // shows, else in its place.
    void placeBubble();

    // --- Events -------------------------------------------------------------------------
    void option_Click(int k);     // Label8(k) or Image7(k)
    void option_MouseMove(int k);
    void SoundChineseModePicture_MouseMove();
    void SoundChineseModePicture_MouseDown(Qt::MouseButton button);
    void SoundChineseModePicture_Click();

    // Where the options' box stands in the recall panel with its top at `top`: inside the
    // panel's frame, down to above the panel's help line, so the frame, the help line and
    // the buttons under it stay in view.
    static QRect boxPlace(Form1 &main, int top);

    int ChineseChoiceIndex = 0; // option last clicked, 1 to 4
    QString ChineseLesson;      // the pass's lesson score, three digits
    int ChineseTotal = 0;

public:
    // Makes the exercise's controls in its panel (once); the panel runs it when it is made.
    void setUp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *panel() const;
    void showMark(QLabel &mark, const QLabel &beside, bool atRightEdge);
    void fitBubble();
    // The statistics rows' controls and gaps; the tick beside the status.
    ChoiceOptionRows::Statistics statistics();
    void placeStatusMark();
    void lessonEnd(int right, int tested);
    bool exam() const;
    int tw(double twips) const;

    Form1 &main;
    bool m_setUp = false;
    bool m_pressed = false; // a press on the panel's blank area, waiting for its release
};
