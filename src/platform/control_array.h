// ControlArray<T>: indexed controls such as Label1(13) or Timer25(46), each created the
// first time its index is used, within the index range the array was designed with.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QtGlobal>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <type_traits>

// The indexes an array is designed with, first to last; `last` OpenEnded for an array with
// one element per word or sentence of the data.
struct IndexRange
{
    static constexpr int OpenEnded = std::numeric_limits<int>::max();
    int first = 0;
    int last = OpenEnded;
    constexpr bool contains(int index) const { return index >= first && index <= last; }
};

template <typename T>
class ControlArray
{
public:
    // Makes the element of an index. The array deletes its elements when they are unloaded
    // or the array goes; a QObject element deleted elsewhere (by its parent) is seen as gone.
    using Factory = std::function<T *(int index)>;

    // `name` (a literal: the array's name in messages) and the design index range.
    ControlArray(const char *name, IndexRange range, Factory factory = {})
        : m_name(name), m_range(range), m_factory(std::move(factory))
    {
    }
    ControlArray(const ControlArray &) = delete;
    ControlArray &operator=(const ControlArray &) = delete;
    ~ControlArray()
    {
        clear();
        if (m_standIn)
            m_standIn->destroy();
    }

    void setFactory(Factory factory) { m_factory = std::move(factory); }
    const Factory &factory() const { return m_factory; }
    const char *name() const { return m_name; }
    IndexRange range() const { return m_range; }

    // The element of the index, created on first use. An index outside the design range is
    // a fault of the caller: it asserts in debug builds, and in release builds gets one
    // hidden stand-in element that belongs to no index (nothing is created for it). A
    // caller that may ask for an element that does not exist uses exists() or at().
    T &operator()(int index)
    {
        if (T *existing = at(index))
            return *existing;
        if (!m_range.contains(index)) {
            Q_ASSERT_X(false, m_name,
                       QByteArray("index " + QByteArray::number(index) + " outside "
                                  + QByteArray::number(m_range.first) + ".." + QByteArray::number(m_range.last))
                           .constData());
            return standIn();
        }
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
    // QObjects are watched through QPointer, so an element deleted by its parent is seen
    // as gone; other types are owned outright. The slot's members do not depend on T being
    // complete, so an array can be declared where its element type is only named.
    struct Slot
    {
        static constexpr bool isQObject() { return std::is_base_of_v<QObject, T>; }
        Slot() = default;
        explicit Slot(T *p) : ptr(p)
        {
            if constexpr (isQObject())
                guard = p;
        }
        T *ptr = nullptr;
        QPointer<QObject> guard;
        T *get() const
        {
            if constexpr (isQObject())
                return guard ? ptr : nullptr;
            else
                return ptr;
        }
        void destroy()
        {
            delete get();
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

    T &standIn()
    {
        if (!m_standIn || !m_standIn->get()) {
            T *made = makeDefault();
            if (!made && m_factory)
                made = m_factory(m_range.first);
            Q_ASSERT(made);
            if constexpr (requires(T &w) { w.hide(); })
                made->hide(); // a widget stays out of sight
            m_standIn = std::make_unique<Slot>(made);
        }
        return *m_standIn->get();
    }

    const char *m_name;
    IndexRange m_range;
    Factory m_factory;
    std::map<int, Slot> m_items;
    // The element an index outside the range gets in release builds (held apart, as the
    // elements' slots are, so that T may be incomplete where the array is declared).
    std::unique_ptr<Slot> m_standIn;
};
