// ControlArray<T>: indexed controls such as Label1(13) or Timer25(46), each created the
// first time its index is used.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <type_traits>

template <typename T>
class ControlArray
{
public:
    // Makes the element of an index. The array deletes its elements when they are unloaded
    // or the array goes; a QObject element deleted elsewhere (by its parent) is seen as gone.
    using Factory = std::function<T *(int index)>;

    ControlArray() = default;
    explicit ControlArray(Factory factory) : m_factory(std::move(factory)) {}
    ControlArray(const ControlArray &) = delete;
    ControlArray &operator=(const ControlArray &) = delete;
    ~ControlArray() { clear(); }

    void setFactory(Factory factory) { m_factory = std::move(factory); }
    const Factory &factory() const { return m_factory; }

    // The element of the index, created on first use.
    T &operator()(int index)
    {
        if (T *existing = at(index))
            return *existing;
        T *made = m_factory ? m_factory(index) : makeDefault();
        Q_ASSERT(made);
        m_items[index] = Slot(made);
        return *made;
    }

    // The element when it exists, else nullptr; creates nothing.
    T *at(int index) const
    {
        auto it = m_items.find(index);
        return it == m_items.end() ? nullptr : it->second.get();
    }
    bool exists(int index) const { return at(index) != nullptr; }

    // Highest index in use, -1 when empty (the array's upper bound).
    int UBound() const
    {
        for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
            if (it->second.get())
                return it->first;
        return -1;
    }
    int LBound() const
    {
        for (const auto &[index, slot] : m_items)
            if (slot.get())
                return index;
        return 0;
    }
    // Number of elements in use.
    int count() const
    {
        int n = 0;
        for (const auto &entry : m_items)
            n += entry.second.get() ? 1 : 0;
        return n;
    }

    // Removes one element (unloading a control-array item).
    void unload(int index)
    {
        auto it = m_items.find(index);
        if (it == m_items.end())
            return;
        it->second.destroy();
        m_items.erase(it);
    }
    void clear()
    {
        for (auto &entry : m_items)
            entry.second.destroy();
        m_items.clear();
    }

    // Calls f(index, element) for every element in index order.
    template <typename F>
    void forEach(F &&f) const
    {
        for (const auto &[index, slot] : m_items)
            if (T *item = slot.get())
                f(index, *item);
    }

private:
    static constexpr bool isQObject = std::is_base_of_v<QObject, T>;

    // QObjects are watched through QPointer, so an element deleted by its parent is seen
    // as gone; other types are owned outright.
    struct Slot
    {
        Slot() = default;
        explicit Slot(T *p) : ptr(p) {}
        std::conditional_t<isQObject, QPointer<T>, T *> ptr{};
        T *get() const
        {
            if constexpr (isQObject)
                return ptr.data();
            else
                return ptr;
        }
        void destroy()
        {
            if constexpr (isQObject)
                delete ptr.data();
            else
                delete ptr;
            ptr = nullptr;
        }
    };

    static T *makeDefault()
    {
        if constexpr (std::is_default_constructible_v<T>)
            return new T();
        else
            return nullptr;
    }

    Factory m_factory;
    std::map<int, Slot> m_items;
};
