// WriteHear: the write-what-you-hear panel (WriteModePicture): the masked answer row and
// its layout, the typing box WriteText with the Enter check and the completion tip, the
// fill and delete steps and the panel's buttons and mouse handling.
#pragma once

#include "platform/control_array.h"

#include <QLabel>
#include <QObject>
#include <QString>

class Form1;
class QKeyEvent;
class QTextEdit;

class WriteHear : public QObject
{
public:
    explicit WriteHear(Form1 &main);

    // Connects the panel's controls to their handlers; once, when the panel is made.
    void wire();

    // The mask of the sentence in the answer row and its frame, in "Times New Roman".
    void SetWriteSenEnglishLabel();
    // The sentence itself in the answer row and its frame, in "Arial".
    void showSentence();
    // The answer row for a new sentence: masked or shown by WriteEnglishCheck.
    void showAnswerRow();
    // The answer row in word runs (in study mode 7), then the Chinese line, its switch and
    // captions and the typing box under it.
    void SetWriteSenLayout();
    // The answer row's frame and box as large as either of its texts needs, the mask in
    // its face and the sentence in its own, each in word runs to the wrap width: every
    // line the box wraps them into shows whole inside its margins, so the hint (F10)
    // changes nothing under it.
    void sizeAnswerRow();
    // The typing box WriteText as wide as the answer row and down to the panel's foot,
    // inside the panel's frame.
    void sizeTypingBox();
    // Back to typing for a new sentence or on entering the mode: unchecked, no marks.
    void resetCheck();

    void WriteNextText(); // the fill step
    void WriteBackText(); // the delete step

    // A key of the typing box (Enter checks); true when the key is swallowed.
    bool keyPress(QKeyEvent &event);
    // The Chinese switch ChineseCheckImage and the menu item that does the same.
    void ChineseCheckImage_Click();
    // The English switch as the panel menu's item "隐藏英文" / "显示英文" works it.
    void SetEnglishText_Click();
    // The first wrong letter of the last check marked red and underlined in the answer row.
    void markWrongLetter();
    // The Chinese line, its switch picture and the menu caption for Chinese shown or hidden.
    void setChineseLine(bool shown);

    // The buttons WriteModeCommand(0..5), the previous and next buttons, the Chinese line.
    void WriteModeCommand_Click(int Index);
    void WriteModeCommand_MouseDown(int Index, Qt::MouseButton button);
    void WriteModeCommand_MouseUp(int Index);
    void WriteModeCommand_MouseEnter(int Index);
    void WriteSenBackCommand_Click();
    void WriteSenNextCommand_Click();
    void WriteSenChineseLabel_Click();

    // The faces of the answer row: the mask's, whose blanks show the shape of the words,
    // and the sentence's.
    static inline const QString MaskFamily = QStringLiteral("Times New Roman");
    static inline const QString SentenceFamily = QStringLiteral("Arial");

    // Label4(0): the hidden template cell on whose font the answer row measures the
    // sentence; made with the sentence word font, the font command sets it after.
    ControlArray<QLabel> Label4{"Label4", {0, 0}};

    int WriteWrongPos = 1;    // 1-based sentence position of the letter the last check wants (also WriteCheckPos)
    int WriteMouseOffset = 0; // 0-based character of the answer row under the pointer

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString sentence() const;
    QTextEdit &input() const;
    bool tipShown() const;
    void hideTip();
    // The completion tip's top: the answer row's height below the typing box's top, and
    // 140 twips more.
    void placeTip();
    void sizeTip(); // as wide as its message and 180 twips more
    void playSound(const QString &name) const;
    void check();
    void selectInput(int start, int length);
    void refocus();
    void nextOrEnd();
    void answerRowUp(Qt::MouseButton button);
    void lookUpWordAt(int offset);
    void typingBoxMouseDown(Qt::MouseButton button); // a press in WriteText
    void panelMouseDown(Qt::MouseButton button);
    void panelMouseMove();
    void panelMouseUp(Qt::MouseButton button);
    int px(double twips) const;

    Form1 &main;
    bool m_wired = false;
};
