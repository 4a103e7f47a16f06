// TipPlace: keeping a tip clear of a panel's top-line labels.
#include "exercises/tip_place.h"

#include <QWidget>

namespace TipPlace {

QRect clearOf(QRect place, std::initializer_list<const QWidget *> labels, int gap)
{
    for (const QWidget *label : labels) {
        if (!label || !label->isVisible() || !place.intersects(label->geometry()))
            continue;
        // By where the label starts: a wide label that starts left of the tip still pushes
        // it right, into the panel, not out over its left edge.
        if (label->x() <= place.x())
            place.moveLeft(label->geometry().right() + 1 + gap);
        else
            place.moveRight(label->x() - 1 - gap);
    }
    return place;
}

} // namespace TipPlace
