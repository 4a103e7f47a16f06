// The book tree view on the offscreen platform: items, pictures, expansion, selection by
// number, clicks and the item height.
#include "library_fixture.h"

#include "library/book_tree_view.h"

#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidgetItemIterator>

namespace {

QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Which of the view's pictures an item shows, 0 for none of them.
int pictureOf(const BookTreeView &view, const QTreeWidgetItem *item)
{
    for (int image = 1; image <= 3; ++image) {
        if (item->icon(0).cacheKey() == view.nodeIcon(image).cacheKey())
            return image;
    }
    return 0;
}

QString brushText(const QTreeWidgetItem *item, int role)
{
    const QVariant value = item->data(0, role);
    if (!value.isValid())
        return QStringLiteral("none");
    const QBrush brush = value.value<QBrush>();
    return QStringLiteral("%1/%2").arg(brush.color().name()).arg(int(brush.style()));
}

// Everything a reader of the view can find out about its items, a line an item in tree
// order: the data, the place, the state and, once shown, the rectangle on screen.
QStringList itemLines(BookTreeView &view)
{
    QStringList lines;
    for (QTreeWidgetItemIterator it(&view); *it; ++it) {
        QTreeWidgetItem *item = *it;
        const QRect rect = view.visualItemRect(item);
        lines << QStringLiteral("%1 %2 | %3 | parent %4 row %5 children %6 | picture %7 | "
                                "open %8 hidden %9 selected %10 flags %11 | back %12 text %13 | %14,%15 %16x%17")
                     .arg(BookTreeView::nodeNumber(item))
                     .arg(item->text(0), item->data(0, Qt::AccessibleTextRole).toString())
                     .arg(BookTreeView::nodeNumber(item->parent()))
                     .arg(item->parent() ? item->parent()->indexOfChild(item)
                                         : view.indexOfTopLevelItem(item))
                     .arg(item->childCount())
                     .arg(pictureOf(view, item))
                     .arg(item->isExpanded())
                     .arg(item->isHidden())
                     .arg(item->isSelected())
                     .arg(int(item->flags()))
                     .arg(brushText(item, Qt::BackgroundRole), brushText(item, Qt::ForegroundRole))
                     .arg(rect.x())
                     .arg(rect.y())
                     .arg(rect.width())
                     .arg(rect.height());
    }
    return lines;
}

// Counts the paint events of a widget.
class PaintCount : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Every item in these colours one by one, each change told to the view.
void paintEachItem(QTreeWidget &view, const QColor &background)
{
    for (QTreeWidgetItemIterator it(&view); *it; ++it) {
        (*it)->setBackground(0, background);
        (*it)->setForeground(0, Qt::black);
    }
}

} // namespace

class BookTreeViewTest : public BookTreeTest
{
protected:
    void SetUp() override
    {
        BookTreeTest::SetUp();
        useFixture("small");
        state.NewBookLesson1 = 3;
    }

    // Every node has its item under its parent's item, with its caption and picture.
    void expectItemsMatch(const BookTreeView &view)
    {
        int items = 0;
        for (QTreeWidgetItemIterator it(const_cast<BookTreeView *>(&view)); *it; ++it)
            ++items;
        EXPECT_EQ(items, tree.count());
        for (int n = 1; n <= tree.count(); ++n) {
            const BookNode &node = tree.node(n);
            QTreeWidgetItem *item = view.item(n);
            ASSERT_NE(item, nullptr) << n;
            EXPECT_EQ(BookTreeView::nodeNumber(item), n);
            EXPECT_EQ(item->text(0), node.text) << n;
            EXPECT_EQ(item->data(0, Qt::AccessibleTextRole).toString(), node.text) << n;
            EXPECT_EQ(item->icon(0).cacheKey(), view.nodeIcon(node.image).cacheKey()) << n;
            EXPECT_EQ(BookTreeView::nodeNumber(item->parent()), node.parent) << n;
            if (item->parent()) {
                EXPECT_EQ(item->parent()->indexOfChild(item), node.row) << n;
            }
            EXPECT_EQ(item->isExpanded(), node.expanded) << n;
        }
    }
};

TEST_F(BookTreeViewTest, ItemsFollowTheModel)
{
    BookTreeView view(tree);
    build();
    expectItemsMatch(view);
    EXPECT_TRUE(view.item(2)->isExpanded()) << "the group captioned 品牌教材";
    EXPECT_FALSE(view.item(7)->isExpanded());

    // A view made over a built tree shows the same.
    BookTreeView later(tree);
    expectItemsMatch(later);

    // Rebuilding with a renamed slot replaces the items.
    state.NewBook2 = "[自建]改名";
    build();
    expectItemsMatch(view);
    EXPECT_EQ(view.item(36)->text(0), "[自建]改名");
    EXPECT_EQ(view.item(tree.count() + 1), nullptr);
}

// The build tells the view of the whole tree at once, and the colours are given with the
// view's change signals held back. Both must show what a tree whose nodes were added and
// opened one by one, and painted item by item, shows: the same items, the same rows on
// screen, selection and scrolling, the same picture, before and after it is shown.
TEST_F(BookTreeViewTest, TreeBuiltInOneGoShowsWhatNodesAddedOneByOneShow)
{
    BookTreeView oneGo(tree);
    build();
    ASSERT_GT(tree.count(), 30);

    LibraryState byNodeState = state;
    BookTreeModel byNode(byNodeState);
    BookTreeView reference(byNode);
    for (int n = 1; n <= tree.count(); ++n) {
        const BookNode &node = tree.node(n);
        ASSERT_EQ(byNode.addNode(node.parent, node.key, node.text, node.image, node.kind), n);
    }
    for (int n = 1; n <= tree.count(); ++n)
        byNode.setExpanded(n, tree.isExpanded(n));

    // As at the start-up: the stored node selected and the tree painted while hidden.
    const QColor background(0xc8, 0xe6, 0xff);
    for (BookTreeView *view : {&oneGo, &reference}) {
        view->resize(260, 300);
        ASSERT_TRUE(view->selectNode(tree.count()));
    }
    oneGo.setItemColours(background, Qt::black);
    paintEachItem(reference, background);
    EXPECT_EQ(itemLines(oneGo), itemLines(reference));

    for (BookTreeView *view : {&oneGo, &reference}) {
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    }
    const auto expectSame = [&](const char *when) {
        EXPECT_EQ(itemLines(oneGo), itemLines(reference)) << when;
        EXPECT_EQ(oneGo.selectedNode(), reference.selectedNode()) << when;
        EXPECT_EQ(BookTreeView::nodeNumber(oneGo.currentItem()),
                  BookTreeView::nodeNumber(reference.currentItem())) << when;
        EXPECT_EQ(oneGo.verticalScrollBar()->value(), reference.verticalScrollBar()->value()) << when;
        EXPECT_EQ(oneGo.verticalScrollBar()->maximum(), reference.verticalScrollBar()->maximum()) << when;
        EXPECT_EQ(oneGo.grab().toImage(), reference.grab().toImage()) << when;
    };
    expectSame("shown");
    EXPECT_EQ(oneGo.selectedNode(), tree.count());
    EXPECT_GT(oneGo.verticalScrollBar()->value(), 0) << "the node is scrolled into view";

    // Selecting a node in a closed group opens it in both.
    ASSERT_TRUE(oneGo.selectNode(10));
    ASSERT_TRUE(reference.selectNode(10));
    expectSame("a node in a closed group selected");

    // Painted again while shown, the view draws itself anew with no change signal.
    QTest::qWait(50); // what the selection asked to be drawn is drawn first
    PaintCount painted;
    oneGo.viewport()->installEventFilter(&painted);
    oneGo.setItemColours(Qt::yellow, Qt::black);
    paintEachItem(reference, Qt::yellow);
    for (int i = 0; i < 100 && !painted.paints; ++i)
        QTest::qWait(10);
    EXPECT_GT(painted.paints, 0);
    expectSame("painted again");

    // Rebuilt, the items are new, as the reference's are when its nodes are added anew.
    build();
    byNode.clear();
    for (int n = 1; n <= tree.count(); ++n) {
        const BookNode &node = tree.node(n);
        byNode.addNode(node.parent, node.key, node.text, node.image, node.kind);
    }
    for (int n = 1; n <= tree.count(); ++n)
        byNode.setExpanded(n, tree.isExpanded(n));
    expectSame("rebuilt");
}

TEST_F(BookTreeViewTest, ThreeDistinctPictures)
{
    BookTreeView view(tree);
    const QImage book = iconImage(view.nodeIcon(1));
    const QImage lesson = iconImage(view.nodeIcon(2));
    const QImage category = iconImage(view.nodeIcon(3));
    for (const QImage &image : {book, lesson, category}) {
        ASSERT_FALSE(image.isNull());
        // Drawn, not blank: some pixels are opaque and some transparent.
        EXPECT_GT(qAlpha(image.pixel(8, 8)), 200);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
    EXPECT_NE(book, lesson);
    EXPECT_NE(book, category);
    EXPECT_NE(lesson, category);
    EXPECT_TRUE(view.nodeIcon(0).isNull());
}

TEST_F(BookTreeViewTest, SelectNodeOpensItsParents)
{
    BookTreeView view(tree);
    build();
    QSignalSpy clicks(&view, &BookTreeView::NodeClick);
    ASSERT_FALSE(tree.isExpanded(7));
    ASSERT_FALSE(tree.isExpanded(8));

    ASSERT_TRUE(view.selectNode(10)); // the empty lesson inside the closed subgroup
    EXPECT_EQ(view.selectedNode(), 10);
    EXPECT_EQ(BookTreeView::nodeNumber(view.currentItem()), 10);
    EXPECT_TRUE(tree.isExpanded(7));
    EXPECT_TRUE(tree.isExpanded(8));
    EXPECT_TRUE(view.item(8)->isExpanded());

    EXPECT_FALSE(view.selectNode(tree.count() + 1));
    EXPECT_FALSE(view.selectNode(0));
    EXPECT_EQ(view.selectedNode(), 10);
    EXPECT_EQ(clicks.count(), 0) << "selecting by number is not a click";
}

TEST_F(BookTreeViewTest, ClicksAndReturnGiveTheNodeNumber)
{
    BookTreeView view(tree);
    build();
    view.resize(300, 900);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicks(&view, &BookTreeView::NodeClick);

    // Notebook 2 is visible: its book node is open after the build.
    const QRect rect = view.visualItemRect(view.item(29));
    ASSERT_TRUE(rect.isValid());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rect.center());
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.takeFirst().at(0).toInt(), 29);
    EXPECT_EQ(view.selectedNode(), 29);

    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(clicks.count(), 0) << "moving the selection opens nothing";
    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.takeFirst().at(0).toInt(), 30);

    // Closing a node by the user is kept in the model.
    view.collapseItem(view.item(27));
    EXPECT_FALSE(tree.isExpanded(27));
    view.expandItem(view.item(27));
    EXPECT_TRUE(tree.isExpanded(27));
}

TEST_F(BookTreeViewTest, ItemHeight)
{
    BookTreeView view(tree);
    build();
    view.resize(300, 600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    for (int height : {18, 30, 11}) {
        view.TreeView_SetItemHeight(height);
        EXPECT_EQ(view.visualItemRect(view.item(1)).height(), height);
        EXPECT_EQ(view.visualItemRect(view.item(28)).height(), height);
    }
    view.TreeView_SetItemHeight(0);
    EXPECT_EQ(view.itemHeight(), 0);
    EXPECT_GT(view.visualItemRect(view.item(1)).height(), 0);

    view.setYaheiFont();
    EXPECT_EQ(view.font().family(), "微软雅黑");
    EXPECT_EQ(view.itemHeight(), 18);
    EXPECT_EQ(view.visualItemRect(view.item(1)).height(), 18);
}
