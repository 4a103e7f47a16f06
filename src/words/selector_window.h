// Form18: the new-word selector "生词选择器": the current lesson's headwords with their
// level tags as a check list; "确定" writes the checked words into the lesson as its new
// words.
#pragma once

#include "library/tool_window_frame.h"
#include "library/tool_window_setup.h"
#include "platform/vb_timer.h"
#include "words/selector_list.h"

#include <QWidget>

class Form1;
class ImageButton;
class QFrame;
class QLabel;
class QListWidget;
class QRadioButton;

class Form18 : public QWidget
{
    Q_OBJECT

public:
    // The load: scaling, the list built by the grouping of TM40, the tip watch started.
    explicit Form18(Form1 &main);
    ~Form18() override;

    // Rebuild the list by frequency stars or by exam grade.
    void Time1();
    void Time2();
    // Rebuild it untagged: every headword once as "[]<word>", alphabetically.
    void Time3();
    // The automatic choice: words picked by grade tag and length on top of the checks
    // already made, then written into the lesson as "确定" does.
    void Command3_Click();
    // "确定": the checks written into the lesson the list was built from, which is then
    // shown again; the window closes.
    void Command2_Click();
    // "取消" and the close button: nothing is written.
    void Command1_Click();
    // A release on the list: the tip of the item's word beside the pointer, and its sound.
    void List2_MouseUp(const QPoint &pointer);
    // The tip watch: a pointer moved more than 2 pixels up or down hides the tip.
    void Timer3_Timer();

    ToolWinSetup &setup() { return m_setup; }

    QLabel *IconImage24 = nullptr;
    QLabel *Label1_111 = nullptr; // the title
    ImageButton *ExitCommand = nullptr;
    QWidget *Picture2 = nullptr;
    QListWidget *List2 = nullptr; // the check list, "<tag><headword>" per line
    QFrame *Shape1 = nullptr;
    QWidget *Picture1 = nullptr;  // the wait panel
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QRadioButton *Option1 = nullptr; // "词频"
    QRadioButton *Option2 = nullptr; // "级别"
    ImageButton *Command2 = nullptr; // "确定"
    ImageButton *Command1 = nullptr; // "取消"
    VbTimer Timer3{300, false};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildList(SelectorList::Grouping grouping);
    QList<SelectorList::Choice> choices() const;
    QString shownLesson() const;

    Form1 &main;
    ToolWinSetup m_setup;
    ToolWindowFrame m_frame;
    // The lesson the list was built from: "确定" writes into it.
    QString m_listedBook;
    int m_listedLesson = 0;
    QString m_lastItem; // the item at the previous release on the list
    int m_lastY = 0;    // the pointer's screen y at that release
};
