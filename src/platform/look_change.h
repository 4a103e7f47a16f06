// Setting a widget's palette or font only when it changes anything.
#pragma once

#include <QFont>
#include <QPalette>
#include <QWidget>

namespace LookChange {

// Each sets the value unless the widget has it already, with the same attributes set: an
// equal palette or font set again is still resolved against the parent's and sent to the
// widget, which thousands of rows would pay at every lesson opening.
inline void setPalette(QWidget &widget, const QPalette &palette)
{
    const QPalette &current = widget.palette();
    if (current == palette && current.resolveMask() == palette.resolveMask())
        return;
    widget.setPalette(palette);
}

inline void setFont(QWidget &widget, const QFont &font)
{
    const QFont &current = widget.font();
    if (current == font && current.resolveMask() == font.resolveMask())
        return;
    widget.setFont(font);
}

} // namespace LookChange
