// The painted cells of the score windows.
#include "scores/score_bar_delegate.h"

#include "scores/score_table_model.h"

#include <QPainter>

namespace {

// These values carry no alpha byte. QColor built from a QRgb ignores alpha, so they still paint
// opaque.
constexpr QRgb BarColour = 0x3399FF;
constexpr QRgb GridColour = 0xE6E6E6;
constexpr QRgb MarkerColour = 0x2F6DB5;
constexpr int Margin = 4;        // pixels left free at the cell's right for the value
constexpr int ValueRoom = 30;    // room for "100" after a full bar

} // namespace

ScoreBarDelegate::ScoreBarDelegate(int barColumn, QObject *parent)
    : QStyledItemDelegate(parent), m_barColumn(barColumn)
{
}

int ScoreBarDelegate::barWidth(int score, int width)
{
    // A score of -1, which the models give for no attempt, ends here as no bar.
    if (score <= 0 || width <= 0)
        return 0;
    // The product is taken in 64 bits so a wide cell can't overflow it, and the score is capped at
    // 100. In 200 pixels, 85 gives 170 and 150 gives 200.
    return int(qint64(width) * qMin(score, 100) / 100);
}

void ScoreBarDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.column() != m_barColumn) {
        QStyleOptionViewItem opt(option);
        const bool current = index.column() == 0 && index.data(ScoreTable::CurrentRole).toBool();
        if (current) {
            opt.font.setBold(true);
            // The title moves 14 pixels right to leave room for the triangle, which spans 4 to 12
            // pixels from the cell's left edge. Only the copied option is changed; the triangle is
            // measured from the original rectangle.
            opt.rect.adjust(14, 0, 0, 0);
        }
        // The base class paints first, so its background can't cover the triangle.
        QStyledItemDelegate::paint(painter, opt, index);
        if (current) {
            // A small triangle before the current lesson's title.
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::NoPen);
            painter->setBrush(QColor(MarkerColour));
            const QRect r = option.rect;
            const int cy = r.center().y();
            const QPointF tip[] = {{r.left() + 4.0, cy - 5.0}, {r.left() + 12.0, double(cy)}, {r.left() + 4.0, cy + 5.0}};
            painter->drawPolygon(tip, 3);
            painter->restore();
        }
        return;
    }

    // The view uses one painter for many cells, so pen and font changes must be undone before
    // returning.
    painter->save();
    const QRect cell = option.rect;
    painter->fillRect(cell, Qt::white);
    // A cell 234 pixels wide leaves 200 for the bar. A full bar then leaves 233 - 200 - 3 = 30
    // pixels for its value, since QRect's right edge is left + width - 1.
    const int area = qMax(0, cell.width() - ValueRoom - Margin);
    painter->setPen(QColor(GridColour));
    // The grid is drawn before the bar, which therefore covers the lines it passes.
    for (int step = 20; step <= 100; step += 20) {
        const int x = cell.left() + area * step / 100;
        painter->drawLine(x, cell.top(), x, cell.bottom());
    }
    const int score = index.data(ScoreTable::BarRole).toInt();
    const QString text = index.data(Qt::DisplayRole).toString();
    const int width = barWidth(score, area);
    const int height = qMax(4, cell.height() * 2 / 3);
    const QRect bar(cell.left(), cell.top() + (cell.height() - height) / 2, width, height);
    if (width > 0)
        painter->fillRect(bar, QColor(BarColour));
    if (!text.isEmpty()) {
        painter->setPen(QColor(0x40, 0x40, 0x40));
        painter->setFont(option.font);
        const QRect room(cell.left() + width + 3, cell.top(), qMax(0, cell.right() - cell.left() - width - 3), cell.height());
        painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    painter->restore();
}
