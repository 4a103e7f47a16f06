// The main window's common dialog CommonDialog1 (a colour or font dialog it opens with
// open()), answered as a user answers it: `choose` puts the choice in and the dialog is
// accepted, or without a choice it is cancelled.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QWidget>

#include <functional>

template <class Dialog>
Dialog *openCommonDialog(QWidget &window)
{
    // A dialog answered before may wait for its deletion, closed.
    for (Dialog *dialog : window.findChildren<Dialog *>(QStringLiteral("CommonDialog1")))
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

// False when no such dialog is open.
template <class Dialog>
bool answerCommonDialog(QWidget &window, const std::function<void(Dialog &)> &choose)
{
    Dialog *dialog = openCommonDialog<Dialog>(window);
    if (!dialog)
        return false;
    if (choose) {
        choose(*dialog);
        dialog->accept();
    } else {
        dialog->reject();
    }
    QCoreApplication::processEvents();
    return true;
}
