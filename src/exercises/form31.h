// Form31: the wrong-word window.
#pragma once

#include <QWidget>

class Form1;

// Loaded hidden at start; the wrong words of the dictations come with the exercises.
class Form31 : public QWidget
{
    Q_OBJECT

public:
    explicit Form31(Form1 &main);

    // built by the wrong-word panel: the refresh button, which rebuilds the lists.
    void Command1_Click() {}

private:
    [[maybe_unused]] Form1 &m_main;
};
