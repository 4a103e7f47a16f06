// ScoreBarDelegate: paints the score windows' cells: a bar per score in the bar columns
// (RGB 3399FF, its value at its end, a grid at 20, 40, 60, 80 and 100), and the marker
// before the current lesson's title.
#pragma once

#include <QStyledItemDelegate>

class ScoreBarDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // `barColumn` is the column whose cells are bars.
    ScoreBarDelegate(int barColumn, QObject *parent = nullptr);
    void setBarColumn(int column) { m_barColumn = column; }

    // The bar's width in a cell `width` pixels wide for a score (100 fills it, 0 none).
    static int barWidth(int score, int width);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int m_barColumn;
};
