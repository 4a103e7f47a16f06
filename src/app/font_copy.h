// The font and colour copies of the start-up: a size or a name taken from a stored font
// or another font, as separate FontSize and FontName assignments do.
#pragma once

#include "window/view_fonts.h"

#include <QFont>
#include <QLabel>
#include <QPalette>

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

// What a copy takes from its source: the size (times a factor), the name, or both.
enum class Take { Size, Name, Both };

// A template font of a panel not built yet, or a label of the main window.
class Target
{
public:
    Target(QFont &font) : m_font(&font) {}
    Target(QLabel &label) : m_label(&label) {}

    void take(Take what, const StoredFont &from, double factor) const
    {
        QFont font = m_font ? *m_font : m_label->font();
        if (what != Take::Name)
            size(font, from.size * factor);
        if (what != Take::Size)
            name(font, from.name);
        if (m_font)
            *m_font = font;
        else
            m_label->setFont(font);
    }

private:
    QFont *m_font = nullptr;
    QLabel *m_label = nullptr;
};

struct Copy
{
    Target to;
    Take what;
    const StoredFont &from;
    double factor = 1;
};

// Runs the copies in their order.
inline void copy(std::initializer_list<Copy> copies)
{
    for (const Copy &c : copies)
        c.to.take(c.what, c.from, c.factor);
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

} // namespace FontCopy
