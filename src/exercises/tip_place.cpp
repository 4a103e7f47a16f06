// TipPlace: keeping a tip clear of a panel's top-line labels.
#include "exercises/tip_place.h"

#include <QWidget>

namespace TipPlace {

QRect clearOf(QRect place, std::initializer_list<const QWidget *> labels, int gap)
{
    for (const QWidget *label : labels) {
        if (!label || !label->isVisible() || !place.intersects(label->geometry()))
            continue;
        if (label->geometry().center().x() < place.center().x())
            place.moveLeft(label->geometry().right() + 1 + gap);
        else
            place.moveRight(label->x() - 1 - gap);
    }
    return place;
}

} // namespace TipPlace
