// DrawnIcons: the small icons the program paints itself.
#include "platform/drawn_icons.h"

#include <QPainter>
#include <QPolygonF>

namespace DrawnIcons {

namespace {

QPixmap blank(int side)
{
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    return picture;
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

QPixmap magnifier(int side)
{
    QPixmap picture = blank(side);
    QPainter paint(&picture);
    paint.setRenderHint(QPainter::Antialiasing);
    paint.setPen(QPen(QColor(70, 90, 120), side / 9.0, Qt::SolidLine, Qt::RoundCap));
    paint.drawEllipse(QRectF(side * 0.12, side * 0.12, side * 0.5, side * 0.5));
    paint.drawLine(QPointF(side * 0.56, side * 0.56), QPointF(side * 0.88, side * 0.88));
    return picture;
}

} // namespace DrawnIcons
