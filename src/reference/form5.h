// Form5: the grammar course window: the chapters and topics in a tree on the left, the
// chosen topic's text on the right; the last topic is kept in GraLesson (settings field 110).
#pragma once

#include "library/tool_window_frame.h"
#include "library/tool_window_setup.h"

#include <QWidget>

class Form1;
class ImageButton;
class QFrame;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class RichTextBox;

class Form5 : public QWidget
{
public:
    explicit Form5(Form1 &main);
    ~Form5() override;

    // Builds the tree fully expanded, shows the stored topic and selects its node.
    void Form_Load();
    // The node's topic shown, or "文件不存在"; GraLesson takes its topic name either way.
    void TreeView1_NodeClick(QTreeWidgetItem *node);
    void ExitCommand_Click();

    // A node's full path: its chapter's title, and for a topic "\" and its own title.
    static QString fullPath(const QTreeWidgetItem *node);

    QLabel *IconImage24 = nullptr;
    QLabel *Label1_111 = nullptr;
    ImageButton *ExitCommand = nullptr;
    QFrame *ModeShape0 = nullptr;
    QFrame *ModeShape1 = nullptr;
    QTreeWidget *TreeView1 = nullptr;
    RichTextBox *RichTextBox1 = nullptr;

private:
    bool loadTopic(const QString &name);

    Form1 &main;
    ToolWinSetup m_setup;
    ToolWindowFrame m_frame;
};
