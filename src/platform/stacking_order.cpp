// StackingOrder: raising or lowering many siblings in a given order at once; the modal
// windows on top.
#include "platform/stacking_order.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// Only the last raise (or lower) of a widget decides where it stands.
void keepLastOfEach(std::vector<QWidget *> &widgets)
{
    QSet<QWidget *> seen;
    seen.reserve(qsizetype(widgets.size()));
    std::vector<QWidget *> kept;
    kept.reserve(widgets.size());
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
        if (!seen.contains(*it)) {
            seen.insert(*it);
            kept.push_back(*it);
        }
    if (kept.size() == widgets.size())
        return;
    std::reverse(kept.begin(), kept.end());
    widgets = std::move(kept);
}

// Whether lowering each widget in turn would move nothing: they stand at the bottom of
// their parent's children already, the last one lowest. True for none.
bool standAtBottom(const std::vector<QWidget *> &widgets)
{
    if (widgets.empty())
        return true;
    const QWidget *parent = widgets.front()->parentWidget();
    if (!parent)
        return false;
    const QObjectList &children = parent->children();
    const qsizetype m = qsizetype(widgets.size());
    if (m > children.size())
        return false;
    for (qsizetype i = 0; i < m; ++i)
        if (children.at(m - 1 - i) != widgets[size_t(i)])
            return false;
    return true;
}

// How many of `widgets`, from the front, raising each in turn would leave in their places:
// every other child of their parent (plain objects too) stands below the first of them,
// and they follow in order. Raising only the rest then gives the same list of children.
size_t placedOnTop(const std::vector<QWidget *> &widgets)
{
    if (widgets.empty())
        return 0;
    const QWidget *parent = widgets.front()->parentWidget();
    if (!parent)
        return 0;
    QHash<const QObject *, size_t> rank;
    rank.reserve(qsizetype(widgets.size()));
    for (size_t i = 0; i < widgets.size(); ++i) {
        if (widgets[i]->parentWidget() != parent)
            return 0;
        rank.insert(widgets[i], i);
    }
    const QObjectList &children = parent->children();
    std::vector<qsizetype> position(widgets.size(), -1);
    qsizetype highestOther = -1;
    for (qsizetype i = 0; i < children.size(); ++i) {
        const auto found = rank.constFind(children.at(i));
        if (found == rank.cend())
            highestOther = i;
        else
            position[*found] = i;
    }
    size_t placed = 0;
    qsizetype below = highestOther;
    while (placed < widgets.size() && position[placed] > below)
        below = position[placed++];
    return placed;
}

} // namespace

void StackingOrder::raiseInOrder(std::vector<QWidget *> widgets)
{
    keepLastOfEach(widgets);
    for (size_t i = placedOnTop(widgets); i < widgets.size(); ++i)
        widgets[i]->raise();
}

void StackingOrder::lowerInOrder(std::vector<QWidget *> widgets)
{
    keepLastOfEach(widgets);
    if (!standAtBottom(widgets))
        for (QWidget *widget : widgets)
            widget->lower();
}

void StackingOrder::raiseModalWindows()
{
    QWidget *active = QApplication::activeModalWidget();
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window != active && window->isVisible() && window->windowModality() != Qt::NonModal)
            window->raise();
    if (!active || !active->isVisible())
        return;
    active->raise();
    // A window of the program that the box blocks has the keyboard (a click on it, or the
    // window manager, gave it the focus): the keys go to the box, which alone takes them.
    const QWindow *focus = QGuiApplication::focusWindow();
    if (focus && focus != active->windowHandle() && !active->windowHandle()->isAncestorOf(focus))
        active->activateWindow();
}
