// Widgets shown in one step are drawn by one repaint of their window: each is painted, as
// its own repaint request would have painted it, also inside an opaque panel.
#include "platform/repaint_once.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <optional>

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

// Each case shows 40 labels in one step and draws them with one repaint of the window:
// straight in the window; inside an opaque panel (a view's own background, which the
// window's repaint leaves to itself); and in a content kept out of sight while it grew
// and took them, inside such a panel, as a view's text is laid out again.
TEST(RepaintOnce, WidgetsShownInOneStepAreAllPainted)
{
    const struct {
        const char *what;
        bool opaquePanel;
        bool outOfSight;
    } cases[] = {
        {"in the window", false, false},
        {"inside an opaque panel", true, false},
        {"in a content out of sight that grew, inside an opaque panel", true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(400, 300);
        auto *panel = new QWidget(&window);
        panel->setGeometry(0, 0, 400, 300);
        panel->setAutoFillBackground(c.opaquePanel);
        auto *content = new QWidget(panel);
        content->setGeometry(0, 0, 400, 60);
        PaintWatch watch;
        std::vector<QLabel *> labels;
        for (int i = 0; i < 40; ++i) {
            auto *label = new QLabel(QStringLiteral("word %1").arg(i), content);
            label->move((i % 5) * 70, (i / 5) * 30);
            label->hide();
            label->installEventFilter(&watch);
            labels.push_back(label);
        }
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        watch.painted.clear();

        {
            std::optional<RepaintOnce::OutOfSight> away;
            if (c.outOfSight)
                away.emplace(content);
            content->resize(400, 300);
            for (QLabel *label : labels)
                label->show();
        }
        RepaintOnce::collapsePendingUpdates();
        // Within the next turns of the event loop, as their own requests would be.
        EXPECT_TRUE(QTest::qWaitFor([&] { return watch.painted.size() == qsizetype(labels.size()); }, 1000))
            << watch.painted.size() << " of " << labels.size() << " painted";
    }
}

namespace {

// A patch of one colour, changed without asking for a repaint: what the window's buffer
// holds of it is stale, as a list scrolled inside the buffer leaves its place.
struct Swatch : QWidget
{
    using QWidget::QWidget;
    QColor colour = Qt::red;
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), colour); }
};

QColor drawnAt(QWidget &window, QPoint at)
{
    return window.screen()->grabWindow(window.winId()).toImage().pixelColor(at);
}

} // namespace

// Drawn whole now, before the step goes on and with no turn of the event loop: every widget
// as it stands, one inside an opaque panel included, whether it asked to be drawn or not.
TEST(RepaintOnce, AWindowDrawnWholeNowShowsEveryWidgetAsItStands)
{
    QWidget window;
    window.resize(300, 200);
    auto *panel = new QWidget(&window);
    panel->setGeometry(0, 0, 300, 200);
    panel->setAutoFillBackground(true);
    auto *swatch = new Swatch(panel);
    swatch->setGeometry(20, 20, 60, 40);
    auto *label = new QLabel(QStringLiteral("wait"), &window);
    label->setGeometry(150, 20, 100, 30);
    label->setAutoFillBackground(true);
    label->hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    ASSERT_EQ(drawnAt(window, {50, 40}), QColor(Qt::red));

    swatch->colour = Qt::blue;
    QPalette sheet = label->palette();
    sheet.setColor(QPalette::Window, Qt::green);
    label->setPalette(sheet);
    label->show();
    RepaintOnce::drawWholeNow(window);
    EXPECT_EQ(drawnAt(window, {50, 40}), QColor(Qt::blue));
    EXPECT_EQ(drawnAt(window, {240, 45}), QColor(Qt::green));
}
