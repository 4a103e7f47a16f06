// The font and colour copies of the start-up: a size or a name taken from a stored font
// or another font, each a separate assignment of its own.
#pragma once

#include "platform/font_points.h"
#include "window/view_fonts.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <initializer_list>

namespace FontCopy {

// A size that is no size (an unreadable field) leaves the font as it was.
inline void size(QFont &to, double points)
{
    if (points > 0)
        to.setPointSizeF(points);
}

// So does an empty name.
inline void name(QFont &to, const QString &family)
{
    if (!family.isEmpty())
        to.setFamily(family);
}

inline void size(QFont &to, const StoredFont &from) { size(to, from.size); }
inline void name(QFont &to, const StoredFont &from) { name(to, from.name); }
inline void size(QFont &to, const QFont &from) { size(to, from.pointSizeF()); }
inline void name(QFont &to, const QFont &from) { name(to, from.family()); }

// A stored font with the name and size of a font.
inline StoredFont stored(const QFont &font)
{
    return {font.family(), font.pointSizeF()};
}

// A stored font (96-dpi points) at a control's points.
inline StoredFont onControl(const StoredFont &stored, double dpiRatio)
{
    return {stored.name, FontPoints::control(stored.size, dpiRatio)};
}

// A control of a panel that is built by now, found by its name; nullptr while it is not.
inline QWidget *made(const QWidget *panel, const QString &name)
{
    return panel ? panel->findChild<QWidget *>(name) : nullptr;
}

// What a copy takes from its source: the size (times a factor), the name, or both.
enum class Take { Size, Name, Both };

// A control on screen, or the kept font of a control whose panel is not built yet. A
// control that is missing (nullptr, its panel not built yet) takes nothing: its copy is
// passed over, and the panel takes the font when it is built.
class Target
{
public:
    Target(QFont &font) : m_font(&font) {}
    Target(QWidget &widget) : m_widget(&widget) {}
    Target(QWidget *widget) : m_widget(widget), m_missing(!widget) {}

    void take(Take what, const StoredFont &from, double factor) const
    {
        if (m_missing)
            return;
        QFont font = m_font ? *m_font : m_widget->font();
        if (what != Take::Name)
            size(font, from.size * factor);
        if (what != Take::Size)
            name(font, from.name);
        if (m_font)
            *m_font = font;
        else
            m_widget->setFont(font);
    }

private:
    QFont *m_font = nullptr;
    QWidget *m_widget = nullptr;
    bool m_missing = false;
};

struct Copy
{
    Target to;
    Take what;
    StoredFont from; // a copy: a source may be the font of another control
    double factor = 1;
};

// Runs the copies in their order.
inline void copy(std::initializer_list<Copy> copies)
{
    for (const Copy &c : copies)
        c.to.take(c.what, c.from, c.factor);
}

// A stored font on a control: its size, then its name.
inline void apply(QWidget &to, const StoredFont &from)
{
    QFont font = to.font();
    size(font, from);
    name(font, from);
    to.setFont(font);
}

// A stored font, in 96-dpi points, on a control at the screen's scale.
inline void apply(QWidget &to, const StoredFont &from, double dpiRatio)
{
    apply(to, onControl(from, dpiRatio));
}

inline void textColour(QLabel &to, qint64 colour)
{
    QPalette palette = to.palette();
    palette.setColor(QPalette::WindowText, ViewFonts::colour(colour));
    to.setPalette(palette);
}

inline qint64 textColour(const QLabel &label)
{
    const QColor c = label.palette().color(QPalette::WindowText);
    return c.red() + 256 * c.green() + 65536 * qint64(c.blue());
}

// The back colour of a label; `opaque` also fills the label with it (a transparent one
// only holds the colour, for the controls that copy or compare it).
inline void backColour(QLabel &to, qint64 colour, bool opaque)
{
    QPalette palette = to.palette();
    palette.setColor(QPalette::Window, ViewFonts::colour(colour));
    to.setPalette(palette);
    if (opaque)
        to.setAutoFillBackground(true);
}

inline qint64 backColour(const QLabel &label)
{
    const QColor c = label.palette().color(QPalette::Window);
    return c.red() + 256 * c.green() + 65536 * qint64(c.blue());
}

} // namespace FontCopy
