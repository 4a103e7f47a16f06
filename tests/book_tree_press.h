// A learner's click on a row of the book tree: the nodes above it opened and the row
// brought into view, then a press at the row's place delivered to the tree's window, so
// the window finds the widget there as it does for a real mouse.
#pragma once

#include "library/book_tree_view.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace BookTreePress {

// The row of node n clicked where the tree shows it.
inline void click(BookTreeView &view, int n)
{
    ASSERT_TRUE(view.selectNode(n)) << "no node " << n;
    const QRect row = view.visualItemRect(view.item(n));
    ASSERT_TRUE(row.isValid()) << "node " << n << " has no row on screen";
    QWidget *window = view.window();
    const QPoint at = view.viewport()->mapTo(window, row.center());
    const QWidget *found = window->childAt(at);
    ASSERT_TRUE(found && (found == view.viewport() || view.viewport()->isAncestorOf(found))) << "the row is covered";
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

} // namespace BookTreePress
