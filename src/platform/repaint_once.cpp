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

// Marks the whole of `window` to be drawn again, opaque panels and all. A window's own
// update() leaves out the opaque widgets inside it, which are expected to ask for their
// own repaint, and those requests were just dropped; asking each of the hundreds of
// opaque row panels again would list each on its own, the cost this collapse avoids.
// A widget hidden while in sight marks its whole area that way: a blank cover over the
// window, shown and hidden in one step, is never drawn nor seen.
void invalidateWhole(QWidget &window)
{
    static const QString name = QStringLiteral("RepaintOnceCover");
    auto *cover = window.findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    if (!cover) {
        cover = new QWidget(&window);
        cover->setObjectName(name);
        cover->setAttribute(Qt::WA_TransparentForMouseEvents);
        cover->setFocusPolicy(Qt::NoFocus);
        cover->hide();
    }
    cover->setGeometry(window.rect());
    cover->show();
    cover->hide();
}

} // namespace

void RepaintOnce::collapsePendingUpdates()
{
    QCoreApplication::removePostedEvents(nullptr, QEvent::UpdateLater);
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            invalidateWhole(*window);
    // The cover's own request, posted as it was shown, would find it hidden: drop it too.
    QCoreApplication::removePostedEvents(nullptr, QEvent::UpdateLater);
}

void RepaintOnce::drawWholeNow(QWidget &window)
{
    if (!window.isVisible())
        return;
    invalidateWhole(window);
    window.repaint();
}
