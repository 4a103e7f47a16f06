// RepaintOnce: one repaint of each window for the widgets shown in one step.
#include "platform/repaint_once.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

void RepaintOnce::collapsePendingUpdates()
{
    QCoreApplication::removePostedEvents(nullptr, QEvent::UpdateLater);
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->update();
}
