// ControlArray<T>: indexed controls such as Label1(13) or Timer25(46), each created the
// first time its index is used, within the index range the array was designed with.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QtGlobal>

#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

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
    // Runs before an element is reached (the index, or -1 for the whole array): the owner
    // of the controls makes them, or brings them up to date, on first use.
    using BeforeUse = std::function<void(int index)>;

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
    void setBeforeUse(BeforeUse beforeUse) { m_beforeUse = std::move(beforeUse); }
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
        // The factory may have made other elements (its template), so the place is taken now.
        const size_t place = placeOf(index);
        if (place >= m_items.size())
            m_items.resize(place + 1);
        m_items[place] = Slot(made);
        return *made;
    }

    // The element when it exists, else nullptr; creates nothing.
    T *at(int index) const
    {
        if (m_beforeUse)
            m_beforeUse(index);
        return peek(index);
    }
    // The same without the before-use step: whether the element is there as it stands.
    T *peek(int index) const
    {
        if (index < m_range.first)
            return nullptr;
        const size_t place = placeOf(index);
        return place < m_items.size() ? m_items[place].get() : nullptr;
    }
    bool exists(int index) const { return at(index) != nullptr; }

    // Highest index in use, -1 when empty (the array's upper bound).
    int UBound() const
    {
        beforeWhole();
        for (size_t place = m_items.size(); place-- > 0;)
            if (m_items[place].get())
                return indexOf(place);
        return -1;
    }
    int LBound() const
    {
        beforeWhole();
        for (size_t place = 0; place < m_items.size(); ++place)
            if (m_items[place].get())
                return indexOf(place);
        return 0;
    }
    // Number of elements in use.
    int count() const
    {
        beforeWhole();
        int n = 0;
        for (const Slot &slot : m_items)
            n += slot.get() ? 1 : 0;
        return n;
    }

    // Removes one element (unloading a control-array item).
    void unload(int index)
    {
        if (index < m_range.first || placeOf(index) >= m_items.size())
            return;
        m_items[placeOf(index)].destroy();
        while (!m_items.empty() && !m_items.back().get())
            m_items.pop_back();
    }
    void clear()
    {
        for (Slot &slot : m_items)
            slot.destroy();
        m_items.clear();
    }

    // Calls f(index, element) for every element in index order.
    template <typename F>
    void forEach(F &&f) const
    {
        beforeWhole();
        for (size_t place = 0; place < m_items.size(); ++place)
            if (T *item = m_items[place].get())
                f(indexOf(place), *item);
    }

private:
    void beforeWhole() const
    {
        if (m_beforeUse)
            m_beforeUse(-1);
    }

    // Elements are kept by their place from the first index of the design range: an index
    // is a place in a vector, not a search (the full text reaches its labels by index
    // thousands of times per lesson).
    size_t placeOf(int index) const { return size_t(qint64(index) - m_range.first); }
    int indexOf(size_t place) const { return int(qint64(place) + m_range.first); }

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
    BeforeUse m_beforeUse;
    std::vector<Slot> m_items; // by place (index - first index)
    // The element an index outside the range gets in release builds (held apart, as the
    // elements' slots are, so that T may be incomplete where the array is declared).
    std::unique_ptr<Slot> m_standIn;
};
