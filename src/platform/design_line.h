// DesignLine: where a one-line label sized to its text stands so that its text keeps the
// vertical middle the design font gave it. The layouts were made for "新宋体", whose line is
// one em high (20 twips a point); the fonts that stand in for it have taller lines, and a
// label placed by its design top would carry its text lower by half the difference.
#pragma once

#include <cmath>

namespace DesignLine {

// Twips of the design font's line for a font of `points` (at the layout's scale).
inline double twips(double points)
{
    return points * 20;
}

// The top, in pixels, of a label `height` pixels high whose design top and design line
// are `designTop` and `designLine` pixels: the label's middle on the design line's.
inline int top(double designTop, double designLine, int height)
{
    return int(std::lround(designTop + (designLine - height) / 2.0));
}

} // namespace DesignLine
