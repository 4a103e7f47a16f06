// The message boxes the exercise panels open (window-modal, without a loop of their own):
// the texts of those on screen, and closing them all.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>

inline QStringList openMessages()
{
    QStringList texts;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            texts << box->text();
    return texts;
}

inline void closeMessages()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w))
            box->close();
}
