// Form36: the courseware window "动画课件". This system has no Shockwave player, so the
// window says so, names the file and offers to open it with the desktop's program.
#pragma once

#include <QWidget>

class Form1;
class QLabel;
class QPushButton;

class Form36 : public QWidget
{
public:
    Form36(Form1 &main, QWidget *owner);

    // Sized from the main window (0.93 of its height, 4:3) and centred on the screen's
    // work area, showing `path`.
    void Form_Load(const QString &path);
    // An open window takes a newly clicked file.
    void setFile(const QString &path);
    QString file() const { return m_path; }

    // "用其他程序打开": the file to the desktop's handler for ".swf".
    void OpenCommand_Click();

    QWidget *Frame1 = nullptr;
    QLabel *MessageLabel = nullptr;
    QLabel *PathLabel = nullptr;
    QPushButton *OpenCommand = nullptr;

private:
    Form1 &m_main;
    QString m_path;
};
