// Form6: the sentence-edit window.
#pragma once

#include <QString>
#include <QWidget>

class Form1;

// Loaded hidden and off screen at start; sentence editing comes with the self-built books.
class Form6 : public QWidget
{
    Q_OBJECT

public:
    explicit Form6(Form1 &main);

    // The English and Chinese of the sentence shown, for its boxes Text2 and Text3.
    QString Text2;
    QString Text3;

private:
    [[maybe_unused]] Form1 &m_main;
};
