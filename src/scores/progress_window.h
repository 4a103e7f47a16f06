// Form3: the lesson study progress window "课文学习进度": every lesson of the loaded
// lesson's book with a bar of the share of its sentences studied, a level picture and the
// average study count of its studied sentences. Its opening brings the current lesson's
// figures in the study list up to date and saves the list.
#pragma once

#include "library/tool_window_frame.h"
#include "library/tool_window_setup.h"

#include <QWidget>

class Form1;
class ImageButton;
class ListScrollBar;
class ProgressRows;
class QLabel;

class Form3 : public QWidget
{
    Q_OBJECT

public:
    explicit Form3(Form1 &main);
    ~Form3() override;

    // Scaling, frame and the loading notice; the list follows 10 ms later (Timer1).
    void Form_Load();
    // Timer1: the current lesson's figures updated and saved, the rows filled.
    void Timer1_Timer();
    bool built() const { return m_built; }
    void ExitCommand_Click();
    // A click on row k's level picture: "平均每句学习" + its average + "次".
    void Image1_MouseUp(int row);

    // The level picture of an average study count: l0.jpg to l5.jpg; empty for an average
    // between 0 and 1, which keeps the template's picture.
    static QString levelPicture(double average);
    // The tip over a level picture `offset` twips into it (after the 30-twip margin).
    static QString levelTip(double offset, double r);

    ToolWinSetup &setup() { return m_setup; }
    ListScrollBar &bar() { return *m_bar; }
    QLabel *IconImage24 = nullptr; // IconImage(24), the title icon
    ProgressRows *Picture2 = nullptr; // title, bar, level picture, average
    QWidget *Picture5 = nullptr;
    QLabel *Picture1 = nullptr;       // the loading notice
    ImageButton *ExitCommand = nullptr;

private:
    Form1 &main;
    ToolWinSetup m_setup;
    ToolWindowFrame m_frame;
    ListScrollBar *m_bar = nullptr;
    bool m_built = false;
};
