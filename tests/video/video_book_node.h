// Opening a lesson of a book by its tree node, as a click on the lesson node does.
#pragma once

#include "app/form1.h"
#include "library/book_library.h"
#include "library/book_tree_model.h"

#include <gtest/gtest.h>

// Every book node is followed by its lessons, so lesson k of a book is the book's node + k.
inline void openBookLesson(Form1 &main, const QString &book, int lesson)
{
    BookTreeModel &tree = main.bookTree();
    int node = 0;
    for (int n = 1; n <= tree.count() && !node; ++n)
        if (tree.text(n) == book && BookTreeModel::isBookKind(tree.node(n).kind))
            node = n;
    ASSERT_GT(node, 0) << book.toStdString();
    main.NodeIndex = node + lesson;
    ASSERT_TRUE(tree.TreeToNum());
    main.bookLibrary().IntoLoad();
    ASSERT_EQ(main.CurrentBook, book);
    ASSERT_EQ(main.LessonIndex, lesson);
}
