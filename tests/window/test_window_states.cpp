// The main window's frame on two offscreen screens (1280 x 900 at the left, 1024 x 768 at
// its right) over a copy of the demo program folder: its states and the stored normal
// rectangle across a restart, the minimum size, dragging by the title and the background,
// the corner grip, the exit button, the study clock and the interface font switch.
#include "app/form1.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_intro_window.h"
#include "library/book_library.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "platform/program_folder.h"
#include "platform/rich_text_box.h"
#include "playback/playback.h"
#include "video/video.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include "demo_folder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <iostream>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The two screens, set before the application starts.
const bool screensConfigured = [] {
    // The initialiser of this namespace-scope constant sets the variable before main runs, because
    // Qt reads QT_QPA_PLATFORM when the application object is built and a later change has no
    // effect. QUORLEN_SOURCE_DIR must expand to a quoted string, since it is joined with the
    // literals beside it.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUORLEN_SOURCE_DIR "/tests/window/two_screens.json");
    return true;
}();

// Both rectangles must agree with two_screens.json. The maximise tests compare the window with
// them directly, so a work area smaller than its screen would make those tests fail.
const QRect LeftScreen(0, 0, 1280, 900);
const QRect RightScreen(1280, 0, 1024, 768);
// The minimum size 15090 x 10440 twips and the default 13890 x 8880, in pixels at 96 dpi.
const QSize MinimumSize(1006, 696);

// A stored normal rectangle in twips, as the settings file holds it.
struct Stored
{
    // The values are text in twips, 15 to the pixel at 96 dpi, so a left of "1500" means 100
    // pixels. Negative values are allowed. The initialisers rely on the order left, top, width,
    // height.
    const char *left, *top, *width, *height;
};

} // namespace

// Gives each test its own temporary program folder and at most one live form. Tests write the
// settings file first and then call start(), and calling start() again within a test plays the
// part of a program restart.
class WindowStatesTest : public ::testing::Test
{
protected:
    // A fatal assertion here keeps the test body from running, so no test works with the wrong
    // number of screens or without a folder.
    void SetUp() override
    {
        ASSERT_TRUE(screensConfigured);
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the offscreen platform did not take the two screens";
        ASSERT_TRUE(m_dir.isValid());
        home = m_dir.path();
        ASSERT_TRUE(QFileInfo::exists(DemoFolder::dir() + u"/SETTING/SetFileDefault.dat"_s));
        // The tests work on a copy because they rewrite SetFile.dat and save a book introduction
        // into the folder.
        DemoFolder::copyTree(DemoFolder::dir(), home, DemoFolder::Sound::Link);
        writeSettings([](SettingsText &) {});
    }

    void TearDown() override
    {
        // The form is destroyed while the program root still points at its folder. The root is
        // shared by the whole process and is cleared afterwards, so that the next test does not
        // inherit it.
        form.reset();
        ProgramFolder::setRoot(QString());
    }

    QString setFile() const { return home + u"/SETTING/SetFile.dat"_s; }

    // The first-start settings with some fields changed, as the settings file.
    void writeSettings(const std::function<void(SettingsText &)> &change)
    {
        // Reading starts from the default file and not from SetFile.dat, so nothing saved by an
        // earlier start or table row carries over into the next one.
        SettingsText text = SettingsText::read(home + u"/SETTING/SetFileDefault.dat"_s);
        change(text);
        QFile::remove(setFile());
        // ASSERT_TRUE leaves only this helper when the write fails: the failure is recorded, but
        // the calling test goes on.
        ASSERT_TRUE(FileIo::writePlainText(setFile(), text.toText()));
    }
    void writeState(const char *mode, const Stored &r)
    {
        // The strings go into the fields unchecked, which lets a test store a state such as "2" or
        // a rectangle that lies off every screen.
        writeSettings([&](SettingsText &text) {
            text.setField(SettingsField::WindowsMode, QString::fromUtf8(mode));
            text.setField(SettingsField::TM19, QString::fromUtf8(r.left));
            text.setField(SettingsField::TM20, QString::fromUtf8(r.top));
            text.setField(SettingsField::TM21, QString::fromUtf8(r.width));
            text.setField(SettingsField::TM22, QString::fromUtf8(r.height));
        });
    }

    // The program's start: the start-up, then the window shown.
    Form1 &start()
    {
        // The previous form goes before the next one is built, so two never exist together.
        // References and pointers into the old form, including its title and buttons, are invalid
        // after this call.
        form.reset();
        ProgramFolder::setRoot(home);
        form = std::make_unique<Form1>();
        form->Form_Load();
        form->show();
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a reference.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return *form;
    }

    // Dereferences the form, so it may be called only after start() or after a test has built the
    // form itself.
    WindowChrome &chrome() { return form->chrome(); }
    QString slot(int n) const { return form->Slots.TM(n); }
    QStringList slots() const
    {
        return {slot(Slot::WindowLeft), slot(Slot::WindowTop), slot(Slot::WindowWidth), slot(Slot::WindowHeight)};
    }

    // Members are destroyed in reverse order, so the directory, declared first, outlives the form
    // even if the form was not reset before.
    QTemporaryDir m_dir;
    QString home;
    std::unique_ptr<Form1> form;
};

// --- Work area and stored values -----------------------------------------------------------

TEST(WindowChromeRules, StoredStateOtherThanMaximisedReadsAsNormal)
{
    // Only the exact text "1" reads as maximised. A null string, a leading blank, "True" and the
    // unknown number 2 all become "0".
    const struct
    {
        QString stored, read;
    } rows[] = {{u"1"_s, u"1"_s}, {u"0"_s, u"0"_s}, {QString(), u"0"_s}, {u"2"_s, u"0"_s},
                {u" 1"_s, u"0"_s}, {u"True"_s, u"0"_s}};
    for (const auto &row : rows)
        EXPECT_EQ(WindowChrome::readWindowsMode(row.stored), row.read) << row.stored.toStdString();
}

TEST(WindowChromeRules, RectangleIsBroughtOntoTheWorkArea)
{
    // Work areas with a desktop panel at the top and at the left.
    const QRect topPanel(0, 40, 1280, 860);
    const QRect leftPanel(64, 0, 1216, 900);
    // A window keeps its size and is shifted just far enough to fit. Off the right edge, x becomes
    // 1280 - 1000 = 280; off the bottom, y becomes 40 + 860 - 700 = 200. A window larger than the
    // area in both directions takes the area itself.
    const struct
    {
        const char *what;
        QRect window, area, placed;
    } rows[] = {
        {"inside stays", QRect(100, 80, 1000, 700), topPanel, QRect(100, 80, 1000, 700)},
        {"under the top panel", QRect(100, 0, 1000, 700), topPanel, QRect(100, 40, 1000, 700)},
        {"under the left panel", QRect(10, 80, 1000, 700), leftPanel, QRect(64, 80, 1000, 700)},
        {"off the right edge", QRect(5000, 80, 1000, 700), topPanel, QRect(280, 80, 1000, 700)},
        {"off the bottom", QRect(100, 3000, 1000, 700), topPanel, QRect(100, 200, 1000, 700)},
        {"above and left", QRect(-900, -500, 1000, 700), leftPanel, QRect(64, 0, 1000, 700)},
        {"larger than the area", QRect(300, 300, 2000, 1200), topPanel, topPanel},
    };
    for (const auto &row : rows)
        EXPECT_EQ(WindowChrome::clampOnto(row.window, row.area), row.placed) << row.what;
}

// --- The stored normal rectangle at start --------------------------------------------------

TEST_F(WindowStatesTest, FirstStartCentresTheRaisedDefaultSize)
{
    // A rectangle of four zeros leads to the default size and a centred position instead of a
    // window at the corner.
    writeState("0", {"0", "0", "0", "0"});
    Form1 &main = start();
    // The default 926 x 592 is raised to the minimum, centred on the work area for that size.
    EXPECT_EQ(main.geometry(), QRect(QPoint(137, 102), MinimumSize));
    // The position is stored as placed, 137 x 15 = 2055 and 102 x 15 = 1530, but the size slots
    // hold the default 13890 x 8880 and not the raised minimum.
    EXPECT_EQ(slots(), (QStringList{u"2055"_s, u"1530"_s, u"13890"_s, u"8880"_s}));
    // Just one of the two buttons is offered at a time: maximise in the normal state, restore in
    // the maximised one.
    EXPECT_FALSE(chrome().MaxCommand->isHidden());
    EXPECT_TRUE(chrome().NormalCommand->isHidden());
}

TEST_F(WindowStatesTest, StoredRectangleOpensOnAScreen)
{
    // Rows give twips and expect pixels. 60000 twips is x = 4000, beyond both screens, so the
    // window moves back to 1280 - 1100 = 180, stored as 2700. On the right screen 21000 is x =
    // 1400; the 1100 pixel width is cut to 1024, and y = 100 moves up to 768 - 750 = 18, stored as
    // 270.
    const struct
    {
        const char *what;
        Stored stored;
        QRect geometry;
        QStringList slotsAfter; // TM19, TM20 as they end
    } rows[] = {
        {"on the left screen", {"1500", "1200", "16500", "11250"}, QRect(100, 80, 1100, 750), {u"1500"_s, u"1200"_s}},
        {"below the minimum", {"1500", "1200", "6000", "4500"}, QRect(QPoint(100, 80), MinimumSize), {u"1500"_s, u"1200"_s}},
        {"far right of every screen", {"60000", "1200", "16500", "11250"}, QRect(180, 80, 1100, 750), {u"2700"_s, u"1200"_s}},
        {"above and left of every screen", {"-30000", "-9000", "16500", "11250"}, QRect(0, 0, 1100, 750), {u"0"_s, u"0"_s}},
        {"larger than the screen", {"1500", "1200", "30000", "20000"}, LeftScreen, {u"0"_s, u"0"_s}},
        // Wider than the right screen: it takes that screen's width, against its left edge.
        {"on the right screen", {"21000", "1500", "16500", "11250"}, QRect(1280, 18, 1024, 750), {u"19200"_s, u"270"_s}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        writeState("0", row.stored);
        Form1 &main = start();
        EXPECT_EQ(main.geometry(), row.geometry);
        // The slots must follow the corrected position, not the one read from the file, or the
        // next save would bring the stray rectangle back.
        EXPECT_EQ((QStringList{slot(Slot::WindowLeft), slot(Slot::WindowTop)}), row.slotsAfter);
        EXPECT_EQ(chrome().WindowsMode, u"0"_s);
    }
}

TEST_F(WindowStatesTest, UnknownStoredStateOpensNormalAndCanBeDragged)
{
    // The state "2" has to be turned into "0" at start. A drag moves the window only in the normal
    // state, so the drag below proves that the converted value is the one in use.
    writeState("2", {"1500", "1200", "16500", "11250"});
    Form1 &main = start();
    EXPECT_EQ(main.geometry(), QRect(100, 80, 1100, 750));
    EXPECT_EQ(chrome().WindowsMode, u"0"_s);
    QLabel &title = chrome().FaceImage(0);
    QTest::mousePress(&title, Qt::LeftButton, {}, QPoint(300, 20));
    QTest::mouseMove(&title, QPoint(340, 30));
    QTest::mouseRelease(&title, Qt::LeftButton, {}, QPoint(340, 30));
    // The pointer went 40 right and 10 down from the press, so the window goes from (100, 80) to
    // (140, 90). The release at the same point adds nothing.
    EXPECT_EQ(main.pos(), QPoint(140, 90));
}

// --- Maximise, restore, minimise, and the state across a restart ----------------------------

TEST_F(WindowStatesTest, MaximiseRestoreAndMinimiseRoundTrip)
{
    writeState("0", {"1500", "1200", "16500", "11250"});
    Form1 &main = start();
    const QRect normal(100, 80, 1100, 750);
    ASSERT_EQ(main.geometry(), normal);

    QTest::mouseClick(chrome().MaxCommand, Qt::LeftButton);
    EXPECT_EQ(main.geometry(), main.screen()->availableGeometry());
    // The offscreen screens have no panel, so the work area is the whole left screen.
    EXPECT_EQ(main.geometry(), LeftScreen);
    EXPECT_EQ(chrome().WindowsMode, u"1"_s);
    EXPECT_TRUE(chrome().MaxCommand->isHidden());
    EXPECT_FALSE(chrome().NormalCommand->isHidden());
    // The window buttons stand at the new right edge.
    EXPECT_EQ(chrome().ExitCommand->geometry().right(), LeftScreen.width() - 1);
    EXPECT_EQ(chrome().NormalCommand->geometry().right(), chrome().ExitCommand->x() - 1);
    // The stored normal rectangle is kept for the way back.
    EXPECT_EQ(slots(), (QStringList{u"1500"_s, u"1200"_s, u"16500"_s, u"11250"_s}));

    QTest::mouseClick(chrome().NormalCommand, Qt::LeftButton);
    EXPECT_EQ(main.geometry(), normal);
    EXPECT_EQ(chrome().WindowsMode, u"0"_s);
    EXPECT_FALSE(chrome().MaxCommand->isHidden());
    EXPECT_TRUE(chrome().NormalCommand->isHidden());

    QTest::mouseClick(chrome().MiniCommand, Qt::LeftButton);
    EXPECT_TRUE(main.windowState() & Qt::WindowMinimized);
    // WindowsMode tells only normal from maximised. The minimised state is Qt's own and must not
    // reach the value that is saved.
    EXPECT_EQ(chrome().WindowsMode, u"0"_s); // minimising leaves the state alone
}

TEST_F(WindowStatesTest, DoubleClickOnTheTitleToggles)
{
    writeState("0", {"1500", "1200", "16500", "11250"});
    Form1 &main = start();
    // The same point on the title serves both ways: the first double click maximises, the second
    // returns to the stored rectangle.
    QTest::mouseDClick(&chrome().FaceImage(0), Qt::LeftButton, {}, QPoint(300, 20));
    EXPECT_EQ(main.geometry(), LeftScreen);
    EXPECT_EQ(chrome().WindowsMode, u"1"_s);
    QTest::mouseDClick(&chrome().FaceImage(0), Qt::LeftButton, {}, QPoint(300, 20));
    EXPECT_EQ(main.geometry(), QRect(100, 80, 1100, 750));
    EXPECT_EQ(chrome().WindowsMode, u"0"_s);
}

TEST_F(WindowStatesTest, MaximisingFillsTheWorkAreaOfTheWindowsScreen)
{
    // 19350 and 1050 twips are x = 1290 and y = 70. At the minimum size the window ends at 2296 x
    // 766, inside the right screen, so it opens unshifted and maximising has to choose that screen
    // and not the first one.
    writeState("0", {"19350", "1050", "15090", "10440"});
    Form1 &main = start();
    ASSERT_EQ(main.geometry(), QRect(QPoint(1290, 70), MinimumSize));
    QTest::mouseClick(chrome().MaxCommand, Qt::LeftButton);
    EXPECT_EQ(main.geometry(), RightScreen);
    EXPECT_EQ(chrome().GetTaskbarHeight(), 0);
}

TEST_F(WindowStatesTest, StateAndRectangleComeBackAfterARestart)
{
    writeState("0", {"1500", "1200", "16500", "11250"});
    start();
    // Dragged 60 right and 30 down, then maximised, then the program ends.
    QLabel *title = &chrome().FaceImage(0);
    QTest::mousePress(title, Qt::LeftButton, {}, QPoint(300, 20));
    QTest::mouseMove(title, QPoint(360, 50));
    QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(360, 50));
    QTest::mouseClick(chrome().MaxCommand, Qt::LeftButton);
    QTest::mouseClick(chrome().ExitCommand, Qt::LeftButton);
    // Exiting ends the program's work but leaves the form object alive, so the saved file can be
    // read before start() replaces the form.
    ASSERT_TRUE(form->hasExited());
    const SettingsText saved = SettingsText::read(setFile());
    // The state is saved as maximised, while the position is still the normal one after the drag:
    // 1500 + 60 x 15 = 2400 and 1200 + 30 x 15 = 1650. Saving the maximised position would lose
    // the way back.
    EXPECT_EQ(saved.field(SettingsField::WindowsMode), u"1"_s);
    EXPECT_EQ(saved.field(SettingsField::TM19), u"2400"_s);
    EXPECT_EQ(saved.field(SettingsField::TM20), u"1650"_s);

    Form1 &again = start();
    EXPECT_EQ(again.geometry(), LeftScreen);
    EXPECT_FALSE(chrome().NormalCommand->isHidden());
    QTest::mouseClick(chrome().NormalCommand, Qt::LeftButton);
    // 2400 and 1650 twips are (160, 110), so the dragged position survives both the maximising and
    // the restart.
    EXPECT_EQ(again.geometry(), QRect(160, 110, 1100, 750));
}

// --- Size -----------------------------------------------------------------------------------

TEST_F(WindowStatesTest, MinimumSizeHoldsOutsideTheMiniWindow)
{
    writeState("0", {"1500", "1200", "16500", "11250"});
    Form1 &main = start();
    // Each side is held to the minimum by itself: 1100 x 300 keeps its width and is raised to 696
    // in height. In mode 12, the mini window, the small size is accepted.
    const struct
    {
        double mode;
        QSize asked, kept;
    } rows[] = {
        {2, QSize(500, 300), MinimumSize},
        {2, QSize(1100, 300), QSize(1100, MinimumSize.height())},
        {2, QSize(1200, 800), QSize(1200, 800)},
        {12, QSize(500, 300), QSize(500, 300)},
    };
    for (const auto &row : rows) {
        // The mode is set before the resize because it decides whether the minimum applies.
        main.setMode(studyMode(row.mode));
        main.resize(row.asked);
        EXPECT_EQ(main.size(), row.kept) << "mode " << row.mode << " asked " << row.asked.width() << "x"
                                         << row.asked.height();
    }
}

TEST_F(WindowStatesTest, CornerGripResizesTheFrameAndLaysOutOnRelease)
{
    writeState("0", {"1500", "1200", "16500", "11250"});
    Form1 &main = start();
    QLabel &grip = chrome().Image9(1);
    QLabel &title = chrome().FaceImage(0);
    ASSERT_EQ(title.width(), 1100);
    EXPECT_EQ(grip.geometry().bottomRight(), QPoint(1099, 749));

    QTest::mousePress(&grip, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(&grip, QPoint(45, 25));
    // The size grows by the pointer's position inside the grip, 1100 + 45 and 750 + 25. The point
    // of the press, (5, 5), is not subtracted.
    EXPECT_EQ(main.size(), QSize(1145, 775));
    // Only the frame follows: the grip and the buttons at the new edges, the borders hidden,
    // the title band as it was.
    EXPECT_EQ(grip.geometry().bottomRight(), QPoint(1144, 774));
    EXPECT_EQ(chrome().ExitCommand->geometry().right(), 1144);
    EXPECT_TRUE(chrome().Image14(0).isHidden());
    EXPECT_TRUE(chrome().Image5(0).isHidden());
    EXPECT_EQ(title.width(), 1100);
    // mid(2) picks width and height. They keep the old size during the drag and are written on
    // release, as 1145 x 15 = 17175 and 775 x 15 = 11625.
    EXPECT_EQ(slots().mid(2), (QStringList{u"16500"_s, u"11250"_s}));

    QTest::mouseRelease(&grip, Qt::LeftButton, {}, QPoint(45, 25));
    EXPECT_EQ(title.width(), 1145);
    EXPECT_FALSE(chrome().Image14(0).isHidden());
    EXPECT_EQ(chrome().Image14(0).geometry().right(), 1144);
    EXPECT_EQ(chrome().Image5(0).geometry().bottom(), 774);
    EXPECT_EQ(slots().mid(2), (QStringList{u"17175"_s, u"11625"_s}));
    // The grip pulls the bottom right corner, so the top left one must stay where it was.
    EXPECT_EQ(main.pos(), QPoint(100, 80));
}

// A grip drag moves only the frame: the option strip keeps its look without a new style
// sheet at each step.
TEST_F(WindowStatesTest, GripDragStepsSetNoStyleSheet)
{
    writeState("0", {"1500", "1200", "16500", "11250"});
    Form1 &main = start();
    QLabel &grip = chrome().Image9(1);
    QWidget &options = main.Picture7(7);
    const QString look = options.styleSheet();
    EXPECT_FALSE(look.isEmpty());
    // The counters run on from the start of the form, so the test compares two readings instead of
    // expecting fixed totals.
    const WindowChrome::WorkCounts before = chrome().work;
    QTest::mousePress(&grip, Qt::LeftButton, {}, QPoint(5, 5));
    const int steps = 20;
    // The pointer alternates between (8, 7) and (3, 4) in the grip. Neither is zero, so each step
    // changes the size and should cause at least one size-change run.
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(&grip, QPoint(5 + (i % 2 ? 3 : -2), 5 + (i % 2 ? 2 : -1)));
    // The second reading is taken before the release, because the release lays out the whole
    // window and is not one of the steps being counted.
    const WindowChrome::WorkCounts after = chrome().work;
    QTest::mouseRelease(&grip, Qt::LeftButton, {}, QPoint(5, 5));
    const int sheets = after.optionStyleSheets - before.optionStyleSheets;
    const int resizes = after.resizeRuns - before.resizeRuns;
    std::cout << "[ work     ] grip drag of " << steps << " steps: " << resizes << " size-change runs, " << sheets
              << " style sheets set\n";
    EXPECT_GE(resizes, steps);
    EXPECT_EQ(sheets, 0);
    EXPECT_EQ(options.styleSheet(), look);
    // The strip still has to follow the right edge during the drag. At a DpiRatio of 1 the 1830
    // twips are 122 pixels, and the last 1 comes from QRect::right().
    EXPECT_EQ(options.geometry().right(), main.width() - main.tw(1830 * main.DpiRatio) - 1);
}

TEST_F(WindowStatesTest, GripNeverShrinksASideToNothing)
{
    writeState("0", {"1500", "1200", "16500", "11250"});
    Form1 &main = start();
    main.setMode(StudyMode::MiniWindow); // no minimum size
    main.resize(300, 200);
    QLabel &grip = chrome().Image9(1);
    QTest::mousePress(&grip, Qt::LeftButton, {}, QPoint(0, 0));
    // 300 - 280 = 20 pixels is under 500 twips: the width stays; the height changes.
    QTest::mouseMove(&grip, QPoint(-280, -100));
    // The two sides are judged apart: 20 pixels is 300 twips and refused, 100 pixels is 1500 twips
    // and accepted.
    EXPECT_EQ(main.size(), QSize(300, 100));
    QTest::mouseRelease(&grip, Qt::LeftButton, {}, QPoint(-280, -100));
}

// --- Dragging ---------------------------------------------------------------------------------

TEST_F(WindowStatesTest, DragMovesByThePointersMovement)
{
    enum { Title, Background, Panel };
    // A moved value of (0, 0) means the press must not drag the window. The rows vary the button,
    // the state and the widget that receives the press.
    const struct
    {
        const char *what;
        const char *state;
        Qt::MouseButton button;
        int on; // Title, Background or Panel
        QPoint moved;
    } rows[] = {
        {"title, left button", "0", Qt::LeftButton, Title, QPoint(60, 30)},
        {"background, left button", "0", Qt::LeftButton, Background, QPoint(60, 30)},
        {"title, right button", "0", Qt::RightButton, Title, QPoint(0, 0)},
        {"title, maximised", "1", Qt::LeftButton, Title, QPoint(0, 0)},
        // A press that a study panel passes on is the panel's, not the window's.
        {"study panel, left button", "0", Qt::LeftButton, Panel, QPoint(0, 0)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        writeState(row.state, {"1500", "1200", "16500", "11250"});
        Form1 &main = start();
        const QPoint before = main.pos();
        // A point of the title band, of the window's own background with nothing above it,
        // or of the shown study panel's background.
        QWidget *panel = main.lesson().panels().modePanel(main.mode());
        ASSERT_NE(panel, nullptr);
        QWidget *handle = row.on == Title ? static_cast<QWidget *>(&chrome().FaceImage(0))
                        : row.on == Panel ? panel
                                              : &main;
        QPoint press(300, 20);
        if (row.on == Background) {
            press = QPoint(2, 300);
            // childAt returns null where no visible child lies, which proves that the press
            // reaches the window's own background. The panel's point is checked the same way
            // below.
            ASSERT_EQ(main.childAt(press), nullptr);
        } else if (row.on == Panel) {
            press = QPoint(panel->width() - 3, panel->height() / 2);
            ASSERT_EQ(panel->childAt(press), nullptr);
        }
        QTest::mousePress(handle, row.button, {}, press);
        QTest::mouseMove(handle, press + QPoint(60, 30));
        QTest::mouseRelease(handle, row.button, {}, press + QPoint(60, 30));
        EXPECT_EQ(main.pos() - before, row.moved);
        // The state is a char pointer, so it is compared through std::string to compare text and
        // not addresses. The maximised row is left out because its slots keep the normal
        // rectangle, not the window's current position.
        if (row.state == std::string("0")) {
            EXPECT_EQ((QStringList{slot(Slot::WindowLeft), slot(Slot::WindowTop)}),
                      (QStringList{QString::number(main.x() * 15), QString::number(main.y() * 15)}));
        }
    }
}

TEST_F(WindowStatesTest, WindowsOverTheMainWindowFollowADrag)
{
    writeState("0", {"1500", "1200", "16500", "11250"});
    Form1 &main = start();
    QWidget player;
    player.resize(200, 150);
    QWidget tip;
    tip.resize(80, 20);
    main.video().VideoForm = &player;
    main.words().Form26 = &tip;
    main.setMode(StudyMode::WordOrderDictation); // word-order dictation: the word-level tip stays on the input box

    QLabel &title = chrome().FaceImage(0);
    QTest::mousePress(&title, Qt::LeftButton, {}, QPoint(300, 20));
    QTest::mouseMove(&title, QPoint(350, 60));
    QTest::mouseRelease(&title, Qt::LeftButton, {}, QPoint(350, 60));
    ASSERT_EQ(main.pos(), QPoint(150, 120));

    // The video window on the video area of the left pane (105, 1670 twips in).
    EXPECT_EQ(player.pos(), QPoint(157, 231));
    const QLineEdit *box = main.lesson().panels().WriteWordText();
    const QPoint boxOnScreen = box->mapTo(&main, QPoint(0, 0)) + main.pos();
    // The word-level tip stays just above the input box, where the box's steps put it.
    EXPECT_GE(tip.x(), boxOnScreen.x() + 1);
    // The tip's lower edge rests exactly on the top of the input box, whatever the tip's height.
    EXPECT_EQ(tip.y() + tip.height(), boxOnScreen.y());

    // Maximised, the window stays, but the video window is placed again.
    chrome().MaxCommand_Click();
    // The player is moved away first, so that finding it at (7, 111) again shows the drag placed
    // it and it was not simply left there.
    player.move(0, 0);
    QTest::mousePress(&title, Qt::LeftButton, {}, QPoint(300, 20));
    QTest::mouseMove(&title, QPoint(350, 60));
    QTest::mouseRelease(&title, Qt::LeftButton, {}, QPoint(350, 60));
    EXPECT_EQ(main.pos(), QPoint(0, 0));
    EXPECT_EQ(player.pos(), QPoint(7, 111));
    // The form lives until TearDown, longer than the two local widgets, so its pointers to them
    // are cleared before they go out of scope.
    main.video().VideoForm = nullptr;
    main.words().Form26 = nullptr;
}

// --- Hover, exit and the study clock -------------------------------------------------------

TEST_F(WindowStatesTest, ExitButtonHoverLooksLikeAClose)
{
    start();
    EXPECT_EQ(chrome().ExitCommand->hoverStyle(), 0);
    // Moving the pointer over the button is enough to switch the style from 0 to 1; no click is
    // involved.
    QTest::mouseMove(chrome().ExitCommand, QPoint(10, 10));
    EXPECT_EQ(chrome().ExitCommand->hoverStyle(), 1);
}

TEST_F(WindowStatesTest, ExitButtonSavesTheBookIntroductionBeingTyped)
{
    Form1 &main = start();
    Form30 &intro = main.bookLibrary().form30();
    intro.loadBook(main.CurrentBook);
    ASSERT_FALSE(intro.loadedPath().isEmpty());
    // The text is only put into the box and nothing here saves it, so finding it in the file after
    // the click shows that the exit itself wrote it.
    intro.RichTextBox1->setPlainText(u"这本书的简介，刚刚输入"_s);

    QTest::mouseClick(chrome().ExitCommand, Qt::LeftButton);
    EXPECT_TRUE(main.hasExited());
    EXPECT_TRUE(FileIo::readText(intro.loadedPath()).contains(u"这本书的简介，刚刚输入"_s));
    EXPECT_TRUE(QFileInfo::exists(setFile()));
}

TEST_F(WindowStatesTest, StudyClockFollowsTheWindowsFocusOutsideTheMiniWindow)
{
    // In mode 2 the clock stops while another window is active; in mode 12 it goes on counting.
    // Coming back to the main window leaves it running in both.
    const struct
    {
        double mode;
        bool countsWhileAway;
    } rows[] = {{2, false}, {12, true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.mode);
        Form1 &main = start();
        main.activateWindow();
        // Activation is delivered through events, so the timer is read only after the wait;
        // reading it at once could still show the earlier state.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        EXPECT_TRUE(main.Timer25(20).enabled());
        main.setMode(studyMode(row.mode));

        // A second top-level window of the same application takes the focus. It is destroyed at
        // the end of each pass, before the next start().
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        EXPECT_EQ(main.Timer25(20).enabled(), row.countsWhileAway);

        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        EXPECT_TRUE(main.Timer25(20).enabled());
    }
}

// --- The interface font ------------------------------------------------------------------------

TEST_F(WindowStatesTest, InterfaceFontStaysWithoutYaHei)
{
    // With the font installed the start would switch to it, so the unchanged labels expected below
    // hold only where it is absent.
    if (QFontDatabase::families().contains(u"微软雅黑"_s))
        GTEST_SKIP() << "the font is installed here";
    ProgramFolder::setRoot(home);
    // The form is built by hand instead of through start(), because the label has to be prepared
    // between the construction and Form_Load.
    form = std::make_unique<Form1>();
    QLabel &label = form->Label1(300);
    label.setText(u"课文"_s);
    label.setFont(QFont(u"新宋体"_s, 9));
    label.move(40, 500);
    form->Form_Load();
    EXPECT_EQ(form->WinOrder, 0);
    EXPECT_EQ(label.font().family(), u"新宋体"_s);
    EXPECT_EQ(label.pos(), QPoint(40, 500));
    for (const QWidget *w : form->findChildren<QWidget *>())
        EXPECT_NE(w->font().family(), u"微软雅黑"_s) << w->objectName().toStdString();
}

TEST_F(WindowStatesTest, InterfaceFontSwitchesDesignLabelsAndCorrectsThem)
{
    ProgramFolder::setRoot(home);
    // WinFont is called directly and Form_Load is left out, so the test does not need the font on
    // the machine: QFont::family() reports the requested name whether or not it is installed.
    form = std::make_unique<Form1>();
    Form1 &main = *form;
    const QString yahei = u"微软雅黑"_s;
    const QString design = u"新宋体"_s;
    // Font and position are decided separately for each label. A plain design label switches and
    // rises 2 pixels, some switch without moving, and the completion tip rises 3 in all. An empty
    // caption or a different font prevents the switch.
    const struct
    {
        const char *what;
        int index;
        QString caption, font;
        QString fontAfter;
        int rise; // pixels higher afterwards
    } rows[] = {
        {"a design label", 300, u"课文"_s, design, yahei, 2},
        {"a mouse hint line keeps its design", 114, u"左键点击显示单词"_s, design, design, 0},
        {"a full-text hint switches in place", 266, u"点击句子朗读，右键点击查词"_s, design, yahei, 0},
        {"an empty label keeps its font", 301, QString(), design, design, 0},
        {"another font is left alone", 302, u"Lesson"_s, u"Times New Roman"_s, u"Times New Roman"_s, 0},
        {"a badge star keeps its Top", 159, u"*"_s, design, yahei, 0},
        {"a completion tip rises twice", 72, u"完成"_s, design, yahei, 3},
    };
    for (const auto &row : rows) {
        QLabel &label = main.Label1(row.index);
        label.setText(row.caption);
        // Size 11 and bold are set on purpose, so the later checks can tell a change of family
        // from a font replaced as a whole.
        QFont font(row.font, 11);
        font.setBold(true);
        label.setFont(font);
        label.move(20, 400);
    }
    QRadioButton &option = *main.playback().Option3;
    // The top is noted before the switch, because the option's expected place is relative to it: 2
    // pixels higher.
    const int optionTop = option.y();
    ImageButton &disabled = *main.chrome().MiniCommand;
    // A button disabled before the font switch must still be disabled after it, and the enabled
    // exit button must stay enabled.
    disabled.setEnabled(false);

    main.chrome().WinFont();

    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        const QLabel &label = main.Label1(row.index);
        EXPECT_EQ(label.font().family(), row.fontAfter);
        EXPECT_EQ(label.font().pointSize(), 11);
        EXPECT_TRUE(label.font().bold());
        // y grows downwards, so rising means a smaller value: 400 - 2 = 398 for the design label.
        EXPECT_EQ(label.y(), 400 - row.rise);
    }
    EXPECT_EQ(option.font().family(), yahei);
    EXPECT_EQ(option.y(), optionTop - 2);
    EXPECT_EQ(option.parentWidget()->font().family(), yahei); // its frame
    EXPECT_EQ(main.chrome().ExitCommand->font().family(), yahei);
    EXPECT_FALSE(disabled.isOwnEnabled());
    EXPECT_TRUE(main.chrome().ExitCommand->isOwnEnabled());
}
