// Form10: the batch-add dialog "批量添加句子".
#pragma once

#include "library/tool_window_frame.h"
#include "library/tool_window_setup.h"

#include <QWidget>

class Form1;
class ImageButton;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

// A modeless tool window owned by the main window, opened from the add-sentence dialog: the
// learner pastes lines of English and Chinese, pair after pair, and all of them go through
// the add-sentence dialog's OK into its lesson, which is then opened once.
class Form10 : public QWidget
{
    Q_OBJECT

public:
    explicit Form10(Form1 &main);
    ~Form10() override;

    void open();

    // "确定": refused with "格式不正确！" when the pasted text has no lines; otherwise the
    // learner is told that the main window is minimised for the batch, which runs when
    // that box is closed.
    void Command1_Click();
    // "取消" and the close button: nothing is added.
    void Command2_Click();
    // The two layouts: the description and TM5 follow at once.
    void Option1_Click();
    void Option2_Click();
    // "查看示例文本": the sample text of the chosen layout in the text viewer.
    void Label7_Click();

    QLabel *IconImage24 = nullptr;
    QLabel *Label1 = nullptr;
    ImageButton *ExitCommand = nullptr;
    QLabel *Label2 = nullptr; // the chosen layout's description
    QLabel *Label7 = nullptr; // "查看示例文本"
    QFrame *Line1 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    QLabel *Label3 = nullptr;
    QRadioButton *Option1 = nullptr; // "英上中下"
    QRadioButton *Option2 = nullptr; // "中上英下"
    ImageButton *Command1 = nullptr;
    ImageButton *Command2 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The pasted text into sentences, the main window minimised meanwhile and then restored.
    void runBatch();

    Form1 &m_main;
    ToolWinSetup m_setup;
    ToolWindowFrame m_frame;
    bool m_holdsVoice = false; // the dialog's share of SelfBuilt::InputLoad
};
