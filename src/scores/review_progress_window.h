// Form33: the review progress window "复习进度": every lesson of the loaded lesson's book
// that was ever opened, with its seven reviews done, due today or missed, and the overall
// review completion rate. Each opening records the missed reviews and saves the list.
#pragma once

#include "library/tool_window_frame.h"
#include "library/tool_window_setup.h"
#include "platform/vb_timer.h"

#include <QWidget>

class Form1;
class ImageButton;
class ListScrollBar;
class ProgressRows;
class QFrame;
class QLabel;

class Form33 : public QWidget
{
    Q_OBJECT

public:
    Form33(Form1 &main, QWidget *owner);
    ~Form33() override;

    // Scaling, then ListLoad (run by the constructor).
    void Form_Load();
    // Missed reviews recorded, the list saved, the rows laid out.
    void ListLoad();
    void ExitCommand_Click();
    // 100 ms after the load, once: the window moves up by 180 twips (the list bar's key
    // box takes the focus at the same tick).
    void Timer2_Timer();
    VbTimer Timer2{100, true};

    ToolWinSetup &setup() { return m_setup; }
    ListScrollBar &bar() { return *m_bar; }
    // The lessons' rows: title, seven review cells and the lesson's rate (hidden).
    ProgressRows *Picture2 = nullptr;
    QWidget *Picture5 = nullptr;
    QLabel *Label12 = nullptr;    // the overall rate, "0" until computed
    QLabel *Label4_1 = nullptr;   // "复习完成率："
    QLabel *IconImage2 = nullptr; // information icon
    ImageButton *ExitCommand = nullptr;
    // The row of the current lesson, -1 without one.
    int markedRow() const { return m_markedRow; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Form1 &main;
    ToolWinSetup m_setup;
    ToolWindowFrame m_frame;
    ListScrollBar *m_bar = nullptr;
    int m_markedRow = -1;
};
