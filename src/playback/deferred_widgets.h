// Small helpers of the deferred actions: label colours, captions of control-array
// elements that may not exist, and the token count of the current sentence.
#pragma once

#include "platform/control_array.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QString>

class Form1;

inline QColor backColor(const QWidget &w)
{
    return w.palette().color(QPalette::Window);
}

inline void setBackColor(QWidget &w, const QColor &c)
{
    QPalette p = w.palette();
    p.setColor(QPalette::Window, c);
    w.setPalette(p);
    w.setAutoFillBackground(true);
}

inline void setForeColor(QWidget &w, const QColor &c)
{
    QPalette p = w.palette();
    p.setColor(QPalette::WindowText, c);
    w.setPalette(p);
}

// The caption of element `index`, empty when the element does not exist.
template <typename Label>
QString deferredCaption(const ControlArray<Label> &array, int index)
{
    const Label *label = array.at(index);
    return label ? label->text() : QString();
}

// Tokens of field 1 of the current sentence's record (SenWordCount as the record gives it).
int currentTokenCount(const Form1 &main);
