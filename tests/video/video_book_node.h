// Opening a lesson of a book by its tree node, as a click on the lesson node does.
#pragma once

#include "app/form1.h"
#include "library/book_library.h"
#include "library/book_tree_model.h"

#include <gtest/gtest.h>

// The tree node of the book titled `book`, 0 for none. Every book node is followed by its
// lessons, so lesson k of a book is the book's node + k.
inline int bookNode(Form1 &main, const QString &book)
{
    const BookTreeModel &tree = main.bookTree();
    for (int n = 1; n <= tree.count(); ++n)
        if (tree.text(n) == book && BookTreeModel::isBookKind(tree.node(n).kind))
            return n;
    return 0;
}

inline void openBookLesson(Form1 &main, const QString &book, int lesson)
{
    BookTreeModel &tree = main.bookTree();
    const int node = bookNode(main, book);
    ASSERT_GT(node, 0) << book.toStdString();
    main.NodeIndex = node + lesson;
    ASSERT_TRUE(tree.TreeToNum());
    main.bookLibrary().IntoLoad();
    ASSERT_EQ(main.CurrentBook, book);
    ASSERT_EQ(main.LessonIndex, lesson);
}
