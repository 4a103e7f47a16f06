// AfterFirstPaint: a step that waits until the user sees the window.
//
// Work that the first picture does not need runs once the window has painted for the
// first time, so it neither delays that picture nor competes with it.
#pragma once

#include <functional>

class QWidget;

namespace AfterFirstPaint {

// Runs `step` once, from the event loop: right after the first paint of `window` when the
// window is shown by the time the loop first runs; at once then when it is not (a window
// that is never shown); and at the latest after `latestMs` (a window shown but never
// painted, as when it starts minimised).
void run(QWidget &window, std::function<void()> step, int latestMs = 1000);

// Whether a step given to run() for `window` has yet to run.
bool pending(const QWidget &window);

} // namespace AfterFirstPaint
