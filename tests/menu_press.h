// A learner's choice in one of the main window's popup menus: a submenu popped up on screen
// and its item clicked where the menu draws it.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QString>
#include <QTest>

namespace MenuPress {

// The submenu of `menu` titled `title`, or null.
inline QMenu *submenu(const QMenu &menu, const QString &title)
{
    for (QAction *entry : menu.actions())
        if (entry->menu() && entry->text() == title)
            return entry->menu();
    return nullptr;
}

// The item `caption` of `menu`'s submenu `title`, clicked in that submenu popped up at
// `at` (global); returns once the submenu has closed.
inline void choose(const QMenu &menu, const QString &title, const QString &caption, QPoint at)
{
    QMenu *sub = submenu(menu, title);
    ASSERT_NE(sub, nullptr) << title.toStdString();
    QAction *item = nullptr;
    for (QAction *entry : sub->actions())
        if (entry->text() == caption)
            item = entry;
    ASSERT_NE(item, nullptr) << caption.toStdString();
    sub->popup(at);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sub));
    const QRect place = sub->actionGeometry(item);
    ASSERT_TRUE(place.isValid());
    QTest::mouseClick(sub, Qt::LeftButton, {}, place.center());
    ASSERT_TRUE(QTest::qWaitFor([sub] { return !sub->isVisible(); }));
}

} // namespace MenuPress
