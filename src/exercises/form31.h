// Form31: the wrong-word window "错词统计".
#pragma once

#include "library/tool_window_frame.h"
#include "library/tool_window_setup.h"

#include <QStringList>
#include <QWidget>

class Form1;
class ImageButton;
class QFrame;
class QLabel;
class QListWidget;

// Loaded hidden at start and kept. It lists the current lesson's wrong words from the
// lesson's wrong-word text (LessonOpener::WrongWordText, the one working copy that
// WrongWordList keeps; called RichTextBox1 here before), all of them by error count on the
// left, those that are not new words of the lesson, to be ticked, on the right. It never
// writes the wrong-word file.
class Form31 : public QWidget
{
    Q_OBJECT

public:
    explicit Form31(Form1 &main);
    ~Form31() override;

    // Shown modeless over the main window, centred on it, then refreshed.
    void open();
    // The refresh: both lists rebuilt from the wrong-word text and the lesson text.
    void Command1_Click();
    // "转为生词": the ticked words get the new-word mark in the lesson (the first token of
    // each), the unticked ones lose theirs; the lesson is saved and shown again.
    void Command2_Click();
    // "退出" and the close button: the window is hidden.
    void Command3_Click();
    void ExitCommand_Click();
    // A mouse button released over the right list: "转为生词" is enabled while any word
    // is ticked.
    void List3_MouseUp();

    QStringList List1; // the entries in ascending order (the refresh's ordering aid)

    QLabel *IconImage24 = nullptr; // IconImage(24), the title icon
    QLabel *Label1 = nullptr;
    ImageButton *ExitCommand = nullptr;
    QLabel *Label2[3] = {};
    QWidget *Picture1 = nullptr;
    QListWidget *List2 = nullptr; // every wrong word, highest count first
    QWidget *Picture2 = nullptr;
    QListWidget *List3 = nullptr; // the wrong words that are not new words, with check boxes
    QFrame *Shape1 = nullptr;
    QFrame *Shape2 = nullptr;
    QLabel *Image1 = nullptr;
    ImageButton *Command2 = nullptr;
    ImageButton *Command3 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    // The checked headwords of List3 and the unchecked ones, in list order.
    void convertWords(const QStringList &ticked, const QStringList &unticked);

    Form1 &m_main;
    ToolWinSetup m_setup;
    ToolWindowFrame m_frame;
};
