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

namespace {

// Whether the toolkit takes `widget` to cover its area whole. A repaint of a widget leaves
// out the opaque widgets inside it, which are expected to ask for their own.
bool paintsOpaque(const QWidget &widget)
{
    return widget.autoFillBackground() || widget.testAttribute(Qt::WA_OpaquePaintEvent)
        || widget.testAttribute(Qt::WA_PaintOnScreen);
}

} // namespace

void RepaintOnce::collapsePendingUpdates()
{
    QCoreApplication::removePostedEvents(nullptr, QEvent::UpdateLater);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        window->update();
        // The dropped requests were also those of the opaque panels and labels shown in
        // the step (a view's background, a highlighted word), and of everything shown
        // inside them: each shown opaque widget repaints its own area whole.
        for (QWidget *widget : window->findChildren<QWidget *>())
            if (widget->window() == window && paintsOpaque(*widget) && widget->isVisible())
                widget->update();
    }
}
