// Shell: the desktop's "open" of an address (the default web browser for a web address).
#pragma once

class QString;
class QUrl;

namespace Shell {

// Hands a web address (http or https) to the desktop's handler and returns at once; no
// command line is built. Any other address, and an invalid one, opens nothing. The result
// is whether the desktop took it.
bool openUrl(const QUrl &url);

// Hands an existing file of the program folder (given by its absolute path) to the
// desktop's handler for its type. A missing file, or one outside the program folder,
// opens nothing; the result is whether the desktop took it.
bool openProgramFile(const QString &path);

} // namespace Shell
