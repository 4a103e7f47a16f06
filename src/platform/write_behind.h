// WriteBehind: the synced end of the file replacements made within an opening.
//
// An opening (the start-up, a lesson opening) saves the lesson and its study list several
// times as it shows the first sentence; most of each save's time is the wait for the disk.
// Within an opening a file that is replaced is written and flushed at once, so a write
// that fails is told to its caller as before, and its sync to the disk and rename over the
// old file are done here, on a helper thread, in the order they were handed over, while
// the opening goes on. The outermost opening waits for them at its end, and a folder is
// listed from disk only when none are pending: after an opening the disk holds every
// file as if each had been written at once.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QSaveFile;

namespace WriteBehind {

// Starts the helper thread, if it is not running: a thread start waits while the system
// loader is busy, so the start-up starts it before it loads the media library.
void start();

// Whether a write to `path` is handed over now: within an opening on this thread, when
// the file is there to be replaced (a new file is made at once, so that every lookup of
// the folder finds it).
bool wanted(const QString &path);

// Hands over a file opened and written whole; the helper commits it.
void commitLater(std::unique_ptr<QSaveFile> file);

// Waits until every commit handed over has finished. A commit that failed is told to the
// failure report, on the thread that settles.
void settle();

// Told of each commit that failed: the file's path and the system's reason.
void setFailureReport(std::function<void(const QString &path, const QString &error)> report);

// Keeps the helper from starting its next commit while `held` (tests: what the disk holds
// while a commit waits, a file changed under it).
void holdForTest(bool held);

} // namespace WriteBehind
