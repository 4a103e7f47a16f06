// The book tree view on the offscreen platform: items, pictures, expansion, selection by
// number, clicks and the item height.
#include "library_fixture.h"

#include "library/book_tree_view.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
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
