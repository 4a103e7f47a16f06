// NativeVideoWindow: what the X server is asked of the native window a media engine draws
// into. Elsewhere than on X11 these do nothing.
#pragma once

#include <QWindow>

namespace NativeVideoWindow {

// The server fills the window black wherever nothing has been drawn yet: before the first
// frame it shows no stale pixels of what lay there before.
void fillBlack(WId window);

// Maps every child window of `window` that is not mapped. mpv's x11 outputs create their
// picture window as a child of the given window and take the given window's own map event
// for their picture window's: when the given window is mapped after the output opened, the
// picture window is never mapped and nothing shows.
void showChildren(WId window);

} // namespace NativeVideoWindow
