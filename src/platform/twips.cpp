// Twips and pixels at a screen resolution.
#include "platform/twips.h"

#include <cmath>

namespace Twips {

double perPixel(int dpi)
{
    return 1440.0 / (dpi > 0 ? dpi : 96);
}

int pixels(double twips, int dpi)
{
    // lround takes halves away from zero: at 96 dpi 22.5 twips give 2 pixels and -22.5 give -2.
    return int(std::lround(twips / perPixel(dpi)));
}

QRect pixels(const QRectF &twips, int dpi)
{
    // Left 7 and width 7 at 96 dpi both give 0, though the right edge, 14, alone rounds to 1.
    return QRect(pixels(twips.left(), dpi), pixels(twips.top(), dpi), pixels(twips.width(), dpi),
                 pixels(twips.height(), dpi));
}

double fromPixels(double pixels, int dpi)
{
    return pixels * perPixel(dpi);
}

QRectF times(const QRectF &twips, double r)
{
    return QRectF(twips.left() * r, twips.top() * r, twips.width() * r, twips.height() * r);
}

} // namespace Twips
