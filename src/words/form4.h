// Form4: the never-shown window that holds the word lists read at start and the menus of
// the score tables and the video window.
#pragma once

#include "data/word_lists.h"
#include "modes/menu_array.h"

#include <QWidget>

class Form1;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;

class Form4 : public QWidget
{
    Q_OBJECT

public:
    // Builds the menus and runs the load handler: the word lists are read then.
    explicit Form4(Form1 &main);
    ~Form4() override;

    // The load: reads the word lists (the dictionary goes to the main window) and gives
    // the two score-display menus their radio look.
    void Form_Load();

    // The level, grade and phrase lists (WordLevel1 to 5, WordSort1 to 7, wbr).
    WordLists lists;

    QMenu *ModeWin = nullptr;  // "单项成绩"
    QMenu *TestList = nullptr; // "考试成绩"
    QMenu *VideoWin = nullptr; // "视频窗口"
    MenuArray StudyWin{"StudyWin"};           // display modes of the single-exercise table Form25
    MenuArray BookStudyList{"BookStudyList"}; // display modes of the exam table Form35
    MenuArray VideoSize{"VideoSize"};         // (0) "放大视频", (1) "缩小视频", (3) "关闭视频"/"打开视频"

    // Gives the item at that position of "单项成绩" (SetModeWinRadio) or of "考试成绩"
    // (SetTestListRadio) the radio look.
    void SetModeWinRadio(QAction &item, int position);
    void SetTestListRadio(QAction &item, int position);

    // --- The developer window (form4_buttons.cpp) ---------------------------------------
    // Builds the buttons and boxes in a plain grid, once; the window is shown only from
    // "开发工具".
    void makeButtons();
    // The eight list buttons: the dictionary split, the bare word lists, the phrase list,
    // the title list and its reversal, and the record migration of the open lesson.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();

    QPlainTextEdit *Text3 = nullptr; // the title list
    QPlainTextEdit *Text4 = nullptr; // the reversed title list
    QLabel *SenCountLabel = nullptr; // titles counted by Command7
    QLineEdit *Text1_5 = nullptr;    // the role names of kvs (the main window's Text1(5))
    // The title labels Command7 loads: Label1[0] is the template "Label1", each title's
    // label directly below the one before.
    QList<QLabel *> Label1;
    // The main window's choice-test pool List5 with its selected entry; a release on it
    // tells the selected index.
    QListWidget *List5 = nullptr;
    void showList5(const QStringList &entries, int selected);

private:
    QPushButton *button(const QString &caption, const QString &name);
    // A message box over this window, titled like the main window.
    void say(const QString &text);

    Form1 &main;
};
