// RepaintOnce: the repaint that thousands of widgets shown in one step ask for, made one
// repaint of each window instead.
#pragma once

namespace RepaintOnce {

// Drops the pending "repaint later" requests that showing a widget leaves for the next turn
// of the event loop, and asks every window on screen for one whole repaint instead. Each
// such request would put its widget on the window's repaint list on its own, and the
// window measures each listed widget against every sibling stacked above it: after a long
// lesson's thousands of word labels were shown, that is quadratic in the labels. One whole
// repaint draws the same.
void collapsePendingUpdates();

} // namespace RepaintOnce
