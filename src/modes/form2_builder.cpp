// Form2's menu builder.
#include "modes/form2_builder.h"

#include <QAction>
#include <QMenu>
#include <QStringBuilder>

using namespace Qt::StringLiterals;

// Keeps the bullet look apart from Qt's own exclusive action groups, which would clear the other
// marks by themselves. The base call must come first: it fills the whole option, check type
// included, and would overwrite a bullet set before it.
void OptionMenu::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    QMenu::initStyleOption(option, action);
    // The null test guards the dereference in inRadioGroup. An item that is not checkable keeps
    // the check type the base gave it, even if it has joined a group.
    if (action && action->isCheckable() && m_form.inRadioGroup(*action))
        option->checkType = QStyleOptionMenuItem::Exclusive;
}

// Asks the same initStyleOption that painting uses, so the answer follows the drawing rule and
// needs no second copy of it.
bool OptionMenu::drawsBullet(const QAction *action) const
{
    QStyleOptionMenuItem option;
    initStyleOption(&option, action);
    return option.checkType == QStyleOptionMenuItem::Exclusive;
}

const QStringList &readCountCaptions()
{
    // The position in the list, not the number in the caption, is what a click reports when the
    // set starts at 0: "5次" is index 4 and "20次" is index 7. Inserting a caption shifts the
    // meaning of those after it.
    static const QStringList captions{u"不朗读"_s, u"1次"_s,  u"2次"_s,  u"3次"_s,
                                      u"5次"_s,    u"8次"_s,  u"10次"_s, u"20次"_s};
    return captions;
}

const QStringList &pauseCaptions()
{
    // Indexes 0 to 8 are fixed times, from no pause to 60 seconds; 9 to 13 are multiples of the
    // sentence's length, 0.5 to 3.0.
    static const QStringList captions{
        u"无间隔"_s,  u"1秒"_s,     u"2秒"_s,     u"3秒"_s,     u"5秒"_s,
        u"10秒"_s,    u"20秒"_s,    u"30秒"_s,    u"60秒"_s,    u"0.5句长"_s,
        u"1.0句长"_s, u"1.5句长"_s, u"2.0句长"_s, u"3.0句长"_s};
    return captions;
}

const QStringList &speedCaptions()
{
    static const QStringList captions{u"常速"_s, u"慢速"_s};
    return captions;
}

const QStringList &dictationVariantCaptions()
{
    static const QStringList captions{u"单词顺序听写"_s, u"听出哪词写哪词"_s, u"句子自由拼写"_s};
    return captions;
}

namespace {

// Gives the control-array form of a name: array "WordLate" with index 0 becomes "WordLate(0)".
QString elementName(const MenuArray &array, int index)
{
    // Built in one allocation: the menus name some five hundred elements at start-up.
    return array.name() % u'(' % QString::number(index) % u')';
}
} // namespace

MenuBuilder MenuBuilder::topMenu(Form2 &form, MenuSlot &member, const char *name, const QString &caption)
{
    return MenuBuilder(form, member.plan(form, QString::fromLatin1(name), caption));
}

// Parented to the form, so the action lives as long as the form unless deleted sooner. The null
// second field marks an entry without a submenu, and the order of these calls is the order in the
// menu.
QAction *MenuBuilder::addItem(const QString &name, const QString &caption)
{
    // The caption is the item's text, which is also what screen readers announce.
    auto *action = new QAction(caption, &m_form);
    action->setObjectName(name);
    m_plan.entries.push_back({action, nullptr});
    return action;
}

QAction *MenuBuilder::addSeparator(const QString &name)
{
    // No text: a separator with text would be drawn as a section heading.
    auto *action = new QAction(&m_form);
    action->setSeparator(true);
    action->setObjectName(name);
    m_plan.entries.push_back({action, nullptr});
    return action;
}

MenuBuilder MenuBuilder::addSubmenu(const QString &name, const QString &caption)
{
    // The entry is made now, with the caption the submenu shows as its title; the submenu
    // itself with its menu.
    auto *entry = new QAction(caption, &m_form);
    entry->setObjectName(name);
    m_plan.entries.push_back({entry, std::make_unique<MenuPlan>()});
    // The returned builder keeps a reference to the nested plan. That plan sits behind its own
    // pointer, so entries added to the outer menu later may move the pointer but not the plan.
    return MenuBuilder(m_form, *m_plan.entries.back().submenu);
}

QAction *MenuBuilder::item(QAction *&member, const char *name, const QString &caption, Handler handler)
{
    member = addItem(QString::fromLatin1(name), caption);
    Form2 *form = &m_form;
    // The lambda copies the form pointer because the builder is short-lived. With the form as
    // context object, Qt drops the connection when the form goes.
    QObject::connect(member, &QAction::triggered, form, [form, handler] { (form->*handler)(); });
    return member;
}

QAction *MenuBuilder::separator(QAction *&member, const char *name)
{
    member = addSeparator(QString::fromLatin1(name));
    return member;
}

QAction *MenuBuilder::separator()
{
    return addSeparator(QString());
}

MenuBuilder MenuBuilder::submenu(QAction *&member, const char *name, const QString &caption)
{
    MenuBuilder sub = addSubmenu(QString::fromLatin1(name), caption);
    // The entry just pushed is the last one of this plan; items added through sub go to the nested
    // plan and do not disturb it.
    member = m_plan.entries.back().action;
    return sub;
}

QAction *MenuBuilder::item(MenuArray &array, int index, const QString &caption, IndexHandler handler)
{
    QAction *action = addItem(elementName(array, index), caption);
    array.add(index, action);
    Form2 *form = &m_form;
    // Both calls share one lambda to fix their order: the group's marks are settled before the
    // handler reads or changes them. The overload for single members makes no such call.
    QObject::connect(action, &QAction::triggered, form, [form, handler, index, action] {
        form->optionClicked(*action);
        (form->*handler)(index);
    });
    return action;
}

QAction *MenuBuilder::separator(MenuArray &array, int index)
{
    QAction *action = addSeparator(elementName(array, index));
    array.add(index, action);
    return action;
}

MenuBuilder MenuBuilder::submenu(MenuArray &array, int index, const QString &caption)
{
    MenuBuilder sub = addSubmenu(elementName(array, index), caption);
    array.add(index, m_plan.entries.back().action);
    return sub;
}

// A separator uses up an index too: captions A, "-", B from first = 3 give item 3, separator 4 and
// item 5.
void MenuBuilder::items(MenuArray &array, int first, const QStringList &captions, IndexHandler handler)
{
    int index = first;
    for (const QString &caption : captions) {
        if (caption == u"-")
            separator(array, index);
        else
            item(array, index, caption, handler);
        ++index;
    }
}

void MenuBuilder::options(MenuArray &array, int first, const QStringList &captions, IndexHandler handler)
{
    items(array, first, captions, handler);
    // A second pass over the same index range, which is complete because items() added an element
    // for each caption. The options start unchecked.
    for (int index = first; index < first + captions.size(); ++index)
        if (!array(index).isSeparator())
            checkable(&array(index));
}

// setChecked emits toggled, not triggered, so giving an item its first mark does not run its click
// handler.
QAction *checkable(QAction *item, bool checked)
{
    item->setCheckable(true);
    item->setChecked(checked);
    return item;
}

// A hidden entry still exists, keeps its place and its index, and can be reached by code or shown
// later.
QAction *hidden(QAction *item)
{
    item->setVisible(false);
    return item;
}
