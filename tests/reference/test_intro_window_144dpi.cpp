// The book introduction window on a desktop of 144 logical dots per inch that the toolkit
// does not scale, opened by F6 in the full text: the window keeps its design pixels and
// stands centred on the main window (the set-up shows it where it is made, before F6
// brings it up), its close button and title at their design pixels, and what is typed
// into its box is shown and kept.
#include "demo_form.h"
#include "screen_144dpi.h"

#include "data/study_mode.h"
#include "library/book_intro_window.h"
#include "library/book_library.h"
#include "library/favourites_window.h"
#include "modes/form2.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "platform/rich_text_box.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

namespace {

// "新宋体" 9 at 96 dots per inch.
constexpr int DesignFontPixels = 12;

class IntroWindowDpiTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(screenAt144dpi());
        DemoFormTest::SetUp();
        useDemo(DemoFolder::Sound::Link);
        start({.show = true, .quiet = true});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m()));
    }
};

TEST_F(IntroWindowDpiTest, F6OpensTheWindowCentredWithItsDesignPixelsAndKeepsWhatIsTyped)
{
    ASSERT_EQ(m().mode(), StudyMode::FullText);
    const QString book = m().CurrentBook;
    QTest::keyClick(&m(), Qt::Key_F6);
    ASSERT_TRUE(m().bookLibrary().form30Loaded());
    Form30 &window = m().bookLibrary().form30();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(window.windowTitle(), QStringLiteral("教材简介"));
    EXPECT_EQ(window.size(), QSize(530, 366)) << "7950 x 5490 twips at 96 dots per inch";
    EXPECT_LE((window.frameGeometry().center() - m().frameGeometry().center()).manhattanLength(), 2);

    EXPECT_EQ(window.ExitCommand->size(), QSize(43, 21)) << "645 x 315 twips";
    EXPECT_EQ(QFontInfo(window.Label1->font()).pixelSize(), DesignFontPixels);
    EXPECT_GE(window.Label1->width(), window.Label1->fontMetrics().horizontalAdvance(window.Label1->text()));

    // A demo book has no introduction yet: the box starts empty; typed text is kept when
    // the window closes and shown by the next F6.
    EXPECT_EQ(window.RichTextBox1->text(), QString());
    window.RichTextBox1->setFocus();
    QTest::keyClicks(window.RichTextBox1, QStringLiteral("Daily talk"));
    QTest::mouseClick(window.ExitCommand, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(m().bookLibrary().form30Loaded());
    EXPECT_EQ(FileIo::readText(home + QStringLiteral("/Book/") + book + QStringLiteral("/Book.rtf")),
              QStringLiteral("Daily talk"));

    QTest::keyClick(&m(), Qt::Key_F6);
    Form30 &again = m().bookLibrary().form30();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    EXPECT_EQ(again.RichTextBox1->text(), QStringLiteral("Daily talk"));
    EXPECT_LE((again.frameGeometry().center() - m().frameGeometry().center()).manhattanLength(), 2);
}

// The favourites window is made by its menu item in the same way: centred on the main
// window, not where the set-up first showed it.
TEST_F(IntroWindowDpiTest, FavouritesOpenCentredOnTheMainWindow)
{
    m().form2().irk(3).trigger();
    Form34 &window = m().bookLibrary().form34();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("课文收藏夹"));
    EXPECT_LE((window.frameGeometry().center() - m().frameGeometry().center()).manhattanLength(), 2);
}

} // namespace
