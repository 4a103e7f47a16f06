// MenuArray: the menu items of one control array (WordLate(0) to WordLate(2), irk(0) to
// irk(20) with gaps), addressed by their fixed index.
#pragma once

#include <QString>

#include <map>
#include <memory>

class QAction;

class MenuArray
{
public:
    explicit MenuArray(const char *name) : m_name(QString::fromLatin1(name)) {}
    MenuArray(const MenuArray &) = delete;
    MenuArray &operator=(const MenuArray &) = delete;
    ~MenuArray();

    // The array's name: its items are named "<name>(<index>)".
    const QString &name() const { return m_name; }

    // The item of an index. An index the array does not have gives a stand-in item that
    // belongs to no menu, so a statement on it changes nothing visible (as a statement
    // on a missing element was skipped); the miss is logged.
    QAction &operator()(int index) const;

    // The item of an index, or nullptr.
    QAction *at(int index) const;
    bool exists(int index) const { return at(index) != nullptr; }

    // The index of an item of this array, -1 for any other action.
    int indexOf(const QAction *item) const;

    int LBound() const;
    int UBound() const; // -1 when empty
    int count() const { return int(m_items.size()); }

    // Calls f(index, item) in index order.
    template <typename F>
    void forEach(F &&f) const
    {
        for (const auto &[index, item] : m_items)
            f(index, *item);
    }

    // Used while the menus are built; the item stays owned by its menu.
    void add(int index, QAction *item);

private:
    QString m_name;
    std::map<int, QAction *> m_items;
    mutable std::unique_ptr<QAction> m_standIn;
};
