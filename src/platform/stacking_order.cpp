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

} // namespace

void StackingOrder::raiseInOrder(std::vector<QWidget *> widgets)
{
    if (widgets.empty())
        return;
    keepLastOfEach(widgets);
    // The widgets stand at the top in this order already: nothing moves.
    if (const QWidget *parent = widgets.front()->parentWidget()) {
        const QObjectList &children = parent->children();
        const qsizetype n = children.size();
        const qsizetype m = qsizetype(widgets.size());
        bool inPlace = m <= n;
        for (qsizetype i = 0; i < m && inPlace; ++i)
            inPlace = children.at(n - m + i) == widgets[size_t(i)];
        if (inPlace)
            return;
    }
    for (QWidget *widget : widgets)
        widget->raise();
}

void StackingOrder::lowerInOrder(std::vector<QWidget *> widgets)
{
    if (widgets.empty())
        return;
    keepLastOfEach(widgets);
    if (const QWidget *parent = widgets.front()->parentWidget()) {
        const QObjectList &children = parent->children();
        const qsizetype m = qsizetype(widgets.size());
        bool inPlace = m <= children.size();
        for (qsizetype i = 0; i < m && inPlace; ++i)
            inPlace = children.at(i) == widgets[size_t(m - 1 - i)];
        if (inPlace)
            return;
    }
    for (QWidget *widget : widgets)
        widget->lower();
}
