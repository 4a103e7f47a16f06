// Font sizes at the screen's resolution. Sizes are designed, stored in the settings file
// and shown in the font dialogs as points at 96 dots per inch; a control holds them times
// the resolution scale (DpiRatio), so text keeps its size against the twips layout. A size
// copied from one control to another is already scaled and is not multiplied again.
#pragma once

#include <QFont>
#include <QString>

namespace FontPoints {

// The size to set on a control for a design (or stored) size in 96-dpi points.
inline double control(double points96, double dpiRatio)
{
    return points96 * (dpiRatio > 0 ? dpiRatio : 1);
}

// The 96-dpi size to store or show for a control's size: the inverse of control(), so a
// size read, scaled and stored again keeps its bytes.
inline double stored(double controlPoints, double dpiRatio)
{
    return controlPoints / (dpiRatio > 0 ? dpiRatio : 1);
}

// A font of `family` at a design size in 96-dpi points, for a control at the screen's scale.
inline QFont font(const QString &family, double points96, double dpiRatio, bool bold = false)
{
    QFont font(family);
    font.setPointSizeF(control(points96, dpiRatio));
    font.setBold(bold);
    return font;
}

} // namespace FontPoints
