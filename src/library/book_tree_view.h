// TreeView1: the book tree on the main window, a view of the BookTreeModel.
#pragma once

#include <QIcon>
#include <QList>
#include <QTreeWidget>

#include <array>

class BookTreeModel;
class BookItemHeightDelegate;

class BookTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit BookTreeView(BookTreeModel &tree, QWidget *parent = nullptr);

    BookTreeModel &bookTree() { return m_tree; }

    // The item of node n, nullptr when the tree has no such node.
    QTreeWidgetItem *item(int n) const;
    // The node number of an item of this view, 0 for none.
    static int nodeNumber(const QTreeWidgetItem *item);
    // The selected node, 0 when none is.
    int selectedNode() const;
    // Selects node n and brings it into view, opening the nodes above it. Nothing changes
    // and false is returned when the tree has no node n.
    bool selectNode(int n);

    // The pictures of the image list: 1 book and group, 2 lesson, 3 category and notebook.
    QIcon nodeIcon(int image) const;

    // Every item's background and text in these colours.
    void setItemColours(const QColor &background, const QColor &foreground);

    // The height of every item in pixels; 0 gives the style's own height.
    void TreeView_SetItemHeight(int pixels);
    int itemHeight() const { return m_itemHeight; }

    // Whether the font "微软雅黑" is installed.
    static bool yaheiInstalled();
    // The tree's font becomes "微软雅黑" (size kept) with an item height of 18 pixels.
    void setYaheiFont();

Q_SIGNALS:
    // A node was clicked (after it became the selected node), or Return was pressed on
    // the selected node.
    void NodeClick(int n);
    // The mouse moved over the tree.
    void MouseMove();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // The indentation the style gives at 96 dots per inch.
    void keepDesignIndentation();
    QTreeWidgetItem *newItem(int n) const;
    void addItem(int n);
    // The items of every node, after a build or over a built tree.
    void makeItems();
    void clearItems();

    BookTreeModel &m_tree;
    QList<QTreeWidgetItem *> m_items; // item of node n at n - 1
    std::array<QIcon, 3> m_icons;
    BookItemHeightDelegate *m_heightDelegate = nullptr;
    int m_itemHeight = 0;
};
