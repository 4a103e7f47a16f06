// Twips and pixels: the one rule between the layout's lengths in twips and the screen's
// pixels, for every window. A twip is 1/1440 inch, so at `dpi` logical pixels per inch a
// pixel is 1440 / dpi twips (15 at 96 dots per inch).
#pragma once

#include <QRect>
#include <QRectF>

namespace Twips {

// Twips in one pixel; a resolution that is not positive counts as 96 dots per inch.
double perPixel(int dpi);

// Pixels of a length in twips, rounded to the nearest pixel.
int pixels(double twips, int dpi);
// The same for a rectangle, each of left, top, width and height on its own.
QRect pixels(const QRectF &twips, int dpi);

// Twips of a length in pixels.
double fromPixels(double pixels, int dpi);

// A rectangle with each of its left, top, width and height times `r` (a design rectangle
// at the resolution scale).
QRectF times(const QRectF &twips, double r);

} // namespace Twips
