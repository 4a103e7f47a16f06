// A learner's choice in one of the main window's popup menus: the menu or its submenu
// popped up on screen and its item clicked where the menu draws it.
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

// The item `caption` of `menu`, clicked in the menu popped up at `at` (global); returns
// once the menu has closed.
inline void chooseItem(QMenu &menu, const QString &caption, QPoint at)
{
    QAction *item = nullptr;
    for (QAction *entry : menu.actions())
        if (entry->text() == caption)
            item = entry;
    ASSERT_NE(item, nullptr) << caption.toStdString();
    menu.popup(at);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const QRect place = menu.actionGeometry(item);
    ASSERT_TRUE(place.isValid());
    QTest::mouseClick(&menu, Qt::LeftButton, {}, place.center());
    ASSERT_TRUE(QTest::qWaitFor([&menu] { return !menu.isVisible(); }));
}

// The item `caption` of `menu`'s submenu `title`, clicked in that submenu popped up at
// `at` (global); returns once the submenu has closed.
inline void choose(const QMenu &menu, const QString &title, const QString &caption, QPoint at)
{
    QMenu *sub = submenu(menu, title);
    ASSERT_NE(sub, nullptr) << title.toStdString();
    chooseItem(*sub, caption, at);
}

} // namespace MenuPress
