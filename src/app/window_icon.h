// WindowIcon: the window's icon file, decoded on a helper thread while the window is built.
#pragma once

#include <QIcon>
#include <QString>

namespace WindowIcon {

// Starts reading every picture of the icon file at `path` on a helper thread.
void prepare(const QString &path);
// The icon of the file at `path`, with one picture per size the file holds (the deepest
// where a size comes twice); null when the file holds none. Takes the pictures prepare()
// read when it was given the same path, else reads the file now.
QIcon take(const QString &path);

} // namespace WindowIcon
