// The main window sized from outside, as a window manager sizes it (offscreen: the window's
// own resize()), over a copy of the demo folder on one screen of 1440 x 900: the frame
// follows at once; once the size has stood a moment, the title band, the tabs, the panels,
// the book tree's foot and the window buttons follow it and the size is stored as at a grip's
// release; a series of sizes is laid out once, at its end; a grip drag that pauses is still
// laid out only at its release; and "最大化" from there fills the work area with its buttons
// at the right edge.
#include "app/form1.h"
#include "data/slot_names.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_tree_view.h"
#include "platform/image_button.h"
#include "platform/number_text.h"
#include "window/window_chrome.h"
#include "window/window_layout.h"

#include "demo_form.h"
#include "screen_input.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <string>

#ifndef OUTSIDE_RESIZE_SCREEN
#define OUTSIDE_RESIZE_SCREEN "one_screen_96dpi.json"
#endif

namespace {

const bool screenConfigured = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUORLEN_SOURCE_DIR "/tests/window/" OUTSIDE_RESIZE_SCREEN);
    return true;
}();

std::string rectText(const QRect &r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x"
           + std::to_string(r.height());
}

} // namespace

class OutsideResizeTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(screenConfigured);
        DemoFormTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
        Form1 &main = start({.show = true, .quiet = true});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        ASSERT_EQ(chrome().WindowsMode, QStringLiteral("0"));
        ASSERT_FALSE(chrome().layout().LaidOutSize.isEmpty());
        ASSERT_EQ(chrome().layout().LaidOutSize, main.size());
    }

    WindowChrome &chrome() { return m().chrome(); }
    StudyPanels &p() { return m().lesson().panels(); }
    int px(double twips) { return m().tw(twips * m().DpiRatio); }
    QSize minimum() { return QSize(px(15090), px(10440)); }
    int titleWidth() { return chrome().FaceImage(0).width(); }

    // A size given from outside, then the time for it to stand.
    void sizeFromOutside(QSize size)
    {
        m().resize(size);
        QTest::qWait(WindowChrome::SettleMs + 150);
    }


    // The window buttons at the right end of the title band, the restore button in place of
    // the maximise button as the state says.
    void expectButtonsAtTheRightEdge()
    {
        const int W = m().width();
        const ImageButton &exit = *chrome().ExitCommand;
        const ImageButton &max = chrome().MaxCommand->isHidden() ? *chrome().NormalCommand : *chrome().MaxCommand;
        EXPECT_FALSE(max.isHidden());
        EXPECT_EQ(exit.geometry().right(), W - 1);
        EXPECT_EQ(max.geometry().right(), exit.x() - 1);
        EXPECT_EQ(chrome().MiniCommand->geometry().right(), max.x() - 1);
        EXPECT_EQ(exit.y(), 0);
        for (const ImageButton *b : {&exit, &max, static_cast<const ImageButton *>(chrome().MiniCommand)}) {
            EXPECT_EQ(m().childAt(b->geometry().center()), b) << b->objectName().toStdString();
        }
    }

    // Everything that follows the window's size laid out at its size now.
    void expectLaidOut()
    {
        const QRect window = m().rect();
        const int W = window.width();
        const int H = window.height();
        SCOPED_TRACE("window " + rectText(window));
        EXPECT_EQ(chrome().layout().LaidOutSize, window.size());
        // The frame: the title band over the width, the borders along the edges.
        EXPECT_EQ(titleWidth(), W);
        EXPECT_EQ(chrome().Image14(0).geometry().right(), W - 1);
        EXPECT_FALSE(chrome().Image14(0).isHidden());
        EXPECT_EQ(chrome().Image5(0).geometry().bottom(), H - 1);
        EXPECT_EQ(chrome().Image5(0).width(), W);
        expectButtonsAtTheRightEdge();
        // The shown panel 90 twips short of the right edge and 400 of the bottom; the tabs
        // as wide as the panel, above it.
        QWidget *panel = p().modePanel(m().mode());
        ASSERT_NE(panel, nullptr);
        EXPECT_NEAR(panel->geometry().right() + 1, W - px(90), 1) << rectText(panel->geometry());
        EXPECT_NEAR(panel->geometry().bottom() + 1, H - px(400), 1) << rectText(panel->geometry());
        const QRect tabs = p().ModeTabStrip->geometry();
        EXPECT_EQ(tabs.width(), p().SenModePicture->width());
        EXPECT_LE(tabs.bottom(), panel->y());
        EXPECT_TRUE(window.contains(tabs)) << rectText(tabs);
        // The book tree ends above the version line at the foot, which stands in the window
        // with its text.
        const QRect tree = m().TreeView1->geometry();
        const QLabel &version = m().Label1(52);
        EXPECT_TRUE(version.text().contains(QStringLiteral("版本")));
        EXPECT_TRUE(window.contains(version.geometry())) << rectText(version.geometry());
        EXPECT_LE(tree.bottom(), version.y()) << "tree " << rectText(tree) << ", version " << rectText(version.geometry());
        EXPECT_EQ(m().childAt(version.geometry().center()), &version);
    }
};

// Larger, smaller, and smaller than the window's minimum, which it keeps.
TEST_F(OutsideResizeTest, ASizeFromOutsideIsLaidOutOnceItStands)
{
    const QSize start = m().size();
    const struct
    {
        const char *what;
        QSize asked, kept;
    } rows[] = {
        {"larger", start + QSize(180, 120), start + QSize(180, 120)},
        {"smaller again", start + QSize(40, 20), start + QSize(40, 20)},
        {"below the minimum", QSize(500, 300), minimum()},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        const int before = titleWidth();
        m().resize(row.asked);
        EXPECT_EQ(m().size(), row.kept);
        // At once only the frame follows, as in a grip drag.
        expectButtonsAtTheRightEdge();
        EXPECT_EQ(titleWidth(), before);
        EXPECT_TRUE(QTest::qWaitFor([&] { return titleWidth() == row.kept.width(); }, 3000));
        expectLaidOut();
        // The size kept as a grip's release keeps it.
        EXPECT_EQ(m().Slots.TM(Slot::WindowWidth), NumberText::str(m().twips(row.kept.width())));
        EXPECT_EQ(m().Slots.TM(Slot::WindowHeight), NumberText::str(m().twips(row.kept.height())));
    }
}

// A window manager's drag gives one size after another: the panels wait for the last.
TEST_F(OutsideResizeTest, ASeriesOfSizesIsLaidOutAtItsEnd)
{
    const QSize start = m().size();
    const int before = titleWidth();
    for (int step = 1; step <= 6; ++step) {
        m().resize(start + QSize(25 * step, 15 * step));
        QTest::qWait(WindowChrome::SettleMs / 4);
        EXPECT_EQ(titleWidth(), before) << "step " << step;
        EXPECT_EQ(chrome().ExitCommand->geometry().right(), m().width() - 1) << "step " << step;
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return titleWidth() == m().width(); }, 3000));
    EXPECT_EQ(m().size(), start + QSize(150, 90));
    expectLaidOut();
}

// The window's own grip, held still for longer than a size from outside waits: the panels
// are laid out at the release only.
TEST_F(OutsideResizeTest, AGripDragThatPausesIsLaidOutAtItsRelease)
{
    QLabel &grip = chrome().Image9(1);
    const int before = titleWidth();
    QTest::mousePress(&grip, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(&grip, QPoint(65, 45));
    QTest::qWait(WindowChrome::SettleMs * 2);
    EXPECT_EQ(titleWidth(), before);
    EXPECT_TRUE(chrome().Image14(0).isHidden());
    QTest::mouseRelease(&grip, Qt::LeftButton, {}, QPoint(65, 45));
    expectLaidOut();
}

// "最大化" after a size from outside: the work area, its buttons at the right edge, the
// restore button where the maximise button was; "还原" brings back the size given.
TEST_F(OutsideResizeTest, MaximiseAfterASizeFromOutside)
{
    const QPoint place = m().pos();
    const QSize given = m().size() + QSize(120, 60);
    sizeFromOutside(given);
    ASSERT_EQ(titleWidth(), given.width());

    ASSERT_TRUE(ScreenInput::isOrInside(ScreenInput::click(chrome().MaxCommand), chrome().MaxCommand));
    QTest::qWait(WindowChrome::SettleMs + 150);
    EXPECT_EQ(m().geometry(), m().screen()->availableGeometry());
    EXPECT_TRUE(chrome().MaxCommand->isHidden());
    EXPECT_FALSE(chrome().NormalCommand->isHidden());
    expectLaidOut();

    ASSERT_TRUE(ScreenInput::isOrInside(ScreenInput::click(chrome().NormalCommand), chrome().NormalCommand));
    QTest::qWait(WindowChrome::SettleMs + 150);
    EXPECT_EQ(m().geometry(), QRect(place, given));
    expectLaidOut();
}
