// The demo's video lesson as a real X server shows it: the scene colour each sentence's
// frames are painted in, and how much of a place on a screenshot shows a colour.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdlib>

namespace VideoScreen {

// The scene colour of sentence n (from 1) of a demo video lesson (the demo builder's).
inline QColor sceneColour(int n)
{
    static const QColor colours[] = {QColor(0xC0392B), QColor(0x2980B9), QColor(0x27AE60), QColor(0xD35400),
                                     QColor(0x8E44AD), QColor(0x16A085), QColor(0xB7950B), QColor(0x2C3E90)};
    return colours[(n - 1) % 8];
}

inline bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Share of the pixels of `area` (in the program's own coordinates; the shot is in the
// screen's pixels, more of them under Qt's scaling) that `counts`.
template<typename Counts>
double shareWhere(const QImage &screen, const QRect &area, Counts counts)
{
    int hits = 0, all = 0;
    const qreal ratio = screen.devicePixelRatio();
    const QRect native(QPoint(qRound(area.left() * ratio), qRound(area.top() * ratio)),
                       QSize(qRound(area.width() * ratio), qRound(area.height() * ratio)));
    const QRect inside = native.intersected(screen.rect());
    for (int y = inside.top(); y <= inside.bottom(); y += 2)
        for (int x = inside.left(); x <= inside.right(); x += 2) {
            ++all;
            hits += counts(screen.pixelColor(x, y));
        }
    return all ? double(hits) / all : 0.0;
}

// Share of the pixels of `area` within `tolerance` of `colour`.
inline double share(const QImage &screen, const QRect &area, QColor colour, int tolerance)
{
    return shareWhere(screen, area, [&](const QColor &pixel) { return near(pixel, colour, tolerance); });
}

// Share of the pixels of `area` in any scene's colour: the picture shows the film, whichever
// sentence plays.
inline double sceneShare(const QImage &screen, const QRect &area)
{
    return shareWhere(screen, area, [](const QColor &pixel) {
        for (int n = 1; n <= 8; ++n)
            if (near(pixel, sceneColour(n), 24))
                return true;
        return false;
    });
}

} // namespace VideoScreen
