// Image button: the order of its mouse signals, its pictures under the pointer and while
// pressed, its accessible name and its pictures from the program folder.
#include "platform/image_button.h"
#include "platform/program_folder.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A top-level panel holding one button, shown on the offscreen platform.
class ImageButtonTest : public ::testing::Test
{
protected:
    // The log is connected last, once the window is up, so the signals of showing it are not
    // recorded. The button and its neighbour are children of the panel, which deletes them.
    ImageButtonTest()
    {
        m_panel.resize(200, 100);
        m_button = new ImageButton(QStringLiteral("下一句"), &m_panel);
        // The button covers x 20 to 99 and y 20 to 49, the neighbour x 120 to 179 over the same
        // rows. The points (1, 1) and (150, 80) used below therefore lie on the bare panel.
        m_button->setGeometry(20, 20, 80, 30);
        m_other = new QWidget(&m_panel);
        m_other->setGeometry(120, 20, 60, 30);
        m_panel.show();
        // EXPECT, since a fatal ASSERT returns from its function and cannot be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_panel));
        record();
    }

    // The root is set through a static call and would outlive the test that set it, whose
    // temporary folder is already deleted by now.
    ~ImageButtonTest() override { ProgramFolder::setRoot(QString()); }

    // Every signal of the button, in the order they come, as short words.
    void record()
    {
        // Captured by copy below, as the connections live on after this function has returned.
        const auto button = [](Qt::MouseButton b) { return b == Qt::LeftButton ? "1" : b == Qt::RightButton ? "2" : "?"; };
        QObject::connect(m_button, &ImageButton::mouseDown, m_button,
                         [this, button](Qt::MouseButton b) { m_log << QStringLiteral("down%1").arg(button(b)); });
        QObject::connect(m_button, &ImageButton::mouseUp, m_button,
                         [this, button](Qt::MouseButton b) { m_log << QStringLiteral("up%1").arg(button(b)); });
        QObject::connect(m_button, &ImageButton::clicked, m_button, [this] { m_log << "click"; });
        QObject::connect(m_button, &ImageButton::doubleClicked, m_button, [this] { m_log << "dbl"; });
        QObject::connect(m_button, &ImageButton::mouseEnter, m_button, [this] { m_log << "enter"; });
        QObject::connect(m_button, &ImageButton::mouseLeave, m_button, [this] { m_log << "leave"; });
    }

    // The colour of the button as it is drawn now, beside its caption.
    QColor shownColor() const
    {
        // grab() renders the widget at the call, so the colour reflects the current state without
        // waiting for a paint event.
        const QImage image = m_button->grab().toImage();
        return image.pixelColor(4, 4);
    }

    // Moves the pointer through the window onto a point of a widget, from a corner of the
    // panel so that it always enters the widget.
    void moveTo(QWidget *widget, QPoint pos = QPoint(5, 5))
    {
        // Events go to the window, so the target is mapped to panel coordinates: (5, 5) on the
        // button becomes (25, 25).
        QTest::mouseMove(m_panel.windowHandle(), QPoint(1, 1));
        QTest::mouseMove(m_panel.windowHandle(), widget->mapTo(&m_panel, pos));
    }

    // Waits a little for the button's hover state (enter and leave come as events).
    bool hoveredBecomes(bool hovered)
    {
        // Runs the event loop and returns as soon as the state matches; false means that 2 seconds
        // passed without it.
        return QTest::qWaitFor([&] { return m_button->isHovered() == hovered; }, 2000);
    }

    static QPixmap solid(const QColor &color, QSize size = QSize(40, 20))
    {
        QPixmap pixmap(size);
        pixmap.fill(color);
        return pixmap;
    }

    QWidget m_panel;
    ImageButton *m_button = nullptr;
    QWidget *m_other = nullptr;
    // Grows through the whole test; a test that compares it exactly has to clear it first.
    QStringList m_log;
};

// Events go through the window, as the windowing system delivers them, so that two quick
// clicks become a double click the way they do for the user.
TEST_F(ImageButtonTest, MouseSignalsComeInTheOrderTheHandlersExpect)
{
    struct Row {
        const char *what;
        std::function<void(QWindow *, QPoint)> act;
        QStringList expected;
    };
    const Row rows[] = {
        {"left click", [](QWindow *w, QPoint p) { QTest::mouseClick(w, Qt::LeftButton, {}, p); },
         {"down1", "up1", "click"}},
        {"double click: the second press is the double click, no second click",
         [](QWindow *w, QPoint p) { QTest::mouseDClick(w, Qt::LeftButton, {}, p); },
         {"down1", "up1", "click", "dbl", "up1"}},
        {"right press and release: no click",
         [](QWindow *w, QPoint p) {
             QTest::mousePress(w, Qt::RightButton, {}, p);
             QTest::mouseRelease(w, Qt::RightButton, {}, p);
         },
         {"down2", "up2"}},
        {"right double click: two presses",
         [](QWindow *w, QPoint p) { QTest::mouseDClick(w, Qt::RightButton, {}, p); },
         {"down2", "up2", "down2", "up2"}},
        {"release outside: no click",
         [](QWindow *w, QPoint p) {
             // Qt keeps sending the mouse to the widget that took the press, so the button still
             // reports the release out here, but it must not count as a click.
             QTest::mousePress(w, Qt::LeftButton, {}, p);
             QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(150, 80));
         },
         {"down1", "up1"}},
    };
    const QPoint inside = m_button->mapTo(&m_panel, QPoint(10, 10));
    for (const Row &row : rows) {
        m_log.clear();
        row.act(m_panel.windowHandle(), inside);
        // Whether the pointer enters or leaves depends on where the row before left it, so these
        // words are dropped before the order is compared.
        m_log.removeAll("enter");
        m_log.removeAll("leave");
        EXPECT_EQ(m_log, row.expected) << row.what << ": " << m_log.join(' ').toStdString();
    }
}

TEST_F(ImageButtonTest, RightPressCarriesButtonAndPositionAndStaysWithTheButton)
{
    QSignalSpy downs(m_button, &ImageButton::mouseDown);
    bool panelSawIt = false;
    // Sees what is delivered to the panel itself. A press the button ignored would be passed on to
    // its parent and show up here.
    struct Filter : QObject {
        bool *seen;
        explicit Filter(bool *s) : seen(s) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::MouseButtonPress)
                *seen = true;
            // False lets the event go on to the panel as usual; the filter only watches.
            return false;
        }
    } filter(&panelSawIt);
    m_panel.installEventFilter(&filter);

    // Sent straight to the widget, so (7, 9) is already in the button's coordinates. Shift is held
    // for the press only, so the modifiers checked below can only be those of the press.
    QTest::mousePress(m_button, Qt::RightButton, Qt::ShiftModifier, QPoint(7, 9));
    QTest::mouseRelease(m_button, Qt::RightButton, {}, QPoint(7, 9));
    // Fatal, because the lines below index the first recorded signal.
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(downs[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(downs[0][2].toPoint(), QPoint(7, 9));
    EXPECT_FALSE(panelSawIt) << "the panel under the button must not take the press as its own";
}

TEST_F(ImageButtonTest, DisabledButtonGivesNoSignalsAndKeepsItsOwnState)
{
    m_button->setEnabled(false);
    QTest::mouseClick(m_button, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(m_button, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_TRUE(m_log.isEmpty()) << m_log.join(' ').toStdString();
    EXPECT_FALSE(m_button->isOwnEnabled());

    // Inside a disabled panel the button is not clickable, but its own state stays.
    m_button->setEnabled(true);
    // isEnabled() takes the parents into account, while isOwnEnabled() must answer only for what
    // was set on the button.
    m_panel.setEnabled(false);
    EXPECT_FALSE(m_button->isEnabled());
    EXPECT_TRUE(m_button->isOwnEnabled());
}

TEST_F(ImageButtonTest, PicturesFollowThePointerAndThePress)
{
    // One colour for each state, in the order normal, hover, pressed, so that a single pixel tells
    // which picture is drawn.
    m_button->setPictures(solid(Qt::red), solid(Qt::green), solid(Qt::blue));
    EXPECT_EQ(shownColor(), QColor(Qt::red));

    moveTo(m_button);
    ASSERT_TRUE(hoveredBecomes(true));
    EXPECT_EQ(shownColor(), QColor(Qt::green));
    EXPECT_TRUE(m_log.contains("enter"));

    QTest::mousePress(m_button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(shownColor(), QColor(Qt::blue));
    QTest::mouseRelease(m_button, Qt::LeftButton, {}, QPoint(10, 10));
    // The pointer has not left, so the release goes back to the hover picture and not to the
    // normal one.
    EXPECT_EQ(shownColor(), QColor(Qt::green));

    moveTo(m_other);
    ASSERT_TRUE(hoveredBecomes(false));
    EXPECT_EQ(shownColor(), QColor(Qt::red));
    EXPECT_TRUE(m_log.contains("leave"));

    // Only a normal picture: it stands in for the others.
    m_button->setPictures(solid(Qt::red));
    moveTo(m_button);
    ASSERT_TRUE(hoveredBecomes(true));
    // Red while hovered also shows that the green picture of the earlier call is gone.
    EXPECT_EQ(shownColor(), QColor(Qt::red));
}

TEST_F(ImageButtonTest, FlatLookChangesUnderThePointerAndWithTheCloseStyle)
{
    const QColor normal = shownColor();
    moveTo(m_button);
    ASSERT_TRUE(hoveredBecomes(true));
    const QColor hover = shownColor();
    EXPECT_NE(hover, normal);
    // The pointer stays where it is: the new style has to show without another enter event.
    m_button->setHoverStyle(1);
    EXPECT_NE(shownColor(), hover);
    EXPECT_GT(shownColor().red(), 200);
}

TEST_F(ImageButtonTest, AccessibleNameIsTheCaptionOrTheTip)
{
    // Asks for the interface anew each time; without one the comparison fails with a readable text
    // instead of a null access.
    const auto name = [this] {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m_button);
        return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
    };
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m_button);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Button);

    EXPECT_EQ(name(), QStringLiteral("下一句"));
    m_button->setCaption(QStringLiteral("继续"));
    EXPECT_EQ(name(), QStringLiteral("继续"));
    EXPECT_EQ(m_button->caption(), QStringLiteral("继续"));

    // A picture-only button is named by its tip.
    m_button->setCaption(QString());
    m_button->setToolTip(QStringLiteral("关闭"));
    EXPECT_EQ(name(), QStringLiteral("关闭"));

    // A name the window gives itself stays.
    m_button->setAccessibleName(QStringLiteral("退出"));
    // Both sources of the automatic name change after the explicit one was set, so either setter
    // overwriting it would be caught.
    m_button->setCaption(QStringLiteral("X"));
    m_button->setToolTip(QStringLiteral("other"));
    EXPECT_EQ(name(), QStringLiteral("退出"));
}

TEST_F(ImageButtonTest, CaptionWithAmpersandIsTextNotAShortcut)
{
    // In Qt button text an ampersand marks the next letter as a shortcut: passed on unescaped,
    // this would bind Alt+B.
    m_button->setCaption(QStringLiteral("A&B"));
    EXPECT_EQ(m_button->caption(), QStringLiteral("A&B"));
    EXPECT_TRUE(m_button->shortcut().isEmpty());
}

TEST_F(ImageButtonTest, PicturesComeFromTheBitmapFolderAndSizeTheButton)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkdir("Bitmap"));
    // 43 by 21 differs from the button's 80 by 30 and from the default 40 by 20 of solid(), so the
    // sizes checked below can only come from the files.
    ASSERT_TRUE(solid(Qt::red, QSize(43, 21)).save(root.path() + "/Bitmap/Exit.bmp"));
    ASSERT_TRUE(solid(Qt::green, QSize(43, 21)).save(root.path() + "/Bitmap/Exit_on.bmp"));
    ProgramFolder::setRoot(root.path());

    // The names differ from those on disk in case only and must still be found, also on a
    // case-sensitive file system.
    EXPECT_TRUE(m_button->loadPictures("exit.bmp", "EXIT_ON.bmp"));
    EXPECT_EQ(m_button->sizeHint(), QSize(43, 21));
    EXPECT_EQ(m_button->picture().size(), QSize(43, 21));
    EXPECT_EQ(m_button->hoverPicture().size(), QSize(43, 21));

    EXPECT_FALSE(m_button->loadPictures("missing.bmp"));
    // A failed load leaves no picture, not the one loaded before.
    EXPECT_TRUE(m_button->picture().isNull());
    // Followed from the Bitmap folder this path leads to a file that exists, so the refusal is due
    // to the path and not to a missing file.
    EXPECT_FALSE(m_button->loadPictures("../Bitmap/Exit.bmp"));
}

} // namespace
