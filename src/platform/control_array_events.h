// watchArray: every element of a control array, those made later too, reports its mouse
// events to a relay with its index.
#pragma once

#include "platform/control_array.h"
#include "platform/mouse_relay.h"

#include <QWidget>

// The elements keep their mouse events: a press on one is not also a press on the picture
// behind it.
template <typename T>
void watchArray(ControlArray<T> &array, MouseRelay *relay, bool track = true)
{
    const auto watch = [relay, track](T &element, int index) {
        element.setAttribute(Qt::WA_NoMousePropagation);
        relay->watch(&element, index, track);
    };
    for (int i = 1; i <= array.UBound(); ++i)
        if (T *element = array.at(i))
            watch(*element, i);
    array.setFactory([make = array.factory(), watch](int index) {
        T *element = make(index);
        if (index != 0)
            watch(*element, index);
        return element;
    });
}
