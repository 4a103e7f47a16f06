// ProgressRows: the rows of a list window as one table view: text cells, painted bars,
// pictures and a marker beside the current lesson, separator lines between the rows.
// Screen readers read its cells; its height is that of all rows, and the window's own
// scroll bar moves it inside the viewport.
#pragma once

#include <QColor>
#include <QStandardItemModel>
#include <QTableView>

#include <functional>

class ToolWinSetup;

class ProgressRows : public QTableView
{
public:
    // Data roles of the cells beside the text.
    enum Role {
        BarRole = Qt::UserRole + 1, // the bar's percent (0 to 100); no bar below 1
        MarkerRole,                 // true on the current lesson's title cell
    };

    // Columns by their design widths in twips, each with the left margin of its content.
    struct Column
    {
        double width = 0;
        double margin = 0;
        bool centred = false;
        bool dividerAfter = false; // a grey line down its right edge
        QColor colour = Qt::black; // of its texts
    };

    ProgressRows(ToolWinSetup &setup, const QList<Column> &columns, double rowTwips, QWidget *parent);

    // The rows' items; the view shows them from finish() on.
    QStandardItemModel &rowModel() { return *m_model; }
    // The rows filled: the view's design height becomes that of all rows below a band of
    // `topTwips` that the window's fixed header covers.
    void finish(int rows, double topTwips);
    // The top of row `row` in the view, twips.
    double rowTop(int row) const;
    double rowTwips() const { return m_rowTwips; }
    // The width of a bar at 100 percent, twips.
    double barTwips = 5260;

    // Tip of a cell for a pointer `offset` twips into its content (after its margin).
    std::function<QString(const QModelIndex &, double offset)> tipAt;

protected:
    bool viewportEvent(QEvent *event) override;

private:
    ToolWinSetup &m_setup;
    QList<Column> m_columns;
    double m_rowTwips;
    int m_topPixels = 0;
    QStandardItemModel *m_model;
};
