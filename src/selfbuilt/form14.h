// Form14: the course editor "课程编辑" of the self-built books.
#pragma once

#include "library/tool_window_frame.h"
#include "library/tool_window_setup.h"

#include <QString>
#include <QWidget>

class Form1;
class ImageButton;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

// A modeless tool window owned by the main window: renames the open self-built book and
// its current lesson and sets the book's lesson count. It stays bound to the book and
// lesson it opened on; the lists are read again when "确定" applies the changes.
class Form14 : public QWidget
{
    Q_OBJECT

public:
    explicit Form14(Form1 &main);
    ~Form14() override;

    // Centred on the main window and shown; an open editor only comes to the front.
    void open();

    // "确定": every change checked first (a refusal shows its message and writes nothing),
    // then applied; the editor closes. False when refused.
    bool Command1_Click();

    QLabel *IconImage24 = nullptr;
    QLabel *Label1 = nullptr; // the title
    ImageButton *ExitCommand = nullptr;
    QLabel *Label2_0 = nullptr; // Label2(0)
    QFrame *ModeShape1 = nullptr;
    QLineEdit *Text2 = nullptr; // the book name without "[自建]"
    QLabel *Label2_1 = nullptr;
    QFrame *ModeShape0 = nullptr;
    QLineEdit *Text1 = nullptr; // the lesson title
    QLabel *Label2_2 = nullptr;
    QFrame *ModeShape2 = nullptr;
    QComboBox *Combo1 = nullptr; // the lesson count, "1" to "500"
    ImageButton *Command1 = nullptr; // "确定"
    ImageButton *Command3 = nullptr; // "取消"

private:
    void Form_Load();
    // The lesson-count box and its frame grown to a line of the box's font.
    void fitCountBox();
    // The slot (1 to 5) whose title is `book`, 0 for none; a later equal title wins.
    int slotOf(const QString &book) const;
    bool renameLesson(const QString &title);
    bool renameBook(const QString &title);
    void setCount(int slot, int count);

    Form1 &m_main;
    ToolWinSetup m_setup;
    ToolWindowFrame m_frame;
    // The book, lesson, node and lesson title the editor opened on.
    QString m_book;
    int m_lesson = 0;
    int m_node = 0;
    QString m_title;
    QString OldLessonCount;
};
