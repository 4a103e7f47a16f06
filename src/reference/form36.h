// Form36: the courseware window "动画课件". This system has no Shockwave player, so the
// window hands its file to the desktop's program for ".swf" as it loads and closes itself
// 10 ms later.
#pragma once

#include "platform/vb_timer.h"

#include <QWidget>

class Form1;
class QLabel;

class Form36 : public QWidget
{
public:
    Form36(Form1 &main, QWidget *owner);

    // Sized from the main window (0.93 of its height, 4:3) and centred on the screen's
    // work area; with no player the file goes to the desktop at once (a failure is said
    // over the main window) and the window's close is armed.
    void Form_Load(const QString &path);
    QString file() const { return m_path; }

    // Closes the window after the file went to the desktop.
    void Timer1_Timer();

    QWidget *Frame1 = nullptr;
    QLabel *MessageLabel = nullptr;
    QLabel *PathLabel = nullptr;
    VbTimer Timer1{10, true};

private:
    Form1 &m_main;
    QString m_path;
};
