// Form2's menu builder: makes the designed entries of one menu in their order.
#pragma once

#include "modes/form2.h"
#include "modes/menu_slot.h"

#include <QMenu>
#include <QString>
#include <QStringList>
#include <QStyleOptionMenuItem>

class QAction;
class QMenu;

// The menus of Form2: they draw the check mark of an item of an option group (as Form2
// keeps them) as a bullet, whether or not another item of its group is checked (the
// groups are not exclusive).
class OptionMenu : public QMenu
{
public:
    OptionMenu(const Form2 &form, const QString &caption, QWidget *parent)
        : QMenu(caption, parent), m_form(form)
    {
    }

    // Whether this menu draws the item's check mark as a bullet.
    bool drawsBullet(const QAction *action) const;

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;

private:
    const Form2 &m_form;
};

// The recurring option sets: read counts (indexes 0 to 7), pauses (0 to 13), speeds (0, 1).
const QStringList &readCountCaptions();
const QStringList &pauseCaptions();
const QStringList &speedCaptions();
// The three rows that begin each dictation settings menu, in row order: row 0 the
// word-order dictation (study mode 4), row 1 write what you hear with its slot-picking
// panel (mode 11), row 2 the whole-sentence spelling (mode 7).
const QStringList &dictationVariantCaptions();

// The entries are made at once, children of the form until their menu is made (MenuSlot);
// the builder notes each in its menu's plan.
class MenuBuilder
{
public:
    using Handler = void (Form2::*)();
    using IndexHandler = void (Form2::*)(int);

    MenuBuilder(Form2 &form, MenuPlan &plan) : m_form(form), m_plan(plan) {}

    // A top-level menu of the form.
    static MenuBuilder topMenu(Form2 &form, MenuSlot &member, const char *name, const QString &caption);

    // A command (or a check item, with checkable()).
    QAction *item(QAction *&member, const char *name, const QString &caption, Handler handler);
    // A separator with a name, or without one.
    QAction *separator(QAction *&member, const char *name);
    QAction *separator();
    // An entry with a submenu; the builder adds to the submenu.
    MenuBuilder submenu(QAction *&member, const char *name, const QString &caption);

    // Elements of a control array. In items() and options() a caption "-" is a separator.
    QAction *item(MenuArray &array, int index, const QString &caption, IndexHandler handler);
    QAction *separator(MenuArray &array, int index);
    MenuBuilder submenu(MenuArray &array, int index, const QString &caption);
    void items(MenuArray &array, int first, const QStringList &captions, IndexHandler handler);
    // Check items, consecutive indexes from `first`.
    void options(MenuArray &array, int first, const QStringList &captions, IndexHandler handler);

private:
    QAction *addItem(const QString &name, const QString &caption);
    QAction *addSeparator(const QString &name);
    MenuBuilder addSubmenu(const QString &name, const QString &caption);

    Form2 &m_form;
    MenuPlan &m_plan;
};

// Design state helpers; each returns the action for chaining in a builder line.
QAction *checkable(QAction *item, bool checked = false);
QAction *hidden(QAction *item);
