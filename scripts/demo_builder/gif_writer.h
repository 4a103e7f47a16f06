// A small GIF89a encoder: Qt reads GIF but cannot write it.
#pragma once

#include <QByteArray>

class QImage;

namespace GifWriter {

// One-frame GIF89a of the image. The palette holds the image's own colours when there are
// few enough, else the nearest colours of a 6x6x6 cube; pixels with alpha below 128 become
// the transparent colour. The pixel data is LZW-coded without compressing (a clear code
// before the code table would widen), which every decoder reads.
QByteArray encode(const QImage &image);

} // namespace GifWriter
