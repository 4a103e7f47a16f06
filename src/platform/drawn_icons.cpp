// DrawnIcons: the small icons the program paints itself.
#include "platform/drawn_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>

namespace DrawnIcons {

namespace {

QPixmap blank(int side)
{
    // A side of 0 or less becomes 1, because QPainter cannot paint on a null pixmap.
    QPixmap picture(std::max(1, side), std::max(1, side));
    // A new pixmap's pixels are undefined until filled, and the icons cover only part of the
    // square.
    picture.fill(Qt::transparent);
    return picture;
}

// Shared by speaker() and volume(), so that the two speakers match.
const QColor SpeakerColour(90, 110, 160);

// A speaker's box and cone in a square of `side`, without its sound waves.
QPainterPath speakerBody(double side)
{
    // The outline is symmetrical about the middle height: with a side of 100 the box spans 38 to
    // 62 and the cone opens to 18 to 82 at x = 55. The points scale with `side`, so a caller may
    // enlarge and shift the shape, as volume() does.
    QPainterPath body;
    body.moveTo(0.15 * side, 0.38 * side);
    body.lineTo(0.32 * side, 0.38 * side);
    body.lineTo(0.55 * side, 0.18 * side);
    body.lineTo(0.55 * side, 0.82 * side);
    body.lineTo(0.32 * side, 0.62 * side);
    body.lineTo(0.15 * side, 0.62 * side);
    body.closeSubpath();
    return body;
}

} // namespace

QPixmap tick(int side)
{
    QPixmap picture = blank(side);
    QPainter paint(&picture);
    paint.setRenderHint(QPainter::Antialiasing);
    paint.setPen(QPen(QColor(46, 160, 67), side / 6.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    paint.drawPolyline(QPolygonF({QPointF(side * 0.16, side * 0.52), QPointF(side * 0.4, side * 0.78),
                                  QPointF(side * 0.86, side * 0.22)}));
    return picture;
}

QPixmap rewrite(int side)
{
    QPixmap picture = blank(side);
    QPainter paint(&picture);
    paint.setRenderHint(QPainter::Antialiasing);
    const QColor blue(47, 128, 237);
    // The stroke is an eighth of the side but never under 1.5 pixels, which holds for sides up to
    // 12; a side of 16 gives 2.
    paint.setPen(QPen(blue, std::max(1.5, side / 8.0), Qt::SolidLine, Qt::RoundCap));
    // Three quarters of a ring from its top round the left to its right side, where the
    // head points up, the way the ring turns.
    paint.drawArc(QRectF(side * 0.18, side * 0.2, side * 0.6, side * 0.6), 90 * 16, 270 * 16);
    // The head is filled without an outline, which would widen it by the thick pen of the ring.
    paint.setPen(Qt::NoPen);
    paint.setBrush(blue);
    // The head is centred on x = 0.78, the ring's right edge (0.18 + 0.6). Its base at 0.52 lies
    // just below the arc's end at 0.5, so it covers the round cap there. Moving the ring means
    // moving these points too.
    paint.drawPolygon(QPolygonF({QPointF(side * 0.6, side * 0.52), QPointF(side * 0.96, side * 0.52),
                                 QPointF(side * 0.78, side * 0.26)}));
    return picture;
}

QPixmap magnifier(int side)
{
    QPixmap picture = blank(side);
    QPainter paint(&picture);
    paint.setRenderHint(QPainter::Antialiasing);
    paint.setPen(QPen(QColor(70, 90, 120), side / 9.0, Qt::SolidLine, Qt::RoundCap));
    paint.drawEllipse(QRectF(side * 0.12, side * 0.12, side * 0.5, side * 0.5));
    // The lens has its centre at 0.37 and a radius of 0.25, so its rim crosses the diagonal at
    // about 0.547. The handle starts at 0.56, near enough for its round cap to join the rim.
    paint.drawLine(QPointF(side * 0.56, side * 0.56), QPointF(side * 0.88, side * 0.88));
    return picture;
}

QPixmap speaker(int size)
{
    QPixmap picture = blank(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Measured from the picture, not from `size`, so it is at least 1 like the canvas.
    const double s = picture.width();
    painter.fillPath(speakerBody(s), SpeakerColour);
    painter.setPen(QPen(SpeakerColour, std::max(1.0, s / 14)));
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock: from -60
    // degrees over 120 gives one wave bulging right, level with the cone's middle.
    painter.drawArc(QRectF(0.45 * s, 0.3 * s, 0.3 * s, 0.4 * s), -60 * 16, 120 * 16);
    return picture;
}

QPixmap volume(QSize size)
{
    QPixmap picture(std::max(1, size.width()), std::max(1, size.height()));
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = picture.width();
    const double h = picture.height();
    const QColor blue(47, 128, 237);
    const QColor grey(190, 198, 210);
    // The speaker's body in the square at the left, a little larger than on its own.
    painter.fillPath(speakerBody(1.3 * h).translated(-0.15 * h, -0.15 * h), SpeakerColour);
    // The ramp: a wedge rising to the right, its lit part up to the knob.
    const double left = 0.75 * h;
    const double right = w - 0.1 * h;
    const double bottom = 0.88 * h;
    QPainterPath ramp;
    ramp.moveTo(left, bottom);
    ramp.lineTo(right, bottom);
    ramp.lineTo(right, 0.12 * h);
    ramp.closeSubpath();
    painter.fillPath(ramp, grey);
    // For a picture of 100 by 20 the ramp runs from 15 to 98 and the knob stands at 15 + 83 * 2 /
    // 3, about 70.3.
    const double knob = left + (right - left) * 2 / 3;
    QPainterPath lit;
    // A full-height rectangle that ends at the knob: its intersection with the wedge keeps the
    // slope and cuts it off upright. The blue goes over the grey, so the grey must be painted
    // first.
    lit.addRect(QRectF(left, 0, knob - left, h));
    painter.fillPath(ramp.intersected(lit), blue);
    painter.setPen(QPen(QColor(28, 79, 156), std::max(1.0, h / 8), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(knob, 0.06 * h), QPointF(knob, 0.94 * h));
    return picture;
}

QPixmap menu(int size)
{
    QPixmap picture = blank(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = picture.width();
    QPainterPath arrow;
    arrow.moveTo(0.25 * s, 0.4 * s);
    arrow.lineTo(0.75 * s, 0.4 * s);
    arrow.lineTo(0.5 * s, 0.68 * s);
    arrow.closeSubpath();
    painter.fillPath(arrow, QColor(110, 110, 130));
    return picture;
}

QPixmap note(int size)
{
    QPixmap picture = blank(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = picture.width();
    QPainterPath page;
    page.moveTo(0.2 * s, 0.1 * s);
    page.lineTo(0.62 * s, 0.1 * s);
    // The corner is cut at 45 degrees, 0.2 of the side each way.
    page.lineTo(0.82 * s, 0.3 * s);
    page.lineTo(0.82 * s, 0.9 * s);
    page.lineTo(0.2 * s, 0.9 * s);
    page.closeSubpath();
    painter.fillPath(page, QColor(255, 236, 150));
    painter.setPen(QPen(QColor(170, 120, 30), std::max(1.0, s / 14)));
    // The outline follows the fill so that the fill does not cover its inner half. The painter has
    // no brush yet, so drawPath() leaves the yellow as it is.
    painter.drawPath(page);
    for (double y : {0.42, 0.58, 0.74})
        painter.drawLine(QPointF(0.32 * s, y * s), QPointF(0.7 * s, y * s));
    return picture;
}

QPixmap keyMark(int size)
{
    QPixmap picture = blank(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = picture.width();
    // From a size of 10 up, half the staff's width is 0.05 of the side, so its right edge lies at
    // 0.25 + 0.05 = 0.3, where the flag begins. A change of this width opens a gap or an overlap
    // there.
    painter.setPen(QPen(QColor(90, 60, 40), std::max(1.0, s / 10)));
    painter.drawLine(QPointF(0.25 * s, 0.1 * s), QPointF(0.25 * s, 0.92 * s));
    QPainterPath flag;
    flag.moveTo(0.3 * s, 0.12 * s);
    flag.lineTo(0.85 * s, 0.3 * s);
    flag.lineTo(0.3 * s, 0.5 * s);
    flag.closeSubpath();
    painter.fillPath(flag, QColor(215, 40, 40));
    return picture;
}

QPixmap hint(int side)
{
    QPixmap picture = blank(side);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = picture.width();
    painter.setPen(QPen(QColor(0xB0, 0x80, 0x10), std::max(1.0, s / 16)));
    painter.setBrush(QColor(0xFF, 0xD2, 0x3C));
    painter.drawEllipse(QRectF(s * 0.2, s * 0.05, s * 0.6, s * 0.6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x70, 0x78, 0x88));
    // The base starts at 0.66, just under the bulb's lower edge at 0.65, and is centred on the
    // same middle line.
    painter.drawRect(QRectF(s * 0.36, s * 0.66, s * 0.28, s * 0.26));
    return picture;
}

QPixmap balloon(int width, int height)
{
    QPixmap picture(std::max(1, width), std::max(1, height));
    picture.fill(Qt::transparent);
    QPainter paint(&picture);
    paint.setRenderHint(QPainter::Antialiasing);
    const double w = width, h = height;
    paint.setPen(QPen(QColor(120, 120, 120), 1));
    // The string comes before the balloon, which then covers its upper end in pictures under 25
    // pixels high, where 1 + 0.68 * h reaches below 0.72 * h.
    paint.drawLine(QPointF(w * 0.5, h * 0.72), QPointF(w * 0.42, h - 1));
    paint.setPen(QPen(QColor(170, 30, 40), 1));
    paint.setBrush(QColor(230, 60, 60));
    paint.drawEllipse(QRectF(w * 0.1, 1, w * 0.8, h * 0.68));
    paint.setPen(Qt::NoPen);
    // Partly transparent, so the highlight is a paler red and not a white spot.
    paint.setBrush(QColor(255, 255, 255, 150));
    paint.drawEllipse(QRectF(w * 0.28, h * 0.1, w * 0.2, h * 0.16));
    return picture;
}

QPixmap windowButton(QSize size, WindowGlyph glyph, const QColor &background)
{
    QPixmap picture(size.expandedTo(QSize(1, 1)));
    // The fill sets the pixels and blends with nothing: a translucent background stays translucent
    // in the picture.
    picture.fill(background);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, std::max(1.0, picture.height() / 14.0)));
    const double h = picture.height();
    // A button 28 pixels high gets a glyph of about 10 pixels; under about 11 pixels of height the
    // minimum of 4 applies.
    const double s = std::max(4.0, h * 0.36); // glyph size
    const QPointF c(picture.width() / 2.0, h / 2.0);
    const QRectF box(c.x() - s / 2, c.y() - s / 2, s, s);
    switch (glyph) {
    case WindowGlyph::Close:
        p.drawLine(box.topLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomLeft());
        break;
    case WindowGlyph::Maximise:
        p.drawRect(box);
        break;
    case WindowGlyph::Restore: {
        // The windows are shifted by a quarter of the glyph: with s = 12 the front one is a square
        // of 9 at the lower left, and the back one stands 3 further right and up.
        const double d = s / 4;
        p.drawRect(box.adjusted(0, d, -d, 0));
        // Only the visible edges of the back window are traced, from the front one's top edge
        // round to its right edge. The path stays open, and a full rectangle would show its lines
        // through the front window.
        QPainterPath back;
        back.moveTo(box.left() + d, box.top() + d);
        back.lineTo(box.left() + d, box.top());
        back.lineTo(box.right(), box.top());
        back.lineTo(box.right(), box.bottom() - d);
        back.lineTo(box.right() - d, box.bottom() - d);
        p.drawPath(back);
        break;
    }
    case WindowGlyph::Minimise:
        p.drawLine(QPointF(box.left(), box.bottom()), box.bottomRight());
        break;
    }
    return picture;
}

ButtonPictures windowButtonOnBand(QSize size, WindowGlyph glyph)
{
    const bool close = glyph == WindowGlyph::Close;
    // An alpha of 60 in 255 tints the band and lets it show through; the red of a close button is
    // opaque.
    const QColor hover = close ? QColor(232, 17, 35) : QColor(255, 255, 255, 60);
    const QColor pressed = close ? QColor(232, 17, 35).darker(120) : QColor(0, 0, 0, 60);
    // The order must be that of the fields of ButtonPictures: normal, hover, pressed.
    return {windowButton(size, glyph, Qt::transparent), windowButton(size, glyph, hover),
            windowButton(size, glyph, pressed)};
}

ButtonPictures playerButton(QSize size, bool pause)
{
    const auto draw = [size, pause](const QColor &disc) {
        QPixmap picture(size.expandedTo(QSize(1, 1)));
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        // Two pixels less than the shorter side leave one free on each side for the outline: 40 by
        // 30 gives a disc of 28.
        const double d = std::min(picture.width(), picture.height()) - 2.0;
        const QPointF c(picture.width() / 2.0, picture.height() / 2.0);
        p.setPen(QPen(disc.darker(130), 1));
        p.setBrush(disc);
        p.drawEllipse(c, d / 2, d / 2);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        const double g = d * 0.36; // the glyph's height
        if (pause) {
            // With g = 10 each bar is 3 wide, and they run from 4 to 1 left and from 1 to 4 right
            // of the centre, a gap of 2.
            const double bar = g * 0.3;
            p.drawRect(QRectF(c.x() - g * 0.4, c.y() - g / 2, bar, g));
            p.drawRect(QRectF(c.x() + g * 0.4 - bar, c.y() - g / 2, bar, g));
        } else {
            // Its weight a little right of the centre, where the eye puts a triangle's middle.
            p.drawPolygon(QPolygonF({QPointF(c.x() - g * 0.35, c.y() - g / 2), QPointF(c.x() + g * 0.5, c.y()),
                                     QPointF(c.x() - g * 0.35, c.y() + g / 2)}));
        }
        return picture;
    };
    const QColor blue(0x2F, 0x6D, 0xB5);
    return {draw(blue), draw(blue.lighter(118)), draw(blue.darker(120))};
}

} // namespace DrawnIcons
