// Raising or lowering siblings in order at once: the stacking is the one raising or
// lowering each in turn gives.
#include "platform/stacking_order.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

// A parent with `count` named children (and a plain object among them, as a timer or a
// watcher would be); widgets are picked by their numbers.
struct Family
{
    // The parent owns the widgets and the plain object and deletes them; `child` only points to
    // them, by number, and keeps its order however they are restacked.
    std::unique_ptr<QWidget> parent = std::make_unique<QWidget>();
    std::vector<QWidget *> child;

    explicit Family(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto *w = new QWidget(parent.get());
            w->setObjectName(QString::number(i));
            child.push_back(w);
            // With ten children the plain object comes right after number 5, so the list starts as
            // 0 to 5, object, 6 to 9.
            if (i == count / 2)
                new QObject(parent.get());
        }
    }
    // Numbers may repeat, and the repeats are kept; each must be below the family's count, as the
    // index is not checked.
    std::vector<QWidget *> pick(const std::vector<int> &numbers) const
    {
        std::vector<QWidget *> picked;
        for (int n : numbers)
            picked.push_back(child[size_t(n)]);
        return picked;
    }
    // QWidget::raise() moves a widget to the end of its parent's children() and lower() to the
    // start, so this list is the stacking from bottom to top. The plain object is listed too, so a
    // move that leaves it in another place fails the comparison.
    QStringList order() const
    {
        QStringList names;
        for (const QObject *o : parent->children())
            names << (o->isWidgetType() ? o->objectName() : QStringLiteral("object"));
        return names;
    }
};

struct Case
{
    const char *what;
    std::vector<int> before; // raised one by one first, to set up the stacking
    std::vector<int> moved;
};

} // namespace

TEST(StackingOrder, GivesTheStackingOfRaisingEachInTurn)
{
    // A widget named twice ends where its last raise puts it: {2, 5, 2, 7, 5, 9} leaves 2, 7, 5, 9
    // on top. Raising 4 to 9 is not a no-op although they are in order, because the object between
    // 5 and 6 has to end below 4.
    const Case cases[] = {
        {"on top in order already", {}, {6, 7, 8, 9}},
        {"all of them, in order", {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"the order of the last raising, after it", {2, 5, 1, 8}, {2, 5, 1, 8}},
        {"a block with later ones of the order above it", {1, 2, 3, 7, 5}, {1, 2, 3, 5, 7}},
        {"a block with another child above it", {1, 2, 3, 4}, {1, 2, 3}},
        {"the front ones on top in order, a later one below them", {1, 2, 3, 4}, {1, 2, 3, 9, 4}},
        {"in order on top but for a plain object among them", {}, {4, 5, 6, 7, 8, 9}},
        {"the front ones in order, another child above them", {1, 2, 7}, {1, 2, 8}},
        {"scattered", {}, {8, 1, 5, 3}},
        {"some named twice: the last raise counts", {}, {2, 5, 2, 7, 5, 9}},
        {"named twice, on top in that order already", {3, 4, 6}, {3, 6, 4, 6}},
        {"reversed", {}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {"the bottom ones", {}, {0, 1}},
        {"one", {}, {4}},
        {"none", {}, {}},
    };
    for (const Case &c : cases) {
        // Both families get the same setup; then one is raised widget by widget as the reference
        // and the other by the single call under test.
        Family expected(10), actual(10);
        for (Family *f : {&expected, &actual})
            for (QWidget *w : f->pick(c.before))
                w->raise();
        for (QWidget *w : expected.pick(c.moved))
            w->raise();
        StackingOrder::raiseInOrder(actual.pick(c.moved));
        EXPECT_EQ(actual.order(), expected.order()) << c.what;
    }
}

TEST(StackingOrder, GivesTheStackingOfLoweringEachInTurn)
{
    const struct
    {
        const char *what;
        // The raising is done before the lowering, so a widget in both lists would end up at the
        // bottom.
        std::vector<int> raisedFirst, loweredFirst; // the stacking set up before
        std::vector<int> moved;
    } cases[] = {
        {"at the bottom in order already (the last lowest)", {}, {}, {3, 2, 1, 0}},
        {"all of them, in order", {}, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"the order of the last lowering, after it", {}, {2, 5, 1, 8}, {2, 5, 1, 8}},
        {"a block with another child under it", {}, {}, {3, 2, 1}},
        {"scattered, after some raising", {4, 0, 7}, {}, {8, 1, 5, 3}},
        {"some named twice: the last lowering counts", {}, {}, {2, 5, 2, 7, 5}},
        {"the top ones", {}, {}, {9, 8}},
        {"one", {}, {}, {4}},
        {"none", {}, {}, {}},
    };
    for (const auto &c : cases) {
        Family expected(10), actual(10);
        for (Family *f : {&expected, &actual}) {
            for (QWidget *w : f->pick(c.raisedFirst))
                w->raise();
            for (QWidget *w : f->pick(c.loweredFirst))
                w->lower();
        }
        for (QWidget *w : expected.pick(c.moved))
            w->lower();
        StackingOrder::lowerInOrder(actual.pick(c.moved));
        EXPECT_EQ(actual.order(), expected.order()) << c.what;
    }
}
