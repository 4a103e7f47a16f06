// CardGeometry: edges of the card's controls in card pixels, and the card's lengths.
#pragma once

#include <QLabel>
#include <QWidget>

namespace CardGeometry {

inline int right(const QWidget &w) { return w.x() + w.width(); }
inline int bottom(const QWidget &w) { return w.y() + w.height(); }
inline void setLeft(QWidget &w, int left) { w.move(left, w.y()); }
inline void setTop(QWidget &w, int top) { w.move(w.x(), top); }
inline void setWidth(QWidget &w, int width) { w.resize(std::max(0, width), w.height()); }
inline void setHeight(QWidget &w, int height) { w.resize(w.width(), std::max(0, height)); }
// An auto-sized label takes its caption's size.
inline void fit(QLabel &label) { label.adjustSize(); }
inline void setCaption(QLabel &label, const QString &caption)
{
    label.setText(caption);
    label.adjustSize();
}
inline void setFontSize(QWidget &w, double points)
{
    if (points <= 0)
        return;
    QFont font = w.font();
    font.setPointSizeF(points);
    w.setFont(font);
    if (auto *label = qobject_cast<QLabel *>(&w))
        label->adjustSize();
}

// The controls of phrase part k (0, 1, 2): its word, phonetic and meaning labels and the
// separator rule above it (Label1 indexes), its speaker and star picture (IconImage).
struct PartRow
{
    int word, phonetic, meaning, rule, speaker, star;
};
inline constexpr PartRow Parts[3] = {
    {153, 156, 157, 239, 34, 61},
    {158, 159, 160, 262, 35, 62},
    {161, 162, 163, 263, 36, 63},
};

} // namespace CardGeometry
