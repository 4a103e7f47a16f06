// Form1: the main window and the owner of the shared study state.
#pragma once

#include <QWidget>

class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    // Resolution scale: 1440 / horizontal pixels per inch / 15 (1 at 96 dots per inch).
    double DpiRatio = 1;

    // Pixels of a design length in twips at the current scale.
    int tw(double twips) const;

private:
    void computeDpiRatio();
};
