// The main window sized, moved and maximised from outside, as a window manager does it
// (offscreen: the window's own resize(), and its platform window's place, size and states,
// which come back as the window system's events), over a copy of the demo folder on one
// screen of 1440 x 900: the frame follows at once; once the size has stood a moment, the
// title band, the tabs, the panels, the book tree's foot and the window buttons follow it and
// the size is stored as at a grip's release; a series of sizes is laid out once, at its end;
// a grip drag that pauses is still laid out only at its release; and "最大化" from there
// fills the work area with its buttons at the right edge. A maximise from outside is the
// maximised state and keeps the normal rectangle for "还原"; a move from outside is stored
// as a drag stores it and the windows over the main window follow it; the re-layout of a
// size from outside leaves what is typed into the exercise boxes, in any sentence order.
#include "app/form1.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "data/slot_names.h"
#include "fulltext/fulltext.h"
#include "fulltext/sentence_order_keys.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_tree_view.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "platform/number_text.h"
#include "video/video.h"
#include "window/window_chrome.h"
#include "window/window_layout.h"
#include "words/words.h"

#include "demo_form.h"
#include "exercises/panel_messages.h"
#include "screen_input.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include <functional>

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
        ASSERT_NO_FATAL_FAILURE(restart());
    }
    void TearDown() override
    {
        closeMessages();
        DemoFormTest::TearDown();
    }

    // The program started anew over the folder with its first-start settings, in the full
    // text with no other panel made yet.
    void restart()
    {
        QFile::remove(setFile());
        ASSERT_TRUE(QFile::copy(home + QStringLiteral("/SETTING/SetFileDefault.dat"), setFile()));
        Form1 &main = start({.show = true, .quiet = true});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        ASSERT_EQ(chrome().WindowsMode, QStringLiteral("0"));
        ASSERT_FALSE(chrome().layout().LaidOutSize.isEmpty());
        ASSERT_EQ(chrome().layout().LaidOutSize, main.size());
        ASSERT_EQ(main.mode(), StudyMode::FullText);
    }

    // The normal rectangle TM19..TM22 as stored.
    QStringList slots()
    {
        const SettingSlots &s = m().Slots;
        return {s.TM(Slot::WindowLeft), s.TM(Slot::WindowTop), s.TM(Slot::WindowWidth), s.TM(Slot::WindowHeight)};
    }
    // The window's platform window, which the window system places and sizes.
    QWindow &platformWindow() { return *m().windowHandle(); }
    // The window stands at `rect`, laid out there, and nothing comes after it.
    bool standsAt(const QRect &rect)
    {
        const auto at = [&] { return m().geometry() == rect && chrome().layout().LaidOutSize == rect.size(); };
        const bool reached = QTest::qWaitFor(at, 3000);
        QTest::qWait(WindowChrome::SettleMs + 150);
        return reached && at();
    }

    // A tab pressed at its place on screen; the dictation tab, then its variant (0 word
    // order, 1 write what you hear, 2 free spelling) from its menu.
    void clickTab(int n)
    {
        ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(n);
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(ScreenInput::isOrInside(ScreenInput::click(tab), tab)) << "tab " << n << " is covered";
    }
    // The rows of the full text and of the text-recall list stand one under the other in
    // the sentence order.
    void expectRowsInTheOrder()
    {
        const QStringList &list = m().fulltext().List4;
        LessonRows &rows = m().lesson().opener().rows();
        for (int j = 1; j < list.size(); ++j) {
            const int above = SentenceOrder::sentenceOfRow(list.at(j - 1));
            const int s = SentenceOrder::sentenceOfRow(list.at(j));
            EXPECT_LT(rows.AllVoiceImage(above).y(), rows.AllVoiceImage(s).y()) << "full text, row " << j;
            EXPECT_LT(rows.EnglishTextLabel(above).y(), rows.EnglishTextLabel(s).y()) << "text recall, row " << j;
        }
    }

    // Keys as the learner presses them: to the window, which hands them to its focus.
    void typeOnScreen(const QString &text)
    {
        for (QChar c : text)
            QTest::keyClick(m().windowHandle(), c.toLatin1());
    }
    void dictation(int variant)
    {
        const ModeTabs &tabs = m().form2().modeSwitch().tabs();
        ASSERT_NO_FATAL_FAILURE(clickTab(!tabs.TabImage(4)->isHidden() ? 4 : !tabs.TabImage(7)->isHidden() ? 7 : 11));
        m().form2().PenWriteModeSet(variant).trigger();
        closeMessages();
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

// Maximised from outside (the window manager's maximised or full-screen state, here over a
// screen that is all work area, or a tiling desktop's size that fills the work area): the
// maximised state "1" over the work area with the restore button, the panels laid out there
// (also one made only afterwards), the normal rectangle untouched; "还原" pressed where it
// shows, or the manager's own restore, gives the last normal size back, and the settings
// file written at exit keeps it.
TEST_F(OutsideResizeTest, AMaximiseFromOutsideKeepsTheNormalRectangle)
{
    using Step = std::function<void()>;
    const Step pressRestore = [this] {
        ASSERT_TRUE(ScreenInput::isOrInside(ScreenInput::click(chrome().NormalCommand), chrome().NormalCommand));
    };
    const struct
    {
        const char *what;
        Step maximise, restore;
    } rows[] = {
        {"the manager's maximised state, \"还原\"",
         [this] { platformWindow().setWindowStates(Qt::WindowMaximized); }, pressRestore},
        {"the manager's maximised state, its restore",
         [this] { platformWindow().setWindowStates(Qt::WindowMaximized); },
         [this] { platformWindow().setWindowStates(Qt::WindowNoState); }},
        {"the manager's full screen, \"还原\"",
         [this] { platformWindow().setWindowStates(Qt::WindowFullScreen); }, pressRestore},
        {"a size filling the work area, \"还原\"",
         [this] { platformWindow().setGeometry(m().screen()->availableGeometry()); }, pressRestore},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(restart());
        // A normal size of the learner's, not the first start's default below the minimum.
        sizeFromOutside(m().size() + QSize(40, 20));
        const QRect normal = m().geometry();
        const QStringList stored = slots();
        ASSERT_EQ(stored.at(2), NumberText::str(m().twips(normal.width())));
        const QRect workArea = m().screen()->availableGeometry();
        ASSERT_NE(normal, workArea);

        row.maximise();
        ASSERT_TRUE(standsAt(workArea)) << rectText(m().geometry());
        EXPECT_EQ(chrome().WindowsMode, QStringLiteral("1"));
        EXPECT_TRUE(chrome().MaxCommand->isHidden());
        expectLaidOut();
        EXPECT_EQ(slots(), stored);
        // The fill-in's panel, made now, takes the maximised size.
        ASSERT_NO_FATAL_FAILURE(clickTab(9));
        ASSERT_EQ(m().mode(), StudyMode::SentenceFillIn);
        expectLaidOut();

        ASSERT_NO_FATAL_FAILURE((row.restore ? row.restore : pressRestore)());
        EXPECT_TRUE(standsAt(normal)) << rectText(m().geometry());
        EXPECT_FALSE(m().windowState() & Qt::WindowMaximized);
        EXPECT_EQ(chrome().WindowsMode, QStringLiteral("0"));
        EXPECT_TRUE(chrome().NormalCommand->isHidden());
        expectLaidOut();
        EXPECT_EQ(slots(), stored);

        ASSERT_TRUE(ScreenInput::isOrInside(ScreenInput::click(chrome().ExitCommand), chrome().ExitCommand));
        ASSERT_TRUE(m().hasExited());
        const SettingsText saved = SettingsText::read(setFile());
        EXPECT_EQ(saved.field(SettingsField::WindowsMode), QStringLiteral("0"));
        EXPECT_EQ((QStringList{saved.field(SettingsField::TM19), saved.field(SettingsField::TM20),
                               saved.field(SettingsField::TM21), saved.field(SettingsField::TM22)}),
                  stored);
    }
}

// Moved from outside: the place stored at once as a drag stores it, the windows over the main
// window moved with it (the video window on the left pane's video area, the word-level tip
// on the dictation box), and the next lesson, opened by "下一课" pressed where it shows,
// keeps the window there.
TEST_F(OutsideResizeTest, AMoveFromOutsideIsStoredAndKeptByTheNextLesson)
{
    QWidget player;
    player.resize(200, 150);
    QWidget tip;
    tip.resize(80, 20);
    m().video().VideoForm = &player;
    m().words().Form26 = &tip;
    const QRect moved = m().geometry().translated(60, 40);
    platformWindow().setPosition(moved.topLeft());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m().geometry() == moved; }, 3000)) << rectText(m().geometry());
    // At once, before the move has stood.
    EXPECT_EQ(m().Slots.TM(Slot::WindowLeft), NumberText::str(m().twips(moved.x())));
    EXPECT_EQ(m().Slots.TM(Slot::WindowTop), NumberText::str(m().twips(moved.y())));
    EXPECT_EQ(player.pos(), moved.topLeft() + QPoint(px(105), px(1670)));

    ImageButton *next = m().form2().commandBar().button(25);
    ASSERT_NE(next, nullptr);
    const int lesson = m().LessonIndex;
    ASSERT_TRUE(ScreenInput::isOrInside(ScreenInput::click(next), next));
    ASSERT_EQ(m().LessonIndex, lesson + 1);
    EXPECT_TRUE(standsAt(moved)) << rectText(m().geometry());
    EXPECT_EQ(player.pos(), moved.topLeft() + QPoint(px(105), px(1670)));

    // In the word-order dictation the tip stays just above the input box.
    ASSERT_NO_FATAL_FAILURE(dictation(0));
    ASSERT_EQ(m().mode(), StudyMode::WordOrderDictation);
    const QRect again = moved.translated(-30, 25);
    platformWindow().setPosition(again.topLeft());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m().geometry() == again; }, 3000)) << rectText(m().geometry());
    const QLineEdit *box = p().WriteWordText();
    ASSERT_NE(box, nullptr);
    const QPoint boxOnScreen = box->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(tip.y() + tip.height(), boxOnScreen.y());
    EXPECT_EQ(m().Slots.TM(Slot::WindowLeft), NumberText::str(m().twips(again.x())));
    m().video().VideoForm = nullptr;
    m().words().Form26 = nullptr;
}

// A size from outside while an exercise box holds typed letters, in lesson order and in
// alphabetical order (where the window's own re-layout shows and plays the sentence again):
// the letters, the sentence and the order stay, the rows are laid out in the order.
TEST_F(OutsideResizeTest, ASizeFromOutsideKeepsTheTypedLetters)
{
    const struct
    {
        const char *where;
        std::function<void()> open;
        const char *box;
    } boxes[] = {
        {"听写练习 单词顺序听写", [this] { dictation(0); }, "WriteWordText"},
        {"听写练习 听出哪词写哪词", [this] { dictation(1); }, "BackText"},
        {"听写练习 句子自由拼写", [this] { dictation(2); }, "WriteText"},
        {"句子填空", [this] { clickTab(9); }, "CurrentWordWriteText"},
    };
    const auto typed = [](const QWidget *box) {
        if (const auto *line = qobject_cast<const QLineEdit *>(box))
            return line->text();
        if (const auto *text = qobject_cast<const QTextEdit *>(box))
            return text->toPlainText();
        return QStringLiteral("<no box>");
    };
    for (const int order : {1, 2}) {
        for (const auto &row : boxes) {
            SCOPED_TRACE(std::string(row.where) + (order == 1 ? ", lesson order" : ", alphabetical order"));
            ASSERT_NO_FATAL_FAILURE(restart());
            m().form2().LessonOrder(order - 1).trigger(); // "课文顺序", "字母顺序"
            ASSERT_EQ(m().fulltext().om, order);
            const QStringList list = m().fulltext().List4;
            ASSERT_NO_FATAL_FAILURE(row.open());
            QWidget *box = m().findChild<QWidget *>(QString::fromLatin1(row.box));
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([&] { return m().focusWidget() == box; }, 2000));
            typeOnScreen(QStringLiteral("Go"));
            ASSERT_EQ(typed(box), QStringLiteral("Go"));
            const int sentence = m().f;

            const QSize larger = m().size() + QSize(120, 60);
            m().resize(larger);
            ASSERT_TRUE(standsAt(QRect(m().pos(), larger))) << rectText(m().geometry());
            expectLaidOut();
            EXPECT_EQ(typed(box), QStringLiteral("Go"));
            EXPECT_EQ(m().f, sentence);
            EXPECT_EQ(m().fulltext().om, order);
            EXPECT_EQ(m().fulltext().List4, list);
            expectRowsInTheOrder();
            // The box keeps the focus: the next letter goes on the word.
            typeOnScreen(QStringLiteral("o"));
            EXPECT_EQ(typed(box), QStringLiteral("Goo"));
        }
    }
}

// A lesson in alphabetical order laid out again while another mode shows, by a size from
// outside or by the learner's own grip: the full text and the text-recall list, left behind
// while hidden, stand in the order when they show again.
TEST_F(OutsideResizeTest, ASortedLessonStaysSortedThroughARelayoutInAnotherMode)
{
    const struct
    {
        const char *what;
        std::function<void()> resize;
    } rows[] = {
        {"a size from outside",
         [this] {
             m().resize(m().size() + QSize(120, 60));
             ASSERT_TRUE(standsAt(m().geometry()));
         }},
        {"the grip",
         [this] {
             QLabel &grip = chrome().Image9(1);
             QTest::mousePress(&grip, Qt::LeftButton, {}, QPoint(5, 5));
             QTest::mouseMove(&grip, QPoint(65, 45));
             QTest::mouseRelease(&grip, Qt::LeftButton, {}, QPoint(65, 45));
             ASSERT_EQ(chrome().layout().LaidOutSize, m().size());
         }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(restart());
        ASSERT_NO_FATAL_FAILURE(clickTab(3)); // "课文回想", made now
        ASSERT_NO_FATAL_FAILURE(clickTab(1));
        m().form2().LessonOrder(1).trigger(); // "字母顺序"
        ASSERT_EQ(m().fulltext().om, 2);
        expectRowsInTheOrder();
        ASSERT_NO_FATAL_FAILURE(dictation(0));
        const QSize before = m().size();
        ASSERT_NO_FATAL_FAILURE(row.resize());
        ASSERT_NE(m().size(), before);
        for (int tab : {1, 3}) {
            ASSERT_NO_FATAL_FAILURE(clickTab(tab));
            SCOPED_TRACE(tab == 1 ? "全文浏览" : "课文回想");
            expectRowsInTheOrder();
        }
    }
}
