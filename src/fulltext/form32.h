// Form32: the study-count badge window.
#pragma once

#include "platform/control_array.h"

#include <QLabel>
#include <QWidget>

class Form1;

// A small borderless window owned by the main window that shows "[", the study count of
// the current sentence and "]"; SetNumForm places it beside the current sentence.
class Form32 : public QWidget
{
    Q_OBJECT

public:
    explicit Form32(Form1 &main);

    ControlArray<QLabel> Label1{"Form32.Label1", {0, 1}}; // (0) "[" and (1) "]"
    QLabel *Label2 = nullptr;    // the count

    // The count of the current sentence ("0" for an empty field): the closing "]" 30
    // twips right of it and the window 30 twips wider than that.
    void setCount(const QString &count);

private:
    void Form_Load();
    Form1 &m_main;
};
