// Form8: the add-sentence dialog "添加句子".
#pragma once

#include "library/tool_window_frame.h"
#include "library/tool_window_setup.h"
#include "selfbuilt/sentence_encoder.h"

#include <QList>

#include <QWidget>

class Form1;
class ImageButton;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;

// A modeless tool window owned by the main window: the user types or pastes an English
// sentence and its Chinese and appends them, as a new sentence without recording, to a
// lesson of one of the five self-built books (PickBook, PickIndex), which the main window
// then opens at that sentence and plays. The dialog stays on its lesson for the next one.
class Form8 : public QWidget
{
    Q_OBJECT

public:
    explicit Form8(Form1 &main);
    ~Form8() override;

    // Centred on the main window and shown, the focus given to the English box shortly
    // after; the book and lesson boxes follow PickBook and PickIndex.
    void open();

    // OK: the two boxes encoded into a record appended to the target lesson, which the main
    // window opens at it. Refuses an empty English and a target that is no lesson of a slot;
    // false when nothing was added.
    bool Command1_Click();
    // What an add did: the sentences added and the pairs refused for want of English, or
    // failed when the target was refused or the lesson could not be read or saved (said
    // then, over the window the add was asked from). Only an add with sentences saved the
    // lesson and opened it.
    struct Added
    {
        int sentences = 0;
        int withoutEnglish = 0;
        bool failed = false;
    };
    // The batch add's OK: each pair encoded as OK encodes it (a pair without English is
    // left out and the rest go on), all appended to the target lesson in order, which is
    // saved and opened once. Refusals are shown over `noticeOver`.
    Added addSentences(const QList<SentenceEncoder::Texts> &pairs, QWidget *noticeOver);
    // The book box: lesson 1 of the chosen slot becomes the target.
    void Combo2_Click(int position);
    // The lesson box: the chosen lesson becomes the target.
    void Combo1_Click(int position);
    // "设置语音": the voice settings, then how to give the sentences a recording.
    void Label7_Click();
    void ExitCommand_Click();

    QLabel *IconImage24 = nullptr;
    QLabel *Label1 = nullptr; // the title; the busy note while OK works
    ImageButton *ExitCommand = nullptr;
    QLabel *Label7 = nullptr; // "设置语音"
    QFrame *Line1 = nullptr;  // its underline
    QLabel *Label2 = nullptr;
    QFrame *ModeShape1 = nullptr; // ModeShape(1)
    QPlainTextEdit *Text2 = nullptr; // the English
    QLabel *Label3 = nullptr;
    QFrame *ModeShape0 = nullptr; // ModeShape(0)
    QPlainTextEdit *Text3 = nullptr; // the Chinese
    QLabel *Label5 = nullptr;
    QComboBox *Combo2 = nullptr; // the five slot titles
    QComboBox *Combo1 = nullptr; // the lessons of the book in Combo2
    ImageButton *Command1 = nullptr; // "确定"
    ImageButton *Command2 = nullptr; // "批量添加"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    // Fills the lesson box with the first `count` titles of the book's list.
    void fillLessons(const QString &book);
    // The slot (1 to 5) whose title is `book`, 0 for none; a later equal title wins.
    int slotOf(const QString &book) const;
    void selectTarget();

    Form1 &m_main;
    ToolWinSetup m_setup;
    ToolWindowFrame m_frame;
    bool m_filling = false;
};
