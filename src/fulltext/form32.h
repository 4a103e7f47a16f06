// Form32: the study-count badge window.
#pragma once

#include <QWidget>

class Form1;

// Owned by the main window and kept off screen from the start; the study count it shows comes with the full-text view.
class Form32 : public QWidget
{
    Q_OBJECT

public:
    explicit Form32(Form1 &main);
    // Caption of the count label Label2: the study count of the current sentence; set by
    // the study count once the badge shows it.
    QString Label2;

private:
    [[maybe_unused]] Form1 &m_main;
};
