// Form6: the sentence-edit window.
#pragma once

#include <QWidget>

class Form1;

// Loaded hidden and off screen at start; sentence editing comes with the self-built books.
class Form6 : public QWidget
{
    Q_OBJECT

public:
    explicit Form6(Form1 &main);

private:
    [[maybe_unused]] Form1 &m_main;
};
