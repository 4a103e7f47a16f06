// LinkLook: the links' colour, underline and pointer.
#include "window/link_look.h"

#include <QFont>
#include <QLabel>
#include <QPalette>

void LinkLook::apply(QLabel &label)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Colour);
    label.setPalette(palette);
    QFont underlined;
    // Without WA_SetFont, label.font() holds inherited values, and setting them back would pin
    // family and size; the default QFont carries only the underline.
    if (label.testAttribute(Qt::WA_SetFont))
        underlined = label.font();
    underlined.setUnderline(true);
    label.setFont(underlined);
    label.setCursor(Qt::PointingHandCursor);
}
