// DownLoadForm: the download window of a missing lesson sound file.
#pragma once

#include "platform/vb_timer.h"

#include <QWidget>

class Form1;

class DownLoadForm : public QWidget
{
    Q_OBJECT

public:
    explicit DownLoadForm(Form1 &main);
    ~DownLoadForm() override;

    // One shot, 300 ms: starts the download (cmdStart_Click) once the window is up.
    VbTimer Timer1{300, true};

    // Downloads the current lesson's sound file, first mirror then second.
    void cmdStart_Click();

private:
    Form1 &main;
};
