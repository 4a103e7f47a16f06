// ViewFonts: the background colour shared by the study panels.
#include "window/view_fonts.h"

#include "app/form1.h"
#include "fulltext/form32.h"

namespace {

void setBackground(QWidget &widget, const QColor &colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace

void ViewFonts::dml()
{
    // The badge window, the panels and badges take the background of AllWordTextPicture;
    // the typing boxes and the shapes take it from AllWordTextPictureBackColor when built.
    const QColor colour = ViewFonts::colour(AllWordTextPictureBackColor);
    setBackground(m_main.form32(), colour);
    static const int panels[] = {3, 6, 11, 24, 35, 37, 38, 42, 61, 62, 64, 65, 67, 78, 83};
    for (const int i : panels)
        setBackground(m_main.Picture7(i), colour);
    // These take the fill colour of ModeShape(10), which is the same background.
    static const int filled[] = {27, 47, 48, 55, 71, 72};
    for (const int i : filled)
        setBackground(m_main.Picture7(i), colour);
}

void ViewFonts::setPanelBackground(int index, qint64 value)
{
    setBackground(m_main.Picture7(index), colour(value));
}

qint64 ViewFonts::panelBackground(int index) const
{
    const QColor c = m_main.Picture7(index).palette().color(QPalette::Window);
    return c.red() + 256 * c.green() + 65536 * qint64(c.blue());
}
