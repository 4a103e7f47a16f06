// StackingOrder: raising or lowering many siblings in a given order at once.
#include "platform/stacking_order.h"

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

enum class End { Top, Bottom };

// Whether raising (lowering) each widget in turn would move nothing: they stand at that
// end of their parent's children already, in that order (the last one lowest at the
// bottom). True for none.
bool standInOrder(const std::vector<QWidget *> &widgets, End end)
{
    if (widgets.empty())
        return true;
    const QWidget *parent = widgets.front()->parentWidget();
    if (!parent)
        return false;
    const QObjectList &children = parent->children();
    const qsizetype n = children.size();
    const qsizetype m = qsizetype(widgets.size());
    if (m > n)
        return false;
    for (qsizetype i = 0; i < m; ++i) {
        const QObject *child = end == End::Top ? children.at(n - m + i) : children.at(m - 1 - i);
        if (child != widgets[size_t(i)])
            return false;
    }
    return true;
}

} // namespace

void StackingOrder::raiseInOrder(std::vector<QWidget *> widgets)
{
    keepLastOfEach(widgets);
    if (!standInOrder(widgets, End::Top))
        for (QWidget *widget : widgets)
            widget->raise();
}

void StackingOrder::lowerInOrder(std::vector<QWidget *> widgets)
{
    keepLastOfEach(widgets);
    if (!standInOrder(widgets, End::Bottom))
        for (QWidget *widget : widgets)
            widget->lower();
}
