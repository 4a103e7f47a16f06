// Form12: the sentence-split dialog "句子拆分".
#pragma once

#include "library/tool_window_frame.h"
#include "library/tool_window_setup.h"

#include <QString>
#include <QWidget>

class Form1;
class ImageButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// A modeless tool window owned by the main window: the user marks the cut with "*" in the
// English and the Chinese of the current sentence, takes the cut time from the player and
// splits the sentence into two records in its place. The dialog stays bound to the
// sentence it opened on; once the main window has moved to another one it refuses.
class Form12 : public QWidget
{
    Q_OBJECT

public:
    explicit Form12(Form1 &main);
    ~Form12() override;

    // Centred on the main window and shown; an open dialog only comes to the front.
    void open();

    void Command4_Click(); // "朗读"
    void Command5_Click(); // "语音截取"
    // "拆分": false when refused (the message is shown) or the lesson could not be written.
    bool Command3_Click();

    QLabel *IconImage24 = nullptr;
    QLabel *Label1 = nullptr; // the title
    QLabel *Label4 = nullptr; // the busy note
    ImageButton *ExitCommand = nullptr;
    QLabel *Label2 = nullptr;
    QPlainTextEdit *Text7 = nullptr; // the English
    QLabel *Label3 = nullptr;
    QPlainTextEdit *Text9 = nullptr; // the Chinese
    QLabel *Label5 = nullptr;
    QPushButton *Command4 = nullptr; // "朗读"
    QPushButton *Command5 = nullptr; // "语音截取"
    QLineEdit *Text10 = nullptr;     // the cut time in seconds
    QPushButton *Command3 = nullptr; // "拆分"
    QPushButton *Command2 = nullptr; // "取消"

private:
    void Form_Load();

    Form1 &m_main;
    ToolWinSetup m_setup;
    ToolWindowFrame m_frame;
    // The sentence the dialog opened on: lesson, number and record.
    QString m_book;
    int m_lesson = 0;
    int m_sentence = 0;
    QString m_record;
};
