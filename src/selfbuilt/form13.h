// Form13: the add-phrase dialog "添加词组".
#pragma once

#include "library/tool_window_frame.h"
#include "library/tool_window_setup.h"
#include "selfbuilt/selfbuilt.h"

#include <QWidget>

class Form1;
class ImageButton;
class QFrame;
class QLabel;
class QPlainTextEdit;

// A modeless tool window over the current sentence's English: the user puts "[" before and
// "]" after up to three adjacent words, and OK makes them one phrase token of the sentence
// (every token of the sentence made afresh, the Chinese and the other fields unchanged),
// saves the lesson and reopens it. It works on the sentence it was opened over only.
class Form13 : public QWidget
{
    Q_OBJECT

public:
    explicit Form13(Form1 &main);
    ~Form13() override;

    // Centred on the main window and shown.
    void open();

    // "确定": false when refused or nothing was saved; the dialog then stays open.
    bool Command3_Click();

    QLabel *IconImage24 = nullptr;
    QLabel *Label1 = nullptr; // the title
    ImageButton *ExitCommand = nullptr;
    QLabel *Label2 = nullptr;
    QFrame *ModeShape1 = nullptr;
    QPlainTextEdit *Text4 = nullptr; // the marked text
    ImageButton *Command3 = nullptr; // "确定"
    ImageButton *Command2 = nullptr; // "取消"
    QLabel *Label4 = nullptr;        // the busy note

private:
    Form1 &m_main;
    ToolWinSetup m_setup;
    ToolWindowFrame m_frame;
    SelfBuilt::SentencePick m_pick;
};
