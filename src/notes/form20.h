// Form20: the key-sentence selector "重点句选择器", every sentence of the open lesson with a
// check box, in lesson order or in difficulty order; "确定" writes the checks as key-sentence
// marks and reopens the lesson.
#pragma once

#include "library/tool_window_frame.h"
#include "library/tool_window_setup.h"
#include "platform/mouse_relay.h"

#include <QString>
#include <QTimer>
#include <QWidget>

class Form1;
class ImageButton;
class QFrame;
class QLabel;
class QListWidget;
class QRadioButton;

class Form20 : public QWidget
{
    Q_OBJECT

public:
    // Made when shown, deleted when closed: each opening builds its rows from the records
    // as they stand then. The lesson it was opened over is the one "确定" writes.
    explicit Form20(Form1 &main);
    ~Form20() override;

    void Form_Load();
    void Timer2_Timer(); // the lesson-order rows
    void Timer3_Timer(); // the difficulty-order rows
    void Option1_MouseUp();
    void Option2_MouseUp();
    void Command2_Click(); // "确定"
    // The help icon IconImage(2) and the title icon IconImage(24) tell the same.
    void IconImage_Click(int Index);

    // The lesson the window works on (the book and lesson its records were read from).
    QString book() const { return m_book; }
    int lessonIndex() const { return m_lesson; }

    QLabel *IconImage24 = nullptr; // IconImage(24), the title icon
    QLabel *Label1_111 = nullptr; // Label1(111), the title
    ImageButton *ExitCommand = nullptr;
    QWidget *Picture2 = nullptr;
    QListWidget *List1 = nullptr; // lesson order
    QListWidget *List3 = nullptr; // difficulty order
    QWidget *Picture1 = nullptr;  // the notice strip with Label5
    QLabel *Label5 = nullptr;
    QLabel *Label4 = nullptr;
    QRadioButton *Option1 = nullptr; // "课文"
    QRadioButton *Option2 = nullptr; // "难度"
    ImageButton *IconImage2 = nullptr; // IconImage(2), help on the difficulty order
    ImageButton *Command2 = nullptr;   // "确定"
    ImageButton *Command1 = nullptr;   // "取消"
    QFrame *Shape1 = nullptr;
    QTimer Timer2;
    QTimer Timer3;

private:
    void fill(QListWidget *list, const QList<int> &sentences, const QStringList &texts);

    Form1 &main;
    ToolWinSetup m_setup;
    ToolWindowFrame m_frame;
    MouseRelay m_iconEvents; // the title icon's click
    QString m_book;
    int m_lesson = 0;
};
