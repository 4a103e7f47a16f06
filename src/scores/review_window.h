// Form24: the lesson review window "课程复习": the current book's lessons due for review
// today, those not yet reviewed and those reviewed; a click opens one and marks it.
#pragma once

#include "library/tool_window_frame.h"
#include "library/tool_window_setup.h"

#include <QPointer>
#include <QWidget>

class Form1;
class Form33;
class ImageButton;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;

class Form24 : public QWidget
{
    Q_OBJECT

public:
    explicit Form24(Form1 &main);
    ~Form24() override;

    // Lists the due lessons of the loaded lesson's book (run by the constructor).
    void Form_Load();
    // A click on a lesson due today: it opens in the main window, its review of today is
    // marked done and the window closes. Refused during an exam and after the main window
    // changed books; a lesson that did not open is not marked.
    void List1_Click(QListWidgetItem *item);
    // "复习进度": the review progress window over this one.
    void Command2_Click();
    void Command1_Click();
    void IconImage_Click(int Index);

    // The book whose lessons are listed.
    QString book() const { return m_book; }
    Form33 *form33() const;

    QLabel *Label1_0 = nullptr; // Label1(0) .. Label1(3)
    QLabel *Label1_1 = nullptr;
    QLabel *Label1_2 = nullptr;
    QLabel *Label1_3 = nullptr;
    QLabel *IconImage24 = nullptr; // the title icon
    QLabel *IconImage2 = nullptr;
    QLabel *IconImage65 = nullptr; // the icon before the note
    ImageButton *ExitCommand = nullptr;
    QWidget *Picture1 = nullptr;
    QWidget *Picture2 = nullptr;
    QListWidget *List1 = nullptr; // due today, not yet reviewed
    QListWidget *List2 = nullptr; // due today and reviewed
    QFrame *Shape1 = nullptr;
    QFrame *Shape2 = nullptr;
    ImageButton *Command1 = nullptr; // "退出"
    ImageButton *Command2 = nullptr; // "复习进度"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Form1 &main;
    ToolWinSetup m_setup;
    ToolWindowFrame m_frame;
    QString m_book;
    QPointer<Form33> m_form33;
};
