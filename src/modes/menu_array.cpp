// MenuArray: menu items addressed by control-array index.
#include "modes/menu_array.h"

#include <QAction>
#include <QtGlobal>

MenuArray::~MenuArray() = default;

QAction &MenuArray::operator()(int index) const
{
    if (QAction *item = at(index))
        return *item;
    qWarning("menu item %s(%d) does not exist", qPrintable(m_name), index);
    if (!m_standIn)
        m_standIn = std::make_unique<QAction>();
    return *m_standIn;
}

QAction *MenuArray::at(int index) const
{
    const auto it = m_items.find(index);
    return it == m_items.end() ? nullptr : it->second;
}

int MenuArray::indexOf(const QAction *item) const
{
    for (const auto &[index, element] : m_items)
        if (element == item)
            return index;
    return -1;
}

int MenuArray::LBound() const
{
    return m_items.empty() ? 0 : m_items.begin()->first;
}

int MenuArray::UBound() const
{
    // With LBound() at 0, the -1 makes a loop over an empty array run zero times.
    return m_items.empty() ? -1 : m_items.rbegin()->first;
}

void MenuArray::add(int index, QAction *item)
{
    Q_ASSERT(item && !m_items.count(index));
    m_items[index] = item;
}
