// AfterFirstPaint: the step runs after the window's first paint, at once for a window that
// is not shown, and at the latest after its bound.
#include "platform/after_first_paint.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>
#include <QWidget>

namespace {

// A window that writes down when it painted.
class PaintLog : public QWidget
{
public:
    explicit PaintLog(QStringList &log)
        : m_log(log)
    {
        resize(120, 80);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), Qt::white);
        m_log << QStringLiteral("paint");
    }

private:
    QStringList &m_log;
};

// Takes every paint of one window before anything else sees it.
class NoPaints : public QObject
{
public:
    explicit NoPaints(QWidget &window)
        : m_window(&window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~NoPaints() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return watched == m_window && event->type() == QEvent::Paint;
    }

private:
    QWidget *m_window;
};

} // namespace

TEST(AfterFirstPaint, AShownWindowPaintsBeforeTheStepAndTheStepRunsOnce)
{
    QStringList log;
    PaintLog window(log);
    AfterFirstPaint::run(window, [&log] { log << QStringLiteral("step"); });
    // Shown after the step was set, as the start-up shows its window after its steps.
    window.show();
    EXPECT_TRUE(log.isEmpty()); // nothing runs before the event loop
    EXPECT_TRUE(AfterFirstPaint::pending(window));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("step")), 3000);
    EXPECT_FALSE(AfterFirstPaint::pending(window));
    window.update();
    QTest::qWait(1200); // past the bound too
    ASSERT_GE(log.size(), 2);
    EXPECT_EQ(log.first(), QStringLiteral("paint"));
    EXPECT_EQ(log.count(QStringLiteral("step")), 1);
}

TEST(AfterFirstPaint, AWindowThatIsNotShownRunsTheStepOnTheFirstTurnOfTheLoop)
{
    QStringList log;
    PaintLog window(log);
    AfterFirstPaint::run(window, [&log] { log << QStringLiteral("step"); });
    EXPECT_TRUE(AfterFirstPaint::pending(window));
    QCoreApplication::processEvents();
    EXPECT_EQ(log, QStringList{QStringLiteral("step")});
    EXPECT_FALSE(AfterFirstPaint::pending(window));
}

TEST(AfterFirstPaint, AShownWindowThatNeverPaintsRunsTheStepAtTheBound)
{
    QStringList log;
    PaintLog window(log);
    // Shown, but its paints never come, as for a window that starts minimised.
    NoPaints noPaints(window);
    AfterFirstPaint::run(window, [&log] { log << QStringLiteral("step"); }, 300);
    window.show();
    QTest::qWait(100);
    EXPECT_TRUE(log.isEmpty()) << log.join(u' ').toStdString();
    QTRY_COMPARE_WITH_TIMEOUT(log, QStringList{QStringLiteral("step")}, 2000);
}

TEST(AfterFirstPaint, AWindowGoneBeforeTheStepTakesTheStepWithIt)
{
    bool ran = false;
    {
        QStringList log;
        PaintLog window(log);
        AfterFirstPaint::run(window, [&ran] { ran = true; }, 50);
        window.show();
    }
    QTest::qWait(200);
    EXPECT_FALSE(ran);
}
