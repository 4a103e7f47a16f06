// A box whose parts are the box's to the pointer's moves: from each kind of part, one
// pointer move reaches the box's parent once, as from the box's blank space; the part keeps
// its own moves, and its presses stay its own.
#include "platform/pointer_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

namespace {

// Counts the mouse events of the kinds below that reach each watched widget.
class Counter : public QObject
{
public:
    std::map<const QObject *, int> moves, presses;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove)
            ++moves[watched];
        else if (event->type() == QEvent::MouseButtonPress)
            ++presses[watched];
        return false;
    }
};

// A window holding a panel that keeps its mouse events (as a control-array element does),
// and in it the box with its parts.
struct Scene
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QWidget *panel = new QWidget(window.get());
    QWidget *box = new QWidget(panel);
    QLabel *figure = new QLabel(QStringLiteral("12"), box);      // keeps its events
    QLabel *caption = new QLabel(QStringLiteral("已测："), box); // passes them up
    QWidget *bar = new QWidget(box);
    QWidget *fill = new QWidget(bar);                             // keeps its events, in the bar
    Counter counter;

    Scene()
    {
        window->resize(400, 200);
        panel->setGeometry(0, 0, 400, 200);
        panel->setMouseTracking(true);
        panel->setAttribute(Qt::WA_NoMousePropagation);
        box->setGeometry(20, 20, 300, 100);
        figure->setGeometry(0, 0, 40, 20);
        caption->setGeometry(60, 0, 60, 20);
        bar->setGeometry(0, 40, 100, 20);
        fill->setGeometry(0, 0, 30, 20);
        for (QWidget *w : {static_cast<QWidget *>(figure), fill}) {
            w->setMouseTracking(true);
            w->setAttribute(Qt::WA_NoMousePropagation);
        }
        for (QWidget *w : {panel, static_cast<QWidget *>(figure), fill})
            w->installEventFilter(&counter);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The pointer moved onto the middle of `w` from a pixel beside it; the widget there.
    QWidget *moveOnto(const QWidget &w)
    {
        const QPoint at = w.mapTo(window.get(), w.rect().center());
        QTest::mouseMove(window->windowHandle(), at + QPoint(-1, 0));
        QTest::mouseMove(window->windowHandle(), at);
        QApplication::processEvents();
        return window->childAt(at);
    }
};

} // namespace

TEST(PointerBox, EachPartsMoveReachesTheBoxsParentOnce)
{
    Scene s;
    PointerBox::install(*s.box);
    // Parts put in once the box stands: a caption in a plain holder, and a part moved in.
    auto *holder = new QWidget(s.box);
    holder->setGeometry(150, 40, 100, 20);
    auto *late = new QLabel(QStringLiteral("later"), holder);
    late->setGeometry(0, 0, 60, 20);
    auto *movedIn = new QLabel(QStringLiteral("moved in"), s.window.get());
    movedIn->setParent(s.box);
    movedIn->setGeometry(150, 70, 60, 20);
    holder->show();
    late->show();
    movedIn->show();

    const struct
    {
        const char *what;
        QWidget *part;
        bool ownMoves; // the part's own moves are counted
    } parts[] = {
        {"the blank space", s.box, false},  {"a figure", s.figure, true},
        {"a caption", s.caption, false},    {"the bar", s.bar, false},
        {"the bar's fill", s.fill, true},   {"a caption put in later", late, false},
        {"a label moved in", movedIn, false},
    };
    for (const auto &p : parts) {
        SCOPED_TRACE(p.what);
        s.counter.moves.clear();
        ASSERT_EQ(s.moveOnto(*p.part), p.part);
        EXPECT_EQ(s.counter.moves[s.panel], 2) << "each of the two moves once";
        if (p.ownMoves) {
            EXPECT_EQ(s.counter.moves[p.part], 2);
        }
    }

    // Presses stay where they were: the figure's with the figure, the caption's go up.
    s.counter.presses.clear();
    QTest::mouseClick(s.window->windowHandle(), Qt::LeftButton, {}, s.figure->mapTo(s.window.get(), QPoint(5, 5)));
    EXPECT_EQ(s.counter.presses[s.figure], 1);
    EXPECT_EQ(s.counter.presses[s.panel], 0);
    QTest::mouseClick(s.window->windowHandle(), Qt::LeftButton, {}, s.caption->mapTo(s.window.get(), QPoint(5, 5)));
    EXPECT_EQ(s.counter.presses[s.panel], 1);
}

TEST(PointerBox, APartTakenOutOfTheBoxIsNoLongerTheBoxs)
{
    Scene s;
    PointerBox::install(*s.box);
    // The figure moves to the panel beside the box: its moves stay its own.
    s.figure->setParent(s.panel);
    s.figure->setGeometry(340, 150, 40, 20);
    s.figure->show();
    s.counter.moves.clear();
    ASSERT_EQ(s.moveOnto(*s.figure), s.figure);
    EXPECT_EQ(s.counter.moves[s.figure], 2);
    EXPECT_EQ(s.counter.moves[s.panel], 0);
}
