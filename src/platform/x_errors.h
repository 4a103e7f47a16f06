// XErrors: an error that the X server reports to an Xlib connection never ends the program.
//
// The media engines draw video through Xlib connections of their own (mpv's x11 output,
// GStreamer's image sinks), each on its own thread. Xlib's default error handler prints
// the error and ends the process from that thread, so a request about a window that is
// already gone would lose whatever the program has not saved yet. mpv's x11 output puts
// the default handler back each time it closes (XSetErrorHandler(NULL)); this file defines
// XSetErrorHandler for the whole process, so that "the default" means a handler that only
// reports the error and returns.
#pragma once

namespace XErrors {

// Installs the reporting handler on Xlib (nothing when Xlib is not loaded). Call once at
// start, before the first player is made.
void keepRunning();

// The line the handler writes to the standard error for an error (for tests).
const char *reportPrefix();

} // namespace XErrors
