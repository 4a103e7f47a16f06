// Widgets shown in one step are drawn by one repaint of their window: each is painted, as
// its own repaint request would have painted it.
#include "platform/repaint_once.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <vector>

namespace {

// Notes which watched widgets were painted.
struct PaintWatch : QObject
{
    QSet<QObject *> painted;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted.insert(watched);
        return false;
    }
};

} // namespace

TEST(RepaintOnce, WidgetsShownInOneStepAreAllPainted)
{
    QWidget window;
    window.resize(400, 300);
    PaintWatch watch;
    std::vector<QLabel *> labels;
    for (int i = 0; i < 40; ++i) {
        auto *label = new QLabel(QStringLiteral("word %1").arg(i), &window);
        label->move((i % 5) * 70, (i / 5) * 30);
        label->hide();
        label->installEventFilter(&watch);
        labels.push_back(label);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    watch.painted.clear();

    for (QLabel *label : labels)
        label->show();
    RepaintOnce::collapsePendingUpdates();
    QTRY_COMPARE(watch.painted.size(), qsizetype(labels.size()));
}
