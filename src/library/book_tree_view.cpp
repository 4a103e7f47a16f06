// The book tree view: items follow the model's nodes, icons drawn here.
#include "library/book_tree_view.h"

#include "library/book_tree_model.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyledItemDelegate>

#include <cmath>

// Gives every row one height when a height is set.
class BookItemHeightDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    int height = 0;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (height > 0)
            size.setHeight(height);
        return size;
    }
};

namespace {

constexpr int NodeRole = Qt::UserRole + 1;

// The three pictures, drawn on a 16 by 16 grid.
void paintPicture(QPainter &p, int image)
{
    p.setRenderHint(QPainter::Antialiasing);
    switch (image) {
    case BookTreeModel::ImageBook: {
        // A closed book: cover, darker spine, white page edge.
        p.setPen(QPen(QColor(0x1f, 0x4e, 0x8c), 1));
        p.setBrush(QColor(0x3a, 0x78, 0xc8));
        p.drawRoundedRect(QRectF(3.5, 1.5, 10, 13), 1, 1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1f, 0x4e, 0x8c));
        p.drawRect(QRectF(3.5, 1.5, 2, 13));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 12, 6.5, 1.5));
        p.setBrush(QColor(0xff, 0xff, 0xff, 0xb0));
        p.drawRect(QRectF(7.5, 4, 4.5, 1.5));
        break;
    }
    case BookTreeModel::ImageLesson: {
        // A page with a folded corner and lines of text.
        QPainterPath page;
        page.moveTo(3.5, 1.5);
        page.lineTo(10, 1.5);
        page.lineTo(12.5, 4);
        page.lineTo(12.5, 14.5);
        page.lineTo(3.5, 14.5);
        page.closeSubpath();
        p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
        p.setBrush(Qt::white);
        p.drawPath(page);
        p.drawLine(QPointF(10, 1.5), QPointF(10, 4));
        p.drawLine(QPointF(10, 4), QPointF(12.5, 4));
        p.setPen(QPen(QColor(0x3a, 0x78, 0xc8), 1));
        for (double y : {6.5, 8.5, 10.5, 12.5})
            p.drawLine(QPointF(5.5, y), QPointF(10.5, y));
        break;
    }
    default: {
        // A folder.
        p.setPen(QPen(QColor(0xb0, 0x80, 0x10), 1));
        p.setBrush(QColor(0xf0, 0xc0, 0x40));
        QPainterPath back;
        back.moveTo(1.5, 3.5);
        back.lineTo(6, 3.5);
        back.lineTo(7.5, 5);
        back.lineTo(14.5, 5);
        back.lineTo(14.5, 13.5);
        back.lineTo(1.5, 13.5);
        back.closeSubpath();
        p.drawPath(back);
        p.setBrush(QColor(0xf8, 0xd8, 0x70));
        p.drawRect(QRectF(1.5, 6.5, 13, 7));
        break;
    }
    }
}

QIcon drawIcon(int image)
{
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.scale(size / 16.0, size / 16.0);
        paintPicture(p, image);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

BookTreeView::BookTreeView(BookTreeModel &tree, QWidget *parent)
    : QTreeWidget(parent), m_tree(tree)
{
    setObjectName(QStringLiteral("TreeView1"));
    setAccessibleName(QStringLiteral("课本目录"));
    setColumnCount(1);
    header()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    setMouseTracking(true);
    setIconSize(QSize(16, 16));
    keepDesignIndentation();

    QFont designFont = font();
    designFont.setFamily(QStringLiteral("新宋体"));
    setFont(designFont);

    for (int image = 1; image <= 3; ++image)
        m_icons[image - 1] = drawIcon(image);

    m_heightDelegate = new BookItemHeightDelegate(this);
    setItemDelegate(m_heightDelegate);

    connect(&m_tree, &BookTreeModel::cleared, this, &BookTreeView::clearItems);
    connect(&m_tree, &BookTreeModel::nodeAdded, this, &BookTreeView::addItem);
    connect(&m_tree, &BookTreeModel::built, this, &BookTreeView::makeItems);
    connect(&m_tree, &BookTreeModel::expandedChanged, this, [this](int n, bool expanded) {
        if (QTreeWidgetItem *it = item(n))
            it->setExpanded(expanded);
    });
    // The user's own opening and closing is kept in the model too.
    connect(this, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem *it) { m_tree.setExpanded(nodeNumber(it), true); });
    connect(this, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem *it) { m_tree.setExpanded(nodeNumber(it), false); });
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *it, int) {
        if (const int n = nodeNumber(it))
            Q_EMIT NodeClick(n);
    });

    makeItems();
}

QTreeWidgetItem *BookTreeView::item(int n) const
{
    return n >= 1 && n <= m_items.size() ? m_items[n - 1] : nullptr;
}

int BookTreeView::nodeNumber(const QTreeWidgetItem *item)
{
    return item ? item->data(0, NodeRole).toInt() : 0;
}

int BookTreeView::selectedNode() const
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? 0 : nodeNumber(selected.first());
}

bool BookTreeView::selectNode(int n)
{
    QTreeWidgetItem *it = item(n);
    if (!it)
        return false;
    for (int above = m_tree.node(n).parent; above; above = m_tree.node(above).parent)
        m_tree.setExpanded(above, true);
    setCurrentItem(it);
    scrollToItem(it);
    return true;
}

QIcon BookTreeView::nodeIcon(int image) const
{
    return image >= 1 && image <= 3 ? m_icons[image - 1] : QIcon();
}

void BookTreeView::setItemColours(const QColor &background, const QColor &foreground)
{
    // A colour changes no item's size, so the view needs none of the model's change
    // signals, one an item: they are held back and the viewport is painted again once.
    const QBrush back(background);
    const QBrush fore(foreground);
    {
        const QSignalBlocker quiet(model());
        for (QTreeWidgetItem *it : std::as_const(m_items)) {
            it->setBackground(0, back);
            it->setForeground(0, fore);
        }
    }
    viewport()->update();
}

void BookTreeView::TreeView_SetItemHeight(int pixels)
{
    m_itemHeight = qMax(0, pixels);
    m_heightDelegate->height = m_itemHeight;
    doItemsLayout();
}

bool BookTreeView::yaheiInstalled()
{
    return QFontDatabase::families().contains(QStringLiteral("微软雅黑"));
}

void BookTreeView::setYaheiFont()
{
    QFont f = font();
    f.setFamily(QStringLiteral("微软雅黑"));
    setFont(f);
    TreeView_SetItemHeight(18);
}

void BookTreeView::keepDesignIndentation()
{
    // The style widens its steps with the screen's resolution, while the tree keeps the
    // width it has at 96 dots per inch (its twips times DpiRatio): its steps are scaled the
    // same way, so that the titles keep their room.
    const int dpi = logicalDpiX();
    const int stylePixels = style()->pixelMetric(QStyle::PM_TreeViewIndentation, nullptr, this);
    setIndentation(dpi > 0 ? int(std::lround(stylePixels * 96.0 / dpi)) : stylePixels);
}

void BookTreeView::changeEvent(QEvent *event)
{
    QTreeWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        keepDesignIndentation();
}

void BookTreeView::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        if (const int n = nodeNumber(currentItem()))
            Q_EMIT NodeClick(n);
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void BookTreeView::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT MouseMove();
    QTreeWidget::mouseMoveEvent(event);
}

QTreeWidgetItem *BookTreeView::newItem(int n) const
{
    const BookNode &node = m_tree.node(n);
    auto *it = new QTreeWidgetItem;
    it->setText(0, node.text);
    it->setIcon(0, nodeIcon(node.image));
    it->setData(0, Qt::AccessibleTextRole, node.text);
    it->setData(0, NodeRole, n);
    return it;
}

void BookTreeView::addItem(int n)
{
    // Filled before it goes into the tree, so that its data is no change to announce.
    QTreeWidgetItem *it = newItem(n);
    if (QTreeWidgetItem *parentItem = item(m_tree.node(n).parent))
        parentItem->addChild(it);
    else
        addTopLevelItem(it);
    m_items.append(it);
}

void BookTreeView::makeItems()
{
    if (!m_items.isEmpty())
        clearItems();
    // The items are put together outside the tree, where adding a child announces
    // nothing, and go in with one insertion of the top-level items.
    m_items.reserve(m_tree.count());
    QList<QTreeWidgetItem *> topLevel;
    for (int n = 1; n <= m_tree.count(); ++n) {
        QTreeWidgetItem *it = newItem(n);
        if (QTreeWidgetItem *parentItem = item(m_tree.node(n).parent))
            parentItem->addChild(it);
        else
            topLevel.append(it);
        m_items.append(it);
    }
    addTopLevelItems(topLevel);
    // Opening needs the items in the tree.
    for (int n = 1; n <= m_tree.count(); ++n) {
        if (m_tree.isExpanded(n))
            m_items[n - 1]->setExpanded(true);
    }
}

void BookTreeView::clearItems()
{
    m_items.clear();
    clear();
}
