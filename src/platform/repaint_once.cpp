// RepaintOnce: one repaint of each window for the widgets shown in one step.
#include "platform/repaint_once.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

RepaintOnce::OutOfSight::OutOfSight(QWidget *content)
    : m_content(content && content->isVisible() && !content->isAncestorOf(QApplication::focusWidget()) ? content : nullptr)
{
    if (m_content)
        m_content->hide();
}

RepaintOnce::OutOfSight::~OutOfSight()
{
    if (m_content)
        m_content->show();
}

void RepaintOnce::collapsePendingUpdates()
{
    QCoreApplication::removePostedEvents(nullptr, QEvent::UpdateLater);
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->update();
}
