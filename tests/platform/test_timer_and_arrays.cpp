// The timer's enable rules and the control array, with real timers.
#include "platform/control_array.h"
#include "platform/vb_timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs the event loop for a while.
void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(VbTimer, EnablingARunningTimerDoesNotRestartIt)
{
    // Wide margins: a restart would fire at 600 ms or later, the running count at 400 ms.
    VbTimer timer(400, true);
    QElapsedTimer clock;
    qint64 firedAt = -1;
    QObject::connect(&timer, &VbTimer::Timer, [&] { firedAt = clock.elapsed(); });
    clock.start();
    timer.setEnabled(true);
    spin(200);
    const qint64 reEnabledAt = clock.elapsed();
    timer.setEnabled(true); // already running: keeps counting from the first start
    spin(500);
    ASSERT_GE(firedAt, 0);
    EXPECT_LT(firedAt, reEnabledAt + 390);
}

TEST(VbTimer, DisablingAndEnablingRestarts)
{
    VbTimer timer(200, true);
    QElapsedTimer clock;
    qint64 firedAt = -1;
    QObject::connect(&timer, &VbTimer::Timer, [&] { firedAt = clock.elapsed(); });
    clock.start();
    timer.setEnabled(true);
    spin(120);
    // Measured, not assumed: under a loaded machine the spin can run long.
    timer.setEnabled(false);
    firedAt = -1;
    const qint64 restartedAt = clock.elapsed();
    timer.setEnabled(true);
    spin(350);
    ASSERT_GE(firedAt, 0);
    // A restart counts the full interval again (coarse timers may fire 5 % early, and each
    // of the two whole-millisecond readings may lose up to one millisecond).
    EXPECT_GE(firedAt, restartedAt + 188);
}

TEST(VbTimer, OneShotDisablesItselfBeforeItsHandlerAndMayBeRearmed)
{
    VbTimer timer(20, true);
    int fired = 0;
    bool enabledInHandler = true;
    QObject::connect(&timer, &VbTimer::Timer, [&] {
        enabledInHandler = timer.enabled();
        if (++fired < 3)
            timer.setEnabled(true);
    });
    timer.setEnabled(true);
    spin(300);
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(enabledInHandler);
    EXPECT_FALSE(timer.enabled());
}

TEST(VbTimer, RepeatingTimerKeepsFiringAndIntervalZeroNeverFires)
{
    VbTimer repeating(30, false);
    int ticks = 0;
    QObject::connect(&repeating, &VbTimer::Timer, [&] { ++ticks; });
    repeating.setEnabled(true);

    VbTimer zero(0, true);
    int zeroTicks = 0;
    QObject::connect(&zero, &VbTimer::Timer, [&] { ++zeroTicks; });
    zero.setEnabled(true);

    spin(250);
    EXPECT_GE(ticks, 4);
    EXPECT_TRUE(repeating.enabled());
    EXPECT_EQ(zeroTicks, 0);
    EXPECT_TRUE(zero.enabled()); // enabled, but an interval of 0 does not count
    EXPECT_FALSE(zero.isCounting());
}

TEST(ControlArray, CreatesOnFirstUseAndTracksBounds)
{
    QObject owner;
    int made = 0;
    ControlArray<QObject> items("items", {0, 20}, [&](int index) {
        ++made;
        auto *o = new QObject(&owner);
        o->setObjectName(QString::number(index));
        return o;
    });
    EXPECT_EQ(items.UBound(), -1);
    EXPECT_EQ(items.at(13), nullptr);
    EXPECT_EQ(items(13).objectName(), QStringLiteral("13"));
    EXPECT_EQ(&items(13), items.at(13)); // the same element on every use
    items(2);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(items.UBound(), 13);
    EXPECT_EQ(items.LBound(), 2);
    EXPECT_EQ(items.count(), 2);

    items.unload(13);
    EXPECT_FALSE(items.exists(13));
    EXPECT_EQ(items.UBound(), 2);
    EXPECT_EQ(owner.children().size(), 1);

    delete items.at(2); // deleted elsewhere: seen as gone
    EXPECT_FALSE(items.exists(2));
    EXPECT_EQ(items.count(), 0);
}

TEST(ControlArray, ForEachVisitsInIndexOrder)
{
    ControlArray<int> values("values", {1, 5}, [](int index) { return new int(index * 10); });
    values(5);
    values(1);
    values(3);
    std::vector<int> seen;
    values.forEach([&](int index, int &v) { seen.push_back(index + v); });
    EXPECT_EQ(seen, (std::vector<int>{11, 33, 55}));
}

TEST(ControlArray, AnIndexOutsideTheDesignRangeIsAFault)
{
    QObject owner;
    int made = 0;
    ControlArray<QObject> items("Label1", {0, 3}, [&](int) {
        ++made;
        return new QObject(&owner);
    });
    items(3);
    ASSERT_EQ(made, 1);
    // Asking whether it exists is always allowed, and creates nothing.
    EXPECT_FALSE(items.exists(4));
    EXPECT_EQ(items.at(-1), nullptr);
#ifdef QT_NO_DEBUG
    // Release builds: every stray index gets the one stand-in, which belongs to no index.
    QObject &stray = items(4);
    EXPECT_EQ(&items(-1), &stray);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(items.count(), 1);
    EXPECT_EQ(items.UBound(), 3);
    EXPECT_FALSE(items.exists(4));
#else
    // Debug builds stop at the fault, naming the array and the index.
    EXPECT_DEATH(items(4), "Label1.*index 4 outside 0\\.\\.3");
    EXPECT_DEATH(items(-1), "Label1.*index -1 outside");
#endif
}

} // namespace
