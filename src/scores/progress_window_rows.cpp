// ProgressRows: the painted rows of the list windows.
#include "scores/progress_window_rows.h"

#include "library/tool_window_setup.h"
#include "platform/twips.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {

const QColor LineColour(0xE6, 0xE6, 0xE6);
const QColor BarColour(0xE0, 0xE0, 0xE0);

class RowDelegate : public QStyledItemDelegate
{
public:
    RowDelegate(ToolWinSetup &setup, const QList<ProgressRows::Column> &columns, const ProgressRows &rows)
        : QStyledItemDelegate(const_cast<ProgressRows *>(&rows))
        , m_setup(setup)
        , m_columns(columns)
        , m_rows(rows)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const ProgressRows::Column column = m_columns.value(index.column());
        const QRect cell = option.rect;
        const int margin = m_setup.pixels(column.margin * m_setup.r());
        painter->save();
        painter->fillRect(cell, Qt::white);
        if (index.data(ProgressRows::MarkerRole).toBool()) {
            // The marker: a small arrow at the left edge beside the current lesson.
            const int h = cell.height() / 2;
            const QPoint tip(cell.left() + m_setup.pixels(30) + h, cell.center().y());
            const QPoint arrow[3] = {QPoint(tip.x() - h, tip.y() - h / 2 - 1), QPoint(tip.x() - h, tip.y() + h / 2 + 1), tip};
            painter->setBrush(QColor(0x33, 0x66, 0xCC));
            painter->setPen(Qt::NoPen);
            painter->drawPolygon(arrow, 3);
        }
        const QVariant bar = index.data(ProgressRows::BarRole);
        if (bar.isValid() && bar.toDouble() >= 1) {
            const int width = m_setup.pixels(m_rows.barTwips * m_setup.r() * qMin(bar.toDouble(), 100.0) / 100);
            painter->fillRect(QRect(cell.left() + margin, cell.top() + 1, width, cell.height() - 3), BarColour);
        }
        const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
        if (!picture.isNull())
            painter->drawPixmap(cell.left() + margin, cell.top() + (cell.height() - picture.height()) / 2, picture);
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.isEmpty()) {
            painter->setPen(column.colour);
            painter->setFont(option.font);
            const QRect area = cell.adjusted(margin, 0, 0, 0);
            const int flags = Qt::AlignVCenter | (column.centred ? Qt::AlignHCenter : Qt::AlignLeft);
            painter->drawText(area, flags, option.fontMetrics.elidedText(text, Qt::ElideNone, area.width()));
        }
        painter->setPen(LineColour);
        painter->drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
        if (column.dividerAfter)
            painter->drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
        painter->restore();
    }

private:
    ToolWinSetup &m_setup;
    QList<ProgressRows::Column> m_columns;
    const ProgressRows &m_rows;
};

} // namespace

ProgressRows::ProgressRows(ToolWinSetup &setup, const QList<Column> &columns, double rowTwips, QWidget *parent)
    : QTableView(parent)
    , m_setup(setup)
    , m_columns(columns)
    , m_rowTwips(rowTwips)
    , m_model(new QStandardItemModel(this))
{
    // The model joins the view once filled (finish): thousands of rows go in without the
    // view laying itself out after each one.
    m_model->setColumnCount(int(columns.size()));
    setItemDelegate(new RowDelegate(setup, columns, *this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
    setFont(parent ? parent->font() : font());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::white);
    setPalette(palette);
    // All rows the same height: the view lays out thousands of rows without measuring them.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void ProgressRows::finish(int rows, double topTwips)
{
    const double r = m_setup.r();
    m_topPixels = m_setup.pixels(topTwips * r);
    if (model() != m_model)
        setModel(m_model);
    // The band above the rows is the view's own empty header, so that the rows start
    // below the window's fixed header; the window's header covers it.
    m_model->setHorizontalHeaderLabels(QStringList(m_model->columnCount(), QString()));
    horizontalHeader()->setFixedHeight(m_topPixels);
    horizontalHeader()->setVisible(m_topPixels > 0);
    // The design pitch, whatever the font: the header would otherwise raise every row to
    // its font's minimum section size, and the rows would no longer meet the scroll bar's
    // steps.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(m_setup.pixels(m_rowTwips * r));
    for (int c = 0; c < m_columns.size(); ++c)
        setColumnWidth(c, m_setup.pixels(m_columns.at(c).width * r));
    QRectF place = m_setup.twips(this);
    // The pixel rows decide the height, so the last row is never cut by rounding.
    place.setHeight(Twips::fromPixels(double(m_setup.pixels(m_rowTwips * r)) * rows + m_topPixels, m_setup.dpi()));
    m_setup.setTwips(this, place);
}

double ProgressRows::rowTop(int row) const
{
    return Twips::fromPixels(double(m_topPixels) + double(m_setup.pixels(m_rowTwips * m_setup.r())) * row, m_setup.dpi());
}

bool ProgressRows::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && tipAt) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.isValid()) {
            const double margin = m_columns.value(index.column()).margin * m_setup.r();
            const double offset = Twips::fromPixels(help->pos().x() - visualRect(index).left(), m_setup.dpi()) - margin;
            const QString tip = tipAt(index, offset);
            if (!tip.isEmpty()) {
                QToolTip::showText(help->globalPos(), tip, viewport());
                return true;
            }
        }
        QToolTip::hideText();
        return true;
    }
    return QTableView::viewportEvent(event);
}
