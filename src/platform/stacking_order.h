// StackingOrder: raising many siblings in a given order at once, and the modal windows
// above the program's other windows. Each QWidget::raise() searches and moves the widget
// in its parent's child list and measures it against its siblings, so raising every word
// label of a long lesson one by one is quadratic; the order is usually the one the labels
// already have from the lesson opened before.
#pragma once

#include <QWidget>

#include <vector>

namespace StackingOrder {

// Leaves `widgets` (children of one parent) stacked as if each had been raised in turn:
// the parent's other children keep their order below them, and they stand on top in the
// given order, a widget named twice where its last raise puts it. Those that stand so
// already, from the first on, are not raised.
void raiseInOrder(std::vector<QWidget *> widgets);
// The same at the bottom: `widgets` stacked as if each had been lowered in turn, so the
// last one lowest. When they stand so already, none is lowered.
void lowerInOrder(std::vector<QWidget *> widgets);

// Raises every modal window that is up, the active one last: a window of the program raised
// or shown after a message box must not cover the box, which alone takes the input then;
// the keyboard, when a window of the program that the box blocks has it, goes to the box.
void raiseModalWindows();

} // namespace StackingOrder
