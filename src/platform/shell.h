// Shell: the desktop's "open" of an address (the default web browser for a web address).
#pragma once

class QUrl;

namespace Shell {

// Hands a web address (http or https) to the desktop's handler and returns at once; no
// command line is built. Any other address, and an invalid one, opens nothing. The result
// is whether the desktop took it.
bool openUrl(const QUrl &url);

} // namespace Shell
