// StackingOrder: raising many siblings in a given order at once.
#include "platform/stacking_order.h"

#include <QSet>

void StackingOrder::raiseInOrder(const std::vector<QWidget *> &widgets)
{
    if (widgets.empty())
        return;
    QWidget *parent = widgets.front()->parentWidget();
    if (!parent) {
        for (QWidget *widget : widgets)
            widget->raise();
        return;
    }
    const QObjectList &children = parent->children();
    const qsizetype n = children.size();
    const qsizetype m = qsizetype(widgets.size());

    // The widgets stand at the top in this order already: nothing moves.
    if (m <= n) {
        bool inPlace = true;
        for (qsizetype i = 0; i < m && inPlace; ++i)
            inPlace = children.at(n - m + i) == widgets[size_t(i)];
        if (inPlace)
            return;
    }

    // The longest first part of the order that stands as one block, with only widgets of
    // the rest of the order above it: raising that rest in turn gives the whole order.
    qsizetype kept = 0;
    const qsizetype start = children.indexOf(widgets.front());
    if (start >= 0) {
        while (kept < m && start + kept < n && children.at(start + kept) == widgets[size_t(kept)])
            ++kept;
        QSet<const QObject *> rest;
        rest.reserve(m - kept);
        for (qsizetype i = kept; i < m; ++i)
            rest.insert(widgets[size_t(i)]);
        for (qsizetype i = start + kept; i < n && kept > 0; ++i)
            if (!rest.contains(children.at(i)))
                kept = 0;
    }
    for (qsizetype i = kept; i < m; ++i)
        widgets[size_t(i)]->raise();
}
