// MenuSlot: a top-level menu of Form2 as the other windows hold it, a QMenu pointer.
//
// The entries of a menu and of its submenus are QActions made with Form2: the program reads
// their captions and check marks as its settings from the start. The menu widgets, and the
// entries' places in them, are made the first time anyone reaches the menu (to pop it up,
// to walk its entries, to test it against null): a start-up that opens no menu makes none.
#pragma once

#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class Form2;
class QAction;
class QMenu;

// The entries of one menu in their order; the entry of a submenu carries the submenu's.
struct MenuPlan
{
    struct Entry
    {
        QAction *action = nullptr;
        std::unique_ptr<MenuPlan> submenu;
    };
    std::vector<Entry> entries;
};

class MenuSlot
{
public:
    MenuSlot() = default;
    MenuSlot(const MenuSlot &) = delete;
    MenuSlot &operator=(const MenuSlot &) = delete;
    ~MenuSlot();

    // The design of the menu, taken once: its name, its caption and the window that hosts
    // it. The builder adds the entries to the plan returned.
    MenuPlan &plan(Form2 &host, const QString &name, const QString &caption);

    // The menu, made with its submenus and their entries on first use.
    QMenu *menu() const;
    operator QMenu *() const { return menu(); }
    QMenu *operator->() const { return menu(); }
    bool isMade() const { return !m_menu.isNull(); }

private:
    Form2 *m_host = nullptr;
    QString m_name;
    QString m_caption;
    mutable std::unique_ptr<MenuPlan> m_plan;
    mutable QPointer<QMenu> m_menu;
};
