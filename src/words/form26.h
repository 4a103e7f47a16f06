// Form26: the word-level tag strip, a small borderless window beside the word of three
// exercises: level name, exam grade and, for a new word, "*", study count and "√".
#pragma once

#include <QColor>
#include <QWidget>

class Form1;
class QFrame;
class QLabel;

class Form26 : public QWidget
{
    Q_OBJECT

public:
    // Designed heights in twips: the window, the grade box and the study-count box.
    static constexpr double DesignHeight = 315;
    static constexpr double GradeBoxHeight = 225;
    static constexpr double CountBoxHeight = 240;

    // Made once at the end of the start-up, owned by the main window, hidden.
    explicit Form26(Form1 &main);
    ~Form26() override;

    // The load: with "微软雅黑" installed (WinOrder 1) every label takes that font and all
    // but the "*" move up 30 twips.
    void Form_Load();

    // The look SetFoc chose: the frame, the background (the boxes' too) and the text colour.
    void setLook(bool framed, const QColor &back, const QColor &text);

    QLabel *Label2 = nullptr;      // short level name, or empty
    QLabel *IconImage68 = nullptr; // IconImage(68): the level picture
    QWidget *Picture7_66 = nullptr; // Picture7(66): the grade box
    QLabel *Label1_274 = nullptr;  // Label1(274): the grade text in it
    QWidget *Picture7_58 = nullptr; // Picture7(58): the study-count box
    QLabel *Label1_169 = nullptr;  // Label1(169): "*"
    QLabel *Label1_163 = nullptr;  // Label1(163): the study count
    QLabel *Label1_168 = nullptr;  // Label1(168): "√", shown for a mastered word
    QFrame *Shape1 = nullptr;      // the frame along the window's edges

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Form1 &m_main;
};
