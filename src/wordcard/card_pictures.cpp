// CardPictures: the word card's speaker and menu icons.
#include "wordcard/card_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace CardPictures {

namespace {

// Draws the card's two icons on a transparent square, with corners given as fractions of its side
// so that the shapes scale with the size asked for. A size below 1 becomes 1, since a painter
// cannot work on an empty pixmap.
QPixmap blank(int size)
{
    QPixmap picture(std::max(1, size), std::max(1, size));
    picture.fill(Qt::transparent);
    return picture;
}

} // namespace

QPixmap speaker(int size)
{
    QPixmap picture = blank(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = picture.width();
    QPainterPath body;
    body.moveTo(0.15 * s, 0.38 * s);
    body.lineTo(0.32 * s, 0.38 * s);
    body.lineTo(0.55 * s, 0.18 * s);
    body.lineTo(0.55 * s, 0.82 * s);
    body.lineTo(0.32 * s, 0.62 * s);
    body.lineTo(0.15 * s, 0.62 * s);
    body.closeSubpath();
    painter.fillPath(body, QColor(90, 110, 160));
    // The line is a fourteenth of the side, 2 pixels at 28, but never thinner than 1.
    painter.setPen(QPen(QColor(90, 110, 160), std::max(1.0, s / 14)));
    // Qt counts angles in sixteenths of a degree: from -60 through 120 degrees, a bow open towards
    // the speaker.
    painter.drawArc(QRectF(0.45 * s, 0.3 * s, 0.3 * s, 0.4 * s), -60 * 16, 120 * 16);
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

} // namespace CardPictures
