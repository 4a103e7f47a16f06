// NativeVideoWindow: what the X server is asked of the native window a media engine draws
// into. Elsewhere than on X11 these do nothing.
#pragma once

#include <QStringList>
#include <QWindow>

#include <optional>

namespace NativeVideoWindow {

// The server fills the window black wherever nothing has been drawn yet: before the first
// frame it shows no stale pixels of what lay there before.
void fillBlack(WId window);

// Maps every child window of `window` that is not mapped. mpv's x11 outputs create their
// picture window as a child of the given window and take the given window's own map event
// for their picture window's: when the given window is mapped after the output opened, the
// picture window is never mapped and nothing shows.
void showChildren(WId window);

// Whether the X server the program shows on renders OpenGL directly on a graphics card:
// it offers DRI3, DRI2 or NVIDIA's GLX. A server without them (Xvfb, a remote desktop, a
// virtual machine without 3D) leaves OpenGL to a software renderer. Empty off X11.
std::optional<bool> rendersDirectly();

// The same judged from the names of the extensions a server lists.
bool rendersDirectly(const QStringList &extensions);

} // namespace NativeVideoWindow
