// MenuSlot: a top-level menu of Form2, made with its submenus when first reached.
#include "modes/menu_slot.h"
#include "modes/form2.h"
#include "modes/form2_builder.h"

#include <QAction>
#include <QMenu>

namespace {

// Puts the planned entries into the menu in their order, each submenu made and filled on
// the way. An entry becomes a child of the menu that lists it, as a menu's own items are.
void fill(Form2 &host, QMenu &menu, MenuPlan &plan)
{
    QList<QAction *> actions;
    actions.reserve(qsizetype(plan.entries.size()));
    for (MenuPlan::Entry &entry : plan.entries) {
        entry.action->setParent(&menu);
        if (entry.submenu) {
            // The entry stands for the submenu: its caption is the submenu's title.
            auto *sub = new OptionMenu(host, QString(), &menu);
            sub->setObjectName(entry.action->objectName());
            entry.action->setMenu(sub);
            fill(host, *sub, *entry.submenu);
        }
        actions.append(entry.action);
    }
    menu.addActions(actions);
}

} // namespace

MenuSlot::~MenuSlot() = default;

MenuPlan &MenuSlot::plan(Form2 &host, const QString &name, const QString &caption)
{
    Q_ASSERT(!m_host);
    m_host = &host;
    m_name = name;
    m_caption = caption;
    m_plan = std::make_unique<MenuPlan>();
    return *m_plan;
}

QMenu *MenuSlot::menu() const
{
    if (m_plan) {
        const std::unique_ptr<MenuPlan> plan = std::move(m_plan);
        auto *menu = new OptionMenu(*m_host, m_caption, m_host);
        menu->setObjectName(m_name);
        menu->setAccessibleName(m_caption);
        menu->menuAction()->setObjectName(m_name);
        fill(*m_host, *menu, *plan);
        m_menu = menu;
    }
    return m_menu;
}
