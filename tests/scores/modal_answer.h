// Answering the message boxes a step opens, modal or window-modal, so none blocks a test.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <functional>

// Runs `action`, pressing `answer` (or closing) on every message box that shows while it
// runs and once it has returned; the texts of the boxes, in order.
inline QStringList answering(QMessageBox::StandardButton answer, const std::function<void()> &action)
{
    QStringList texts;
    const auto answerShown = [&texts, answer] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible() || box->property("answered").toBool())
                continue;
            box->setProperty("answered", true);
            texts << box->text();
            if (QAbstractButton *button = box->button(answer))
                button->click();
            else
                box->close();
        }
    };
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, answerShown);
    poll.start();
    action();
    poll.stop();
    // Boxes opened without a loop of their own, and the ones they open in turn.
    for (int round = 0; round < 20; ++round) {
        QApplication::processEvents();
        const qsizetype before = texts.size();
        answerShown();
        QApplication::processEvents();
        if (texts.size() == before && round > 2)
            break;
    }
    return texts;
}
