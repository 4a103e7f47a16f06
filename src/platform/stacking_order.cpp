// StackingOrder: raising many siblings in a given order at once.
#include "platform/stacking_order.h"

void StackingOrder::raiseInOrder(const std::vector<QWidget *> &widgets)
{
    if (widgets.empty())
        return;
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
