// The fonts and caption widths of the tool windows' controls.
#include "reference/tool_window_fonts.h"

#include <QAbstractButton>
#include <QWidget>

namespace ToolWindowFonts {

void ownFonts(QWidget &window)
{
    for (QWidget *control : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!control->testAttribute(Qt::WA_SetFont))
            control->setFont(window.font());
}

void fitCaption(QAbstractButton &button)
{
    const int needed = button.sizeHint().width();
    if (button.width() < needed)
        button.resize(needed, button.height());
}

} // namespace ToolWindowFonts
