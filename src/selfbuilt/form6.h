// Form6: the sentence-edit dialog "句子修改".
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

// Loaded hidden and off screen at start; each sentence shown fills its boxes with that
// sentence's English and Chinese, and "修改句子" brings it over the main window. OK puts the
// edited texts into the sentence's record (the other fields unchanged), saves the lesson and
// reopens it. While it is on screen with edited boxes a new sentence does not refill them,
// and OK then refuses, since the sentence they were filled from is no longer current.
class Form6 : public QWidget
{
    Q_OBJECT

public:
    explicit Form6(Form1 &main);
    ~Form6() override;

    // The sentence show's hand-over of the current sentence's shown texts.
    void fill(const QString &english, const QString &chinese);
    // "修改句子": placed over the main window, a little right of its centre, and shown.
    void open();
    // Whether the dialog is up over the main window (the close button moves it off screen).
    bool onScreen() const { return m_onScreen; }

    // "确定": false when nothing was changed.
    bool Command1_Click();
    // "取消": the typed texts dropped and the boxes back to the current sentence.
    void Command2_Click();
    // The close button: off screen, the typed texts kept.
    void ExitCommand_Click();
    // Hidden off screen, where the window waits between uses.
    void offScreen();

    QLabel *IconImage = nullptr;
    QLabel *Title = nullptr;
    ImageButton *ExitCommand = nullptr;
    QLabel *EnglishCaption = nullptr;
    QFrame *EnglishPanel = nullptr;
    QPlainTextEdit *Text2 = nullptr; // the English
    QLabel *ChineseCaption = nullptr;
    QFrame *ChinesePanel = nullptr;
    QPlainTextEdit *Text3 = nullptr; // the Chinese
    QLabel *Label4 = nullptr;        // the busy note
    ImageButton *Command1 = nullptr; // "确定"
    ImageButton *Command2 = nullptr; // "取消"

private:
    Form1 &m_main;
    ToolWinSetup m_setup;
    ToolWindowFrame m_frame;
    SelfBuilt::SentencePick m_pick; // the sentence the boxes were filled from
    QString m_english;              // the current sentence's shown texts, for "取消"
    QString m_chinese;
    bool m_onScreen = false;
    bool m_edited = false;
    bool m_filling = false;
};
