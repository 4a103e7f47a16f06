// Setting a widget's palette only when it changes anything.
#pragma once

#include <QPalette>
#include <QWidget>

namespace PaletteChange {

// Sets `palette` unless the widget has it already, with the same roles set: an equal
// palette set again is still resolved against the parent's and sent to the widget, which
// thousands of rows would pay at every lesson opening.
inline void set(QWidget &widget, const QPalette &palette)
{
    const QPalette &current = widget.palette();
    if (current == palette && current.resolveMask() == palette.resolveMask())
        return;
    widget.setPalette(palette);
}

} // namespace PaletteChange
