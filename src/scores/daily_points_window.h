// Form23: the daily points window "每日积分": today's points written into the daily points
// file, zero-point days added for the days without a run, and the days listed with their
// points and rating pictures, the newest in view.
#pragma once

#include "library/tool_window_frame.h"
#include "library/tool_window_setup.h"

#include <QWidget>

class Form1;
class ImageButton;
class ListScrollBar;
class ProgressRows;
class QLabel;

class Form23 : public QWidget
{
    Q_OBJECT

public:
    // `owner` null: shown without an owner (the statistics panel's points label).
    Form23(Form1 &main, QWidget *owner);
    ~Form23() override;

    // Today's points into the file, then the list (run by the constructor).
    void Form_Load();
    void ExitCommand_Click();

    // The update of the daily points file with today's points (Label1(198) after StudyFace):
    // the text written, or what would have been when the file cannot be read or written.
    // `silent`: the exit's update, which reports nothing. *problem gets the message shown.
    static QString updateFile(Form1 &main, bool silent, QString *problem = nullptr);

    ToolWinSetup &setup() { return m_setup; }
    ListScrollBar &bar() { return *m_bar; }
    QLabel *IconImage24 = nullptr; // IconImage(24), the title icon
    ProgressRows *Picture2 = nullptr; // the days: date, points, rating
    QWidget *Picture5 = nullptr;
    ImageButton *ExitCommand = nullptr;

private:
    Form1 &main;
    ToolWinSetup m_setup;
    ToolWindowFrame m_frame;
    ListScrollBar *m_bar = nullptr;
};
