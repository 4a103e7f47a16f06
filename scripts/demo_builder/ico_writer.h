// A Windows icon file holding several sizes of one picture (Qt's own writer keeps one).
#pragma once

#include <QByteArray>
#include <QList>

class QImage;

namespace IcoWriter {

// An ICO file with one PNG-compressed entry per image (each at most 256 x 256 pixels).
QByteArray encode(const QList<QImage> &images);

} // namespace IcoWriter
