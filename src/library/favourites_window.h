// Form34: the favourites window "课文收藏夹", the stored lessons listed to open or delete.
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

class Form34 : public QWidget
{
    Q_OBJECT

public:
    explicit Form34(Form1 &main);
    ~Form34() override;

    // The load: tool-window scaling, the list read from the favourites file, the frame
    // around the list, the font switch. Run by the constructor.
    void Form_Load();

    // "进入" and a double click on the list: opens the selected lesson, found by its
    // book's and its lesson's titles in the tree, and closes the window.
    void Command2_Click();
    void List2_DblClick();
    // "删除": removes the selected record (every copy of it) from the favourites file as
    // it is now and lists the file again.
    void Command3_Click();
    void ExitCommand_Click();

    // The document: the list text last read or written.
    QString document() const { return m_document; }
    // The full records of the shown entries, at the same indices as List2's rows.
    QStringList List1;

    ToolWinSetup &setup() { return m_setup; }

    QLabel *IconImage24 = nullptr; // IconImage(24), the title icon
    QLabel *Label10 = nullptr;
    ImageButton *ExitCommand = nullptr;
    QWidget *Picture1 = nullptr;
    QListWidget *List2 = nullptr;
    QFrame *Shape1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label8 = nullptr;
    ImageButton *Command2 = nullptr;
    ImageButton *Command3 = nullptr;

private:
    // Fills List1 and List2 from a list text and selects the first entry.
    void readList(const QString &text);

    Form1 &main;
    ToolWinSetup m_setup;
    ToolWindowFrame m_frame;
    QString m_document;
};
